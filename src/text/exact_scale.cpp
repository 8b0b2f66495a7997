/* Powers of five in fixed-length byte arrays: every product truncated to its top n bytes,
 * with 8 x 8 -> 16-bit byte products, and its error counted, n = long_length. Truncation only lowers, so the
 * true value lies in [v, v (1 + r u)], u = 2^(1 - 8n): r = ra + rb + 2 for a product that
 * drops a nonzero bit or has an inexact factor (which covers the second-order terms while
 * (ra + 1)(rb + 1) u < 1/2), 0 for an exact one. 5^k comes by squaring and multiplying, from
 * 5 for k >= 0 (exact while the products fit) and from 0.2 truncated for k < 0. */
#include "text/exact_scale.h"

#include <string.h>

namespace real10 {

void long_mul_bytes(const uint8_t* a, uint8_t na, const uint8_t* b, uint8_t nb, uint8_t* p) {
    memset(p, 0, (size_t)(na + nb));
    for (uint8_t i = 0; i < na; i++) {
        uint8_t k = a[i];
        if (!k) continue; /* the row adds nothing; p[i + nb] stays 0 */
        uint8_t carry = 0;
        for (uint8_t j = 0; j < nb; j++) {
            uint16_t t = (uint16_t)((uint16_t)k * b[j] + p[i + j] + carry);
            p[i + j] = (uint8_t)t;
            carry = (uint8_t)(t >> 8);
        }
        p[i + nb] = carry;
    }
}

void long_mul(const Long* a, const Long* b, Long* out) {
    const uint8_t n = long_length;
    uint8_t p[2 * long_length];
    long_mul_bytes(a->s, n, b->s, n, p);
    int16_t e = (int16_t)(a->e + b->e + 8 * n);
    if (!(p[2 * n - 1] & 0x80)) { /* the product lies in [2^(16n-2), 2^(16n-1)) */
        uint8_t carry = 0;
        for (uint8_t i = 0; i < 2 * n; i++) {
            uint8_t top = p[i] >> 7;
            p[i] = (uint8_t)((uint8_t)(p[i] << 1) | carry);
            carry = top;
        }
        e--;
    }
    uint8_t inexact = 0;
    for (uint8_t i = 0; i < n; i++) inexact |= p[i];
    out->r = (a->r || b->r || inexact) ? (uint16_t)(a->r + b->r + 2) : 0;
    out->e = e;
    memcpy(out->s, p + n, n);
}

void long_set(Long* x, uint8_t top, uint8_t fill, int16_t e) {
    const uint8_t n = long_length;
    memset(x->s, fill, (size_t)(n - 1));
    x->s[n - 1] = top;
    x->e = (int16_t)(e - 8 * n);
    x->r = fill ? 1 : 0;
}

void long_power_of_five(int16_t k, Long* f) {
    Long base;
    if (k >= 0)
        long_set(&base, 0xA0, 0, 3);
    else
        long_set(&base, 0xCC, 0xCC, -2);
    long_set(f, 0x80, 0, 1);
    uint16_t bits = (uint16_t)(k < 0 ? -k : k);
    bool one = true;
    while (bits) {
        if (bits & 1) {
            if (one)
                memcpy(f, &base, sizeof base);
            else
                long_mul(f, &base, f);
            one = false;
        }
        bits >>= 1;
        if (bits) long_mul(&base, &base, &base);
    }
}

void long_scale(Long* x, int16_t k, uint8_t* hi) {
    Long f;
    long_power_of_five(k, &f);
    long_mul(x, &f, x);
    memcpy(hi, x->s, long_length);
    hi[long_length] = 0;
    long_add_small(hi, long_length + 1, (uint16_t)(2 * x->r));
}

void long_add_small(uint8_t* a, uint8_t len, uint16_t v) {
    for (uint8_t i = 0; i < len && v; i++) {
        uint16_t t = (uint16_t)(a[i] + (v & 0xFF));
        a[i] = (uint8_t)t;
        v = (uint16_t)((v >> 8) + (t >> 8));
    }
}

} // namespace real10
