// Operation table. Each entry names the operation, lists its argument and result fields and
// runs one case through the library: operands are copied, in-place operations work on the
// copy, real_sqrt and real_asin on g_x, real_format under the case's display settings.
#include "operations.h"

#include <cstring>

#include "check/constants.h"
#include "functions/trigonometry.h"
#include "functions/powers.h"

namespace {

// Binds operation names to library calls. An Operation points to two field lists, which the line
// reader and writer follow, and to an adapter that moves values between the slots of a Case or
// Outcome and the library's parameters or globals. run_case is the way in: it sets g_error, calls
// the adapter and collects g_error again. The library's state is global, so cases must run one
// after another, and prepare_library must come before the first.
constexpr FieldSpec kReal{Field::real};
constexpr FieldSpec kPositive{Field::positive_real};
constexpr FieldSpec kByte{Field::integer, 0, 255};
constexpr FieldSpec kU16{Field::integer, 0, 65535};
constexpr FieldSpec kI16{Field::integer, -32768, 32767};
constexpr FieldSpec kU32{Field::integer, 0, 4294967295};
constexpr FieldSpec kI32{Field::integer, -2147483648, 2147483647};
constexpr FieldSpec kSign{Field::integer, -1, 1};
constexpr FieldSpec kFix{Field::fix};
constexpr FieldSpec kText{Field::text};
constexpr FieldSpec kDisplay{Field::display};

// The table holds spans into these arrays, not copies, so they need static storage. Their order is
// the order of the fields on the line.
constexpr FieldSpec kOneReal[] = {kReal};
constexpr FieldSpec kTwoReals[] = {kReal, kReal};
constexpr FieldSpec kPositiveReal[] = {kPositive};
constexpr FieldSpec kByteArg[] = {kByte};
constexpr FieldSpec kU16Arg[] = {kU16};
constexpr FieldSpec kI16Arg[] = {kI16};
constexpr FieldSpec kU32Arg[] = {kU32};
constexpr FieldSpec kI32Arg[] = {kI32};
constexpr FieldSpec kSignResult[] = {kSign};
constexpr FieldSpec kTextArg[] = {kText};
constexpr FieldSpec kFormatArgs[] = {kReal, kFix, kByte, kByte};
constexpr FieldSpec kDisplayResult[] = {kDisplay};
constexpr FieldSpec kScaleResults[] = {kReal, kI16};
constexpr FieldSpec kAngleArgs[] = {kReal, kByte};
constexpr FieldSpec kConvertArgs[] = {kReal, kByte, kByte};
constexpr FieldSpec kCoordinateArgs[] = {kReal, kReal, kByte};

using Binary = void (*)(const Real*, const Real*, Real*);
using InPlace = void (*)(Real*);
using OnGx = void (*)();

// The library function is a template argument, so binary<real_add> is an ordinary function that
// fits Operation::run and needs no stored state.
template <Binary f> void binary(const Case& c, Outcome& o) {
    f(&c.real[0], &c.real[1], &o.real);
}

// The case is const and must keep its operand, so f works on the copy in the outcome.
template <InPlace f> void in_place(const Case& c, Outcome& o) {
    o.real = c.real[0];
    f(&o.real);
}

// The operand goes in and the result comes out through g_x; whatever g_x held before is lost.
template <OnGx f> void on_gx(const Case& c, Outcome& o) {
    g_x = c.real[0];
    f();
    o.real = g_x;
}

void cmp(const Case& c, Outcome& o) {
    o.integer = real_cmp(&c.real[0], &c.real[1]);
}

// The cast loses nothing for a case read by parse_line, because kByte has already limited the
// field to 0 to 255. The adapters for the other integer types rely on their specs in the same way.
void from_uint8(const Case& c, Outcome& o) {
    real_from_uint8(static_cast<uint8_t>(c.integer[0]), &o.real);
}

void from_uint16(const Case& c, Outcome& o) {
    real_from_uint16(static_cast<uint16_t>(c.integer[0]), &o.real);
}

void from_int16(const Case& c, Outcome& o) {
    real_from_int16(static_cast<int16_t>(c.integer[0]), &o.real);
}

void from_uint32(const Case& c, Outcome& o) {
    real_from_uint32(static_cast<uint32_t>(c.integer[0]), &o.real);
}

void from_int32(const Case& c, Outcome& o) {
    real_from_int32(static_cast<int32_t>(c.integer[0]), &o.real);
}

void to_int32(const Case& c, Outcome& o) {
    o.integer = real_to_int32(&c.real[0]);
}

void to_uint16(const Case& c, Outcome& o) {
    o.integer = real_to_uint16(&c.real[0]);
}

void to_int16(const Case& c, Outcome& o) {
    o.integer = real_to_int16(&c.real[0]);
}

void parse(const Case& c, Outcome& o) {
    real_parse(c.text.c_str(), &o.real);
}

// The three settings must be in place before real_format runs. They are not put back, but each
// format case writes all of them, so none carries over from one format case to the next.
void format(const Case& c, Outcome& o) {
    g_fix = static_cast<uint8_t>(c.integer[0]);
    g_ee = static_cast<uint8_t>(c.integer[1]);
    g_eng = static_cast<uint8_t>(c.integer[2]);
    real_format(&c.real[0]);
    // Copies 22 bytes, the 21 characters and the one after them, so g_display must be at least
    // that long.
    std::memcpy(o.display, g_display, sizeof o.display);
}

// A function of x in the angle unit integer[0] (g_angle, restored to radians afterwards).
template <InPlace f> void in_unit(const Case& c, Outcome& o) {
    o.real = c.real[0];
    g_angle = static_cast<uint8_t>(c.integer[0]);
    f(&o.real);
    // Without the reset, the unit of this case would still be set for later operations that have
    // no unit argument of their own.
    g_angle = 0;
}

// Both units travel as parameters, so g_angle is left alone here.
void convert_angle(const Case& c, Outcome& o) {
    o.real = c.real[0];
    real_convert_angle(&o.real, static_cast<uint8_t>(c.integer[0]),
                       static_cast<uint8_t>(c.integer[1]));
}

template <void (*f)(Real*, Real*)> void coordinates(const Case& c, Outcome& o) {
    o.real = c.real[0];
    o.second = c.real[1];
    g_angle = static_cast<uint8_t>(c.integer[0]);
    f(&o.real, &o.second);
    g_angle = 0;
}

void decimal_scale(const Case& c, Outcome& o) {
    o.real = c.real[0];
    // One call gives both results: it may change o.real through the pointer, and its return value
    // becomes the integer.
    o.integer = real_decimal_scale(&o.real);
}

// Columns are name, arguments, results and adapter. Nothing checks that an adapter reads the slots
// its argument list fills, so the two must be changed together. A Case has room for two reals,
// three integers and one text, an Outcome for two reals, one integer and one display; a longer
// list would overrun the arrays or overwrite a result.
constexpr Operation kOperations[] = {
    {"add", kTwoReals, kOneReal, binary<real_add>},
    {"sub", kTwoReals, kOneReal, binary<real_sub>},
    {"mul", kTwoReals, kOneReal, binary<real_mul>},
    {"div", kTwoReals, kOneReal, binary<real_div>},
    {"cmp", kTwoReals, kSignResult, cmp},
    {"trunc", kOneReal, kOneReal, in_place<real_trunc>},
    {"floor", kOneReal, kOneReal, in_place<real_floor>},
    {"neg", kOneReal, kOneReal, in_place<real_neg>},
    {"double", kOneReal, kOneReal, in_place<real_double>},
    {"halve", kOneReal, kOneReal, in_place<real_halve>},
    {"from_uint8", kByteArg, kOneReal, from_uint8},
    {"from_uint16", kU16Arg, kOneReal, from_uint16},
    {"from_int16", kI16Arg, kOneReal, from_int16},
    {"from_uint32", kU32Arg, kOneReal, from_uint32},
    {"to_uint16", kOneReal, kU16Arg, to_uint16},
    {"to_int16", kOneReal, kI16Arg, to_int16},
    {"ln", kOneReal, kOneReal, in_place<real_ln>},
    {"exp", kOneReal, kOneReal, in_place<real_exp>},
    {"sqrt", kOneReal, kOneReal, on_gx<real_sqrt>},
    {"asin", kOneReal, kOneReal, on_gx<real_asin>},
    {"log10", kOneReal, kOneReal, in_place<real_log10>},
    {"exp10", kOneReal, kOneReal, in_place<real_exp10>},
    {"ln1p", kOneReal, kOneReal, in_place<real_ln1p>},
    {"expm1", kOneReal, kOneReal, in_place<real_expm1>},
    {"pow", kTwoReals, kOneReal, binary<real_pow>},
    {"root", kTwoReals, kOneReal, binary<real_root>},
    {"gamma", kOneReal, kOneReal, in_place<real_gamma>},
    {"lngamma", kOneReal, kOneReal, in_place<real_lngamma>},
    {"factorial", kOneReal, kOneReal, in_place<real_factorial>},
    {"ncr", kTwoReals, kOneReal, binary<real_ncr>},
    {"npr", kTwoReals, kOneReal, binary<real_npr>},
    {"parse", kTextArg, kOneReal, parse},
    {"format", kFormatArgs, kDisplayResult, format},
    {"decimal_scale", kPositiveReal, kScaleResults, decimal_scale},
    {"from_int32", kI32Arg, kOneReal, from_int32},
    {"to_int32", kOneReal, kI32Arg, to_int32},
    {"square_root", kOneReal, kOneReal, in_place<real_square_root>},
    {"sin", kAngleArgs, kOneReal, in_unit<real_sin>},
    {"cos", kAngleArgs, kOneReal, in_unit<real_cos>},
    {"tan", kAngleArgs, kOneReal, in_unit<real_tan>},
    {"arcsin", kAngleArgs, kOneReal, in_unit<real_arcsin>},
    {"arccos", kAngleArgs, kOneReal, in_unit<real_arccos>},
    {"arctan", kAngleArgs, kOneReal, in_unit<real_arctan>},
    {"convert_angle", kConvertArgs, kOneReal, convert_angle},
    {"to_polar", kCoordinateArgs, kTwoReals, coordinates<real_to_polar>},
    {"to_rect", kCoordinateArgs, kTwoReals, coordinates<real_to_rect>},
    {"sinh", kOneReal, kOneReal, in_place<real_sinh>},
    {"cosh", kOneReal, kOneReal, in_place<real_cosh>},
    {"tanh", kOneReal, kOneReal, in_place<real_tanh>},
    {"arsinh", kOneReal, kOneReal, in_place<real_arsinh>},
    {"arcosh", kOneReal, kOneReal, in_place<real_arcosh>},
    {"artanh", kOneReal, kOneReal, in_place<real_artanh>},
};

} // namespace

