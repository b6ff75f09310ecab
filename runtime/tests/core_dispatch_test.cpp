// Processor context, dispatcher, interpreter bridge and scheduler, driven with
// a scripted interpreter stand-in and page tables pointing at test buffers.
#include <gtest/gtest.h>
#include <climits>
#include <cstring>
#include <map>
#include <vector>
#include "m68k/interp.h"
#include "runtime/cpu.h"
#include "runtime/machine.h"
#include "runtime/memory.h"
#include "runtime/runtime.h"
#include "runtime/tests/core_mock_interp.h"
#include "runtime/verify.h"

using mock_kit::kit;

namespace {
uint8_t page0[0x10000];
uint8_t wram[0x10000];
uint8_t* saved_read[256];
uint8_t* saved_write[256];

void put16(uint8_t* p, uint32_t off, uint16_t v) {
    p[off] = (uint8_t)(v >> 8);
    p[off + 1] = (uint8_t)v;
}
void put32(uint8_t* p, uint32_t off, uint32_t v) {
    put16(p, off, (uint16_t)(v >> 16));
    put16(p, off + 2, (uint16_t)v);
}
uint16_t get16(const uint8_t* p, uint32_t off) { return (uint16_t)((p[off] << 8) | p[off + 1]); }
uint32_t get32(const uint8_t* p, uint32_t off) { return ((uint32_t)get16(p, off) << 16) | get16(p, off + 2); }

// Every test routine records where it was entered, charges 8 cycles and two
// instructions, and jumps to jump_to[pc] (or stays at pc when none is given).
std::vector<uint32_t> native_calls;
std::vector<int64_t> native_slice_ends;
std::map<uint32_t, uint32_t> jump_to;
void test_routine() {
    native_calls.push_back(cpu_state.pc);
    native_slice_ends.push_back(slice_end);
    cycles += 8;
    native_insn_count += 2;
    auto it = jump_to.find(cpu_state.pc);
    if (it != jump_to.end()) cpu_state.pc = it->second;
}

const entry_point kEntries[] = {
    {0x000200, test_routine}, {0x000220, test_routine}, {0x000304, test_routine},
    {0x000400, test_routine}, {0x21FFFE, test_routine}, {0x220000, test_routine},
    {0xC01000, test_routine},
};

class Core : public ::testing::Test {
protected:
    void SetUp() override {
        memcpy(saved_read, read_page_table, sizeof saved_read);
        memcpy(saved_write, write_page_table, sizeof saved_write);
        memset(page0, 0, sizeof page0);
        memset(wram, 0, sizeof wram);
        read_page_table[0] = page0;
        read_page_table[0x10] = wram;
        write_page_table[0x10] = wram;
        mock_kit::reset();
        verify_reset_tracking();
        native_calls.clear();
        native_slice_ends.clear();
        jump_to.clear();
        build_dispatch_tables(kEntries, sizeof kEntries / sizeof kEntries[0], 0);
        bank_offset = 0;
        cpu_state = cpu_context{};
        cpu_state.flag_s = 1;
        cpu_state.int_mask = 7;
        cpu_state.a[7] = 0x10F000;
        cycles = 0;
        irq_pending = 0;
        timer_next = INT64_MAX;
        watchdog_deadline = INT64_MAX;
        stat_native_blocks = stat_native_insns = stat_interp_insns = 0;
        verify_mode = 0;
        compare_mode = 0;
        interp_active = 0;
    }
    void TearDown() override {
        memcpy(read_page_table, saved_read, sizeof saved_read);
        memcpy(write_page_table, saved_write, sizeof saved_write);
        interp_active = 0;
        compare_mode = 0;
    }
};

std::vector<uint32_t> misses() {
    return std::vector<uint32_t>(miss_list_data(), miss_list_data() + miss_count());
}

// ---- processor context ----

TEST_F(Core, ResetLoadsVectorsAndKeepsTheClock) {
    put32(page0, 0, 0x0010F300);
    put32(page0, 4, 0x00C00402);
    cpu_state.d[3] = 5;
    cpu_state.other_sp = 77;
    cpu_state.stopped = 1;
    cpu_state.flag_t = 1;
    cycles = 12345;
    cpu_reset();
    EXPECT_EQ(cpu_pack_sr(), 0x2700);
    EXPECT_EQ(cpu_state.a[7], 0x0010F300u);
    EXPECT_EQ(cpu_state.pc, 0x00C00402u);
    EXPECT_EQ(cpu_state.other_sp, 0u);
    EXPECT_EQ(cpu_state.stopped, 0);
    EXPECT_EQ(cpu_state.d[3], 0u);
    EXPECT_EQ(cycles, 12345);
}

TEST_F(Core, SetSrSwapsStacksOnlyWhenSupervisorChanges) {
    cpu_state.a[7] = 0x1000;
    cpu_state.other_sp = 0x2000;
    cpu_set_sr(0x0000);
    EXPECT_EQ(cpu_state.a[7], 0x2000u);
    EXPECT_EQ(cpu_state.other_sp, 0x1000u);
    cpu_set_sr(0x0000);
    EXPECT_EQ(cpu_state.a[7], 0x2000u);
    cpu_set_sr(0x2700);
    EXPECT_EQ(cpu_state.a[7], 0x1000u);
    EXPECT_EQ(cpu_state.other_sp, 0x2000u);
    cpu_set_sr(0xFFFF);
    EXPECT_EQ(cpu_pack_sr(), 0xA71F);   // bits 14, 12, 11 and 7-5 are not kept
}

TEST_F(Core, ExceptionFromUserStateUsesSupervisorStackAndKeepsMask) {
    put32(page0, 5 * 4, 0x00000888);
    cpu_state.flag_s = 0;
    cpu_state.int_mask = 3;
    cpu_state.flag_t = 1;
    cpu_state.flag_c = 1;
    cpu_state.a[7] = 0x10E000;     // user stack
    cpu_state.other_sp = 0x10F000; // supervisor stack
    cycles = 100;
    cpu_take_exception(5, 0x00123456);
    EXPECT_EQ(cpu_state.other_sp, 0x10E000u);
    EXPECT_EQ(cpu_state.a[7], 0x10F000u - 6);
    EXPECT_EQ(get16(wram, 0xEFFA), 0x8301);   // old SR: T set, S clear, mask 3, C
    EXPECT_EQ(get32(wram, 0xEFFC), 0x00123456u);
    EXPECT_EQ(cpu_state.pc, 0x888u);
    EXPECT_EQ(cpu_pack_sr(), 0x2301);
    EXPECT_EQ(cycles, 134);
}

// ---- dispatcher ----

TEST_F(Core, HighestInterruptIsTakenAndItsHandlerDispatchedInTheSamePass) {
    put32(page0, 0x6C, 0x00000400);
    cpu_state.int_mask = 2;
    cpu_state.pc = 0x000300;
    irq_pending = 0x07;
    run_cpu(1);
    EXPECT_EQ(cpu_state.int_mask, 3);
    EXPECT_EQ(get16(wram, 0xEFFA), 0x2200);   // stacked SR shows the old mask
    EXPECT_EQ(get32(wram, 0xEFFC), 0x300u);
    EXPECT_EQ(native_calls, std::vector<uint32_t>{0x400});
    EXPECT_EQ(cycles, 44 + 8);
    EXPECT_EQ(irq_pending, 0x07);   // the request stays until acknowledged
}

TEST_F(Core, StoppedProcessorIdlesOrWakesOnInterrupt) {
    cpu_state.stopped = 1;
    irq_pending = 0x04;   // level 3 does not pass mask 7
    run_cpu(1000);
    EXPECT_EQ(cycles, 1000);
    EXPECT_TRUE(native_calls.empty());
    EXPECT_TRUE(kit.executed.empty());

    put32(page0, 0x64, 0x00000400);
    cpu_state.int_mask = 0;
    irq_pending = 0x01;
    run_cpu(1001);
    EXPECT_EQ(cpu_state.stopped, 0);
    EXPECT_EQ(native_calls, std::vector<uint32_t>{0x400});
    EXPECT_EQ(cycles, 1000 + 44 + 8);
}

TEST_F(Core, RunCpuWithPastTargetDoesNothing) {
    cycles = 500;
    cpu_state.pc = 0x200;
    run_cpu(500);
    EXPECT_EQ(slice_end, 500);
    EXPECT_TRUE(native_calls.empty());
}

struct route_case {
    uint32_t pc;
    uint32_t bank;
    bool native;
    bool listed_as_miss;
};

TEST_F(Core, RoutesEachAddressToNativeOrInterpreter) {
    const route_case cases[] = {
        {0x000200, 0, true, false},
        {0x000201, 0, false, true},     // odd: never handed to a routine
        {0x01000200, 0, false, true},   // bits above 23: never handed to a routine
        {0x21FFFE, 0, true, false},
        {0x21FFFE, 0x100000, false, true},   // first 128 KB of the window, bank 1
        {0x220000, 0x100000, true, false},   // beyond it: whatever the bank
        {0xC01000, 0, true, false},
        {0xC21000, 0, false, true},     // a mirror of the system ROM
        {0x100000, 0, false, false},    // work RAM: interpreted, never listed
    };
    for (const route_case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "pc " << c.pc << " bank " << c.bank);
        SetUp();
        bank_offset = c.bank;
        cpu_state.pc = c.pc;
        run_cpu(1);
        if (c.native) {
            EXPECT_EQ(native_calls, std::vector<uint32_t>{c.pc});
            EXPECT_TRUE(kit.executed.empty());
        } else {
            EXPECT_TRUE(native_calls.empty());
            ASSERT_EQ(kit.executed.size(), 1u);
            EXPECT_EQ(kit.executed[0], c.pc);
        }
        EXPECT_EQ(miss_count(), c.listed_as_miss ? 1u : 0u);
        TearDown();
    }
}

