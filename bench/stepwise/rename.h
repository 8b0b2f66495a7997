/* Force-included into every source of the library's second copy, whose add, sub, mul and div
 * are the step algorithms: gives each external name of the library the prefix sw_, so that
 * both copies link into one program. The type Real stays shared.
 *
 * Every name with external linkage must be listed. One that is missing is defined by both
 * copies and the benchmark programs fail to link with a duplicate definition. The inline
 * functions of the headers are listed too, so that no inline body of one copy calls into the
 * other. */
#ifndef REAL10_BENCH_STEPWISE_RENAME_H
#define REAL10_BENCH_STEPWISE_RENAME_H

/* number/real.h */
#define g_error sw_g_error
#define real_set_range_error sw_real_set_range_error
#define real_error_reason sw_real_error_reason
#define real_clear_error_reason sw_real_clear_error_reason
#define real_exponent sw_real_exponent
#define real_set_exponent sw_real_set_exponent
#define real_is_zero sw_real_is_zero
#define real_sign sw_real_sign
#define real_abs sw_real_abs
#define real_neg sw_real_neg
#define real_set_max sw_real_set_max
#define real_copy sw_real_copy
#define real_double sw_real_double
#define real_halve sw_real_halve
#define real_from_uint8 sw_real_from_uint8
#define real_from_uint16 sw_real_from_uint16
#define real_from_uint32 sw_real_from_uint32
#define real_from_int16 sw_real_from_int16
#define real_from_int32 sw_real_from_int32
#define real_to_uint16 sw_real_to_uint16
#define real_to_int16 sw_real_to_int16
#define real_to_int32 sw_real_to_int32
#define real_add sw_real_add
#define real_sub sw_real_sub
#define real_mul sw_real_mul
#define real_div sw_real_div
#define real_cmp sw_real_cmp
#define real_compare sw_real_compare
#define real_trunc sw_real_trunc
#define real_floor sw_real_floor
#define real_unfilled sw_real_unfilled
#define c_pow10 sw_c_pow10
#define c_round sw_c_round
#define c_minus_one sw_c_minus_one
#define c_two sw_c_two
#define c_three_quarters sw_c_three_quarters
#define init_working_constants sw_init_working_constants

/* number/error.h */
#define real_set_error sw_real_set_error

/* number/significand.h */
#define mant_unpack sw_mant_unpack
#define mant_byte_product sw_mant_byte_product
#define mant_bytes_add sw_mant_bytes_add
#define mant_bytes_sub sw_mant_bytes_sub
#define mant_bytes_increment sw_mant_bytes_increment
#define mant_row_step sw_mant_row_step
#define mant_row_add sw_mant_row_add
#define mant_row_sub_step sw_mant_row_sub_step
#define mant_row_sub sw_mant_row_sub
#define mant_shifted_byte sw_mant_shifted_byte
#define mant_divide_step sw_mant_divide_step
#define mant_bytes_halve sw_mant_bytes_halve
#define mant_doubled_byte sw_mant_doubled_byte
#define mant_bytes_double sw_mant_bytes_double
#define mant_bytes_less sw_mant_bytes_less
#define mant_bytes_leading_zeros sw_mant_bytes_leading_zeros

/* tests/support/bit_serial.h */
#define mant_shift_left sw_mant_shift_left
#define mant_shift_right sw_mant_shift_right
#define mant_add sw_mant_add
#define mant_sub sw_mant_sub
#define mant_increment sw_mant_increment
#define mant_negate sw_mant_negate

/* number/pack.h */
#define exponent_of sw_exponent_of
#define real_pack sw_real_pack
#define real_pack_out_of_range sw_real_pack_out_of_range
#define real_pack_call sw_real_pack_call

/* functions/powers.h */
#define real_square_root sw_real_square_root

/* functions/elementary.h, functions/elementary/series.h */
#define g_x sw_g_x
#define c_ln2 sw_c_ln2
#define c_inv_ln2 sw_c_inv_ln2
#define c_exp_max sw_c_exp_max
#define c_exp_min sw_c_exp_min
#define c_pi sw_c_pi
#define real_ln2 sw_real_ln2
#define real_ln sw_real_ln
#define real_exp sw_real_exp
#define real_sqrt sw_real_sqrt
#define real_asin sw_real_asin
#define series_one sw_series_one
#define series_done sw_series_done
#define odd_power_series sw_odd_power_series
#define real_log_domain sw_real_log_domain

/* functions/powers.h, functions/wide/wide.h, functions/wide/wide_exp_ln.h,
 * functions/common/integer_kind.h */
