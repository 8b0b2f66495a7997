#!/usr/bin/env python3
"""The hardest inputs of real_format_nearest, found exactly over every binade.

real_format_nearest scales a Real x = m * 2^q (m a 64-bit significand, 2^63 <= m < 2^64,
q = e - 63 for the binade [2^e, 2^(e+1)), e = -32767..32767) to y = x * 10^-P0, where
P0 = Dh - 19 and Dh = floor((e + 1) * log10 2), and reads the integer part of y and the bit
below its point. Every rounding and digit decision is on which side of a multiple of 1/2 the
value y lies. This tool finds, for each binade, a lower bound on the distance of 2y to the
nearest integer over every m that does not put 2y on an integer:

    2y = m * alpha,  alpha = 2^(q + 1) / 10^P0 = a / b in lowest terms.

For b < 2^64 the nonzero distances are at least 1/b. Otherwise no m < 2^64 makes m * alpha
an integer, and the smallest distance over 1 <= m < 2^64 (a superset of the significands) is
|q_k * alpha - p_k| for the last convergent p_k/q_k of alpha with q_k < 2^64: convergents are
the best approximations of the second kind. Everything is exact integer arithmetic.

It also checks Dh: the byte product (e + 1) * 0x4D104D42 >> 32 (negated and lowered by one
for e + 1 < 0) equals floor((e + 1) * log10 2) for every binade, by comparing powers exactly.

It prints the smallest bound, the binade it comes from, the largest error count r of the
code's scaling (every product taken as inexact) and the length that makes 2r units of y's
last byte smaller than half the bound in every binade, and the 24 hardest binades with a
significand near each (the smallest multiple of q_k at or above 2^63; its distance is at most
that multiple times the bound) for the tests' table.

    python3 tools/display/hardest_cases.py [jobs] [--midpoints]

takes about 7 s on 8 cores; --midpoints adds, in about two minutes, the significands nearest
to a rounding midpoint of the display for every binade and every rounding digit (21 of them),
below and above it: the tests' table of hard cases.
"""
import math
import sys
from multiprocessing import Pool

M = 1 << 64
LOG2_C = 0x4D104D42


def dhat(k):
    """floor(k * log10 2) as the library computes it."""
    if k >= 0:
        return (k * LOG2_C) >> 32
    return -((-k * LOG2_C) >> 32) - 1


def floor_log10_pow2(k):
    """floor(k * log10 2) exactly: the largest d with 10^d <= 2^k."""
    d = int(k * 0.30103) + 2
    while True:
        if d >= 0 and k >= 0:
            ok = 10 ** d <= 2 ** k
        elif d < 0 and k >= 0:
            ok = True
        elif d >= 0:
            ok = False
        else:
            ok = 2 ** -k <= 10 ** -d
        if ok:
            return d
        d -= 1


def alpha(e):
    """alpha = 2^(q + 1) / 10^P0 as (a, b) in lowest terms, and P0."""
    p0 = dhat(e + 1) - 19
    s = e - 62 - p0  # power of two in 2^(q+1) / 10^P0 = 2^(e - 62 - P0) * 5^-P0
    a, b = 1, 1
    if s >= 0:
        a <<= s
    else:
        b <<= -s
    if p0 <= 0:
        a *= 5 ** -p0
    else:
        b *= 5 ** p0
    g = math.gcd(a, b)
    return a // g, b // g, p0


def last_convergent(a, b):
    """The last convergent p/q of a/b with q < 2^64."""
    p_prev, q_prev = 1, 0
    x, y = a, b
    c = x // y
    p, q = c, 1
    x, y = y, x - c * y
    while y:
        c = x // y
        p_next, q_next = c * p + p_prev, c * q + q_prev
        if q_next >= M:
            break
        p_prev, q_prev, p, q = p, q, p_next, q_next
        x, y = y, x - c * y
    return p, q


def bound(e):
    """(log2 of the bound, numerator, denominator, q_k or None) for binade e."""
    a, b, p0 = alpha(e)
    if b < M:
        return (-math.log2(b), 1, b, None, p0)
    p, q = last_convergent(a, b)
    num = abs(q * a - p * b)
    return (math.log2(num) - math.log2(b), num, b, q, p0)


def error_count(k):
    """The largest r that real_format_nearest can count for 10^k: every product inexact."""
    base = 1 if k < 0 else 0  # 0.2 truncated, or 5 exact
    f, one, bits = 0, True, abs(k)
    while bits:
        if bits & 1:
            f = base if one else f + base + 2
            one = False
        bits >>= 1
        if bits:
            base = 2 * base + 2
    return f + 2  # times the significand


