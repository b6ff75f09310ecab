// Translated routines against the interpreter: every routine of the game's
// translation and of the hand-written test programs, from every entry, from
// random registers and RAM and with several time-slice ends. Each run is
// checked twice: by the verified call (registers, flags, pc and the ordered
// bus-access log, with every page null while the routine runs), and by a plain
// interpreter run of the same number of instructions from the same state
// (cycles, instruction count, registers and the whole work RAM).
//
// Then the contract's edge cases on the hand-written programs: the word order
// of long stack writes on a null page, MOVEM order, division by zero, line F
// at an entry, RTE switching stacks after its pops, status-register writes,
// the entry check, and the cost of listed instructions.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "generated/descriptor.h"
#include "m68k/interp.h"
#include "runtime/cpu.h"
#include "runtime/cpu_bus.h"
#include "runtime/machine.h"
#include "runtime/memory.h"
#include "runtime/runtime.h"
#include "runtime/verify.h"

namespace test_programs {
extern const entry_point entry_table[];
extern const size_t entry_table_count;
}  // namespace test_programs
namespace single_steps {
extern const entry_point entry_table[];
extern const size_t entry_table_count;
}  // namespace single_steps

namespace {

uint8_t program_rom[0x200000];
uint8_t system_rom[0x20000];

bool load_image(const char* dir) {
    std::string path = std::string(dir) + "/image.bin";
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    bool ok = std::fread(program_rom, 1, sizeof program_rom, f) == sizeof program_rom &&
              std::fread(system_rom, 1, sizeof system_rom, f) == sizeof system_rom;
    std::fclose(f);
    if (!ok) return false;
    memory_config config{program_rom, sizeof program_rom, system_rom, 1};
    memory_init(config);
    return true;
}

struct rng {
    uint64_t s;
    uint32_t next() {
        s ^= s << 13;
        s ^= s >> 7;
        s ^= s << 17;
        return (uint32_t)(s >> 16);
    }
};

// An even work-RAM address, away from the ends so that displacements and
// index registers stay below the devices.
uint32_t ram_pointer(rng& r) { return 0x101000 + (r.next() % 0x3000) * 2; }

void put_long(uint32_t address, uint32_t v) {
    uint8_t* ram = work_ram_ptr();
    for (int i = 0; i < 4; i++) ram[(address + i) & 0xFFFF] = (uint8_t)(v >> (24 - 8 * i));
}
uint32_t get_word(uint32_t address) {
    const uint8_t* ram = work_ram_ptr();
    return (uint32_t)ram[address & 0xFFFF] << 8 | ram[(address + 1) & 0xFFFF];
}

// Long pointers in RAM that a routine loads and then writes through (the
// manifests' pointers= fields, listed by the translator): they are given RAM
// addresses so that the run stays away from the devices.
std::map<std::string, std::vector<std::pair<int, uint32_t>>> pointer_slots(const char* dir) {
    std::map<std::string, std::vector<std::pair<int, uint32_t>>> slots;
    std::string path = std::string(dir) + "/pointer_slots.txt";
    if (FILE* f = std::fopen(path.c_str(), "r")) {
        char name[64];
        int reg;
        unsigned off;
        while (std::fscanf(f, "%63s %d %X", name, &reg, &off) == 3) slots[name].push_back({reg, off});
        std::fclose(f);
    }
    return slots;
}

// Random work RAM, one image per seed, made once (tens of thousands of runs
// start from these).
const uint8_t* random_ram(uint64_t seed) {
    static std::map<uint64_t, std::vector<uint8_t>> images;
    std::vector<uint8_t>& img = images[seed];
    if (img.empty()) {
        rng r{seed * 0x9E3779B97F4A7C15ull + 1};
        img.resize(0x10000);
        for (uint8_t& b : img) b = (uint8_t)r.next();
    }
    return img.data();
}

void random_state(rng& r, uint32_t pc, uint64_t ram_seed) {
    std::memcpy(work_ram_ptr(), random_ram(ram_seed), 0x10000);
    cpu_context& c = cpu_state;
    c = cpu_context{};
    for (int i = 0; i < 8; i++) c.d[i] = r.next() ^ (r.next() << 16);
    // Small loop counters now and then, so that loops also finish.
    if (r.next() & 1) c.d[0] &= 0x1F;
    for (int i = 0; i < 7; i++) c.a[i] = ram_pointer(r);
    c.a[7] = 0x10F000 - (r.next() % 0x200) * 2;
    c.other_sp = 0x10E000 - (r.next() % 0x200) * 2;
    const uint32_t f = r.next();
    c.flag_x = f & 1;
    c.flag_n = (f >> 1) & 1;
    c.flag_z = (f >> 2) & 1;
    c.flag_v = (f >> 3) & 1;
    c.flag_c = (f >> 4) & 1;
    c.flag_s = 1;
    c.int_mask = (f >> 5) & 7;
    c.pc = pc;
}

bool same_state(const cpu_context& x, const cpu_context& y) {
    for (int i = 0; i < 8; i++)
        if (x.d[i] != y.d[i] || x.a[i] != y.a[i]) return false;
    return x.other_sp == y.other_sp && x.pc == y.pc && x.flag_x == y.flag_x && x.flag_n == y.flag_n &&
           x.flag_z == y.flag_z && x.flag_v == y.flag_v && x.flag_c == y.flag_c && x.flag_s == y.flag_s &&
           x.flag_t == y.flag_t && x.int_mask == y.int_mask && x.stopped == y.stopped;
}

struct run_result {
    cpu_context state;
    int64_t cycles;
    uint64_t insns;
    std::vector<uint8_t> ram;
};

struct entry_info {
    uint32_t address;
    native_routine routine;
    std::string name;
};

// Whether the native block reached state that a second run cannot start
// from again: the devices (bank register, I/O, video, palette) or backup RAM.
bool touched_devices() {
    for (size_t i = 0; i < access_log_count; i++) {
        const uint32_t a = access_log[i].address;
        if (a >= 0x2FFFF0 && a < 0x800000) return true;
        if (access_log[i].is_write && a >= 0xD00000 && a < 0xE00000) return true;
    }
    return false;
}

uint64_t plain_runs_skipped;

// One run from the current state: the verified call, then (unless the block
// touched the devices) a plain interpreter run from the same state. Returns a
// failure text, or "".
std::string compare_run(native_routine routine, int64_t slice) {
    const cpu_context start = cpu_state;
    const std::vector<uint8_t> ram0(work_ram_ptr(), work_ram_ptr() + 0x10000);
    irq_pending = 0;
    cycles = 100000;
    slice_end = cycles + slice;
    native_insn_count = 0;
    const int mismatch = verify_block(routine);
    if (mismatch) return verify_report();
    run_result native{cpu_state, cycles - 100000, native_insn_count,
                      std::vector<uint8_t>(work_ram_ptr(), work_ram_ptr() + 0x10000)};
    if (native.insns == 0) return "the routine ran no instruction";
    if (touched_devices()) {
        plain_runs_skipped++;
        return "";
    }

    cpu_state = start;
    std::memcpy(work_ram_ptr(), ram0.data(), ram0.size());
    cpu_sync_to_interp();
    interp_set_irq(0);
    int64_t used = 0;
    for (uint64_t i = 0; i < native.insns; i++) used += interp_execute(1);
    cpu_sync_from_interp();
    char text[256];
    if (used != native.cycles) {
        std::snprintf(text, sizeof text, "cycles: native %lld, interpreter %lld over %llu instructions",
                      (long long)native.cycles, (long long)used, (unsigned long long)native.insns);
        return text;
    }
    if (!same_state(cpu_state, native.state)) {
        std::snprintf(text, sizeof text, "state differs after the plain run (pc native %08X interp %08X)",
                      native.state.pc, cpu_state.pc);
        return text;
    }
    if (std::memcmp(work_ram_ptr(), native.ram.data(), native.ram.size()) != 0) return "work RAM differs";
    return "";
}

std::vector<entry_info> entries_of(const entry_point* table, size_t count,
                                   const std::map<native_routine, std::string>& names) {
    std::vector<entry_info> out;
    for (size_t i = 0; i < count; i++) {
        auto it = names.find(table[i].routine);
        out.push_back({(uint32_t)table[i].address, table[i].routine, it == names.end() ? "" : it->second});
    }
    return out;
}

// Routine names by pointer: the lowest entry of each routine.
std::map<native_routine, std::string> routine_names(const entry_point* table, size_t count) {
    std::map<native_routine, std::string> names;
    for (size_t i = 0; i < count; i++) {
        if (names.count(table[i].routine)) continue;
        char b[32];
        std::snprintf(b, sizeof b, "routine_%06X", (unsigned)table[i].address);
        names[table[i].routine] = b;
    }
    return names;
}

void differential(const char* image_dir, const entry_point* table, size_t count) {
    ASSERT_TRUE(load_image(image_dir)) << image_dir;
    const auto names = routine_names(table, count);
    const auto slots_by_routine = pointer_slots(image_dir);
    const int64_t slices[] = {0, 60, 600, 6000};
    int runs = 0;
    for (const entry_info& e : entries_of(table, count, names)) {
        for (uint64_t seed = 1; seed <= 6; seed++) {
            for (int64_t slice : slices) {
                rng r{seed * 7919 + e.address};
                random_state(r, e.address, seed);
                auto slots = slots_by_routine.find(e.name);
                if (slots != slots_by_routine.end())
                    for (auto [areg, off] : slots->second) put_long(cpu_state.a[areg] + off, ram_pointer(r));
                const std::string failure = compare_run(e.routine, slice);
                ASSERT_EQ(failure, "") << e.name << " entered at $" << std::hex << e.address << ", seed " << seed
                                       << ", slice " << std::dec << slice;
                runs++;
            }
        }
    }
    EXPECT_GT(runs, 0);
    if (plain_runs_skipped)
        std::printf("%llu of %d runs reached the devices: checked by the verified call only\n",
                    (unsigned long long)plain_runs_skipped, runs);
    plain_runs_skipped = 0;
}

class Translated : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        interp_init();
        interp_set_cpu_type(1);
        interp_use_machine_memory();
    }
    void SetUp() override { verify_reset_tracking(); }
};

