/*
 * Replays tables of difficult rounding cases through the library and counts, per function, where
 * table, library and MPFR differ. check_hard_cases() builds one map of callable functions and
 * hands it to check_file() with each table; read_line() turns a line into a name, arguments and
 * expected result, and check() tallies it. save() and load_hard_cases() carry the counts through a
 * flat Record, so that a task in one process can measure and another can format, and their keys
 * must match. The fallback counter and length limit in real10 are globals that check() reads,
 * changes and restores.
 */
#include "hard_cases.h"

#include <gmp.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "functions/powers.h"
#include "functions/wide/wide_round.h"
#include "rounded.h"
#include "support/accuracy_functions.h"

namespace {

constexpr mpfr_prec_t kHard = 320; /* the oracle's precision: more than the tables' nearness */

// The length and the digits are tested before any conversion, since std::stoul throws on text
// without a digit and accepts a sign. Pair i becomes byte i: "0000000000000080ff3f" sets b[7] =
// 0x80, b[8] = 0xff and b[9] = 0x3f. On false, x is untouched.
bool hex_real(const std::string& t, Real* x) {
    if (t.size() != 20 || t.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
        return false;
    for (int i = 0; i < 10; i++)
        x->b[i] =
            static_cast<uint8_t>(std::stoul(t.substr(2 * static_cast<size_t>(i), 2), nullptr, 16));
    return true;
}

// The arguments exclude the expected result, and the name already includes the angle units, as the
// key for the lookup in oracles(). An empty kind means the line had no usable comment.
struct Line {
    std::string name, kind;
    std::vector<Real> args;
    Real want{};
};

// False for a line that is no case: empty, a comment, or with fewer than two Reals.
bool read_line(const std::string& text, Line* l) {
    if (text.empty() || text[0] == '#') return false;
    size_t hash = text.find('#');
    std::istringstream in(text.substr(0, hash));
    if (!(in >> l->name)) return false;
    std::string t;
    Real x;
    std::vector<int> units; /* the circular tables' angle units before the arguments */
    while (in >> t) {
        // The Real is tried first. A lone 0, 1 or 2 counts as a unit only before the first Real,
        // and the first token that is neither, such as a distance, ends the scan.
        if (hex_real(t, &x))
            l->args.push_back(x);
        else if (l->args.empty() && t.size() == 1 && t[0] >= '0' && t[0] <= '2')
            units.push_back(t[0] - '0');
        else
            break;
    }
    static const char* const unit_names[] = {"radians", "degrees", "grads"};
    // "sin 1" becomes "sin_degrees", "sin 2" becomes "sin in grads" and "sin 0" stays "sin"; two
    // units 0 1 append " radians to degrees". A name that is not in the map is later counted as
    // uncalled.
    if (units.size() == 1 && units[0] == 1 && (l->name == "sin" || l->name == "arcsin"))
        l->name += "_degrees"; /* the catalogue's own functions in degrees */
    else if (units.size() == 1 && units[0] != 0)
        l->name += std::string(" in ") + unit_names[units[0]];
    else if (units.size() == 2)
        l->name += std::string(" ") + unit_names[units[0]] + " to " + unit_names[units[1]];
    // The last Real is the result, so a case needs at least one more before it.
    if (l->args.size() < 2) return false;
    l->want = l->args.back();
    l->args.pop_back();
    if (hash != std::string::npos) {
        std::string c = text.substr(hash + 1);
        c = c.substr(c.find_first_not_of(' ') == std::string::npos ? c.size()
                                                                   : c.find_first_not_of(' '));
        // Only the piece after the last ", " is dropped, and only if it mentions ulp: "next to the
        // zero at 1, 2^-70 ulp" gives "next to the zero at 1". Without this each distance would
        // make a kind of its own.
        size_t cut = c.rfind(", ");
        if (cut != std::string::npos && c.find("ulp", cut) != std::string::npos) c.resize(cut);
        l->kind = c;
    }
    return true;
}

// A function the tables may name: its call and its exact value at kHard bits.
struct Oracle {
    Run run;
    Exact exact; /* false result: no exact value there (not an integer count, ...) */
    size_t arity;
};

// Gives a function that overwrites its argument the form of one that returns a value; x is a copy,
// so the caller's Real survives.
template <void (*F)(Real*)> Real in_place(Real x) {
    F(&x);
    return x;
}

// NaN and the infinities are no integers to mpfr_integer_p, so they fail here as well as fractions
// and negative values; z is then left alone.
bool integer(mpfr_srcptr v, mpz_t z) {
    if (!mpfr_integer_p(v) || mpfr_sgn(v) < 0) return false;
    mpfr_get_z(z, v, MPFR_RNDN);
    return true;
}

// n! / (n - k)! (permutations) or that over k! (combinations), exactly, for integers
// 0 <= k <= n with a result of at most about 2^40000; NaN otherwise.
void count(mpfr_ptr out, const mpfr_srcptr* a, bool permutations) {
    mpz_t n, k, r, f;
    mpz_inits(n, k, r, f, nullptr);
    // Set first, so that any failed condition below leaves NaN, which oracle_result() reads as no
    // exact value.
    mpfr_set_nan(out);
    if (integer(a[0], n) && integer(a[1], k) && mpz_cmp(k, n) <= 0) {
        mpz_sub(f, n, k);
        // C(52, 50) is computed as C(52, 2), so the limit of 100000 applies to the smaller of k
        // and n - k.
        bool fewer = mpz_cmp(f, k) < 0; /* C(n, k) = C(n, n - k) */
        mpz_srcptr small = fewer ? f : k;
        if (mpz_fits_ulong_p(small) && mpz_get_ui(small) < 100000) {
            mpz_bin_ui(r, n, mpz_get_ui(small));
            if (permutations) {
                // f is reused for k!, which is possible only now because small may point to f and
                // was last read above. For n = 5, k = 2: 10 * 2! = 20 = 5 * 4.
                mpz_fac_ui(f, mpz_get_ui(k));
                mpz_mul(r, r, f);
            }
            // The precision grows to the bit length of the integer, so the conversion is exact and
            // a tie stays a tie when the value is rounded to a Real. mpfr_set_prec discards the
            // old value, hence the order.
            mpfr_set_prec(out, std::max<mpfr_prec_t>(64, mpz_sizeinbase(r, 2)));
            mpfr_set_z(out, r, MPFR_RNDN);
        }
    }
    mpz_clears(n, k, r, f, nullptr);
}

// Later assignments replace earlier ones of the same name. The arity comes from the axes of a
// function's first region, or is 1 if it has none.
std::map<std::string, Oracle> oracles() {
    std::map<std::string, Oracle> m;
    for (const AccuracyFunction& f : accuracy_functions())
        m[f.name] = {f.run, f.exact, f.regions.empty() ? 1 : f.regions[0].axes.size()};
    for (const AccuracyFunction& f : nearest_accuracy()) m[f.name] = {f.run, f.exact, 1};
    m["factorial"] = {one(in_place<real_factorial>),
                      [](mpfr_ptr out, const mpfr_srcptr* a) {
                          mpfr_t y;
                          // With 64 bits more than the result, adding 1 to a 64-bit argument
                          // between 2^-320 and 1 is exact.
                          mpfr_init2(y, kHard + 64);
                          mpfr_add_ui(y, a[0], 1, MPFR_RNDN);
                          mpfr_gamma(out, y, MPFR_RNDN);
                          mpfr_clear(y);
                      },
                      1};
    m["ncr"] = {two(real_ncr), [](mpfr_ptr o, const mpfr_srcptr* a) { count(o, a, false); }, 2};
    m["npr"] = {two(real_npr), [](mpfr_ptr o, const mpfr_srcptr* a) { count(o, a, true); }, 2};
    return m;
}

// MPFR's nearest Real to the function at the line's arguments; false without one.
bool oracle_result(const Oracle& o, const Line& l, Real* out) {
    // 64 bits hold a Real's significand in full. in[1] stays NaN for a function of one argument.
    mpfr_t in[2], v;
    mpfr_inits2(64, in[0], in[1], (mpfr_ptr)0);
    mpfr_init2(v, kHard);
    to_mpfr(l.args[0], in[0]);
    if (l.args.size() > 1) to_mpfr(l.args[1], in[1]);
    const mpfr_srcptr args[2] = {in[0], in[1]};
    o.exact(v, args);
    // NaN or an infinity means there is nothing to compare with. An exact zero has no exponent to
    // round by and is answered here as Real{}.
    bool ok = mpfr_number_p(v) && (mpfr_zero_p(v) ? (*out = Real{}, true) : nearest_away(v, out));
    mpfr_clears(in[0], in[1], v, (mpfr_ptr)0);
    return ok;
}

// Slots past the line's arguments keep the value-initialized Real.
Real call(const Oracle& o, const Line& l) {
    Args a{};
    for (size_t i = 0; i < l.args.size() && i < 2; i++) a[i] = l.args[i];
    return o.run(a);
}

// Two zeros agree even where == tells their bytes apart.
bool same(const Real& a, const Real& b) {
    return a == b || (real_is_zero(&a) && real_is_zero(&b));
}

void check(const Oracle* o, const Line& l, HardCaseCount* c) {
    c->cases++;
    // Such a line counts as both uncalled and unchecked, so that cases - unchecked - disputed is
    // still the number of lines MPFR confirms.
    if (!o || o->arity != l.args.size()) {
        c->uncalled++;
        c->unchecked++;
        return;
    }
    Real nearest;
    // This compares the table with MPFR without the library, so a wrong table line shows up as
    // disputed and not just as misrounded.
    if (!oracle_result(*o, l, &nearest))
        c->unchecked++;
    else if (!same(nearest, l.want))
        c->disputed++;
    uint16_t before = real10::wide_fallbacks;
    if (!same(call(*o, l), l.want)) c->misrounded++;
    // The cast takes the difference modulo 2^16, so a wrap of the counter does no harm: from 65535
    // to 1 gives 2. It is taken before the second call, whose work must not count.
    c->fallbacks += static_cast<uint16_t>(real10::wide_fallbacks - before);
    uint8_t last = real10::wide_last_bytes;
    // The second call may go no further than the first length, which shows whether the case needs
    // the fallback. The old limit is put back for the lines that follow.
    real10::wide_last_bytes = real10::WIDE_BYTES;
    if (!same(call(*o, l), l.want)) c->first_length++;
    real10::wide_last_bytes = last;
}

std::string kinds_text(const std::vector<std::pair<std::string, size_t>>& kinds) {
    std::string s;
    for (const auto& [kind, n] : kinds)
        s += (s.empty() ? "" : ", ") + std::to_string(n) + " " + kind;
    return s;
}

// The bullets ("// - ...", continued on "//   ...") of the comment a generator opens with.
std::vector<std::string> bullets(const std::filesystem::path& path) {
    std::vector<std::string> out;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line) && line.rfind("//", 0) == 0) {
        // text is the column of the first character after the slashes and blanks. A continuation
        // must start past column 3: "//   more" (column 5) joins the last bullet, "// More"
        // (column 3) does not.
        size_t text = line.find_first_not_of(' ', 2);
        if (text == std::string::npos) continue;
        if (line.compare(text, 2, "- ") == 0)
            out.push_back(line.substr(text + 2));
        else if (!out.empty() && text > 3)
            out.back() += " " + line.substr(text);
    }
    return out;
}

