// real10-vectors driven through its commands: generated files check clean, eval reproduces
// them, changed and malformed lines are caught with their line numbers, the arithmetic
// expectations agree with the closed-form model, and level 1 holds every boundary class.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "check/constants.h"
#include "commands.h"
#include "line_format.h"
#include "patterns.h"
#include "streams.h"
#include "support/bytes.h"
#include "support/model.h"

namespace {

// GCC and Clang accept __int128 as an extension to the language, and __extension__ keeps a
// pedantic build from warning about it. The square of a 64-bit root and the product of two 64-bit
// significands both need the full 128 bits.
__extension__ typedef unsigned __int128 u128;

// Runs the gen command in memory and returns what it wrote, header line included. A nonzero status
// is recorded as a test failure with the command's error text, but the function still returns, so
// a caller may go on with an incomplete file.
std::string gen(const std::string& op, int level, uint64_t count = 300, uint64_t seed = 1) {
    GenOptions options;
    options.op = op;
    options.level = level;
    options.count = count;
    options.seed = seed;
    std::ostringstream out, err;
    EXPECT_EQ(run_gen(options, out, err), 0) << err.str();
    return out.str();
}

// The outcome of one check run, with the two streams kept apart. In the tests below status 0 means
// all cases agreed, 1 that a result differed, and 2 that the input itself was at fault: a
// malformed line, a wrong count or no cases. Mismatches are looked for in out, faults of the input
// in err.
struct CheckResult {
    int status;
    std::string out, err;
};

// Feeds text to the check command as a single stream named "cases", which is why the expected
// messages below begin with "cases:" and a position counted from 1, header and comment lines
// included.
CheckResult check(const std::string& text, bool allow_empty = false) {
    std::istringstream in(text);
    std::ostringstream out, err;
    int status = run_check({{"cases", &in}}, out, err, allow_empty);
    return {status, out.str(), err.str()};
}

// Splits at newlines and drops them. A final newline adds no empty entry, so a file of a header
// and three cases gives four elements, and element i is the line that check reports as i + 1.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Parses all lines and keeps those that hold a case; a header, comment or empty line must parse
// without error too but is left out. The empty string from parse_line means success, and any other
// text is the reason for the refusal.
std::vector<ParsedLine> cases_of(const std::string& text) {
    std::vector<ParsedLine> cases;
    for (const std::string& line : lines_of(text)) {
        ParsedLine p;
        EXPECT_EQ(parse_line(line, true, p), "") << line;
        if (p.is_case) cases.push_back(p);
    }
    return cases;
}

// Turns a generated file into input for eval by cutting each line just before its arrow. When a
// line has no arrow, find gives npos and substr keeps the whole line, so the header passes through
// unchanged and eval's output can be compared with the file byte for byte.
std::string without_results(const std::string& text) {
    std::string out;
    for (const std::string& line : lines_of(text)) {
        size_t arrow = line.find(" ->");
        out += line.substr(0, arrow) + "\n";
    }
    return out;
}

// The generated files, made once per process and only by the tests that read them.
class VectorsTest : public ::testing::Test {
  protected:
    // Runs once before the first test of the suite, and so before level1() or level2() can
    // generate anything. The tests call gen, check and eval without preparing the library
    // themselves.
    static void SetUpTestSuite() {
        prepare_library();
    }
    // The function-local static is filled on the first call and kept until the process ends, so
    // the returned reference, and the pointers to it that tests collect in their loops, stay
    // valid. The tests share the string, hence const.
    static const std::string& level1() {
        static const std::string file = gen("all", 1);
        return file;
    }
    static const std::string& level2() {
        static const std::string file = gen("all", 2);
        return file;
    }
};

// A clean check alone would also pass a file that lacks an operation, so the names seen in the
// parsed cases are compared with the full table of operations as well.
TEST_F(VectorsTest, GeneratedFilesCheckCleanForEveryOperation) {
    for (const std::string* file : {&level1(), &level2()}) {
        CheckResult r = check(*file);
        EXPECT_EQ(r.status, 0) << r.out << r.err;
        std::set<std::string> seen;
        for (const ParsedLine& p : cases_of(*file)) seen.insert(p.c.op->name);
        for (const Operation& op : operations()) EXPECT_TRUE(seen.count(op.name)) << op.name;
    }
}

TEST_F(VectorsTest, HeaderNamesVersionLevelAndSeed) {
    // The header is the first line. Comparing rfind(text, 0) with 0 asks whether the string starts
    // with text, while the level and seed may stand anywhere after the version.
    std::string header = lines_of(gen("sqrt", 1))[0];
    EXPECT_EQ(header.rfind("# real10-vectors ", 0), 0u);
    EXPECT_NE(header.find(" level 1 seed 1"), std::string::npos);
    EXPECT_NE(lines_of(gen("mul", 2, 5, 42))[0].find(" level 2 seed 42 count 5"),
              std::string::npos);
}

// Strips the results, lets eval compute them again and asks for the same bytes. This covers the
// header and the layout of the lines as well as the values, so a change in how gen or eval writes
// a field shows up here.
TEST_F(VectorsTest, EvalReproducesGeneratedLines) {
    for (const std::string* file : {&level1(), &level2()}) {
        std::istringstream in(without_results(*file));
        std::ostringstream out, err;
        EXPECT_EQ(run_eval(in, out, err), 0) << err.str();
        EXPECT_EQ(out.str(), *file);
    }
}

// The tail after the arrow is no valid result, yet eval must replace it with its own: 1 times 2
// gives 2 and error 0. The comment and the empty line have to come out unchanged in their places.
TEST_F(VectorsTest, EvalIgnoresWhateverFollowsTheArrow) {
    std::istringstream in("# a port's cases\n\nmul 0 00000000000000000040 00000000000000800040"
                          " -> anything at all\n");
    std::ostringstream out, err;
    EXPECT_EQ(run_eval(in, out, err), 0);
    EXPECT_EQ(out.str(), "# a port's cases\n\nmul 0 00000000000000000040 00000000000000800040"
                         " -> 00000000000000800040 0\n");
}

// Lines written by hand from known byte vectors: they pin the encoding and the order of every
// operation's fields, which a consistent reader and writer alone would not.
TEST_F(VectorsTest, KnownVectorsCheckClean) {
    // Each line holds the operation, e0, the arguments, the arrow, the results and e1. A Real is
    // written lowest byte first: 63 fraction bits, 16 exponent bits with 0x8000 for 2^0, and the
    // sign on top. In 000000000000004000c0 the last byte c0 gives the sign, the exponent bits make
    // 0x8000, and the 40 in the eighth byte is the highest fraction bit, so the value is -1.5. An
    // e0 of 2 comes back as 2 even where the operation would itself report 1, as the two
    // overflowing mul lines show.
    const char* lines[] = {
        "add 0 00000000000000000040 00000000000000000040 -> 00000000000000800040 0", /* 1 + 1 */
        "sub 0 00000000000000000040 0000000000000000ff3f -> 00000000000000c0ff3f 0", /* 1 - .5 */
        "mul 0 ffffffffffffffffff7f 00000000000000000140 -> ffffffffffffffffff7f 1",
        "mul 2 ffffffffffffffffff7f 00000000000000000140 -> ffffffffffffffffff7f 2",
        "div 0 00000000000000000040 00000000000000a00140 -> cdcccccccccccc4cfe3f 0", /* 1/10 */
        "div 0 00000000000000000000 00000000000000000000 -> 00000000000000000040 1", /* 0/0 */
        "cmp 0 00000000000000000040 00000000000000800040 -> -1 0",
        "trunc 0 000000000000004000c0 -> 000000000000000000c0 0", /* -1.5 -> -1 */
        "floor 0 000000000000004000c0 -> 000000000000008000c0 0", /* -1.5 -> -2 */
        "neg 0 00000000000000000040 -> 000000000000000000c0 0",
        "double 0 00000000000000c00040 -> 00000000000000400140 0", /* 3 -> 6 */
        "halve 0 00000000000000000040 -> 0000000000000080ff3f 0",
        "from_uint8 0 255 -> 00000000000000ff0340 0",
        "from_uint16 0 65535 -> 000000000000ffff0740 0",
        "from_int16 0 -32768 -> 000000000000008007c0 0",
        "from_uint32 0 1000000 -> 00000000000024f40940 0",
        "to_uint16 0 000000000000004000c0 -> 0 0",
        "to_int16 0 000000000000004000c0 -> -1 0",
        "to_int16 0 00000000000040f80e40 -> 32767 0",          /* 40000 */
        "ln 0 00000000000000a00140 -> 16aca8aadd8d5d930040 0", /* ln 10 */
        "ln 2 00000000000000000000 -> ffffffffffffffffffff 2",
        "exp 0 00000000000000000040 -> 9e4abba25854f8ad0040 0",  /* e */
        "sqrt 0 00000000000000800040 -> 8464def933f304350040 0", /* sqrt 2 */
        "sqrt 0 000000000000000001c0 -> 00000000000000800040 1", /* sqrt -4 */
        "asin 0 0000000000000080ff3f -> 232c9b6bc1910a86ff3f 0", /* pi/6 */
        "parse 0 - -> 00000000000000000000 0",
        "parse 0 302e31 -> cdcccccccccccc4cfe3f 0",       /* "0.1" */
        "parse 0 316539383635 -> ffffffffffffffffff7f 1", /* "1e9865" */
        "format 0 000000000000e4c00640 255 0 1 -> \"             12.345+3\" 0",
        "format 0 000000000000e4c00640 255 1 0 -> \"             1.2345+4\" 0",
        "format 0 000000000000e4c00640 2 0 0 -> \"             12345.00\" 0",
        "format 0 00000000000000000080 255 0 0 -> \"                   -0\" 0",
        "decimal_scale 0 00000000000000480340 -> 00000000000000000040 2 0", /* 100 */
        "from_int32 0 -2147483648 -> 00000000000000800fc0 0",
        "to_int32 0 00000000000000001440 -> 2147483647 0",               /* 2^40 */
        "to_int32 0 00000000a0a2796b0dc0 -> -123456789 0",
        "square_root 0 00000000000000800040 -> 8464def933f304350040 0", /* sqrt 2 */
        "square_root 0 00000000000000900140 -> 00000000000000c00040 0", /* sqrt 9 */
        "square_root 2 000000000000000001c0 -> 00000000000000800040 2", /* sqrt -4 */
        "square_root 0 ffffffffffffffffff7f -> ffffffffffffffffff5f 0",
        "sin 0 00000000000000700240 1 -> 0000000000000080ff3f 0", /* sin 30 degrees */
        "tan 0 00000000000000340340 1 -> ffffffffffffffffff7f 1", /* tan 90 degrees */
        ("to_polar 0 00000000000000c000c0 00000000000000000140 1 -> 00000000000000200140 "
         "c0f088673963bd7d0340 0"), /* (-3, 4): 5 at 126.87 degrees */
        ("to_rect 0 00000000000000800040 00000000000000340340 1 -> 00000000000000000000 "
         "00000000000000800040 0"),                                /* (2, 90 degrees): (0, 2) */
        "sinh 0 00000000000000000040 -> d412cc7522fe6c160040 0",   /* sinh 1 */
        "cosh 2 00000000000000000040 -> 6182aacf8eaa83450040 2",   /* cosh 1 */
        "tanh 0 0000000000000080ff3f -> 299b57b4ba9e9a6cff3f 0",   /* tanh 0.5 */
        "arsinh 0 00000000000000000040 -> 6136a1ce0bb3a1e1ff3f 0", /* arsinh 1 */
        "arcosh 0 00000000000000800040 -> dfa421c08c1392280040 0", /* arcosh 2 */
        "arcosh 0 0000000000000080ff3f -> 00000000000000000000 1", /* arcosh 0.5 */
        "artanh 0 0000000000000080ff3f -> bb541868d5539f8cff3f 0", /* artanh 0.5 = ln 3 / 2 */
        "artanh 0 000000000000000000c0 -> ffffffffffffffffffff 1", /* artanh -1 */
    };
    // All lines go through one run, so a single status covers them; when it fails, the printed
    // output names the lines that differ.
    std::string text;
    for (const char* line : lines) text += std::string(line) + "\n";
    CheckResult r = check(text);
    EXPECT_EQ(r.status, 0) << r.out << r.err;
}

TEST_F(VectorsTest, ChangedResultGivesStatusOneAndNamesTheLine) {
    // Twenty cases for each operation leave room for the fourth case, which the loop changes, to
    // belong to the same operation as the first.
    std::vector<std::string> lines = lines_of(gen("all", 2, 20));
    for (const Operation& op : operations()) {
        // n becomes the index of the operation's first line. The space added to the name keeps a
        // search for "sin" from stopping at "sinh".
        size_t n = 0;
        while (lines[n].rfind(std::string(op.name) + " ", 0) != 0) n++;
        std::vector<std::string> changed = lines;
        // A reference into changed, so writing through it alters the file to be checked. The
        // unchanged text is copied to original first, because the report must quote the right
        // result from it.
        std::string& line = changed[n + 3]; /* the fourth case of op */
        std::string original = line;
        char& last = line.back(); /* e1 */
        // Whatever digit stood there, the new one differs and is still a legal error code: 1
        // becomes 0, and 0 or 2 becomes 1. The line thus stays well formed and must count as a
        // mismatch, status 1, not as malformed.
        last = last == '1' ? '0' : '1';
        std::string text;
        for (const std::string& l : changed) text += l + "\n";
        CheckResult r = check(text);
        EXPECT_EQ(r.status, 1) << op.name;
        // n counts from 0 and the report from 1, so the line at index n + 3 is reported as n + 4.
        // With the header at index 0, the first operation has n = 1 and its changed line is shown
        // as cases:5.
        std::string where = "cases:" + std::to_string(n + 4) + ": " + line + "\n";
        EXPECT_NE(r.out.find(where), std::string::npos) << r.out;
        EXPECT_NE(r.out.find("expected: " + original.substr(original.find("->"))),
                  std::string::npos)
            << r.out;
    }
}

// Here e1 is right and another field is wrong: a Real, an integer, the display text, or the second
// of two results. This shows that check compares all the fields of a result. For decimal_scale of
// 10, one line spoils the exponent and the next the scaled value.
TEST_F(VectorsTest, ChangedResultFieldIsCaught) {
    const char* cases[] = {
        "mul 0 00000000000000000040 00000000000000000040 -> 00000000000000000140 0",
        "cmp 0 00000000000000800040 00000000000000000040 -> -1 0",
        "to_int16 0 00000000000000800040 -> 3 0",
        "format 0 00000000000000000040 255 0 0 -> \"                    2\" 0",
        "decimal_scale 0 00000000000000a00140 -> 00000000000000000040 0 0",
        "decimal_scale 0 00000000000000a00140 -> 00000000000000000140 1 0",
        "parse 0 3132 -> 00000000000000800140 0",
        ("to_polar 0 00000000000000c000c0 00000000000000000140 1 -> 00000000000000200140 "
         "c0f088673963bd7d0341 0"),
    };
    // The comment line in front moves the case to the second position, so the report must say
    // cases:2, which proves that comments count as lines.
    for (const char* line : cases) {
        CheckResult r = check(std::string("# one case\n") + line + "\n");
        EXPECT_EQ(r.status, 1) << line << "\n" << r.out;
        EXPECT_NE(r.out.find(std::string("cases:2: ") + line), std::string::npos) << r.out;
    }
    // The right result for the first of the operands above. It passes, so the status 1 in the loop
    // comes from the changed field and not from the way these short texts are built.
    EXPECT_EQ(check("mul 0 00000000000000000040 00000000000000000040 -> "
                    "00000000000000000040 0\n")
                  .status,
              0);
}

TEST_F(VectorsTest, MalformedLineGivesStatusTwoWithLineNumberAndReason) {
    const std::string good = "mul 0 00000000000000000040 00000000000000000040 -> "
                             "00000000000000000040 0";
    // Each entry pairs a line that breaks one rule of the format with a fragment of the message it
    // must cause. Only the fragment is compared, so the rest of the wording can change. The last
    // two entries cover the quoting of bad input: control bytes appear as \x escapes, and a field
    // of 5000 characters is cut after 40.
    struct Bad {
        std::string line;
        std::string reason;
    } cases[] = {
        {"nop 0 00000000000000000040 -> 00000000000000000040 0", "unknown operation"},
        {"mul 3 00000000000000000040 00000000000000000040 -> 00000000000000000040 0",
         "is not 0, 1 or 2"},
        {"mul 0 0000000000000000004 00000000000000000040 -> 00000000000000000040 0",
         "not 20 hex digits"},
        {"mul 0 00000000000000000040 0000000000000000004g -> 00000000000000000040 0",
         "not 20 hex digits"},
        {"mul 0 00000000000000000040  00000000000000000040 -> 00000000000000000040 0",
         "single spaces"},
        {"mul 0 00000000000000000040 00000000000000000040 -> 00000000000000000040 0 ",
         "single spaces"},
        {"mul 0 00000000000000000040 -> 00000000000000000040 0", "argument 2: missing"},
        {"mul 0 00000000000000000040 00000000000000000040 00000000000000000040 -> "
         "00000000000000000040 0",
         "more arguments"},
        {"mul 0 00000000000000000040 00000000000000000040", "no results"},
        {"mul 0 00000000000000000040 00000000000000000040 -> 00000000000000000040", "e1: missing"},
        {"mul 0 00000000000000000040 00000000000000000040 -> 00000000000000000040 0 0",
         "more results"},
        {"from_uint8 0 256 -> 00000000000000000040 0", "from 0 to 255"},
        {"from_int16 0 +5 -> 00000000000000000040 0", "from -32768 to 32767"},
        {"from_uint32 0 4294967296 -> 00000000000000000040 0", "from 0 to 4294967295"},
        {"cmp 0 00000000000000000040 00000000000000000040 -> 2 0", "from -1 to 1"},
        {"format 0 00000000000000000040 256 0 0 -> \"                    1\" 0", "display setting"},
        {"format 0 00000000000000000040 255 0 0 -> \"   1\" 0", "display characters"},
        {"format 0 00000000000000000040 255 0 0 ->                     1 0", "display characters"},
        {"decimal_scale 0 00000000000000000000 -> 00000000000000000000 0 0",
         "nonzero with its sign clear"},
        {"decimal_scale 0 00000000000000a001c0 -> 00000000000000000040 1 0",
         "nonzero with its sign clear"},
        {"parse 0 310032 -> 00000000000000000040 0", "without NUL"},
        {"parse 0 313 -> 00000000000000000040 0", "without NUL"},
        {"parse 0  -> 00000000000000000000 0", "argument 1: empty field"},
        {"mul 0 00000000000000000040 00000000000000000040  -> 00000000000000000040 0",
         "a space too many"},
        {"mul  0 00000000000000000040 00000000000000000040 -> 00000000000000000040 0",
         "e0: empty field"},
        {"neg 0 \x1b[2J\x01 -> 00000000000000000040 0", "\"\\x1b[2J\\x01\" is not 20 hex"},
        {"neg 0 " + std::string(5000, 'x') + " -> 00000000000000000040 0",
         "argument 1: \"" + std::string(40, 'x') + "\"... is not 20 hex digits"},
    };
    for (const Bad& b : cases) {
        // The bad line stands between a header comment and a correct case, so its position must be
        // reported as 2, and the correct case after it must not turn the status back to 0.
        CheckResult r = check("# header\n" + b.line + "\n" + good + "\n");
        EXPECT_EQ(r.status, 2) << b.line;
        EXPECT_NE(r.err.find("cases:2: malformed: "), std::string::npos) << b.line << r.err;
        EXPECT_NE(r.err.find(b.reason), std::string::npos) << b.line << "\n" << r.err;
    }
    /* a malformed line outranks a mismatch */
    CheckResult r = check(cases[0].line + "\nmul 0 00000000000000000040 00000000000000000040"
                                          " -> 00000000000000000040 1\n");
    EXPECT_EQ(r.status, 2);

    std::istringstream in("add 0 zz\n");
    std::ostringstream out, err;
    EXPECT_EQ(run_eval(in, out, err), 2);
    EXPECT_NE(err.str().find("line 1: "), std::string::npos);
}

// Integers are read in exactly the form the writer gives them.
TEST_F(VectorsTest, IntegerFieldsTakeOnlyTheWritersForm) {
    // The fields are tried in from_uint32, whose range ends at 4294967295. The refused ones cover
    // a signed zero, leading zeros, a plus sign, a lone minus, a value one past the range, 2^64,
    // which no longer fits 64 bits, and forms with a point or an exponent.
    const struct {
        const char* field;
        bool taken;
    } cases[] = {
        {"0", true},           {"7", true},           {"4294967295", true},
        {"-0", false},         {"00", false},         {"010", false},
        {"+5", false},         {"-", false},          {"00000000001", false},
        {"04294967295", false}, {"4294967296", false}, {"18446744073709551616", false},
        {"-1", false},         {"1.0", false},        {"1e3", false},
    };
    for (const auto& c : cases) {
        // The result is zero whatever the argument, which is wrong for 7. That does no harm,
        // because parse_line looks at the form of the fields and does not compute the operation.
        std::string line = std::string("from_uint32 0 ") + c.field + " -> 00000000000000000000 0";
        ParsedLine p;
        std::string error = parse_line(line, true, p);
        EXPECT_EQ(error.empty(), c.taken) << c.field << ": " << error;
        if (!c.taken) {
            EXPECT_NE(error.find("is not a decimal integer"), std::string::npos) << error;
        }
    }
    // The same rule holds for negative numbers and for the settings of format: -32768 is taken,
    // while -032768 and 0255 are refused although their values lie in range.
    ParsedLine p;
    EXPECT_EQ(parse_line("from_int16 0 -32768 -> 000000000000008007c0 0", true, p), "");
    EXPECT_NE(parse_line("from_int16 0 -032768 -> 000000000000008007c0 0", true, p), "");
    EXPECT_NE(parse_line("format 0 00000000000000000040 0255 0 0 -> \"" + std::string(20, ' ') +
                             "1\" 0",
                         true, p),
              "");
}

// The first ten mismatches and malformed lines are shown, then one line counts the rest.
TEST_F(VectorsTest, TenAreShownAndTheRestCounted) {
    const std::string mismatch = "neg 0 00000000000000000040 -> 00000000000000000040 0\n";
    const std::string malformed = "neg 0 0000 -> 00000000000000000040 0\n";
    // Ten is the last count at which everything is shown and no summary line may appear; eleven is
    // the first that hides one, so the summary must say 1.
    for (int n : {10, 11}) {
        std::string text;
        for (int i = 0; i < n; i++) text += mismatch;
        CheckResult r = check(text);
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.out.find("cases:10: "), std::string::npos) << r.out;
        EXPECT_EQ(r.out.find("cases:11: "), std::string::npos) << r.out;
        // Empty for ten, so the search below demands that the table starting with "operation "
        // follows the last mismatch directly. For eleven, the counting line must stand between the
        // two.
        std::string more = n == 10 ? "" : "(1 more mismatches)\n";
        EXPECT_NE(r.out.find("expected: -> 000000000000000000c0 0\n" + more + "operation "),
                  std::string::npos)
            << r.out;
        // The table row for neg must give n cases and n mismatches: hidden mismatches still count
        // in the totals. The pattern allows any number of spaces between the columns.
        std::string row = "\nneg +" + std::to_string(n) + " +" + std::to_string(n) + "\n";
        EXPECT_TRUE(std::regex_search(r.out, std::regex(row))) << r.out;

        // One mismatch comes first, so the malformed lines take positions 2 to n + 1. The tenth of
        // them is at 11 and must still be shown, which proves that the mismatch does not use up
        // one of the ten places; an eleventh, at 12, is only counted.
        text = mismatch;
        for (int i = 0; i < n; i++) text += malformed;
        r = check(text);
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find("cases:11: malformed"), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find("cases:12: "), std::string::npos) << r.err;
        EXPECT_TRUE(r.err.ends_with(n == 10 ? "is not 20 hex digits\n" : "\n(1 more malformed lines)\n"))
            << r.err;
    }
}

