// load_constants against init_constants: each writes the same bytes, to the same slots, and
// nothing else of the program's static data. The slots come from constant_slots and
// c_stirling, which load_constants and the table's generator follow; the static data from
// the .data and .bss sections of the files that hold the library (the program, or
// libreal10.so and the program's copies of the slots it names), so that a slot that
// init_constants fills and the list forgets, named in a header or not, shows up as a byte
// written outside the list.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <elf.h>
#include <link.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "check/constant_table.h"
#include "check/constants.h"
#include "functions/gamma/stirling_table.h"
#include "number/decimal_tables.h"
#include "support/bytes.h"

using namespace real10;

namespace {

struct Section {
    uint8_t* first;
    size_t size;
};

// The loaded file whose segments hold address: its path and its load bias.
struct Module {
    std::string path;
    uintptr_t bias = 0;
    const void* address;
};

int find_module(dl_phdr_info* info, size_t, void* data) {
    auto* m = static_cast<Module*>(data);
    auto a = reinterpret_cast<uintptr_t>(m->address);
    for (int i = 0; i < info->dlpi_phnum; i++) {
        const ElfW(Phdr)& p = info->dlpi_phdr[i];
        uintptr_t first = info->dlpi_addr + p.p_vaddr;
        if (p.p_type == PT_LOAD && a >= first && a < first + p.p_memsz) {
            m->path = info->dlpi_name[0] ? info->dlpi_name : "/proc/self/exe";
            m->bias = info->dlpi_addr;
            return 1;
        }
    }
    return 0;
}

// The .data and .bss sections, in memory, of the loaded file that holds address.
std::vector<Section> data_sections(const void* address) {
    Module m{"", 0, address};
    if (!dl_iterate_phdr(find_module, &m)) return {};
    std::ifstream in(m.path, std::ios::binary);
    std::string elf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (elf.size() < sizeof(ElfW(Ehdr))) return {};
    const auto* header = reinterpret_cast<const ElfW(Ehdr)*>(elf.data());
    const auto* sections = reinterpret_cast<const ElfW(Shdr)*>(elf.data() + header->e_shoff);
    const char* names = elf.data() + sections[header->e_shstrndx].sh_offset;
    std::vector<Section> found;
    for (int i = 0; i < header->e_shnum; i++) {
        std::string name = names + sections[i].sh_name;
        if (name == ".data" || name == ".bss")
            found.push_back({reinterpret_cast<uint8_t*>(m.bias + sections[i].sh_addr),
                             static_cast<size_t>(sections[i].sh_size)});
    }
    return found;
}

// The static data of the program and of the library: where the slots are, and where the
// code of init_constants keeps whatever it keeps.
std::vector<Section> static_data() {
    std::vector<Section> all;
    std::set<uint8_t*> seen;
    for (const void* a :
         {static_cast<const void*>(&c_pi), reinterpret_cast<const void*>(&init_constants)})
        for (Section s : data_sections(a))
            if (seen.insert(s.first).second) all.push_back(s);
    return all;
}

using Snapshot = std::vector<std::vector<uint8_t>>;

// The byte at p, read one at a time and past AddressSanitizer's checks: the sections hold the
// red zones it puts between globals, and a copy through memcpy would be checked.
__attribute__((no_sanitize_address)) uint8_t byte_at(const uint8_t* p) {
    return *static_cast<const volatile uint8_t*>(p);
}

Snapshot take(const std::vector<Section>& data) {
    Snapshot s;
    for (Section d : data) {
        s.emplace_back(d.size);
        for (size_t k = 0; k < d.size; k++) s.back()[k] = byte_at(d.first + k);
    }
    return s;
}

// The runs of slots in the table's order: constant_slots, then c_stirling.
std::vector<ConstantSlots> runs(bool with_stirling = true) {
    std::vector<ConstantSlots> all(std::begin(constant_slots), std::end(constant_slots));
    if (with_stirling) all.push_back({c_stirling, 12});
    return all;
}

bool listed(const uint8_t* p) {
    for (const ConstantSlots& run : runs()) {
        const auto* first = reinterpret_cast<const uint8_t*>(run.first);
        if (p >= first && p < first + run.count * sizeof(Real)) return true;
    }
    return false;
}

// The objects with a byte that changed between before and now outside the listed slots:
// their symbols where the program exports them, else the byte's address.
std::set<std::string> written_outside(const std::vector<Section>& data, const Snapshot& before) {
    std::set<std::string> outside;
    for (size_t i = 0; i < data.size(); i++)
        for (size_t k = 0; k < data[i].size; k++) {
            uint8_t* p = data[i].first + k;
            if (byte_at(p) == before[i][k] || listed(p)) continue;
            Dl_info info;
            std::ostringstream where;
            if (dladdr(p, &info) && info.dli_sname)
                where << info.dli_sname;
            else
                where << static_cast<const void*>(p);
            outside.insert(where.str());
        }
    return outside;
}

std::vector<Real> slots(bool with_stirling = true) {
    std::vector<Real> all;
    for (const ConstantSlots& run : runs(with_stirling))
        all.insert(all.end(), run.first, run.first + run.count);
    return all;
}

void fill_slots(uint8_t byte) {
    for (const ConstantSlots& run : runs()) std::memset(run.first, byte, run.count * sizeof(Real));
}

std::vector<Real> stirling() {
    return std::vector<Real>(std::begin(c_stirling), std::end(c_stirling));
}

// First in this program, so that init_constants starts from slots never filled: a slot it
// fills and the list forgets is then a byte that changes outside the list.
TEST(ConstantTable, InitConstantsWritesTheListedSlotsAndNothingElse) {
    std::vector<Section> data = static_data();
    ASSERT_FALSE(data.empty());
    for (const Real& x : slots()) ASSERT_EQ(x, Real{}) << "a slot was filled before the test";
    size_t in_data = 0;
    for (Section d : data)
        for (size_t k = 0; k < d.size; k++) in_data += listed(d.first + k);
    EXPECT_EQ(in_data, 81 * sizeof(Real)) << "a listed slot lies outside the static data seen";

    g_error = 0;
    Snapshot before = take(data);
    init_constants();
    EXPECT_EQ(written_outside(data, before), std::set<std::string>{});
    EXPECT_EQ(g_error, 0);
    // No filled slot is zero, so a listed slot that init_constants never writes shows.
    std::vector<Real> filled = slots();
    for (size_t i = 0; i < filled.size(); i++) EXPECT_NE(filled[i], Real{}) << "slot " << i;
}

TEST(ConstantTable, LoadConstantsLeavesWhatInitConstantsLeaves) {
    std::vector<Section> data = static_data();
    init_constants();
    std::vector<Real> expected = slots();

    for (uint8_t garbage : {0x00, 0xA5, 0xFF}) {
        SCOPED_TRACE(static_cast<int>(garbage));
        fill_slots(garbage);
        g_error = 0x5A;
        Snapshot before = take(data);
        load_constants();
        EXPECT_EQ(written_outside(data, before), std::set<std::string>{});
        EXPECT_EQ(g_error, 0x5A);
        g_error = 0;
        std::vector<Real> loaded = slots();
        ASSERT_EQ(loaded.size(), expected.size());
        for (size_t i = 0; i < loaded.size(); i++) EXPECT_EQ(loaded[i], expected[i]) << i;
    }
}

// The tables in program memory, which load_constants copies and which a build with
// REAL10_CONSTANT_ARRAYS_IN_ROM reads in place instead of the slots, entry by entry through
// the reader that build uses: each holds what init_constants computes. The single slots'
// table follows the list from its first single run and ends with it.
TEST(ConstantTable, TablesInProgramMemoryHoldWhatInitConstantsComputes) {
    fill_slots(0xA5);
    init_constants();
    const struct {
        const char* name;
        const Real* rom;
        const Real* slots;
        int count;
    } tables[] = {
        {"c_pow10", c_pow10_rom, c_pow10, 29},
        {"c_round", c_round_rom, c_round, 21},
        {"c_stirling", c_stirling_rom, c_stirling, 12},
    };
    for (const auto& t : tables)
        for (int k = 0; k < t.count; k++) {
            Real scratch;
            EXPECT_EQ(*rom_real(&t.rom[k], &scratch), t.slots[k]) << t.name << "[" << k << "]";
        }
    ASSERT_EQ(constant_slots[0].first, c_pow10);
    ASSERT_EQ(constant_slots[1].first, c_round);
    size_t offset = 0;
    for (int i = CONSTANT_TABLE_FIRST_RUN; i < CONSTANT_SLOT_RUNS; i++)
        for (int k = 0; k < constant_slots[i].count; k++, offset += sizeof(Real)) {
            ASSERT_LE(offset + sizeof(Real), sizeof constant_table) << "run " << i;
            Real entry;
            std::memcpy(&entry, constant_table + offset, sizeof entry);
            EXPECT_EQ(entry, constant_slots[i].first[k]) << "run " << i << " entry " << k;
        }
    EXPECT_EQ(offset, sizeof constant_table);
}

// The named slots through their own names, so that the list's order and counts, which the
// table follows, are checked once more against values known from elsewhere.
TEST(ConstantTable, NamedSlotsHoldTheirValuesAfterLoading) {
    fill_slots(0xA5);
    load_constants();
    EXPECT_EQ(c_one, R("00 00 00 00 00 00 00 00 00 40"));
    EXPECT_EQ(c_ten, R("00 00 00 00 00 00 00 A0 01 40"));
    EXPECT_EQ(c_minus_one, R("00 00 00 00 00 00 00 00 00 C0"));
    EXPECT_EQ(c_round[0], R("00 00 00 00 00 00 00 80 FF 3F"));
    EXPECT_EQ(c_ln2, R("AB 79 CF D1 F7 17 72 B1 FF 3F"));
    Real half_pi = c_pi;
    real_halve(&half_pi);
    EXPECT_EQ(g_x, half_pi); /* init_constants leaves pi/2 in g_x */
    Real pi_doubled = c_pi;
    real_double(&pi_doubled);
    EXPECT_EQ(c_two_pi, pi_doubled);
}

// The small engine's loader: the slots of constant_slots as init_constants_except_stirling
// leaves them, c_stirling as it was, nothing else written.
TEST(ConstantTable, LoadConstantsExceptStirlingLeavesTheStirlingSlots) {
    std::vector<Section> data = static_data();
    fill_slots(0);
    init_constants_except_stirling();
    std::vector<Real> expected = slots(false);
    ASSERT_EQ(stirling(), std::vector<Real>(12));

    fill_slots(0xA5);
    std::vector<Real> garbage = stirling();
    Snapshot before = take(data);
    load_constants_except_stirling();
    EXPECT_EQ(written_outside(data, before), std::set<std::string>{});
    EXPECT_EQ(slots(false), expected);
    EXPECT_EQ(stirling(), garbage);
    init_constants();
    EXPECT_EQ(slots(false), expected);
}

} // namespace