TEST_F(Translated, GameRoutinesMatchTheInterpreter) {
    ASSERT_GT(entry_table_count, 0u);
    differential(GAME_IMAGE_DIR, entry_table, entry_table_count);
}

TEST_F(Translated, TestProgramsMatchTheInterpreter) {
    differential(TEST_IMAGE_DIR, test_programs::entry_table, test_programs::entry_table_count);
}

TEST_F(Translated, EachDataInstructionOnItsOwnMatchesTheInterpreter) {
    ASSERT_GT(single_steps::entry_table_count, 100u);
    differential(TEST_IMAGE_DIR, single_steps::entry_table, single_steps::entry_table_count);
}

TEST_F(Translated, PilotOwnsItsEntriesInTheEntryTable) {
    const uint32_t pilot[] = {0x0070C8, 0x007102, 0x00718C, 0x0071D0, 0x0071EC, 0x007258, 0x00728A, 0x007300};
    native_routine first = nullptr;
    for (uint32_t a : pilot) {
        const entry_point* row = nullptr;
        for (size_t i = 0; i < entry_table_count; i++)
            if (entry_table[i].address == a) row = &entry_table[i];
        ASSERT_NE(row, nullptr) << std::hex << a;
        if (!first) first = row->routine;
        EXPECT_EQ(row->routine, first) << "every entry leads to the same routine";
    }
    for (size_t i = 1; i < entry_table_count; i++) EXPECT_LT(entry_table[i - 1].address, entry_table[i].address);
}

