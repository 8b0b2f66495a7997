// Level 1 of parse and format. parse: the texts of the documented examples, every text of
// up to three characters over signs, digits, points, markers and a stray letter, every byte
// alone and inside a number, long digit strings, huge exponents and display texts read
// back. format: values at the layout limits and the rounding carries, under g_fix 0 to 20,
// 127, 128, 254 and 255, each with g_ee and g_eng off and on.
#include <string>
#include <vector>

#include "check/constants.h"
#include "level1.h"
#include "patterns.h"

namespace {

// before, then n times ch, then after.
std::string run(const char* before, size_t n, char ch, const char* after) {
    // append takes the count first and the character second: run("0.", 3, '3', "") gives 0.333. A
    // count of 0 leaves just before and after joined.
    std::string t = before;
    t.append(n, ch);
    t += after;
    return t;
}

} // namespace

// Texts go to out as they are made, in a fixed order and with no check for duplicates: "1e5" comes
// both from the list and from the three-character sweep. The empty text comes from the list alone,
// since the sweeps start at one character.
void level1_parse(Emitter& out) {
    // The largest Real lies just under 2^32768, about 1.4e9864, so 1e9864 still fits and 1e9865
    // does not. Other exponents stand at 2^14, 2^15 and 2^16 or one beside them, where a narrow
    // exponent counter would turn over.
    for (const char* t : {"",
                          "  12",
                          "+ -3",
                          "12.5",
                          ".5",
                          "5.",
                          "-.5",
                          "0.1",
                          "007",
                          "1e5",
                          "1E5",
                          "1+5",
                          "1ee5",
                          "1e+5",
                          "2+4",
                          "1e-5",
                          "1-5",
                          "1e+-5",
                          "1 e5",
                          "12x",
                          "1.2.3",
                          "1.e3",
                          ".e3",
                          "e5",
                          "--5",
                          "-+5",
                          "+-5",
                          "-0",
                          "1e",
                          "1e-",
                          "1e--5",
                          "1e65537",
                          "1e65536",
                          "1e9864",
                          "1e9865",
                          "1e-9864",
                          "1e-9865",
                          "1e16383",
                          "1e16384",
                          "1e-16384",
                          "1e32767",
                          "1e32768",
                          "1e-32768",
                          "1e49152",
                          "1e-49152",
                          "1e65535",
                          "1e-65535",
                          "0e16384",
                          "0e-16384",
                          "1e4932",
                          "1.18973149535723176502e4932",
                          "1e-4951",
                          "3.6e-4951",
                          "1.5-3",
                          "6.02+23",
                          "123456789012345678",
                          "9.9999999999999999999",
                          "0.33333333333333333333333",
                          "1e99999",
                          "1e-99999",
                          "  -  5",
                          "+++1",
                          "1e+++5",
                          "99999999999999999999999999999999999999999"})
        out.text(t);

    // Eleven characters give 11 + 121 + 1331 = 1463 texts. The count grows with the cube of the
    // length: a twelfth character would make it 1884.
    const std::string alphabet = " +-.0159eEx";
    for (char a : alphabet) {
        out.text(std::string(1, a));
        for (char b : alphabet) {
            // The braces matter: they list the characters, while std::string(a, b) would mean a
            // copies of b. The one-character text above needs parentheses for the opposite reason.
            out.text(std::string{a, b});
            for (char c : alphabet) out.text(std::string{a, b, c});
        }
    }
    // Byte 0 is left out because it ends a C string. The counter is an int, since an 8-bit one
    // would wrap from 255 to 0 and the loop would not end.
    for (int ch = 1; ch < 256; ch++) { /* every byte, alone and inside a number */
        out.text(std::string(1, static_cast<char>(ch)));
        out.text(run("1", 1, static_cast<char>(ch), "5"));
    }

    std::string digits69;
    // The digits run 1 to 9 over and over and stop at 6 (69 = 7 * 9 + 6). With no zero among them,
    // each place adds to the value.
    for (int i = 0; i < 69; i++) digits69 += static_cast<char>('1' + i % 9);
    out.text(digits69);
    out.text(std::string(400, '7'));
    out.text(std::string(5000, '9'));
    out.text(run("0.", 5000, '0', "1"));
    out.text(run("0.", 300, '3', ""));
    out.text(run("", 1000, ' ', "1"));
    out.text(run("", 1000, '+', "2"));
    // Thirty nines make an exponent far beyond a 64-bit integer, so it cannot be gathered digit by
    // digit without a limit.
    out.text(run("1e", 30, '9', ""));
    // This and the next text spell 1e4932 and 1e-4951 from the list above without a marker: 4950
    // zeros after the point put the 1 in place 4951.
    out.text(run("1", 4932, '0', ""));
    out.text(run(".", 4950, '0', "1"));

    /* display texts read back */
    for (const char* t : {"1", "-1", "0.5", "123.456", "1e20", "6.02e23", "5e-20", "-5e-21",
                          "1e-8192", "1e8192", "0.001"}) {
        Real x = parsed(t);
        for (uint8_t fix : {0xFF, 3})
            for (uint8_t ee : {0, 1}) {
                // The settings must be in place before real_format runs, as it takes the value
                // alone as its argument. Eleven values under four settings give 44 texts.
                g_fix = fix;
                g_ee = ee;
                g_eng = 0;
                real_format(&x);
                out.text(g_display);
            }
    }
}

// Values are gathered first and then crossed with every setting: 25 fixes, two g_ee and two g_eng
// make 100 cases for each value, so one more value costs 100 more cases.
void level1_format(Emitter& out) {
    std::vector<Real> v = function_grid();
    add_extremes(v);
    add_texts(v, {"1",
                  "0.5",
                  "0.001",
                  "123.456",
                  "12345",
                  "123456",
                  "0.00012345",
                  "2.5",
                  "0.06",
                  "1e-19",
                  "1e-20",
                  "5e-20",
                  "5e-21",
                  "1e-25",
                  "1e18",
                  "1e19",
                  "1e20",
                  "1e25",
                  "6.02e23",
                  "123456789012345678",
                  "1234567890123456789",
                  "9.9999999999999999999",
                  "99.999999999999999999",
                  "999.99999999999999999",
                  "0.99999999999999999999",
                  "1.5e-300",
                  "1000",
                  "0.000123456789",
                  "1e-4000",
                  "1e4000",
                  "0.95",
                  "9.5",
                  "0.45"});
    // Neither quotient ends in decimal or binary, so a cut at any place leaves a remainder: to
    // three places 1/3 goes down to 0.333 and 2/3 goes up to 0.667.
    Real third, two_thirds, three = uint_value(3);
    real_div(&c_one, &three, &third);
    real_div(&c_two, &three, &two_thirds);
    add_signed(v, third);
    add_signed(v, two_thirds);

    std::vector<int> fixes;
    for (int f = 0; f <= 20; f++) fixes.push_back(f);
    for (int f : {127, 128, 254, 255}) fixes.push_back(f); /* 128..254 display as 255 */
    for (const Real& x : v)
        for (int fix : fixes)
            for (int ee : {0, 1})
                for (int eng : {0, 1}) {
                    // A new Case for each combination keeps anything from the previous one out of
                    // it.
                    Case c;
                    c.op = &out.op;
                    c.real[0] = x;
                    // The slots have a fixed meaning: 0 is g_fix, 1 is g_ee, 2 is g_eng. The
                    // random format cases of level 2 fill them in the same order, so change both
                    // together.
                    c.integer[0] = fix;
                    c.integer[1] = ee;
                    c.integer[2] = eng;
                    out.both(c);
                }
}