// A mismatching line is echoed with its control bytes escaped, so that a port's stray
// output cannot drive the terminal.
TEST_F(VectorsTest, MismatchIsEchoedEscaped) {
    // Four bytes of the escape sequence, 16 spaces and the digit make 21 characters, the width of
    // the displays in the other format lines. With any other length the line would be malformed,
    // and the test would not reach the echo of a mismatch.
    std::string display = "\x1b[2J" + std::string(16, ' ') + "1";
    CheckResult r = check("format 0 00000000000000000040 255 0 0 -> \"" + display + "\" 0\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find("-> \"\\x1b[2J"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find('\x1b'), std::string::npos) << r.out;
}

// Both an empty input and one of comments alone must be refused by default, or a file that lost
// its cases would pass as correct. The flag turns the same input into a success for check and eval
// alike.
TEST_F(VectorsTest, NoCasesIsAnErrorUnlessAllowed) {
    for (const char* text : {"", "# comments only\n\n# and an empty line\n"}) {
        CheckResult r = check(text);
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find("no cases"), std::string::npos) << r.err;
        EXPECT_EQ(check(text, true).status, 0);

        std::istringstream in(text);
        std::ostringstream out, err;
        EXPECT_EQ(run_eval(in, out, err), 2);
        EXPECT_NE(err.str().find("no cases"), std::string::npos);
        // The first run has read its stream to the end, so the second needs a new one over the
        // same text.
        std::istringstream again(text);
        EXPECT_EQ(run_eval(again, out, err, true), 0);
    }
}