HardCaseFamily check_file(const std::filesystem::path& path,
                          const std::map<std::string, Oracle>& known) {
    HardCaseFamily fam{path.stem().string(), "", {}, {}};
    std::map<std::string, std::vector<std::pair<std::string, size_t>>> kinds;
    std::ifstream in(path);
    std::string text;
    while (std::getline(in, text)) {
        if (fam.header.empty() && !text.empty() && text[0] == '#')
            fam.header = text.substr(text.find_first_not_of("# "));
        Line l;
        if (!read_line(text, &l)) continue;
        // A linear search in a vector keeps the functions in the order the table first names them.
        auto it = std::find_if(fam.functions.begin(), fam.functions.end(),
                               [&](const HardCaseCount& c) { return c.function == l.name; });
        if (it == fam.functions.end()) {
            fam.functions.push_back({l.name, "", 0, 0, 0, 0, 0, 0, 0});
            // push_back may move the elements, so the iterator is taken anew.
            it = fam.functions.end() - 1;
        }
        auto o = known.find(l.name);
        check(o == known.end() ? nullptr : &o->second, l, &*it);
        if (l.kind.empty()) continue;
        auto& k = kinds[l.name];
        auto kt =
            std::find_if(k.begin(), k.end(), [&](const auto& p) { return p.first == l.kind; });
        if (kt == k.end())
            k.push_back({l.kind, 1});
        else
            kt->second++;
    }
    // The text is built once the counts are final; a function without kinds gets an empty string.
    for (HardCaseCount& c : fam.functions) c.kinds = kinds_text(kinds[c.function]);
    return fam;
}

} // namespace