// ---- edge cases on the hand-written programs ----------------------------------------

native_routine routine_at(uint32_t address) {
    for (size_t i = 0; i < test_programs::entry_table_count; i++)
        if (test_programs::entry_table[i].address == address) return test_programs::entry_table[i].routine;
    return nullptr;
}

class Contract : public Translated {
protected:
    void SetUp() override {
        Translated::SetUp();
        ASSERT_TRUE(load_image(TEST_IMAGE_DIR));
        rng r{42};
        random_state(r, 0, 42);
        irq_pending = 0;
        cycles = 1000;
        slice_end = 1000000;
        native_insn_count = 0;
    }
    // Runs the routine that owns pc with the bus accesses recorded.
    std::vector<bus_access> run_recorded(uint32_t pc) {
        cpu_state.pc = pc;
        native_routine r = routine_at(pc);
        EXPECT_NE(r, nullptr);
        begin_access_recording();
        r();
        bus_access* log = nullptr;
        size_t n = end_access_recording(&log);
        return std::vector<bus_access>(log, log + n);
    }
};

TEST_F(Contract, LongStackWritesOnANullPage) {
    // move.l d0,-(a7); pea (a0); movem.l d0-d7/a0-a6,-(a7); rts with the
    // stack in open bus (no page).
    cpu_state.a[7] = 0x800100;
    cpu_state.d[0] = 0x11112222;
    cpu_state.a[0] = 0x33334444;
    for (int i = 1; i < 8; i++) cpu_state.d[i] = 0xD0000000u | i;
    for (int i = 1; i < 7; i++) cpu_state.a[i] = 0xA0000000u | i;
    const std::vector<bus_access> log = run_recorded(0x010600);
    ASSERT_GE(log.size(), 4u + 30u);
    // MOVE.L: A7 lowered first, then the low word above the high word.
    EXPECT_EQ(log[0].is_write, 1);
    EXPECT_EQ(log[0].address, 0x8000FEu);
    EXPECT_EQ(log[0].value, 0x2222u);
    EXPECT_EQ(log[1].address, 0x8000FCu);
    EXPECT_EQ(log[1].value, 0x1111u);
    // PEA: high word first.
    EXPECT_EQ(log[2].address, 0x8000F8u);
    EXPECT_EQ(log[2].value, 0x3333u);
    EXPECT_EQ(log[3].address, 0x8000FAu);
    EXPECT_EQ(log[3].value, 0x4444u);
    // MOVEM: A6 first at the top (low word, then high word), D0 last at the new A7.
    EXPECT_EQ(log[4].address, 0x8000F6u);
    EXPECT_EQ(log[4].value, 0x0006u);
    EXPECT_EQ(log[5].address, 0x8000F4u);
    EXPECT_EQ(log[5].value, 0xA000u);
    EXPECT_EQ(log[33].address, 0x8000F8u - 60);
    EXPECT_EQ(log[33].value, 0x1111u);
    // RTS pops from open bus.
    EXPECT_EQ(cpu_state.a[7], 0x8000F8u - 60 + 4);
    EXPECT_EQ(native_insn_count, 4u);
}

