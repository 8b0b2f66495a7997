/* Force-included into every source of the library's second copy, whose add, sub, mul and div
 * are the step algorithms: gives each external name of the library the prefix sw_ and moves
 * its internal names from the namespace real10 to real10_stepwise, so that both copies link
 * into one program. The type Real stays shared.
 *
 * Every public name with external linkage must be listed (the internal ones follow their
 * namespace). One that is missing is defined by both copies and the benchmark programs fail
 * to link with a duplicate definition. The inline functions of the public headers are listed
 * too, so that no inline body of one copy calls into the other. */
#ifndef REAL10_BENCH_STEPWISE_RENAME_H
#define REAL10_BENCH_STEPWISE_RENAME_H

/* Every internal name: its headers declare it in namespace real10. */
#define real10 real10_stepwise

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
#define c_pow10_middle sw_c_pow10_middle /* with REAL10_CONSTANT_ARRAYS_IN_ROM */
#define c_minus_one sw_c_minus_one
#define c_two sw_c_two
#define c_three_quarters sw_c_three_quarters
#define init_working_constants sw_init_working_constants

/* tests/support/bit_serial.h */
#define mant_shift_left sw_mant_shift_left
#define mant_shift_right sw_mant_shift_right
#define mant_add sw_mant_add
#define mant_sub sw_mant_sub
#define mant_increment sw_mant_increment
#define mant_negate sw_mant_negate

/* functions/powers.h */
#define real_square_root sw_real_square_root

/* functions/elementary.h */
#define g_x sw_g_x
#define c_ln2 sw_c_ln2
#define c_inv_ln2 sw_c_inv_ln2
#define c_exp_max sw_c_exp_max
#define c_exp_min sw_c_exp_min
#define c_pi sw_c_pi
#define real_ln2 sw_real_ln2
#define real_ln sw_real_ln
#define real_ln_nearest sw_real_ln_nearest
#define real_exp sw_real_exp
#define real_exp_nearest sw_real_exp_nearest
#define real_sqrt sw_real_sqrt
#define real_asin sw_real_asin

/* functions/powers.h */
#define c_ln10 sw_c_ln10
#define c_inv_ln10 sw_c_inv_ln10
#define c_half_ln_two_pi sw_c_half_ln_two_pi
#define real_log10 sw_real_log10
#define real_exp10 sw_real_exp10
#define real_ln1p sw_real_ln1p
#define real_expm1 sw_real_expm1
#define real_pow sw_real_pow
#define real_root sw_real_root
#define real_gamma sw_real_gamma
#define real_factorial sw_real_factorial
#define real_lngamma sw_real_lngamma
#define real_ncr sw_real_ncr
#define real_npr sw_real_npr

/* text/decimal.h */
#define c_log2 sw_c_log2
#define g_fix sw_g_fix
#define g_ee sw_g_ee
#define g_eng sw_g_eng
#define g_digits sw_g_digits
#define g_display sw_g_display
#define real_parse sw_real_parse
#define real_parse_nearest sw_real_parse_nearest
#define real_decimal_scale sw_real_decimal_scale
#define real_format sw_real_format
#define real_format_nearest sw_real_format_nearest
#define real_nearest_digits sw_real_nearest_digits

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

/* check/constants.h, check/report.h */
#define c_e sw_c_e
#define c_two_pi sw_c_two_pi
#define c_rad_to_deg sw_c_rad_to_deg
#define c_deg_to_rad sw_c_deg_to_rad
#define c_rad_to_grad sw_c_rad_to_grad
#define c_grad_to_rad sw_c_grad_to_rad
#define c_stirling sw_c_stirling
#define init_constants sw_init_constants
#define init_constants_except_stirling sw_init_constants_except_stirling
#define constant_slots sw_constant_slots
#define load_constants sw_load_constants
#define load_constants_except_stirling sw_load_constants_except_stirling
#define ref_named sw_ref_named
#define ref_pow10 sw_ref_pow10
#define ref_round sw_ref_round
#define ref_stirling sw_ref_stirling
#define check_constant sw_check_constant

/* tests/support/stepwise.h */
#define stepwise_add sw_stepwise_add
/* The step algorithms take the prefix as well, because arithmetic.cpp is compiled with this header
   and so asks for sw_stepwise_add. Their definitions for this copy must be compiled with the
   header too, or those calls find none. */
#define stepwise_sub sw_stepwise_sub
#define stepwise_mul sw_stepwise_mul
#define stepwise_div sw_stepwise_div
/* arithmetic.cpp has no forwarder for this one: real_cmp in this copy is the library's own
   comparison, under the name sw_real_cmp. */
#define stepwise_cmp sw_stepwise_cmp

#endif