std::vector<HardCaseFamily> check_hard_cases(const std::string& dir,
                                             const std::string& generators) {
    std::vector<std::filesystem::path> files;
    // A missing directory gives an empty list, not an exception.
    if (std::filesystem::is_directory(dir))
        for (const auto& e : std::filesystem::directory_iterator(dir))
            if (e.path().extension() == ".txt") files.push_back(e.path());
    // A directory is listed in no particular order; sorting keeps the page the same from run to
    // run.
    std::sort(files.begin(), files.end());
    const std::map<std::string, Oracle> known = oracles();
    std::vector<HardCaseFamily> out;
    for (const auto& p : files) {
        out.push_back(check_file(p, known));
        // If the generator's source cannot be opened, the list of bullets is empty.
        out.back().built =
            bullets(std::filesystem::path(generators) / (p.stem().string() + ".cpp"));
    }
    return out;
}

// The sizes are stored beside the numbered entries because the loader needs them to know how many
// to read. The cases of the third function in the first table are under "family0.f2.cases".
void save(const std::vector<HardCaseFamily>& families, Record* out) {
    out->put("families", families.size());
    for (size_t i = 0; i < families.size(); i++) {
        const HardCaseFamily& f = families[i];
        std::string p = "family" + std::to_string(i);
        out->put(p + ".name", f.family);
        out->put(p + ".header", f.header);
        out->put(p + ".functions", f.functions.size());
        out->put(p + ".built", f.built.size());
        for (size_t j = 0; j < f.built.size(); j++)
            out->put(p + ".built" + std::to_string(j), f.built[j]);
        for (size_t j = 0; j < f.functions.size(); j++) {
            const HardCaseCount& c = f.functions[j];
            std::string q = p + ".f" + std::to_string(j);
            out->put(q + ".function", c.function);
            out->put(q + ".kinds", c.kinds);
            out->put(q + ".cases", c.cases);
            out->put(q + ".uncalled", c.uncalled);
            out->put(q + ".unchecked", c.unchecked);
            out->put(q + ".misrounded", c.misrounded);
            out->put(q + ".disputed", c.disputed);
            out->put(q + ".first_length", c.first_length);
            out->put(q + ".fallbacks", c.fallbacks);
        }
    }
}

// Mirrors save() key for key; a field added to one must be added to the other.
std::vector<HardCaseFamily> load_hard_cases(const Record& in) {
    std::vector<HardCaseFamily> out(in.count("families"));
    for (size_t i = 0; i < out.size(); i++) {
        std::string p = "family" + std::to_string(i);
        out[i].family = in.text(p + ".name");
        out[i].header = in.text(p + ".header");
        out[i].functions.resize(in.count(p + ".functions"));
        for (size_t j = 0; j < in.count(p + ".built"); j++)
            out[i].built.push_back(in.text(p + ".built" + std::to_string(j)));
        for (size_t j = 0; j < out[i].functions.size(); j++) {
            HardCaseCount& c = out[i].functions[j];
            std::string q = p + ".f" + std::to_string(j);
            c.function = in.text(q + ".function");
            c.kinds = in.text(q + ".kinds");
            c.cases = in.count(q + ".cases");
            c.uncalled = in.count(q + ".uncalled");
            c.unchecked = in.count(q + ".unchecked");
            c.misrounded = in.count(q + ".misrounded");
            c.disputed = in.count(q + ".disputed");
            c.first_length = in.count(q + ".first_length");
            c.fallbacks = in.count(q + ".fallbacks");
        }
    }
    return out;
}