// The first n lines of text (the header counts as one).
std::string head(const std::string& text, size_t n) {
    std::string out;
    std::vector<std::string> lines = lines_of(text);
    // The second condition makes an n beyond the end return the whole text, and the size test
    // comes before the element is read.
    for (size_t i = 0; i < n && i < lines.size(); i++) out += lines[i] + "\n";
    return out;
}

// A level 2 header promises its count of cases: a file cut short (or cut between two
// operations, or grown) is an error naming both numbers; complete files pass, also two in
// one stream, and a header from before the "op" field holds each operation it covers to it.
TEST_F(VectorsTest, CountInTheHeaderMustMatchTheCasesRead) {
    std::string halve = gen("halve", 2, 50);
    EXPECT_NE(lines_of(halve)[0].find(" count 50 op halve"), std::string::npos);
    // Twenty lines are the header and 19 cases, hence the 19 in the message. The fault is reported
    // at cases:1, where the header that made the promise stands.
    CheckResult cut = check(head(halve, 20));
    EXPECT_EQ(cut.status, 2);
    EXPECT_NE(cut.err.find("cases:1: the header says count 50 of halve, but 19 cases of halve"),
              std::string::npos)
        << cut.err;

    std::string all = gen("all", 2, 5);
    CheckResult between = check(head(all, 1 + 5)); /* the first operation whole, no other */
    EXPECT_EQ(between.status, 2);
    EXPECT_NE(between.err.find("count 5 of all, but 0 cases of "), std::string::npos)
        << between.err;

    // The added line repeats the first case and is correct in itself, so nothing but the count, 51
    // against 50, can cause the status 2.
    std::string extra = lines_of(halve)[1] + "\n";
    CheckResult grown = check(halve + extra);
    EXPECT_EQ(grown.status, 2);
    EXPECT_NE(grown.err.find("but 51 cases of halve"), std::string::npos) << grown.err;

    // The second file also contains halve cases, five of them. They must be counted under their
    // own header, or the first would seem to have 55.
    EXPECT_EQ(check(halve + all).status, 0) << check(halve + all).err;
    EXPECT_EQ(check(all).status, 0);

    // Removes the field from the header, the first place where the text occurs. Such a header does
    // not say which operations it covers, so those without any case are not reported as missing:
    // the file with halve alone passes. With "op all" above, an operation with 0 cases was an
    // error.
    std::string old = halve;
    old.erase(old.find(" op halve"), std::string(" op halve").size());
    EXPECT_EQ(check(old).status, 0);
    CheckResult old_cut = check(head(old, 30));
    EXPECT_EQ(old_cut.status, 2);
    EXPECT_NE(old_cut.err.find("count 50 of each operation, but 29 cases of halve"),
              std::string::npos)
        << old_cut.err;
}