TEST_F(Contract, DivisionByZeroRaisesVectorFiveAfterTheDivision) {
    // moveq #0,d1; divu.w d1,d0
    cpu_state.d[0] = 0x12345678;
    const uint32_t sp = cpu_state.a[7];
    cpu_state.pc = 0x010500;
    routine_at(0x010500)();
    EXPECT_EQ(cpu_state.d[0], 0x12345678u);
    EXPECT_EQ(cycles - 1000, 4 + 140 + 34);
    EXPECT_EQ(native_insn_count, 2u);
    EXPECT_EQ(cpu_state.a[7], sp - 6);
    EXPECT_EQ(get_word(cpu_state.a[7] + 2) << 16 | get_word(cpu_state.a[7] + 4), 0x010504u);
}

TEST_F(Contract, LineFAtAnEntryStacksTheEntry) {
    const uint32_t sp = cpu_state.a[7];
    cpu_state.pc = 0x010504;
    routine_at(0x010504)();
    EXPECT_EQ(native_insn_count, 1u);
    EXPECT_EQ(cpu_state.a[7], sp - 6);
    EXPECT_EQ(get_word(cpu_state.a[7] + 2) << 16 | get_word(cpu_state.a[7] + 4), 0x010504u);
    EXPECT_EQ(cpu_state.pc, cpu_bus_read32(11 * 4));
}