TEST_F(Core, MissEpisodeStopsAtTheFirstNativeAddress) {
    cpu_state.pc = 0x200 - 0x20;
    jump_to[0x220] = 0x220;
    run_cpu(0x20 / 2 * 4 + 1);
    // 16 instructions from $0001E0 reach $000200, which has a routine.
    EXPECT_EQ(stat_interp_insns, 16u);
    EXPECT_EQ(misses(), std::vector<uint32_t>{0x1E0});
    EXPECT_EQ(native_calls, std::vector<uint32_t>{0x200});
    EXPECT_EQ(stat_native_blocks, 1u);
    EXPECT_EQ(stat_native_insns, 2u);
}

TEST_F(Core, MissEpisodeRecordsJumpTargets) {
    // $2FC, $2FE, $300 -> $340 (more than 10 forward) -> $300 (backward) -> $340 ...
    kit.step = [] {
        if (kit.pc == 0x300) kit.pc = 0x340;
        else if (kit.pc == 0x340) kit.pc = 0x300;
        else kit.pc += 2;
        return 4;
    };
    cpu_state.pc = 0x2FC;
    run_cpu(400);
    EXPECT_EQ(misses(), (std::vector<uint32_t>{0x2FC, 0x340, 0x300}));
    EXPECT_EQ(cycles, 400);
    EXPECT_TRUE(native_calls.empty());
}