def length_needed(e, lg):
    """Bytes n with 2r units of the last byte of y (below 2^67 / 2^(8n - 1) each) under half
    the bound 2^lg on dist(2y, Z): then (v, v + 2r] holds a multiple of 1/2 only when y is
    that multiple."""
    k = 19 - dhat(e + 1)
    r = error_count(k)
    n = 9
    while math.log2(2 * r) + 67 - (8 * n - 1) >= lg - 1:
        n += 1
    return n, r


def most_digits(lead):
    """The most significant digits a layout shows for a value whose first digit has weight
    10^lead: 19 in the fixed layout from 1 to 10^19, fewer below 1, 19 less the exponent
    field in the exponent layout."""
    fixed = 19 if 0 <= lead <= 18 else (20 + lead if -19 <= lead < 0 else 0)
    return max(fixed, 18 - len(str(abs(lead))))


def midpoint_case(args):
    """For binade e and a rounding j digits above the units of y: a significand m near the
    bound of m * alpha / 10^j to the integers (a midpoint of that rounding when odd), the
    side it lies on and its log2 distance in units of y."""
    e, j = args
    a, b, p0 = alpha(e)
    b *= 10 ** j
    g = math.gcd(a, b)
    a, b = a // g, b // g
    if b < M:
        return None
    _, q = last_convergent(a, b)
    m = -(-(1 << 63) // q) * q
    if m >= M:
        return None
    r = (m * a) % b
    below = r > b - r
    n2 = (m * a) // b + (1 if below else 0)  # the nearest integer of 2y / 10^j
    if n2 % 2 == 0:
        return None  # not a midpoint of this rounding
    lead = p0 + 19 if m * a >= 2 * 10 ** (19 + j) * b else p0 + 18  # the first digit's weight
    shown = lead - p0 - j + 1  # significant digits kept by that rounding
    if not (1 if lead >= 0 else 0) <= shown <= most_digits(lead):
        return None  # no layout rounds there
    d = min(r, b - r)
    return (math.log2(d) - math.log2(b) + j * math.log2(10) - 1, e, j, m, below)


def check_dhat(chunk):
    return [k for k in chunk if dhat(k) != floor_log10_pow2(k)]


def main():
    jobs = int(next((a for a in sys.argv[1:] if a.isdigit()), 8))
    binades = range(-32767, 32768)
    with Pool(jobs) as pool:
        ks = list(range(-32766, 32769))
        bad = sum(pool.map(check_dhat, [ks[i:i + 2048] for i in range(0, len(ks), 2048)]), [])
        print("decimal exponent estimate: %d binades, %d wrong" % (len(ks), len(bad)))
        results = pool.map(bound, binades, chunksize=256)
    table = sorted(zip(results, binades), key=lambda t: t[0][0])
    (lg, num, den, qk, p0), e = table[0]
    print("smallest bound on dist(2y, Z) for 2y not an integer: 2^%.3f (binade 2^%d, P0 %d)"
          % (lg, e, p0))
    needs = [length_needed(e, r[0]) for r, e in zip(results, binades)]
    n_max = max(n for n, _ in needs)
    print("largest error count r: %d; bytes that decide every binade: %d" %
          (max(r for _, r in needs), n_max))
    exact = sum(1 for r in results if r[3] is None)
    print("binades where 2y can be an integer (b < 2^64): %d" % exact)
    print("hardest binades: e, P0, log2 bound, significand near the bound, its log2 distance")
    for (lg, num, den, qk, p0), e in table[:24]:
        if qk is None:
            print("  %6d %5d %9.3f exact-capable" % (e, p0, lg))
            continue
        j = -(-(1 << 63) // qk)
        m = j * qk
        a, b, _ = alpha(e)
        r = (m * a) % b
        d = min(r, b - r)
        print("  %6d %5d %9.3f 0x%016x %9.3f" % (e, p0, lg, m, math.log2(d) - math.log2(b)))
    if "--midpoints" in sys.argv:
        with Pool(jobs) as pool:
            cases = pool.map(midpoint_case, [(e, j) for e in binades for j in range(21)],
                             chunksize=512)
        cases = sorted(c for c in cases if c)
        print("nearest to a rounding midpoint (log2 distance in units of y, e, digits above the"
              " units, significand, side):")
        for side in (True, False):
            for c in [c for c in cases if c[4] == side][:16]:
                print("  %9.3f %6d %2d 0x%016x %s" % (c[0], c[1], c[2], c[3],
                                                    "below" if side else "above"))


if __name__ == "__main__":
    main()