// A line beyond the limit costs no more than the limit: it is malformed, shown cut and
// escaped, and the lines after it keep their numbers.
TEST_F(VectorsTest, OverlongLineIsMalformedAndShownCut) {
    const std::string good = "neg 0 00000000000000000040 -> 000000000000000000c0 0\n";
    for (size_t length : {kMaxLine + 1, size_t{3} << 20}) {
        // The start, "neg 0 " and one control byte, is 7 bytes long, so filling up with length - 7
        // makes the line exactly length bytes: one past the limit in the first round, 3 MiB in the
        // second.
        std::string text = good + "neg 0 \x07" + std::string(length - 7, 'f') + "\n" + good;
        CheckResult r = check(text);
        // The whole error output is compared, so both lengths must give the same text. The quoted
        // part ends after 40 bytes of input, the 7 of the start and 33 times f, with the control
        // byte shown as \x07.
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.err, "cases:2: malformed: longer than 65536 bytes: \"neg 0 \\x07" +
                             std::string(33, 'f') + "\"...\n");
        // The correct lines before and after the long one are both counted, with no mismatch. The
        // reader must therefore skip the rest of the long line and not take it for further lines.
        EXPECT_NE(r.out.find("neg                       2            0\n"), std::string::npos)
            << r.out;
    }
    // The part up to the result is 30 bytes: 6 for "neg 0 ", 20 digits and 4 for the arrow with
    // its spaces. The line is thus exactly at the limit. Its result is far too long for a Real, so
    // the test asks just that the length is not what is complained about; one byte more and it
    // must be.
    std::string exact = "neg 0 00000000000000000040 -> " + std::string(kMaxLine - 30, 'f');
    EXPECT_EQ(check(exact + "\n").err.find("longer than"), std::string::npos);
    EXPECT_NE(check(exact + "f\n").err.find("cases:1: malformed: longer than"), std::string::npos);
}

