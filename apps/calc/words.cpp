/* The command language: every word and alias with its operation, looked up without regard to
 * case; the small key set (CALC_SMALL) lacks the words of the functions it leaves out. The
 * table lies in program memory on AVR (functions/rom.h). */
#include "engine.h"

#include "functions/rom.h"

namespace {

struct Word {
    char name[7]; /* NUL-padded */
    uint8_t op;
};

const Word words[] REAL10_ROM = {
    {"enter", OP_ENTER}, {"ent", OP_ENTER},
    {"swap", OP_SWAP}, {"x<>y", OP_SWAP}, {"xy", OP_SWAP},
    {"rdn", OP_ROLL_DOWN}, {"roll", OP_ROLL_DOWN},
    {"drop", OP_DROP}, {"clx", OP_CLX}, {"clear", OP_CLEAR}, {"clreg", OP_CLEAR_MEMORIES},
    {"lastx", OP_LAST_X}, {"chs", OP_CHS}, {"eex", OP_EEX},
    {"+", OP_ADD}, {"-", OP_SUB}, {"*", OP_MUL}, {"x", OP_MUL}, {"/", OP_DIV},
    {"y^x", OP_POW}, {"pow", OP_POW}, {"xroot", OP_ROOT}, {"root", OP_ROOT},
#if !CALC_SMALL
    {"ncr", OP_NCR}, {"npr", OP_NPR},
#endif
    {"1/x", OP_INVERSE}, {"inv", OP_INVERSE}, {"x^2", OP_SQUARE}, {"sq", OP_SQUARE},
    {"sqrt", OP_SQRT}, {"ln", OP_LN}, {"e^x", OP_EXP}, {"exp", OP_EXP},
    {"log", OP_LOG10}, {"10^x", OP_EXP10}, {"alog", OP_EXP10},
#if !CALC_SMALL
    {"ln1p", OP_LN1P}, {"expm1", OP_EXPM1},
#endif
    {"sin", OP_SIN}, {"cos", OP_COS}, {"tan", OP_TAN},
    {"asin", OP_ASIN}, {"acos", OP_ACOS}, {"atan", OP_ATAN},
#if !CALC_SMALL
    {"sinh", OP_SINH}, {"cosh", OP_COSH}, {"tanh", OP_TANH},
    {"asinh", OP_ASINH}, {"acosh", OP_ACOSH}, {"atanh", OP_ATANH},
    {"x!", OP_FACTORIAL}, {"fact", OP_FACTORIAL}, {"gamma", OP_GAMMA},
#endif
    {"ip", OP_INTEGER_PART}, {"fp", OP_FRACTION_PART}, {"abs", OP_ABS},
    {"r>p", OP_TO_POLAR}, {"p>r", OP_TO_RECT}, {"pi", OP_PI}, {"e", OP_E},
    {"deg", OP_DEG}, {"rad", OP_RAD}, {"grad", OP_GRAD}, {"all", OP_ALL},
    {"fix", OP_FIX}, {"sci", OP_SCI}, {"eng", OP_ENG}, {"digits", OP_DIGITS},
    {"sto", OP_STO}, {"rcl", OP_RCL},
    {"sto+", OP_STO_ADD}, {"sto-", OP_STO_SUB}, {"sto*", OP_STO_MUL}, {"sto/", OP_STO_DIV},
};

char lower(char ch) {
    return ch >= 'A' && ch <= 'Z' ? (char)(ch - 'A' + 'a') : ch;
}

} // namespace

uint8_t calc_lookup(const char* word, size_t n) {
    if (n == 0 || n >= sizeof words[0].name) return OP_NONE;
    for (size_t w = 0; w < sizeof words / sizeof words[0]; w++) {
        const uint8_t* name = (const uint8_t*)words[w].name;
        size_t i = 0;
        while (i < n && rom_byte(&name[i]) == (uint8_t)lower(word[i])) i++;
        if (i == n && rom_byte(&name[i]) == 0) return rom_byte(&words[w].op);
    }
    return OP_NONE;
}
