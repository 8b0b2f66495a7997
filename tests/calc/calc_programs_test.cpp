// User words, solve and integrate: definitions, what they refuse and why, the step and
// nesting limits, and the solver and integrator on functions with known roots and integrals.
#include "calc_fixture.h"

#include <cstring>
#include <string>

#include "functions/powers.h"
#include "functions/trigonometry.h"

namespace {

// Text of the user word at index k, or an empty string when there is none. The indices are
// positions in the list of words and shift when a word is forgotten or defined again, so a test
// must not hold on to one.
std::string definition(const Calc& c, uint8_t k) {
    char text[300];
    calc_definition(&c, k, text, sizeof text);
    return text;
}

// quad calls double twice, so 3 becomes 6 and then 12, and the second call takes 12 to 48. The
// stored text is rebuilt from the words, which is why the extra spaces of the input are gone.
TEST_F(Calculator, AUserWordRunsItsWords) {
    run(": double 2 * ;  : quad double   double ;");
    run("3 quad");
    EXPECT_EQ(x(), from_i16(12));
    EXPECT_EQ(definition(c, 0), ": double 2 * ;");
    EXPECT_EQ(definition(c, 1), ": quad double double ;") << "one space between the words";
    EXPECT_EQ(definition(c, 2), "");
    EXPECT_EQ(calc_word(&c, "QUAD"), CALC_OK) << "names ignore case";
    EXPECT_EQ(x(), from_i16(48));
}

// The argument is taken off the stack once and x then pushes it wherever it appears: "10 g"
// computes 3 - 10 = -7, with no need for the word to find its argument on the stack.
TEST_F(Calculator, XInsideAWordIsItsArgument) {
    run("7 5 : f x x * 1 - ; f");
    EXPECT_EQ(x(), from_i16(24)) << "f(5) = 5 5 * 1 -";
    EXPECT_EQ(y(), from_i16(7)) << "the argument was taken from X";
    run("clear : g 3 x - ; 10 g");
    EXPECT_EQ(x(), from_i16(-7));
    run("2 enter 3 x"); // outside a definition x is still the multiplication
    EXPECT_EQ(x(), from_i16(6));
}

// Defining a again removes the old entry and appends the new one, so b moves to index 0 and a
// comes after it.
TEST_F(Calculator, ForgetRemovesAWordAndRedefiningReplacesIt) {
    run(": a 1 + ; : b 2 + ; : a 10 + ;");
    EXPECT_EQ(definition(c, 0), ": b 2 + ;");
    EXPECT_EQ(definition(c, 1), ": a 10 + ;");
    run("forget b");
    EXPECT_EQ(definition(c, 0), ": a 10 + ;");
    EXPECT_EQ(calc_word(&c, "b"), CALC_UNKNOWN);
    run("forget b", CALC_ARGUMENT);
    EXPECT_EQ(said(c), "forget needs the name of a word of yours");
    run("forget", CALC_ARGUMENT);
}

struct Refused {
    const char* line;
    uint8_t status;
    const char* message;
};

// The line names the case in the test list.
void PrintTo(const Refused& c, std::ostream* os) {
    *os << c.line;
}

// Each case starts from its own fixture object, so index 0 can only hold something if the line
// under test defined it.
class Definitions : public Calculator, public ::testing::WithParamInterface<Refused> {};

TEST_P(Definitions, AreRefusedWhole) {
    const Refused& r = GetParam();
    EXPECT_EQ(calc_line(&c, r.line, nullptr), r.status) << r.line;
    EXPECT_EQ(said(c), r.message) << r.line;
    EXPECT_EQ(definition(c, 0), "") << "nothing defined";
}

// A name may not be a built-in word, a number, x or too long, and the words of the body must be
// known when the definition is read. A direct call to itself is caught at this point too; a cycle
// through another word is found only when it runs.
INSTANTIATE_TEST_SUITE_P(Calculator, Definitions, ::testing::Values(
    Refused{": f 1 zz + ;", CALC_UNKNOWN, "unknown word \"zz\""},
    Refused{": f 1 f ;", CALC_ARGUMENT, "f calls itself"},
    Refused{": sin 1 ;", CALC_ARGUMENT, "sin cannot name a word of yours"},
    Refused{": 12 1 ;", CALC_ARGUMENT, "12 cannot name a word of yours"},
    Refused{": x 1 ;", CALC_ARGUMENT, "x cannot name a word of yours"},
    Refused{": averyveryverylongname 1 ;", CALC_ARGUMENT,
        "averyveryverylongname cannot name a word of yours"},
    Refused{": f 1 2", CALC_ARGUMENT, "a definition is : NAME WORDS ;"},
    Refused{": ;", CALC_ARGUMENT, "a definition is : NAME WORDS ;"},
    Refused{"1 ;", CALC_ARGUMENT, "a definition is : NAME WORDS ;"},
    Refused{": f : g ; ;", CALC_ARGUMENT, "a definition is : NAME WORDS ;"},
    Refused{"solve", CALC_ARGUMENT, "solve needs a word of yours before it"},
    Refused{"sin integrate", CALC_ARGUMENT, "integrate needs a word of yours before it"}));

TEST_F(Calculator, TheRoomForWordsIsFixedAndSaysWhenFull) {
    int defined = 0;
    // Has no bound of its own and ends only when a definition is refused for lack of room.
    for (;; defined++) {
        std::string line = ": w" + std::to_string(defined) + " 1 2 3 4 5 6 7 8 9 + + + ;";
        if (calc_line(&c, line.c_str(), nullptr) != CALC_OK) break;
    }
    // rfind with position 0 matches only at the start, so this checks the beginning of the message
    // and leaves the number of the word open.
    EXPECT_EQ(said(c).rfind("no room for w", 0), 0u) << said(c);
    // Allows at most 32 units of the space for each definition on average; the line typed is 30
    // characters long with w0 and 32 with w100.
    EXPECT_GE(defined, CALC_PROGRAM_SPACE / 32);
    run("forget w0");
    std::string again = ": w0 1 ;";
    run(again.c_str()); // room again
}

TEST_F(Calculator, RunawayWordsStopWithAReason) {
    // ten words each, nested four deep: more steps than the limit
    run(": a 1 drop 1 drop 1 drop 1 drop 1 drop ;");
    // a takes 10 steps, b 100, c 1000 and d 10000, not counting the calls themselves. Every 1 is
    // dropped again, so only the number of steps can stop d.
    run(": b a a a a a a a a a a ;  : c b b b b b b b b b b ;  : d c c c c c c c c c c ;");
    run("d", CALC_RANGE);
    EXPECT_EQ(said(c), "Error: too many steps");
    EXPECT_EQ(display(), shown("Error"));
    // a cycle made by defining a name again
    run(": f 1 ; : g f ; : f g ;");
    // Each definition was valid when it was read, as f called nothing when g was defined. The
    // cycle f, g, f exists only after f is replaced, so it has to be caught while running.
    run("f", CALC_RANGE);
    EXPECT_EQ(said(c), "Error: f calls itself");
    // nine words, each calling the one before
    run(": n0 1 ;");
    for (int i = 1; i <= 8; i++) {
        std::string line = ": n" + std::to_string(i) + " n" + std::to_string(i - 1) + " ;";
        run(line.c_str());
    }
    // n7 nests eight words, n7 down to n0, which is the deepest allowed; n8 makes nine.
    run("n7");
    run("n8", CALC_RANGE);
    EXPECT_EQ(said(c), "Error: words nested too deep");
}

// Unlike a typed line, a user word ends at a range error: the 5 after the division is never
// pushed, so the 0 and 1 of the failed division stay in X and Y.
TEST_F(Calculator, AnErrorInsideAWordEndsItWithItsReason) {
    run(": f 1 0 / 5 ;");
    run("7 f", CALC_RANGE);
    EXPECT_EQ(said(c), "Error: division by zero");
    EXPECT_EQ(x(), from_i16(0)) << "the words before the error ran, the rest did not";
    EXPECT_EQ(y(), from_i16(1));
    run(": g 1 nope ; forget nope", CALC_UNKNOWN); // refused: nope is unknown
    // A word in use by another may be forgotten; k stays defined and fails only when it reaches h.
    run(": h 2 ; : k h ; forget h");
    run("k", CALC_UNKNOWN);
    EXPECT_EQ(said(c), "unknown word \"h\"");
}

// solve: the root where the sign changes, the other end, f(root).
TEST_F(Calculator, SolveFindsTheRealWhereTheSignChanges) {
    // The limits come from Y and X, and the word named before solve is the function. LAST X
    // receives the old X, here the upper limit 2.
    run(": f x x * 2 - ; 1 2 f solve");
    Real root = number("2");
    real_square_root(&root);
    EXPECT_EQ(x(), root);
    EXPECT_EQ(c.last_x, from_i16(2));
    Real f = z(); // f(root): of the smallest magnitude among the Reals around sqrt 2
    // The exponent is stored with a bias of 0x8000, so this requires f(root) to be below 2^-60 in
    // magnitude.
    EXPECT_LT(real_exponent(&f) , 0x8000 - 60);

    run("clear : g x cos x - ; 0 1 g solve");
    EXPECT_EQ(display(), shown("0.7390851332151606"));
    Real cosine = x();
    real_cos(&cosine);
    Real gap;
    real_sub(&cosine, &c.stack[0], &gap);
    EXPECT_LT(real_exponent(&gap), 0x8000 - 62) << "cos r = r to the last bits";

    run("clear : p x 3 y^x x - 1 - ; 1 2 p solve"); // the plastic number
    EXPECT_EQ(display(), shown("1.324717957244746"));
    // The cubic has the roots 1, 2 and 3, and only 3 lies between 2.5 and 10. At 3 the last factor
    // is exactly zero, hence the exact zero expected in Z.
    run("clear : q x 1 - x 2 - * x 3 - * ; 2.5 10 q solve"); // a bracket around 3
    EXPECT_EQ(x(), from_i16(3));
    EXPECT_TRUE(real_is_zero(&c.stack[2]));
}

TEST_F(Calculator, SolveStopsAtADiscontinuity) {
    // The function is -0.5 below 1 and 0.5 from 1 on, and never zero. The search can only close in
    // on the jump until the two ends are neighbouring Reals.
    run(": st x ip 0.5 - ; 0.3 1.7 st solve");
    EXPECT_EQ(x(), from_i16(1)) << "the first Real where f is positive";
    EXPECT_EQ(z(), number("0.5"));
    // The bytes run from low to high: the exponent is 0x7FFF, one under the bias, and all fraction
    // bits are set, which gives 1 - 2^-64.
    const Real below = {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x3F}};
    EXPECT_EQ(y(), below) << "the Real next below 1, where f is -0.5";
}