TEST_F(Contract, RteSwitchesStacksAfterItsPops) {
    // btst #4,d6; beq.s; rte, with a user-state status register on the stack
    cpu_state.d[6] = 0x10;
    cpu_state.flag_s = 1;
    cpu_state.a[7] = 0x10F000;
    cpu_state.other_sp = 0x10E000;
    put_long(0x10F000, 0x00150001);  // SR $0015 (user, X Z C), then the high word of pc
    put_long(0x10F004, 0x2345FFFF);
    const std::vector<bus_access> log = run_recorded(0x010444);
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].address, 0x10F000u);
    EXPECT_EQ(log[1].address, 0x10F002u);
    EXPECT_EQ(log[2].address, 0x10F004u);
    EXPECT_EQ(cpu_state.pc, 0x00012345u);
    EXPECT_EQ(cpu_state.flag_s, 0);
    EXPECT_EQ(cpu_state.a[7], 0x10E000u) << "the user stack is active";
    EXPECT_EQ(cpu_state.other_sp, 0x10F006u) << "the supervisor stack kept its pops";
    EXPECT_EQ(cpu_state.flag_x + cpu_state.flag_z + cpu_state.flag_c, 3);
    EXPECT_EQ(cpu_state.flag_n + cpu_state.flag_v, 0);
}

TEST_F(Contract, StatusRegisterWriteInUserStateReturnsAtTheNextInstruction) {
    // move.w #$2700,sr in user state: supervisor on, stacks exchanged, routine returns.
    cpu_state.flag_s = 0;
    cpu_state.a[7] = 0x10E100;
    cpu_state.other_sp = 0x10F100;
    cpu_state.pc = 0x010518;
    routine_at(0x010518)();
    EXPECT_EQ(cpu_state.flag_s, 1);
    EXPECT_EQ(cpu_state.int_mask, 7);
    EXPECT_EQ(cpu_state.a[7], 0x10F100u);
    EXPECT_EQ(cpu_state.other_sp, 0x10E100u);
    EXPECT_EQ(cpu_state.pc, 0x01051Cu);
    EXPECT_EQ(native_insn_count, 1u);
    EXPECT_EQ(cycles - 1000, 16);
}

using ContractDeathTest = Contract;

TEST_F(ContractDeathTest, EntryCheckComparesAllThirtyTwoBits) {
    const native_routine r = routine_at(0x010600);
    for (uint32_t pc : {0x010602u, 0x010601u, 0x01010600u}) {
        cpu_state.pc = pc;
        char pattern[128];
        std::snprintf(pattern, sizeof pattern, "fatal: recompiled routine entered at \\$%06X, which it does not contain",
                      pc);
        EXPECT_DEATH(r(), pattern);
    }
}

TEST_F(Contract, CostsOfListedInstructions) {
    // Each instruction of the program at $010700 is an entry; the difference
    // between the runs from two neighbouring entries is the first one's cost.
    static const int expected[] = {4,  20, 20, 20, 16, 4, 20, 10, 38, 16, 14, 14, 8,  12, 24, 28,
                                   6,  4,  6,  10, 10, 6, 4,  4,  4,  16, 20, 16, 8,  8,  6,  16};
    std::vector<uint32_t> entries;
    for (size_t i = 0; i < test_programs::entry_table_count; i++) {
        uint32_t a = (uint32_t)test_programs::entry_table[i].address;
        if (a >= 0x010700 && a < 0x010800) entries.push_back(a);
    }
    ASSERT_EQ(entries.size(), sizeof expected / sizeof expected[0]);
    std::vector<int64_t> total;
    for (uint32_t a : entries) {
        rng r{7};
        random_state(r, a, 7);
        cycles = 1000;
        routine_at(a)();
        total.push_back(cycles - 1000);
    }
    for (size_t i = 0; i < entries.size(); i++) {
        const int64_t cost = total[i] - (i + 1 < entries.size() ? total[i + 1] : 0);
        EXPECT_EQ(cost, expected[i]) << "instruction at $" << std::hex << entries[i];
    }
}

}  // namespace