TEST_F(Core, InterpreterOnlyRunsInChunksWithoutCounting) {
    build_dispatch_tables(nullptr, 0, 1);
    cpu_state.pc = 0x200;   // would be native otherwise: still no slot filled
    run_cpu(250000);
    EXPECT_EQ(kit.budgets, (std::vector<int>{100000, 100000, 50000}));
    EXPECT_EQ(cycles, 250000);
    EXPECT_EQ(stat_interp_insns, 0u);
    EXPECT_EQ(miss_count(), 0u);

    build_dispatch_tables(kEntries, 1, 1);   // a filled table with --interp
    cpu_state.pc = 0x200;
    run_cpu(250004);
    EXPECT_TRUE(native_calls.empty());
}

TEST_F(Core, LimitTimesliceOnlyLowersAndStopsARunningInterpreter) {
    slice_end = 1000;
    limit_timeslice(2000);
    EXPECT_EQ(slice_end, 1000);
    limit_timeslice(600);
    EXPECT_EQ(slice_end, 600);
    EXPECT_EQ(kit.end_slice_calls, 0);
    interp_active = 1;
    limit_timeslice(500);
    EXPECT_EQ(kit.end_slice_calls, 1);
}

TEST_F(Core, LimitTimesliceInsideTheInterpreterEndsTheChunk) {
    build_dispatch_tables(nullptr, 0, 1);
    kit.step = [] {
        kit.pc += 2;
        if (kit.pc == 0x210) limit_timeslice(cycles + 20);   // cycles not yet advanced
        return 4;
    };
    cpu_state.pc = 0x200;
    run_cpu(100000);
    EXPECT_EQ(slice_end, 20);
    EXPECT_EQ(cycles, 32);
}