TEST_F(Calculator, SolveWithoutARootSaysSoWithTheBestEstimate) {
    run(": h x x * 1 + ; 4 enter 3 enter 1 enter 2 h solve", CALC_RANGE);
    EXPECT_EQ(said(c), "Error: no root found");
    Real best = x(), f = z();
    real_abs(&best);
    // The limits were 1 and 2, so an estimate below 1 in magnitude shows that the search goes on
    // outside them when they do not enclose a sign change.
    EXPECT_LT(real_compare(&best, &c_one), 0) << "near the minimum at 0";
    EXPECT_EQ(real_compare(&f, &c_one) >= 0, true);
    EXPECT_EQ(t(), from_i16(4)) << "T kept";
    // A failure of the function takes precedence over "no root found", and the limits stay on the
    // stack.
    run(": z 1 0 / ; 1 2 z solve", CALC_RANGE); // an error of the word itself
    EXPECT_EQ(said(c), "Error: division by zero");
    EXPECT_EQ(x(), from_i16(2));
}

// integrate: the integral in X, its error estimate in Y, within the display's tolerance.
struct Integral {
    const char* line;
    const char* exact;
    const char* tolerance; // relative
};

// The line names the case in the test list.
void PrintTo(const Integral& c, std::ostream* os) {
    *os << c.line;
}