#define c_ln10 sw_c_ln10
#define c_inv_ln10 sw_c_inv_ln10
#define c_half_ln_two_pi sw_c_half_ln_two_pi
#define real_log10 sw_real_log10
#define real_exp10 sw_real_exp10
#define real_ln1p sw_real_ln1p
#define real_expm1 sw_real_expm1
#define real_pow sw_real_pow
#define real_root sw_real_root
#define real_exp_ln_power sw_real_exp_ln_power
#define wide_zero sw_wide_zero
#define wide_is_zero sw_wide_is_zero
#define wide_from_real sw_wide_from_real
#define wide_from_int32 sw_wide_from_int32
#define wide_to_real sw_wide_to_real
#define wide_normalize sw_wide_normalize
#define wide_add sw_wide_add
#define wide_sub sw_wide_sub
#define wide_mul sw_wide_mul
#define wide_div_small sw_wide_div_small
#define wide_div sw_wide_div
#define wide_cmp_magnitude sw_wide_cmp_magnitude
#define wide_neg sw_wide_neg
#define wide_ln2 sw_wide_ln2
#define wide_ln10 sw_wide_ln10
#define wide_inv_ln10 sw_wide_inv_ln10
#define wide_pi sw_wide_pi
#define wide_half_pi sw_wide_half_pi
#define wide_half_ln_two_pi sw_wide_half_ln_two_pi
#define wide_exp sw_wide_exp
#define wide_expm1 sw_wide_expm1
#define wide_ln sw_wide_ln
#define wide_ln1p sw_wide_ln1p
#define real_integer_kind sw_real_integer_kind
#define real_gamma sw_real_gamma
#define real_factorial sw_real_factorial
#define real_lngamma sw_real_lngamma
#define wide_sin_pi sw_wide_sin_pi
#define wide_shift_up sw_wide_shift_up
#define real_small_factorial sw_real_small_factorial
#define wide_lngamma sw_wide_lngamma
#define wide_stirling sw_wide_stirling
#define real_ncr sw_real_ncr
#define real_npr sw_real_npr
#define wide_gamma sw_wide_gamma
#define wide_ln_abs_gamma sw_wide_ln_abs_gamma
#define wide_gamma_to_real sw_wide_gamma_to_real

/* text/decimal.h */
#define c_log2 sw_c_log2
#define g_fix sw_g_fix
#define g_ee sw_g_ee
#define g_eng sw_g_eng
#define g_digits sw_g_digits
#define g_display sw_g_display
#define real_parse sw_real_parse
#define real_decimal_scale sw_real_decimal_scale
#define real_format sw_real_format
#define real_format_nearest sw_real_format_nearest

/* text/layout.h */
#define display_fix sw_display_fix
#define display_lay_out sw_display_lay_out
#define display_write_mantissa sw_display_write_mantissa
#define display_strip_zeros sw_display_strip_zeros
#define display_right_align sw_display_right_align

/* functions/trigonometry.h */
#define g_angle sw_g_angle
#define real_sin sw_real_sin
#define real_cos sw_real_cos
#define real_tan sw_real_tan
#define real_arcsin sw_real_arcsin
#define real_arccos sw_real_arccos
#define real_arctan sw_real_arctan
#define real_convert_angle sw_real_convert_angle
#define real_to_polar sw_real_to_polar
#define real_to_rect sw_real_to_rect
#define real_sinh sw_real_sinh
#define real_cosh sw_real_cosh
#define real_tanh sw_real_tanh
#define real_arsinh sw_real_arsinh
#define real_arcosh sw_real_arcosh
#define real_artanh sw_real_artanh

/* functions/wide/wide.h, platform/rom.h, functions/circular/circular.h */
#define wide_is_zero sw_wide_is_zero
#define wide_zero sw_wide_zero
#define wide_from_real sw_wide_from_real
#define wide_from_int32 sw_wide_from_int32
#define wide_to_real sw_wide_to_real
#define wide_normalize sw_wide_normalize
#define wide_neg sw_wide_neg
#define wide_add sw_wide_add
#define wide_sub sw_wide_sub
#define wide_mul sw_wide_mul
#define wide_div sw_wide_div
#define wide_div_small sw_wide_div_small
#define wide_cmp_magnitude sw_wide_cmp_magnitude
#define wide_polynomial sw_wide_polynomial
#define rom_copy sw_rom_copy
#define rom_byte sw_rom_byte
#define two_over_pi sw_two_over_pi
#define sin_coefficients sw_sin_coefficients
#define cos_coefficients sw_cos_coefficients
#define atan_sixteenths sw_atan_sixteenths
#define atan_coefficients sw_atan_coefficients
#define angle_unit_of sw_angle_unit_of
#define quarter_turn sw_quarter_turn
#define angle_unit sw_angle_unit
#define wide_from_radians sw_wide_from_radians
#define wide_to_radians sw_wide_to_radians
#define reduce_radians sw_reduce_radians
#define reduce_degrees sw_reduce_degrees
#define reduce_angle sw_reduce_angle
#define reduced_sin sw_reduced_sin
#define reduced_cos sw_reduced_cos
#define quadrant_sin sw_quadrant_sin
#define wide_atan sw_wide_atan
#define wide_atan2 sw_wide_atan2
#define wide_sqrt sw_wide_sqrt
#define circular_unfilled sw_circular_unfilled
#define hyperbolic_unfilled sw_hyperbolic_unfilled

/* check/constants.h, check/constant_table.h, check/report.h, check/stirling.h */
#define c_e sw_c_e
#define c_two_pi sw_c_two_pi
#define c_rad_to_deg sw_c_rad_to_deg
#define c_deg_to_rad sw_c_deg_to_rad
#define c_rad_to_grad sw_c_rad_to_grad
#define c_grad_to_rad sw_c_grad_to_rad
#define c_stirling sw_c_stirling
#define init_constants sw_init_constants
#define constant_slots sw_constant_slots
#define load_constants sw_load_constants
#define constant_table sw_constant_table
#define ref_named sw_ref_named
#define ref_pow10 sw_ref_pow10
#define ref_round sw_ref_round
#define ref_stirling sw_ref_stirling
#define check_constant sw_check_constant
#define stirling_texts sw_stirling_texts

/* tests/support/stepwise.h */
#define stepwise_add sw_stepwise_add
#define stepwise_sub sw_stepwise_sub
#define stepwise_mul sw_stepwise_mul
#define stepwise_div sw_stepwise_div
#define stepwise_cmp sw_stepwise_cmp

#endif