TEST(CoreDeath, BadEntryAborts) {
    EXPECT_DEATH(fatal_bad_entry(0xC21000),
                 "fatal: recompiled routine entered at \\$C21000, which it does not contain");
}

// ---- bridge ----

TEST_F(Core, SyncRoundTripLeavesTheContextUnchanged) {
    for (int s = 0; s < 2; s++) {
        for (int stopped = 0; stopped < 2; stopped++) {
            SCOPED_TRACE(testing::Message() << "s " << s << " stopped " << stopped);
            cpu_context c{};
            for (int i = 0; i < 8; i++) {
                c.d[i] = 0x11111111u * (i + 1);
                c.a[i] = 0x01020304u + i;
            }
            c.other_sp = 0x00ABCDEF;
            c.pc = 0x00C00402;
            c.flag_s = (uint8_t)s;
            c.flag_x = 1;
            c.flag_z = 1;
            c.flag_t = 1;
            c.int_mask = 5;
            c.stopped = (uint8_t)stopped;
            cpu_state = c;
            cpu_sync_to_interp();
            EXPECT_EQ(interp_active, 1);
            cpu_state = cpu_context{};
            cpu_sync_from_interp();
            EXPECT_EQ(interp_active, 0);
            EXPECT_EQ(memcmp(&cpu_state, &c, sizeof c), 0);
        }
    }
}

TEST_F(Core, InterruptLevelReachesTheInterpreterOnlyWhileItRuns) {
    irq_pending = 0x03;
    update_interp_irq();
    EXPECT_TRUE(kit.irq_levels.empty());
    cpu_sync_to_interp();
    EXPECT_EQ(kit.irq_level, 2);
    irq_pending = 0x01;
    update_interp_irq();
    EXPECT_EQ(kit.irq_level, 1);
    cpu_sync_from_interp();
    irq_pending = 0;
    update_interp_irq();
    EXPECT_EQ(kit.irq_level, 1);
}

TEST_F(Core, MemoryCallbacksMaskAddressesAndKeepWordOrder) {
    page0[0x200] = 0x12;
    page0[0x201] = 0x34;
    page0[0x202] = 0x56;
    page0[0x203] = 0x78;
    EXPECT_EQ(interp_bus_read8(0xFF000201), 0x34u);
    EXPECT_EQ(interp_bus_read16(0x201), 0x1234u);
    EXPECT_EQ(interp_bus_read32(0x200), 0x12345678u);
    EXPECT_EQ(interp_fetch32(0x200), 0x12345678u);
    EXPECT_EQ(interp_bus_read_pc16(0x01000202), 0x5678u);
    EXPECT_EQ(interp_dasm_read32(0x200), 0x12345678u);

    interp_bus_write32(0x100100, 0xCAFEBABE);
    EXPECT_EQ(get32(wram, 0x100), 0xCAFEBABEu);
    interp_bus_write16(0x100201, 0xBEEF);
    EXPECT_EQ(get16(wram, 0x200), 0xBEEF);
    interp_bus_write8(0x7F100203, 0x1AB);
    EXPECT_EQ(wram[0x203], 0xAB);
    // Writes to a page without a write entry are not performed through the read page.
    interp_bus_write16(0x000200, 0xFFFF);
    EXPECT_EQ(get16(page0, 0x200), 0x1234);
}

