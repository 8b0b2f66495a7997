// Statistics: the accumulators of s+ and s-, each result word's value and stack effect
// against the closed forms on small exact data, data far from zero, and the errors.
#include "calc_fixture.h"

#include <cstring>
#include <string>

#include "functions/powers.h"

namespace {

// Types key lines into the fixture's calculator and compares the stack with values worked out by
// hand, bit for bit except for the sdev of the thousand points. Points stay accumulated from one
// run to the next until s-, sclr or calc_init removes them, and each result word finds the stack
// that the previous one left. Most data are small integers whose mean, slope and deviation are
// exact, so a mismatch points at the word and not at rounding.
class Statistics : public Calculator {
  protected:
    // Adds the pairs (x, y) with y in Y and x in X.
    void add(std::initializer_list<std::pair<const char*, const char*>> pairs) {
        for (auto [xv, yv] : pairs) {
            // y goes in first so that ENTER lifts it to Y: the pair {"1", "3"} becomes "3 enter 1
            // s+".
            std::string line = std::string(yv) + " enter " + xv + " s+";
            run(line.c_str());
        }
    }
};

TEST_F(Statistics, DataFarFromZeroLoseNothing) {
    run("1e9 1 + s+ 1e9 2 + s+ 1e9 3 + s+");
    EXPECT_EQ(x(), from_i16(3)) << "s+ leaves n in X";
    run("sdev");
    EXPECT_EQ(x(), from_i16(1));
    run("mean");
    EXPECT_EQ(x(), number("1000000002"));
    // The squared deviations of 1, 2 and 3 from their mean sum to 2. sdev divides by n - 1 and
    // gives 1, pdev divides by n.
    run("pdev");
    Real expect = number("2");
    Real three = number("3");
    real_div(&expect, &three, &expect);
    real_square_root(&expect);
    EXPECT_EQ(x(), expect) << "sqrt(2/3), one rounding";
    // a thousand points 1e15 + k: the mean 1e15 + 500.5, sdev sqrt(1000 1001 / 12)
    run("sclr");
    // Plain sums of squares would fail here: they reach about 1e33, where 64 significant bits step
    // by more than 1e13, while the squared deviations sum to only about 8.3e7.
    for (int k = 1; k <= 1000; k++) {
        std::string line = "1e15 " + std::to_string(k) + " + s+";
        run(line.c_str());
    }
    run("mean");
    EXPECT_EQ(x(), number("1000000000000500.5"));
    run("sdev");
    Real variance = from_i16(1001), twelfth = from_i16(12), gap;
    // Entry 14 of c_pow10 is 10^0 and entry 16 is 10^2, so the two products give 1001 * 100 * 10.
    real_mul(&variance, &c_pow10[14 + 2], &variance); // 1000 1001
    real_mul(&variance, &c_ten, &variance);
    real_div(&variance, &twelfth, &variance);
    real_square_root(&variance); // two roundings: within an ulp of the 96-bit result
    real_sub(&c.stack[0], &variance, &gap);
    EXPECT_LE(real_exponent(&gap), real_exponent(&variance) - 63);
}

TEST_F(Statistics, PairsGiveTheLineThroughThem) {
    add({{"1", "3"}, {"2", "5"}, {"3", "7"}, {"4", "9"}, {"5", "11"}}); // y = 2x + 1
    run("lr");
    EXPECT_EQ(x(), from_i16(1)) << "the intercept in X";
    EXPECT_EQ(y(), from_i16(2)) << "the slope in Y";
    run("corr");
    EXPECT_EQ(x(), from_i16(1));
    // yhat evaluates 2 * 10 + 1, and xhat inverts it: (21 - 1) / 2.
    run("10 yhat");
    EXPECT_EQ(x(), from_i16(21));
    EXPECT_EQ(c.last_x, from_i16(10));
    run("21 xhat");
    EXPECT_EQ(x(), from_i16(10));
    run("mean");
    EXPECT_EQ(x(), from_i16(3));
    EXPECT_EQ(y(), from_i16(7));
    run("n");
    EXPECT_EQ(x(), from_i16(5));
    EXPECT_EQ(y(), from_i16(3)) << "n pushes";
}

TEST_F(Statistics, RemovingAPointUndoesItsAddition) {
    add({{"1", "0"}, {"2", "0"}, {"3", "0"}});
    // The points leave in the order they came, so s- cannot rely on undoing the latest s+.
    run("1000 s+ 7 s+ 1000 s- 7 s-");
    EXPECT_EQ(x(), from_i16(3)) << "n back to 3";
    run("mean");
    EXPECT_EQ(x(), from_i16(2));
    run("sdev");
    EXPECT_EQ(x(), from_i16(1));
    run("1 s- 2 s- 3 s-");
    EXPECT_EQ(x(), from_i16(0));
    run("mean", CALC_RANGE);
}

TEST_F(Statistics, NegativeCorrelationAndAnAntilinearFit) {
    add({{"1", "4"}, {"2", "2"}, {"3", "0"}}); // y = 6 - 2x
    run("lr");
    EXPECT_EQ(x(), from_i16(6));
    EXPECT_EQ(y(), from_i16(-2));
    run("corr");
    EXPECT_EQ(x(), from_i16(-1));
}

TEST_F(Statistics, WordsWithoutEnoughDataSayWhy) {
    struct Case {
        const char* line;
        const char* message;
    };
    // Lines with y equal to 1 twice have slope 0, so corr has no spread to divide by and xhat no x
    // to solve for.
    for (const Case& k : {Case{"mean", "Error: mean needs data (s+)"},
             Case{"sdev", "Error: sdev needs data (s+)"},
             Case{"5 s-", "Error: s- needs data (s+)"},
             Case{"5 s+ sdev", "Error: sdev needs two points or more"},
             Case{"5 s+ lr", "Error: lr needs two points or more"},
             Case{"5 s+ 5 s+ lr", "Error: lr needs x values that differ"},
             Case{"1 enter 5 s+ 1 enter 6 s+ corr", "Error: corr needs y values that differ"},
             Case{"1 enter 5 s+ 1 enter 6 s+ 3 xhat", "Error: xhat of a level line"},
             Case{"5 s+ 5 s+ 3 yhat", "Error: yhat needs x values that differ"}}) {
        // Without this reset the single point of "5 s+ lr" would join the one left by the line
        // before and make two.
        calc_init(&c);
        run(k.line, CALC_RANGE);
        EXPECT_EQ(said(c), k.message) << k.line;
    }
    calc_init(&c);
    run("5 s+ 7 s+ 4", CALC_OK);
    run("sclr mean", CALC_RANGE);
    EXPECT_EQ(x(), from_i16(4)) << "a failing word keeps the stack";
}

TEST_F(Statistics, SPlusTurnsTheLiftOff) {
    // With the lift still on, n would move to Y and push the 3 to Z.
    run("3 enter 5 s+ 9");
    EXPECT_EQ(x(), from_i16(9)) << "9 replaced n";
    EXPECT_EQ(y(), from_i16(3));
    EXPECT_EQ(c.last_x, from_i16(5));
}

} // namespace