std::span<const Operation> operations() {
    return kOperations;
}

// Exact, case-sensitive match by linear search. The pointer refers to the static table, so a Case
// can hold it for the whole run.
const Operation* find_operation(std::string_view name) {
    for (const Operation& op : kOperations)
        if (name == op.name) return &op;
    return nullptr;
}

// c.op must not be null. The outcome starts zeroed, so results the operation does not have stay
// zero. g_error is set right before the call and read right after it, which keeps an earlier
// case's error out of this one.
Outcome run_case(const Case& c) {
    Outcome o;
    g_error = c.e0;
    c.op->run(c, o);
    o.e1 = g_error;
    return o;
}

// Only the results listed for op count. Reals are compared byte by byte, not by value: two zeros
// that differ in the sign or in stray fraction bits are different outcomes.
bool same_outcome(const Operation& op, const Outcome& a, const Outcome& b) {
    if (a.e1 != b.e1) return false;
    for (const FieldSpec& f : op.results) {
        switch (f.kind) {
        case Field::display:
            if (std::memcmp(a.display, b.display, 21) != 0) return false;
            break;
        case Field::integer:
            if (a.integer != b.integer) return false;
            break;
        default:
            if (std::memcmp(a.real.b, b.real.b, 10) != 0) return false;
            // The loop's default branch looks at both reals. The kind test keeps decimal_scale
            // out, whose second result is an integer and is compared in its own round.
            if (op.results.size() == 2 && op.results[1].kind == Field::real &&
                std::memcmp(a.second.b, b.second.b, 10) != 0)
                return false;
        }
    }
    return true;
}

void prepare_library() {
    static bool done = false;
    if (done) return;
    init_constants();
    // Leaves g_error at 0 whatever init_constants did to it. Later calls return early and do not
    // touch it.
    g_error = 0;
    done = true;
}