TEST_F(Core, CompareModeNeverWritesAndFetchesQuietly) {
    page0[0x300] = 0x4E;
    page0[0x301] = 0x71;
    compare_mode = 1;
    interp_bus_write16(0x100100, 0x1234);
    interp_bus_write8(0x100102, 0x56);
    interp_bus_write32(0x100104, 0x789ABCDE);
    EXPECT_EQ(interp_fetch16(0x300), 0x4E71u);
    EXPECT_EQ(interp_dasm_read16(0x300), 0x4E71u);
    compare_mode = 0;
    for (int i = 0x100; i < 0x108; i++) EXPECT_EQ(wram[i], 0) << i;
}

// ---- scheduler ----

TEST_F(Core, RunUntilCutsAtTheTimerAndFiresIt) {
    cpu_state.pc = 0x200;
    timer_next = 300;
    cycles = 0;
    run_until(1000);
    ASSERT_FALSE(native_slice_ends.empty());
    EXPECT_EQ(native_slice_ends.front(), 300);
    EXPECT_EQ(timer_next, INT64_MAX);
    EXPECT_EQ(native_slice_ends.back(), 1000);
    EXPECT_EQ(cycles, 1000);
}

TEST_F(Core, RunUntilInThePastFiresNothing) {
    cycles = 500;
    timer_next = 100;
    run_until(500);
    EXPECT_EQ(timer_next, 100);
    EXPECT_TRUE(native_calls.empty());
}

TEST_F(Core, WatchdogKickMovesTheDeadline) {
    watchdog_deadline = 9000000;
    cycles = 5000;
    watchdog_kick();
    EXPECT_EQ(watchdog_deadline, 5000 + 1622015);
}


// A program that never kicks the watchdog: the routine at the reset address
// spins, 1000 cycles a call. Uses the real memory map for the vectors.
void spin_routine() {
    cycles += 1000;
    native_insn_count += 1;
}

TEST_F(Core, WatchdogResetsWithoutTouchingTheClockOrWorkRam) {
    static uint8_t program[0x300000];
    static uint8_t system[0x20000];
    put32(system, 0, 0x0010F300);
    put32(system, 4, 0x00C00402);
    memory_config config{program, sizeof program, system, 1};
    memory_init(config);
    const entry_point entries[] = {{0xC00402, spin_routine}};
    build_dispatch_tables(entries, 1, 0);

    cycles = 999;
    power_on_reset();
    EXPECT_EQ(cycles, 0);
    EXPECT_EQ(frame_start, 0);
    EXPECT_EQ(irq_pending, 0x04);
    EXPECT_EQ(watchdog_deadline, 1622015);
    EXPECT_EQ(cpu_state.pc, 0xC00402u);
    EXPECT_EQ(cpu_pack_sr(), 0x2700);

    write_page_table[0x10][0x0010] = 0xAB;
    frame_start = 777;
    cpu_state.d[0] = 0x1234;
    irq_pending = 0x07;   // level 3 does not pass mask 7
    run_until(2000000);
    // The call that crossed 1622015 ended at 1623000: the reset came then.
    EXPECT_EQ(cycles, 2000000);
    EXPECT_EQ(watchdog_deadline, 1623000 + 1622015);
    EXPECT_EQ(irq_pending, 0x04);
    EXPECT_EQ(cpu_state.d[0], 0u);
    EXPECT_EQ(cpu_state.pc, 0xC00402u);
    EXPECT_EQ(frame_start, 777);
    EXPECT_EQ(read_page_table[0x10][0x0010], 0xAB);
}

}  // namespace