// Files may come from other tools or systems: digits in capitals and a carriage return before the
// newline must not make a line malformed or a result different.
TEST_F(VectorsTest, ReaderTakesUppercaseHexAndCarriageReturns) {
    EXPECT_EQ(check("mul 0 000000000000000000C0 00000000000000000040 -> "
                    "000000000000000000C0 0\r\n")
                  .status,
              0);
}

// Computes each add, sub, mul, div and cmp again with the model and compares value and error code.
// The error variable starts as e0 and is passed by reference, so the model sees the incoming code
// and leaves the outgoing one there. The count at the end guards against a loop that skipped all
// cases and so proved nothing.
TEST_F(VectorsTest, ArithmeticExpectationsAgreeWithTheClosedFormModel) {
    for (const std::string* file : {&level1(), &level2()}) {
        size_t compared = 0;
        for (const ParsedLine& p : cases_of(*file)) {
            std::string name = p.c.op->name;
            const Real& a = p.c.real[0];
            const Real& b = p.c.real[1];
            uint8_t error = p.c.e0;
            if (name == "cmp") {
                int8_t s = model_cmp(a, b, error);
                EXPECT_EQ(s, p.expected.integer) << hex(a) << " " << hex(b);
            } else if (name == "add" || name == "sub" || name == "mul" || name == "div") {
                Real r = name == "add"   ? model_add(a, b, error)
                         : name == "sub" ? model_sub(a, b, error)
                         : name == "mul" ? model_mul(a, b, error)
                                         : model_div(a, b, error);
                EXPECT_EQ(r, p.expected.real) << name << " " << hex(a) << " " << hex(b);
            } else {
                continue;
            }
            EXPECT_EQ(error, p.expected.e1) << name << " " << hex(a) << " " << hex(b);
            compared++;
        }
        EXPECT_GT(compared, 0u);
    }
}

// The one-operand operations and conversions straight from their definitions, on the
// unpacked sign, exponent and significand; floor's correction by -1 goes through the model.
struct Direct {
    // Conversions to integers fill integer and the other operations real; the unused one stays
    // zero. The error has no default and is set from the case's e0 when a Direct is made.
    Real real{};
    int64_t integer = 0;
    uint8_t error;
};

// Turns an integer into a Real without rounding by moving its highest set bit to bit 63. For 255
// the top bit is 7, so the exponent is 0x8007 and the significand 255 << 56. Zero has no set bit,
// for which __builtin_clzll is undefined, so it must leave first.
Real pack_exact(bool negative, uint64_t magnitude) {
    if (magnitude == 0) return Real{};
    int top = 63 - __builtin_clzll(magnitude);
    return make_real(negative, static_cast<uint16_t>(0x8000 + top), magnitude << (63 - top));
}

// Drops the fraction by shifting the significand, whose bit 63 is worth 2^n. For 1.5, n is 0 and
// 0xC000000000000000 >> 63 gives 1. Below 1, n is negative and the shift would be 64 or more,
// hence the early 0. The sign is ignored; callers apply it.
int64_t integer_part(const Real& x) { /* |x| below 2^32 */
    int n = exponent_of(x) - 0x8000;
    return n < 0 ? 0 : static_cast<int64_t>(significand_of(x) >> (63 - n));
}

// The integer square root of n by one bit at a time, top first.
uint64_t isqrt(u128 n) {
    uint64_t r = 0;
    for (int b = 63; b >= 0; b--) {
        uint64_t t = r | uint64_t{1} << b;
        if (static_cast<u128>(t) * t <= n) r = t;
    }
    return r;
}