class Integrals : public Calculator, public ::testing::WithParamInterface<Integral> {};

TEST_P(Integrals, MeetTheDisplaysTolerance) {
    const Integral& i = GetParam();
    run(i.line);
    Real exact = number(i.exact), gap, bound = number(i.tolerance);
    // Turns the relative tolerance into an absolute bound, for example 1e-18 of 28.5 is 2.85e-17.
    // Both the true error and the engine's own estimate must stay within it.
    real_mul(&bound, &exact, &bound);
    real_abs(&bound);
    real_sub(&c.stack[0], &exact, &gap);
    real_abs(&gap);
    EXPECT_LE(real_compare(&gap, &bound), 0) << i.line << ": " << display();
    Real estimate = y();
    EXPECT_LE(real_compare(&estimate, &bound), 0) << i.line << ": the estimate " << hex(estimate);
}

// The tolerance follows the display: 5e-16 for the 16 digits of the starting state, 5e-5 after fix
// 4 and 5e-6 after digits 6. The two polynomials are held to 1e-18 regardless. The square root has
// an infinite slope at 0, a harder case for the integrator.
INSTANTIATE_TEST_SUITE_P(Calculator, Integrals, ::testing::Values(
    Integral{": c x 3 y^x ; -1 2 c integrate", "3.75", "1e-18"},
    Integral{": p x x * 3 * x - 2 + ; 0 3 p integrate", "28.5", "1e-18"},
    Integral{": s x sin ; 0 pi s integrate", "2", "5e-16"},
    Integral{": r x sqrt ; 0 1 r integrate", "0.66666666666666666667", "5e-16"},
    Integral{": g x x * chs e^x ; -10 10 g integrate", "1.7724538509055160273", "5e-16"},
    Integral{"fix 4 : g x x * chs e^x ; -10 10 g integrate", "1.7724538509055160273", "5e-5"},
    Integral{"digits 6 : r x sqrt ; 0 1 r integrate", "0.66666666666666666667", "5e-6"}));

// Four results fill the stack, integral, estimate, b and a, so the 7 entered first is pushed out.
// On failure nothing is replaced: the limits 1 and -1 are still in X and Y.
TEST_F(Calculator, IntegrateKeepsTheLimitsAndFailsWithTheWordsError) {
    run("7 : s x sin ; 0 pi s integrate");
    EXPECT_EQ(z(), c_pi) << "b in Z";
    EXPECT_EQ(t(), from_i16(0)) << "a in T";
    EXPECT_EQ(c.last_x, c_pi);
    run("clear : l x ln ; -1 1 l integrate", CALC_RANGE);
    EXPECT_EQ(said(c), "Error: ln of zero") << "0 is the centre of the first piece";
    EXPECT_EQ(x(), from_i16(1));
    EXPECT_EQ(y(), from_i16(-1));
}

} // namespace
