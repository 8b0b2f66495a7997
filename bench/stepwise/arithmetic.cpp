/* The library's add, sub, mul and div in its second copy: the step algorithms. The rest of
 * that copy (comparison, functions, text, constant table) runs on them unchanged. */
#include "support/stepwise.h"

void real_add(const Real* a, const Real* b, Real* result) {
    stepwise_add(a, b, result);
}

void real_sub(const Real* a, const Real* b, Real* result) {
    stepwise_sub(a, b, result);
}

void real_mul(const Real* a, const Real* b, Real* result) {
    stepwise_mul(a, b, result);
}

void real_div(const Real* a, const Real* b, Real* result) {
    stepwise_div(a, b, result);
}