// Computes the expected result of one case without calling the library's operation. The error
// begins as e0 and changes where an operation reports something; an incoming 2 is never lowered to
// 1. A name that no branch takes, and square_root of zero, give a zero result with the error
// unchanged.
Direct direct(const std::string& op, const Case& c) {
    Direct d{Real{}, 0, c.e0};
    const Real& x = c.real[0];
    uint16_t e = exponent_of(x);
    bool negative = x.b[9] & 0x80;
    if (op == "trunc" || op == "floor") {
        Real t = x;
        if (e < 0x8000) {
            t = Real{};
        } else if (e - 0x8000 < 63) {
            // With n = e - 0x8000, the low 63 - n bits of the significand are worth less than 1
            // and are cleared. For 1.5, n is 0 and just the leading bit stays, giving 1. From n =
            // 63 on there is no fraction left, and a larger n would make the shift count negative,
            // so x is kept as it is.
            uint64_t keep = ~((uint64_t{1} << (63 - (e - 0x8000))) - 1);
            t = make_real(negative, e, significand_of(x) & keep);
        }
        d.real = t;
        // Truncation moves toward zero, so it already is the floor unless x is negative and had a
        // fraction. Then t and x differ and one is subtracted: -1.5 truncates to -1 and becomes
        // -2, while -2 stays.
        if (op == "floor" && negative && model_cmp(t, x, d.error) != 0) {
            Real minus_one = make_real(true, 0x8000, uint64_t{1} << 63);
            d.real = model_add(minus_one, t, d.error);
        }
    } else if (op == "neg") {
        d.real = x;
        // A zero, which has exponent 0, is returned with all its bytes as they were, and its sign
        // is not flipped.
        if (e) d.real.b[9] ^= 0x80;
    } else if (op == "double" || op == "halve") {
        d.real = x;
        // At the top exponent there is no room to double, so the result is the largest magnitude
        // with the sign of x, and error 1. At the bottom, halving exponent 1 gives zero without an
        // error. In between just the exponent moves by one; zeros pass unchanged.
        if (e == 0xFFFF && op == "double") {
            d.real = make_real(negative, 0xFFFF, ~uint64_t{0});
            if (d.error != 2) d.error = 1;
        } else if (e == 1 && op == "halve") {
            d.real = Real{};
        } else if (e) {
            d.real = make_real(negative, static_cast<uint16_t>(op == "double" ? e + 1 : e - 1),
                               significand_of(x));
        }
    } else if (op.starts_with("from_")) {
        int64_t v = c.integer[0];
        // The value is negated as a 64-bit integer, so even -2147483648 has a positive
        // counterpart.
        d.real = pack_exact(v < 0, static_cast<uint64_t>(v < 0 ? -v : v));
    } else if (op == "to_uint16") {
        // An exponent of 0x8010 means 2^16 or more, which saturates before integer_part is called
        // and keeps that function within its range. Negative arguments give 0.
        d.integer = negative ? 0 : e >= 0x8010 ? 0xFFFF : integer_part(x);
    } else if (op == "to_int16") {
        int64_t m = e >= 0x8010 ? 0x10000 : integer_part(x);
        d.integer = negative ? -std::min<int64_t>(m, 32768) : std::min<int64_t>(m, 32767);
    } else if (op == "to_int32") {
        int64_t m = e >= 0x8020 ? int64_t{1} << 32 : integer_part(x);
        d.integer = negative ? -std::min<int64_t>(m, int64_t{1} << 31)
                             : std::min<int64_t>(m, (int64_t{1} << 31) - 1);
    } else if (op == "square_root" && e) { /* m 2^63 or m 2^64 by the exponent's parity */
        if (negative && d.error != 2) d.error = 1;
        // An odd exponent shifts by 64 and an even one by 63, which leaves an even power of two
        // outside the root and puts r in 2^63 to 2^64 - 1, already normalized. For 9 the exponent
        // is 0x8003 and n is 9 * 2^124, so r is 3 * 2^62 and the result's exponent 0x8001: 1.5 * 2
        // = 3.
        u128 n = static_cast<u128>(significand_of(x)) << (e & 1 ? 64 : 63);
        uint64_t r = isqrt(n);
        // In integers, n - r * r > r is the same as n > (r + 1/2)^2, and equality with the half
        // cannot occur. The increment cannot overflow: the largest n, 2^128 - 2^64, gives r = 2^64
        // - 1 and a remainder equal to r, which does not round up.
        if (n - static_cast<u128>(r) * r > r) r++; /* above (r + 1/2)^2 */
        d.real = make_real(false, static_cast<uint16_t>((e >> 1) + 0x4000), r);
    }
    return d;
}

// The set limits the comparison to operations that direct() defines. The prefix "to_" then
// separates integer results from Real ones, which works because to_polar and to_rect, whose
// results are Reals, are not in the set.
TEST_F(VectorsTest, OneOperandExpectationsAgreeWithTheirDefinitions) {
    const std::set<std::string> ops = {
        "trunc",      "floor",     "neg",      "double",   "halve",     "from_uint8",
        "from_uint16", "from_int16", "from_uint32", "to_uint16", "to_int16", "from_int32",
        "to_int32",   "square_root"};
    for (const std::string* file : {&level1(), &level2()}) {
        size_t compared = 0;
        for (const ParsedLine& p : cases_of(*file)) {
            std::string op = p.c.op->name;
            if (!ops.count(op)) continue;
            Direct d = direct(op, p.c);
            std::string what = op + " " + hex(p.c.real[0]) + " " + std::to_string(p.c.integer[0]);
            if (op.starts_with("to_"))
                EXPECT_EQ(d.integer, p.expected.integer) << what;
            else
                EXPECT_EQ(d.real, p.expected.real) << what;
            EXPECT_EQ(d.error, p.expected.e1) << what;
            compared++;
        }
        EXPECT_GT(compared, 0u);
    }
}

// The classes of a two-operand case that decide the rounding.
std::string adder_class(const Real& a, const Real& b) {
    if (real_is_zero(&a) || real_is_zero(&b)) return "zero operand";
    int ea = exponent_of(a), eb = exponent_of(b);
    int d = ea > eb ? ea - eb : eb - ea;
    if (d == 0) return "aligned";
    if (d > 63) return "beyond reach";
    uint64_t m = significand_of(ea > eb ? b : a);
    bool guard = (m >> (d - 1)) & 1;
    bool below = d > 1 && (m & ((uint64_t{1} << (d - 1)) - 1));
    return !guard ? "guard 0" : below ? "guard 1" : "halfway";
}

std::string multiplier_class(const Real& a, const Real& b) {
    if (real_is_zero(&a) || real_is_zero(&b)) return "zero operand";
    u128 p = static_cast<u128>(significand_of(a)) * significand_of(b);
    // The product of two significands lies between 2^126 and 2^128, so its top bit is 126 or 127,
    // and r is the first bit below the 64 that are kept. For 1.5 * 1.5 it is 9 * 2^124, which
    // reaches 2^127: r is 63, bit 63 is clear, and the class is "round 0 at 2 or more".
    int r = p >> 127 ? 63 : 62;
    bool round = (p >> r) & 1;
    bool below = p & ((static_cast<u128>(1) << r) - 1);
    std::string range = r == 63 ? " at 2 or more" : " below 2";
    return (!round ? "round 0" : below ? "round 1" : "halfway") + range;
}

