// Display texts of known values under every setting, and the reference texts of the report.
#include "text_fixture.h"

namespace {

// A decimal input and its complete 21-character text. The leading spaces are part of the
// expectation, so a result shifted by one position fails just as a wrong digit does.
struct Shown {
    const char* value; // decimal number; the Real nearest to it is formatted
    const char* text;
};

// SetUp runs again before each test, which puts g_digits back to 0 after DigitsSetting; display()
// sets the other three settings itself on each call.
class Format : public DecimalText {};

TEST_F(Format, FloatingDisplay) {
    // Trailing zeros are dropped, and a point left at the end goes with them. The sign, the point
    // and 19 decimals fill the 21 positions, so 1e-19 still fits without an exponent while 5e-20
    // needs one. In the last entry the Reals between 8 and 16 lie 2^-60, about 8.7e-19, apart, so
    // nearest() yields exactly 10.
    const Shown cases[] = {
        {"0", "                    0"},
        {"1", "                    1"},
        {"-1", "                   -1"},
        {"0.5", "                  0.5"},
        {"-0.001", "               -0.001"},
        {"123.456", "              123.456"},
        {"1e-19", " .0000000000000000001"},
        {"5e-20", "                 5-20"},
        {"-5e-21", "                -5-21"},
        {"1e18", "  1000000000000000000"},
        {"123456789012345678", "   123456789012345678"},
        {"1e20", "                 1+20"},
        {"6.02e23", "              6.02+23"},
        {"9.9999999999999999999", "                   10"},
    };
    for (const Shown& c : cases) EXPECT_EQ(display(nearest(c.value)), c.text) << c.value;
}

// A zero is put before the point only where a position is free, as in 0.5. Here the sign, the
// point and 19 digits take all 21 positions, so the zero must give way rather than a digit. 2/3
// also checks that the last digit shown is rounded, to 7.
TEST_F(Format, ThirdsFillTheFieldWithoutLeadingZero) {
    Real one = from_u32(1), two = from_u32(2), three = from_u32(3), t;
    real_div(&one, &three, &t);
    EXPECT_EQ(display(t), " .3333333333333333333");
    real_div(&two, &three, &t);
    EXPECT_EQ(display(t), " .6666666666666666667");
}

// The sign is the top bit of the last byte. The exponent is the rest of the last two bytes
// followed by the top bit of byte 7; it is 0 in all three values (7F leaves that bit clear), so
// they count as zero whatever the lower bits hold. Raw bytes are needed because nearest() returns
// zero without a sign.
TEST_F(Format, SignBitAloneDecidesTheSign) {
    EXPECT_EQ(display(R("00 00 00 00 00 00 00 00 00 80")), "                   -0");
    EXPECT_EQ(display(R("01 02 03 04 05 06 07 7F 00 00")), "                    0");
    EXPECT_EQ(display(R("01 02 03 04 05 06 07 7F 00 80"), 2), "                -0.00");
}

// The first three members are in the order of display()'s setting arguments, and the entries below
// fill them by position.
struct Setting {
    uint8_t fix, ee, eng;
    const char* value;
    const char* text;
};

TEST_F(Format, FixedScientificAndEngineering) {
    // With fixed decimals the point and the trailing zeros stay, as in "3." and "0.00". At fix 5
    // the sign, 18 integer digits and the point leave one position, so only one decimal appears.
    // 0.5 at fix 0 and 0.06 at fix 1 show as zero here, whereas KnownTexts expects "1." and "0.1"
    // from real_format_nearest. Engineering lowers the exponent to a multiple of 3 and shows up to
    // three integer digits: 1e-20 becomes 10-21.
    const Setting cases[] = {
        {2, 0, 0, "123.456", "               123.46"},
        {2, 0, 0, "0", "                 0.00"},
        {0, 0, 0, "2.5", "                   3."},
        {0, 0, 0, "0.5", "                   0."},
        {1, 0, 0, "0.06", "                  0.0"},
        {3, 0, 0, "1e-25", "                0.000"},
        {3, 0, 0, "1e25", "             1.000+25"},
        {4, 0, 0, "0.000123456789", "               0.0001"},
        {5, 0, 0, "123456789012345678", " 123456789012345678.0"},
        {0xFF, 1, 0, "123.456", "            1.23456+2"},
        {3, 1, 0, "123.456", "              1.235+2"},
        {0xFF, 1, 0, "0", "                  0+0"},
        {0xFF, 0, 1, "12345", "             12.345+3"},
        {0xFF, 0, 1, "0.00012345", "             123.45-6"},
        {0xFF, 0, 1, "-123456", "           -123.456+3"},
        {0xFF, 0, 1, "-2.5", "               -2.5+0"},
        {0xFF, 0, 1, "1.5e-300", "              1.5-300"},
        {0xFF, 0, 1, "1000", "                  1+3"},
        {0xFF, 0, 1, "99.999999999999999999", "                100+0"},
        {0xFF, 0, 1, "999.99999999999999999", "                  1+3"},
        {0xFF, 0, 1, "1e-20", "                10-21"},
    };
    for (const Setting& c : cases) {
        // The int casts in the message matter: a uint8_t would be streamed as a character, not as
        // a number.
        EXPECT_EQ(display(nearest(c.value), c.fix, c.ee, c.eng), c.text)
            << c.value << " fix " << int{c.fix} << " ee " << int{c.ee} << " eng " << int{c.eng};
    }
}

// A carry out of the last of 19 integer digits moves the value into the exponent layout,
// which starts again from one integer digit; a carry from 10^-20 brings it back to the fixed
// layout and covers the first pass's exponent field.
TEST_F(Format, CarryChangesLayout) {
    EXPECT_EQ(display(nearest("9999999999999999999.9")), "                 1+19");
    EXPECT_EQ(display(nearest("9999999999999999999.9"), 0xFF, 1), "                 1+19");
    // With a two-digit exponent the field holds 16 significant digits. This value has 18 nines, so
    // rounding carries it to 1e-19, which belongs to the layout without an exponent; nothing of
    // the "-20" may remain in the text.
    EXPECT_EQ(display(nearest("9.99999999999999999e-20")), " .0000000000000000001");
    // Both the value before rounding and the one after it use the exponent layout here, but the
    // exponent shown must be that of the rounded value, -100 and not -101.
    EXPECT_EQ(display(nearest("-9.999999999999999999e-101")), "               -1-100");
}

// Engineering carries stay within the multiple of 3 until a fourth integer digit appears.
TEST_F(Format, EngineeringCarryKeepsExponent) {
    EXPECT_EQ(display(nearest("9.9999999999999999999"), 0xFF, 0, 1), "                 10+0");
    EXPECT_EQ(display(nearest("99999.999999999999999"), 0xFF, 0, 1), "                100+3");
    // Before rounding this is 999.999999 with exponent -9. Two decimals carry it to 1000.00, a
    // fourth integer digit, so the exponent moves up by 3 and the text restarts at 1.00-6.
    EXPECT_EQ(display(nearest("9.99999999e-7"), 2, 0, 1), "               1.00-6");
}

// g_digits rounds at its digit in every notation; the digits after it show as zeros where the
// layout keeps them, a carry moves the point or the exponent field, and 0 or anything from 19
// up is the full display.
TEST_F(Format, DigitsSetting) {
    // The digits setting comes first, ahead of the three that display() takes. text leaves out the
    // padding, which the loop adds.
    struct Digits {
        uint8_t digits, fix, ee, eng;
        const char* value;
        const char* text; // right-aligned in the 21 positions
    };
    // In 9999999999.999999992 the 17th digit is the seventh decimal; the 92 after it rounds up and
    // the carry runs through every nine to 10000000000. Midpoints go away from zero, so -9.5 at
    // one digit becomes -10. With both limits set, the one reached first does the rounding:
    // 3.14159 at three digits and fix 4 gives 3.1400, while 0.0123456 at three digits and fix 2
    // gives 0.01. In 9.96e99 the carry also lengthens the exponent field, to three digits.
    const Digits cases[] = {
        {0, 0xFF, 0, 0, "2.7182818284590452354", "2.718281828459045235"},
        {19, 0xFF, 0, 0, "2.7182818284590452354", "2.718281828459045235"},
        {200, 0xFF, 0, 0, "2.7182818284590452354", "2.718281828459045235"},
        {18, 0xFF, 0, 0, "2.7182818284590452354", "2.71828182845904524"},
        {5, 0xFF, 0, 0, "2.7182818284590452354", "2.7183"},
        {1, 0xFF, 0, 0, "2.7182818284590452354", "3"},
        {17, 0xFF, 0, 0, "9999999999.999999992", "10000000000"},
        {2, 0xFF, 0, 0, "9.96", "10"},
        {1, 0xFF, 0, 0, "-9.5", "-10"},
        {1, 0xFF, 0, 0, "-2.5", "-3"},
        {3, 0xFF, 0, 0, "123456", "123000"},
        {2, 0xFF, 0, 0, "0.000123456", "0.00012"},
        {2, 0xFF, 0, 0, "1e-19", ".0000000000000000001"},
        {3, 4, 0, 0, "3.14159265358979", "3.1400"},
        {3, 2, 0, 0, "0.0123456", "0.01"},
        {3, 0xFF, 1, 0, "123.456", "1.23+2"},
        {2, 3, 1, 0, "123.456", "1.200+2"},
        {2, 0xFF, 0, 1, "12345", "12+3"},
        {4, 0xFF, 0, 1, "-0.00012345", "-123.5-6"},
        {2, 0xFF, 0, 1, "999.6", "1+3"},
        {1, 0xFF, 0, 0, "6.02e23", "6+23"},
        {2, 0xFF, 0, 0, "9.96e99", "1+100"},
        {2, 0xFF, 0, 0, "1.2345e-100", "1.2-100"},
    };
    for (const Digits& c : cases) {
        // display() has no parameter for this setting, so it must be in the global before the call
        // below.
        g_digits = c.digits;
        // Pads on the left to 21 positions: "6+23" gets 17 spaces. A text longer than 21
        // characters would make the unsigned subtraction wrap and the string constructor throw.
        std::string expected = std::string(21 - strlen(c.text), ' ') + c.text;
        EXPECT_EQ(display(nearest(c.value), c.fix, c.ee, c.eng), expected)
            << c.value << " digits " << int{c.digits} << " fix " << int{c.fix} << " ee "
            << int{c.ee} << " eng " << int{c.eng};
    }
}

// g_fix 0x80 to 0xFE shows exactly what floating display shows.
TEST_F(Format, FixAboveMaxIsFloating) {
    // The values cover zero, both ends of the range shown without an exponent, both signs and an
    // input just under a power of ten, so that each layout is compared.
    const char* values[] = {
        "0",    "1e-19",    "5e-20",          "123.456", "9.9999999999999999999",
        "1e20", "-6.02e23", "0.000123456789", "1e-300"};
    for (const char* v : values) {
        // The two loops also reach the combination with ee and eng both set.
        for (uint8_t ee = 0; ee < 2; ee++) {
            for (uint8_t eng = 0; eng < 2; eng++) {
                // The reference comes from the same formatter, so this test proves only that the
                // settings agree; the digits themselves are checked by the other tests.
                const std::string floating = display(nearest(v), 0xFF, ee, eng);
                for (unsigned fix = 0x80; fix < 0xFF; fix++) {
                    // ASSERT ends the test at the first difference, because one wrong limit could
                    // otherwise report up to 127 values of fix for each number and mode.
                    ASSERT_EQ(display(nearest(v), (uint8_t)fix, ee, eng), floating)
                        << v << " fix " << fix;
                }
            }
        }
    }
}

// The largest magnitude is 1.41546103104495479e9864, the smallest positive value
// 1.41296719311552729e-9864: four exponent digits leave 14 significant digits.
TEST_F(Format, ExtremesFitTheField) {
    // Rounding 1.41546103104495479 to 14 digits gives 1.4154610310450, and floating display then
    // drops the final zero, so 13 digits remain.
    EXPECT_EQ(display(R("FF FF FF FF FF FF FF FF FF 7F")), "  1.415461031045+9864");
    // 9864 is 3 times 3288, so engineering keeps the exponent and one integer digit. The text
    // differs from the one above only by the sign.
    EXPECT_EQ(display(R("FF FF FF FF FF FF FF FF FF FF"), 0xFF, 0, 1), " -1.415461031045+9864");
    EXPECT_EQ(display(R("FF FF FF FF FF FF FF FF FF FF"), 2), "           -1.42+9864");
    // The 80 in byte 7 is the low bit of the exponent, which makes it 1, the smallest that is not
    // zero. The leading one of the significand is not stored, so the remaining bytes are zero.
    EXPECT_EQ(display(R("00 00 00 00 00 00 00 80 00 00")), " 1.4129671931155-9864");
    // A fix of 127 is still a fixed setting, but it asks for more decimals than fit, so the room
    // in the field decides.
    EXPECT_EQ(display(R("00 00 00 00 00 00 00 80 00 00"), 127, 0, 1), " 1.4129671931155-9864");
    // Without EE or ENG, a fixed setting keeps a tiny value out of the exponent layout. All 19
    // decimals that fit are zeros, and they are kept because only floating display strips them.
    EXPECT_EQ(display(R("00 00 00 00 00 00 00 80 00 00"), 127), " .0000000000000000000");
}

// The 78 reference constants of the report, in report order, with their display texts.
TEST_F(Format, ReferenceTexts) {
    // The bytes are given lowest first. In "00 00 00 00 00 00 00 A0 01 40" the last three bytes
    // give the exponent 0x8003, which stands for 2^3, and the significand with its leading one
    // restored is 1.25, hence 10. Up to 19 digits are shown, and fewer where the last ones are
    // zeros.
    const struct {
        const char* bytes;
        const char* text;
    } cases[] = {
        {"AC 79 CF D1 F7 17 72 B1 FF 3F", " .6931471805599453094"},
        {"BC F0 17 5C 29 3B AA 38 00 40", " 1.442695040888963407"},
        {"17 AC A8 AA DD 8D 5D 93 00 40", " 2.302585092994045684"},
        {"95 71 28 37 A9 D8 5B 5E FF 3F", " .4342944819032518276"},
        {"99 F7 CF FB 84 9A 20 1A FF 3F", " .3010299956639811952"},
        {"AC 79 CF D1 F7 17 72 31 07 40", "  22713.0468125882879"},
        {"0D D6 DF A1 13 B5 70 31 07 C0", "-22712.35366540772795"},
        {"9B 4A BB A2 58 54 F8 AD 00 40", " 2.718281828459045235"},
        {"35 C2 68 21 A2 DA 0F 49 00 40", " 1.570796326794896619"},
        {"35 C2 68 21 A2 DA 0F C9 00 40", " 3.141592653589793238"},
        {"35 C2 68 21 A2 DA 0F 49 01 40", " 6.283185307179586477"},
        {"35 A5 F5 25 43 8E 3F EB FF 3F", " .9189385332046727417"},
        {"C3 BD 0F 1E D3 E0 2E E5 02 40", " 57.29577951308232088"},
        {"AE C8 E9 94 12 35 FA 0E FD 3F", " .0174532925199432958"},
        {"12 61 4A 5A 5C DD A5 FE 02 40", " 63.66197723675813431"},
        {"36 CE 38 B9 90 FC AD 00 FD 3F", " .0157079632679489662"},
        {"69 A8 6D 68 0B C2 86 59 D9 0A", "               1-8192"},
        {"DE 9F CE D2 C8 04 DD A6 6C 25", "               1-4096"},
        {"E4 2D 36 34 4F 53 AE 4E B6 32", "               1-2048"},
        {"BE C0 57 DA A5 82 A6 22 5B 39", "               1-1024"},
        {"1C D2 23 DB 32 EE 49 90 AD 3C", "                1-512"},
        {"3A 19 7A 63 25 43 31 C0 56 3E", "                1-256"},
        {"A1 E4 BC 64 7C 46 D0 5D 2B 3F", "                1-128"},
        {"A5 E9 39 A5 27 EA 7F A8 95 3F", "                 1-64"},
        {"BA 94 39 45 AD 1E B1 CF CA 3F", "                 1-32"},
        {"5B E1 4D C4 BE 94 95 66 E5 3F", "   0.0000000000000001"},
        {"FD CE 61 84 11 77 CC AB F2 3F", "           0.00000001"},
        {"2C 65 19 E2 58 17 B7 51 F9 3F", "               0.0001"},
        {"0A D7 A3 70 3D 0A D7 A3 FC 3F", "                 0.01"},
        {"CD CC CC CC CC CC CC 4C FE 3F", "                  0.1"},
        {"00 00 00 00 00 00 00 00 00 40", "                    1"},
        {"00 00 00 00 00 00 00 A0 01 40", "                   10"},
        {"00 00 00 00 00 00 00 48 03 40", "                  100"},
        {"00 00 00 00 00 00 40 9C 06 40", "                10000"},
        {"00 00 00 00 00 20 BC 3E 0D 40", "            100000000"},
        {"00 00 00 04 BF C9 1B 8E 1A 40", "    10000000000000000"},
        {"9E B5 70 2B A8 AD C5 1D 35 40", "                 1+32"},
        {"D5 A6 CF FF 49 1F 78 42 6A 40", "                 1+64"},
        {"E0 8C E9 80 C9 47 BA 93 D4 40", "                1+128"},
        {"8E DE F9 9D FB EB 7E 2A A9 41", "                1+256"},
        {"C7 91 0E A6 AE A0 19 63 52 43", "                1+512"},
        {"17 0C 75 81 86 75 76 C9 A4 46", "               1+1024"},
        {"E5 5D 3D C5 5D 3B 8B 9E 49 4D", "               1+2048"},
        {"9B 97 20 8A 02 52 60 44 93 5A", "               1+4096"},
        {"1A 21 AF 7F D1 A1 A3 96 26 75", "               1+8192"},
        {"00 00 00 00 00 00 00 80 FF 3F", "                  0.5"},
        {"CD CC CC CC CC CC CC CC FD 3F", "                 0.05"},
        {"0A D7 A3 70 3D 0A D7 23 FC 3F", "                0.005"},
        {"3B DF 4F 8D 97 6E 12 83 FA 3F", "               0.0005"},
        {"2C 65 19 E2 58 17 B7 D1 F8 3F", "              0.00005"},
        {"23 84 47 1B 47 AC C5 27 F7 3F", "             0.000005"},
        {"B6 69 6C AF 05 BD 37 86 F5 3F", "            0.0000005"},
        {"BC 42 7A E5 D5 94 BF D6 F3 3F", "           0.00000005"},
        {"FD CE 61 84 11 77 CC 2B F2 3F", "          0.000000005"},
        {"97 A5 B4 36 41 5F 70 89 F0 3F", "         0.0000000005"},
        {"BF D5 ED BD CE FE E6 DB EE 3F", "        0.00000000005"},
        {"FF AA 24 CB 0B FF EB 2F ED 3F", "       0.000000000005"},
        {"CC 88 50 6F 09 CC BC 8C EB 3F", "      0.0000000000005"},
        {"13 0E B4 4B 42 13 2E E1 E9 3F", "     0.00000000000005"},
        {"0F D8 5C 09 35 DC 24 34 E8 3F", "    0.000000000000005"},
        {"D9 AC B0 3A F7 7C 1D 90 E6 3F", "   0.0000000000000005"},
        {"5B E1 4D C4 BE 94 95 E6 E4 3F", "  0.00000000000000005"},
        {"49 B4 A4 36 32 AA 77 38 E3 3F", " 0.000000000000000005"},
        {"07 5D 1D 92 8E EE 92 93 E1 3F", " .0000000000000000005"},
        {"A5 61 95 B6 7D 4A 1E EC DF 3F", "                 5-20"},
        {"EB 1A 11 92 64 08 E5 3C DE 3F", "                 5-21"},
        {"AB AA AA AA AA AA AA 2A FE 3F", " .0833333333333333333"},
        {"89 88 88 88 88 88 88 88 FD 3F", " .0333333333333333333"},
        {"38 81 13 38 81 13 38 01 FF 3F", " .2523809523809523809"},
        {"D7 D3 BF EE 42 25 8E 86 FF 3F", " .5256064690026954178"},
        {"61 09 8F 60 80 96 79 01 00 40", " 1.011523068126841712"},
        {"49 DF DB D3 97 93 3C 42 00 40", " 1.517473649153287399"},
        {"8E EB F1 B5 AE 4E 3F 91 00 40", " 2.269488974204959961"},
        {"FA 6F B4 30 85 7C A2 C0 00 40", "  3.00991738325939817"},
        {"D5 D0 8B 79 87 42 DC 00 01 40", " 4.026887192343901226"},
        {"5D BA F5 09 16 AD 16 20 01 40", " 5.002768080754030051"},
        {"AE D6 B8 93 4C CD 15 49 01 40", " 6.283911370815782181"},
        {"37 DD 36 83 C7 91 DE 6F 01 40", "  7.49591912238403393"},
    };
    // Bytes instead of decimal inputs fix the exact Real, so a mismatch here cannot come from
    // nearest(). The byte string in the message identifies the entry.
    for (const auto& c : cases) EXPECT_EQ(display(R(c.bytes)), c.text) << c.bytes;
}

// SetUp obtains c_log2 by dividing two constants whose lowest bytes, AB and 16, are each one less
// than in the first and third entries of ReferenceTexts. The quotient must still equal the fifth
// entry there; changing either operand or the division can break this.
TEST_F(Format, Log2AsTheTableBuildsIt) {
    EXPECT_EQ(c_log2, R("99 F7 CF FB 84 9A 20 1A FF 3F"));
}

// Formats the largest and the smallest positive magnitude, the second in engineering notation. The
// texts are ignored because ExtremesFitTheField checks them; only g_error counts here.
TEST_F(Format, LeavesErrorStateAlone) {
    g_error = 0;
    display(R("FF FF FF FF FF FF FF FF FF 7F"));
    display(R("00 00 00 00 00 00 00 80 00 00"), 0xFF, 0, 1);
    EXPECT_EQ(g_error, 0);
}

} // namespace