TEST_F(VectorsTest, LevelOneCoversEveryBoundaryClass) {
    // For each operation, the set of class names met in the level 1 file. The loop fills it, and
    // the checks after it ask for names by their exact text, so a name changed in one place must
    // be changed in the other.
    std::map<std::string, std::set<std::string>> classes;
    auto note = [&](const std::string& op, const std::string& c) { classes[op].insert(c); };
    for (const ParsedLine& p : cases_of(level1())) {
        std::string op = p.c.op->name;
        note(op, "e0 " + std::to_string(p.c.e0));
        // An e1 of 1 counts only when e0 was 0, since otherwise it could be the incoming code
        // handed through.
        if (p.c.e0 == 0 && p.expected.e1 == 1) note(op, "range error");
        if (p.c.op->args.size() == 2 && !real_is_zero(&p.c.real[0]) &&
            !real_is_zero(&p.c.real[1]) && p.c.op->results[0].kind == Field::real &&
            real_is_zero(&p.expected.real))
            note(op, "zero from nonzero operands");
        // The number of Real arguments, taken from the operation's own description, so that
        // entries of the array which the case does not use are not noted.
        int reals = 0;
        for (const FieldSpec& f : p.c.op->args)
            if (f.kind == Field::real || f.kind == Field::positive_real) reals++;
        for (int i = 0; i < reals; i++) {
            const Real& x = p.c.real[i];
            uint16_t e = exponent_of(x);
            uint64_t m = significand_of(x);
            note(op, "exponent " + std::to_string(e));
            note(op, real_sign(&x) ? "negative" : "positive");
            // A zero is recognized by its exponent alone. It is stray when the sign or a fraction
            // bit is set; a plain one reads back as significand 2^63, the leading bit with an
            // empty fraction.
            if (e == 0 && (x.b[9] & 0x80 || m != uint64_t{1} << 63)) note(op, "stray zero");
            if (e == 0) continue;
            // The classes up to "alternating" describe the fraction at whatever exponent, so "1.0"
            // is any power of two. In the test for a single bit, f & (f - 1) clears the lowest set
            // bit, and nothing remains if it was the only one. The two alternating patterns differ
            // in whether the fraction begins with 0 or 1.
            uint64_t f = m & ~(uint64_t{1} << 63);
            if (f == 0) note(op, "1.0");
            if (f == 1) note(op, "one unit above");
            if (m == ~uint64_t{0}) note(op, "all ones");
            if (f && !(f & (f - 1))) note(op, "single bit");
            if (m == 0xAAAAAAAAAAAAAAAA || m == 0xD555555555555555) note(op, "alternating");
        }
        if (op == "add" || op == "sub" || op == "cmp")
            note(op, adder_class(p.c.real[0], p.c.real[1]));
        if (op == "mul") note(op, multiplier_class(p.c.real[0], p.c.real[1]));
        if (op == "format")
            note(op, "fix " + std::to_string(p.c.integer[0]) + " ee " +
                         std::to_string(p.c.integer[1]) + " eng " + std::to_string(p.c.integer[2]));
        if (op == "parse") {
            // The characters are read as unsigned, so the bytes from 128 up are noted as 128 to
            // 255 and not as negative numbers.
            for (unsigned char ch : p.c.text) note(op, "byte " + std::to_string(ch));
            if (p.c.text.size() >= 1000) note(op, "long");
            for (const char* e : {"e16384", "e65535", "e-16384", "e9865"})
                if (p.c.text.find(e) != std::string::npos) note(op, e);
        }
        if (op == "exp")
            for (const Real* bound : {&c_exp_max, &c_exp_min})
                for (int u = -1; u <= 1; u++)
                    if (p.c.real[0] == nudge(*bound, u)) note(op, "bound " + std::to_string(u));
        if (op == "ln" && p.c.real[0] == c_one) note(op, "exactly 1");
        if (op == "sinh" || op == "cosh" || op == "tanh" || op == "arsinh" || op == "arcosh" ||
            op == "artanh") {
            const Real& x = p.c.real[0];
            const Real& y = p.expected.real;
            // An exponent 40 below that of 1 means a magnitude from 2^-40 up to 2^-39, either
            // sign. Further down, exponent 0x7FFF with all significand bits set is 1 - 2^-64, the
            // largest Real below 1.
            if (exponent_of(x) == 0x8000 - 40) note(op, "2^-40");
            if (p.expected.e1 == 0 && exponent_of(y) == 0xFFFF) note(op, "largest binade");
            if (y == c_one) note(op, "result 1");
            if (y == make_real(false, 0x7FFF, ~uint64_t{0})) note(op, "result just below 1");
            if (x == c_one) note(op, "exactly 1");
            if (x == make_real(false, 0x7FFF, ~uint64_t{0})) note(op, "just below 1");
        }
        if (op == "asin") {
            if (p.c.real[0] == c_three_quarters) note(op, "0.75");
            if (p.c.real[0] == nudge(c_three_quarters, 1)) note(op, "above 0.75");
            if (p.c.real[0] == c_one) note(op, "exactly 1");
        }
    }

    std::vector<std::string> exponents;
    // The two ends of the exponent range and the places around 1, which has 0x8000. The names hold
    // the number in decimal, so 0xFFFF appears as "exponent 65535", the form used for the
    // hyperbolic functions below.
    for (int e : {1, 2, 0x7FFE, 0x7FFF, 0x8000, 0x8001, 0x8002, 0xFFFE, 0xFFFF})
        exponents.push_back("exponent " + std::to_string(e));
    for (const char* op : {"add", "sub", "mul", "div", "cmp", "trunc", "floor", "neg", "double",
                           "halve", "to_uint16", "to_int16", "ln", "exp", "sqrt", "asin",
                           "to_int32", "square_root"}) {
        for (const std::string& c : exponents) EXPECT_TRUE(classes[op].count(c)) << op << ": " << c;
        for (const char* c : {"e0 0", "e0 2", "negative", "positive", "stray zero", "1.0",
                              "one unit above", "all ones", "single bit", "alternating"})
            EXPECT_TRUE(classes[op].count(c)) << op << ": " << c;
    }
    for (const char* op : {"add", "sub", "cmp"})
        for (const char* c : {"aligned", "guard 0", "guard 1", "halfway", "beyond reach"})
            EXPECT_TRUE(classes[op].count(c)) << op << ": " << c;
    for (const char* c : {"round 0 below 2", "round 1 below 2", "halfway below 2",
                          "round 0 at 2 or more", "round 1 at 2 or more", "halfway at 2 or more"})
        EXPECT_TRUE(classes["mul"].count(c)) << "mul: " << c;
    for (const char* op : {"add", "mul", "div", "double", "ln", "exp", "asin", "square_root",
                           "sinh", "cosh", "arcosh", "artanh"})
        EXPECT_TRUE(classes[op].count("range error")) << op;
    for (const char* op : {"add", "sub", "mul", "div"})
        EXPECT_TRUE(classes[op].count("zero from nonzero operands")) << op;
    for (int fix : {0, 1, 2, 19, 20, 127, 128, 254, 255})
        for (int ee : {0, 1})
            for (int eng : {0, 1})
                EXPECT_TRUE(classes["format"].count("fix " + std::to_string(fix) + " ee " +
                                                    std::to_string(ee) + " eng " +
                                                    std::to_string(eng)));
    // Starts at 1 because the text of parse cannot contain a NUL, which the reader refuses as
    // malformed.
    for (int ch = 1; ch < 256; ch++)
        EXPECT_TRUE(classes["parse"].count("byte " + std::to_string(ch))) << ch;
    for (const char* c : {"long", "e16384", "e65535", "e-16384", "e9865"})
        EXPECT_TRUE(classes["parse"].count(c)) << c;
    for (int u = -1; u <= 1; u++) EXPECT_TRUE(classes["exp"].count("bound " + std::to_string(u)));
    EXPECT_TRUE(classes["ln"].count("exactly 1"));
    for (const char* c : {"0.75", "above 0.75", "exactly 1"})
        EXPECT_TRUE(classes["asin"].count(c)) << c;
    /* the hyperbolic functions: 2^-40 and both signs everywhere, both sides of the overflow
     * edge, of tanh's rounding to 1 and of 1 for the inverses that end there */
    for (const char* op : {"sinh", "cosh", "tanh", "arsinh", "arcosh", "artanh"})
        for (const char* c : {"2^-40", "negative", "positive", "stray zero", "e0 2",
                              "exponent 65535"})
            EXPECT_TRUE(classes[op].count(c)) << op << ": " << c;
    for (const char* op : {"sinh", "cosh"})
        EXPECT_TRUE(classes[op].count("largest binade")) << op;
    for (const char* c : {"result 1", "result just below 1"})
        EXPECT_TRUE(classes["tanh"].count(c)) << c;
    for (const char* op : {"arcosh", "artanh"})
        for (const char* c : {"exactly 1", "just below 1"})
            EXPECT_TRUE(classes[op].count(c)) << op << ": " << c;
}

TEST_F(VectorsTest, SameSeedSameCasesAndOperationsIndependent) {
    EXPECT_EQ(gen("all", 2, 50, 9), gen("all", 2, 50, 9));
    EXPECT_NE(gen("add", 2, 50, 9), gen("add", 2, 50, 10));

    /* an operation's cases do not depend on what else is generated */
    std::string all = gen("all", 2, 40, 5), mul = gen("mul", 2, 40, 5);
    // Collects the mul lines from the combined file and compares them with the file made for mul
    // alone, in order. The header of the latter has to go first, since the filter dropped that of
    // the combined file.
    std::vector<std::string> from_all, alone = lines_of(mul);
    for (const std::string& l : lines_of(all))
        if (l.rfind("mul ", 0) == 0) from_all.push_back(l);
    alone.erase(alone.begin()); /* header */
    EXPECT_EQ(from_all, alone);
}

TEST_F(VectorsTest, GeneratorIsPinnedAcrossMachines) {
    /* The generator uses only its own integer recurrence and draws in a fixed order: these
     * lines must come out the same from every compiler and never change for seed 7. */
    std::vector<std::string> lines = lines_of(without_results(gen("add", 2, 3, 7)));
    ASSERT_EQ(lines.size(), 4u);
    std::vector<std::string> pinned(lines.begin() + 1, lines.end());
    EXPECT_EQ(pinned,
              (std::vector<std::string>{"add 0 000000000000e00702c0 526a92a37964ce010000",
                                        "add 0 0000000000000040e2bf 0000000000000020e73f",
                                        "add 0 ffffffffffffff7fdabf a8027163abdf48020f5f"}));

    /* every operation's draws, through a 64-bit FNV-1a of the cases without their results
     * (the header line, which names the version, left out): the first operations in one
     * figure, each one added later in its own */
    const std::map<std::string, uint64_t> added = {
        {"from_int32", 0xfe6539bfd6dd07a3},
        {"to_int32", 0x336a7d0874c2e159},
        {"square_root", 0x21ebcc5c0de4ddf3},
        {"log10", 0x83e1cdf140bd9ebd},
        {"exp10", 0xdc232de04247cc28},
        {"ln1p", 0xf38e66043901ee8},
        {"expm1", 0xf282498a7bb75798},
        {"pow", 0x38c0ce849485a65a},
        {"root", 0x9c3192eb4c85287c},
        {"gamma", 0x665895f351c60d02},
        {"lngamma", 0x9b421bd96743b5af},
        {"factorial", 0xec9c0aebad61db21},
        {"ncr", 0x432f82ff788ba50f},
        {"npr", 0x3a114d7577051bf},
        {"sin", 0x8f5cd037343e233d},
        {"cos", 0x9831f4fa8e416d00},
        {"tan", 0x2654465b6e081e1d},
        {"arcsin", 0xe9791ba8b36b8e63},
        {"arccos", 0xe28ed8414cfe2c78},
        {"arctan", 0xa7033ef55733f27d},
        {"convert_angle", 0xe975b49289032c3e},
        {"to_polar", 0x497fb46ad9ceb559},
        {"to_rect", 0x392a17eb2c385df7},
        {"sinh", 0x2a10d94f489a0359},
        {"cosh", 0x81655fdd290df49},
        {"tanh", 0x43a13aaf21a12ad1},
        {"arsinh", 0xf00b4afa6c845d1e},
        {"arcosh", 0x656db422dd586b56},
        {"artanh", 0xa0ae62eb20fba536},
    };
    std::map<std::string, uint64_t> hashes;
    for (const std::string& line : lines_of(without_results(gen("all", 2, 50, 7)))) {
        if (line[0] == '#') continue;
        std::string op = line.substr(0, line.find(' '));
        // try_emplace stores the FNV starting value the first time a name appears and afterwards
        // returns the running hash untouched. Operations not listed in added share the entry
        // "first", so the order in which they are generated matters to that figure.
        uint64_t& h = hashes.try_emplace(added.count(op) ? op : "first", 0xcbf29ce484222325)
                          .first->second;
        // The newline that lines_of removed goes into the hash again, so moving a character from
        // one line to the next changes the result.
        for (unsigned char ch : line + "\n") h = (h ^ ch) * 0x100000001b3;
    }
    EXPECT_EQ(hashes["first"], 0xd38962254f4269e3u) << std::hex << hashes["first"];
    // An operation that was not generated gets a fresh entry of 0 here and fails against its
    // pinned value, so its absence is noticed too.
    for (const auto& [op, pinned] : added)
        EXPECT_EQ(hashes[op], pinned) << op << " " << std::hex << hashes[op];
}

// A misspelled name must end with status 2 and a message, so that it cannot pass for a successful
// run that had nothing to write.
TEST_F(VectorsTest, UnknownOperationIsRefused) {
    GenOptions options;
    options.op = "frobnicate";
    std::ostringstream out, err;
    EXPECT_EQ(run_gen(options, out, err), 2);
    EXPECT_NE(err.str().find("unknown operation"), std::string::npos);
}

} // namespace
