// Native block verification against the interpreter: hand-written native
// routines for a small 68000 block, one correct and several subtly wrong,
// run through the verified call with the real bus, bridge and interpreter.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "m68k/interp.h"
#include "runtime/cpu.h"
#include "runtime/machine.h"
#include "runtime/memory.h"
#include "runtime/runtime.h"
#include "runtime/verify.h"
#include "runtime/tests/verify_test_util.h"

namespace {

uint8_t program_rom[0x100000];
uint8_t system_rom[0x20000];

constexpr uint32_t kBlock = 0x012000;   // move.l (a0)+,d1 / addq.l #1,d1 / move.b d1,(a1)
constexpr uint32_t kOddBlock = 0x013000;  // move.w (a0),d0
constexpr uint32_t kSource = 0x100000, kTarget = 0x100100;

void put16(uint32_t address, uint16_t w) {
    program_rom[address] = uint8_t(w >> 8);
    program_rom[address + 1] = uint8_t(w);
}

// Memory access the way generated code does it: the page tables, else the
// bus slow paths (always the slow paths while a block is recorded).
uint32_t rd16(uint32_t address) {
    uint32_t a = address & 0xFFFFFE;
    if (const uint8_t* p = read_page_table[a >> 16]) return uint32_t(p[a & 0xFFFF]) << 8 | p[(a & 0xFFFF) + 1];
    return bus_read16_slow(a);
}
void wr8(uint32_t address, uint8_t v) {
    uint32_t a = address & 0xFFFFFF;
    if (uint8_t* p = write_page_table[a >> 16])
        p[a & 0xFFFF] = v;
    else
        bus_write8_slow(a, v);
}
uint8_t ram8(uint32_t address) { return work_ram_ptr()[address & 0xFFFF]; }

enum fault_kind {
    kCorrect,
    kCarrySet,        // leaves C set after the last move
    kExtraWrite,      // writes one byte more
    kWrongValue,      // writes 0x13 where 0x12 belongs
    kLowWordFirst,    // reads the long's halves in the wrong order
    kTraceOnly,       // differs only in the trace bit
    kHighPcOnly,      // differs only in pc bits above 23
    kHighPcAndD2,     // pc bits above 23 and a data register
};
fault_kind fault;

void block_routine() {
    cpu_context& c = cpu_state;
    // move.l (a0)+, d1
    cycles += 12;
    native_insn_count++;
    uint32_t v;
    if (fault == kLowWordFirst) {
        uint32_t lo = rd16(c.a[0] + 2);
        v = rd16(c.a[0]) << 16 | lo;
    } else {
        v = rd16(c.a[0]) << 16;
        v |= rd16(c.a[0] + 2);
    }
    c.a[0] += 4;
    c.d[1] = v;
    c.flag_n = v >> 31;
    c.flag_z = v == 0;
    c.flag_v = c.flag_c = 0;
    // addq.l #1, d1
    cycles += 8;
    native_insn_count++;
    uint32_t old = c.d[1], r = old + 1;
    c.d[1] = r;
    c.flag_c = c.flag_x = r < old;
    c.flag_v = (~old & r) >> 31;
    c.flag_n = r >> 31;
    c.flag_z = r == 0;
    // move.b d1, (a1)
    cycles += 8;
    native_insn_count++;
    uint8_t b = uint8_t(r);
    wr8(c.a[1], fault == kWrongValue ? uint8_t(b + 1) : b);
    if (fault == kExtraWrite) wr8(c.a[1] + 1, 0);
    c.flag_n = b >> 7;
    c.flag_z = b == 0;
    c.flag_v = 0;
    c.flag_c = fault == kCarrySet;
    c.pc = kBlock + 6;
    if (fault == kTraceOnly) c.flag_t = 1;
    if (fault == kHighPcOnly || fault == kHighPcAndD2) c.pc |= 0x01000000;
    if (fault == kHighPcAndD2) c.d[2] ^= 0x100;
}

// move.w (a0), d0 with a0 odd: the word at the even address below.
void odd_word_routine() {
    cycles += 8;
    native_insn_count++;
    uint32_t v = rd16(cpu_state.a[0]);
    cpu_state.d[0] = (cpu_state.d[0] & 0xFFFF0000) | v;
    cpu_state.flag_n = (v >> 15) & 1;
    cpu_state.flag_z = v == 0;
    cpu_state.flag_v = cpu_state.flag_c = 0;
    cpu_state.pc = kOddBlock + 2;
}

class Verify : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        put16(kBlock, 0x2218);
        put16(kBlock + 2, 0x5281);
        put16(kBlock + 4, 0x1281);
        put16(kOddBlock, 0x3010);
        memory_config config{program_rom, sizeof program_rom, system_rom, 1};
        memory_init(config);
        interp_init();
        interp_set_cpu_type(1);
        interp_use_machine_memory();
    }
    void SetUp() override {
        fault = kCorrect;
        verify_reset_tracking();
        irq_pending = 0;
        std::memset(&cpu_state, 0, sizeof cpu_state);
        cpu_state.flag_s = 1;
        cpu_state.int_mask = 7;
        cpu_state.a[0] = kSource;
        cpu_state.a[1] = kTarget;
        cpu_state.a[7] = 0x10F000;
        cpu_state.other_sp = 0x10E000;
        cpu_state.d[2] = 0xCAFE0000;
        cpu_state.pc = kBlock;
        cycles = 1000;
        slice_end = 1000000;
        native_insn_count = 0;
        uint8_t* ram = work_ram_ptr();
        const uint8_t source[4] = {0x12, 0x34, 0x56, 0x11};
        std::memcpy(ram + (kSource & 0xFFFF), source, 4);
        ram[kTarget & 0xFFFF] = 0xEE;
        ram[(kTarget & 0xFFFF) + 1] = 0xAA;
    }
    static std::string listing() {
        return "    012000  move.l  (a0)+, d1\n"
               "    012002  addq.l  #1, d1\n"
               "    012004  move.b  d1, (a1)\n";
    }
    std::string verified() {
        return capture_stderr([] { verified_call(block_routine); });
    }
};

TEST_F(Verify, CorrectBlockPassesSilentlyAndLeavesTheUnverifiedResult) {
    // The block run plainly, for reference.
    block_routine();
    const cpu_context plain = cpu_state;
    const int64_t plain_cycles = cycles;
    const uint8_t plain_byte = ram8(kTarget);
    SetUp();

    EXPECT_EQ(verified(), "");
    EXPECT_EQ(verify_checked, 1u);
    EXPECT_EQ(verify_mismatches, 0u);
    EXPECT_EQ(std::memcmp(&cpu_state, &plain, sizeof plain), 0);
    EXPECT_EQ(cycles, plain_cycles);
    EXPECT_EQ(native_insn_count, 3u);
    EXPECT_EQ(ram8(kTarget), plain_byte);
    EXPECT_EQ(ram8(kTarget), 0x12);
    EXPECT_EQ(compare_mode, 0);
    EXPECT_EQ(recording, 0);
    EXPECT_NE(read_page_table[0x10], nullptr) << "the live page tables are back";

    const verify_outcome& o = verify_last_outcome();
    EXPECT_EQ(o.mismatch, 0);
    EXPECT_EQ(o.instructions, 3u);
    EXPECT_EQ(o.replayed, 3u);
    EXPECT_EQ(o.native_accesses, 3u);
    EXPECT_EQ(o.interp_accesses, 3u);
}

TEST_F(Verify, WrongFlagIsReportedWithTheReplayedInstructions) {
    fault = kCarrySet;
    std::string out = verified();
    EXPECT_EQ(out, "[verify] MISMATCH in block entered at $012000 (3 instructions)\n"
                   "  SR native 2701 interp 2700 (XNZVC)\n" +
                       listing());
    EXPECT_EQ(verify_checked, 1u);
    EXPECT_EQ(verify_mismatches, 1u);
    EXPECT_EQ(cpu_state.flag_c, 1) << "the native result stands";
}

TEST_F(Verify, ExtraWriteShowsBothAccessLogs) {
    fault = kExtraWrite;
    std::string out = verified();
    EXPECT_EQ(out, "[verify] MISMATCH in block entered at $012000 (3 instructions)\n"
                   "  bus: interpreter made 3 accesses, native 4\n"
                   "    native R16 $100000=1234         interp R16 $100000=0\n"
                   "    native R16 $100002=5611         interp R16 $100002=0\n"
                   "    native W8 $100100=12            interp W8 $100100=12\n"
                   "    native W8 $100101=0             interp \n" +
                       listing());
    EXPECT_EQ(ram8(kTarget + 1), 0x00) << "the native block's write stands";
}

TEST_F(Verify, WrongWrittenValueIsCaughtAndTheReplayWritesNothing) {
    fault = kWrongValue;
    std::string out = verified();
    EXPECT_EQ(out, "[verify] MISMATCH in block entered at $012000 (3 instructions)\n"
                   "  bus: interpreter write8 $100100=12 where native did write8 $100100=13\n"
                   "    native R16 $100000=1234         interp R16 $100000=0\n"
                   "    native R16 $100002=5611         interp R16 $100002=0\n"
                   "    native W8 $100100=13            interp W8 $100100=12\n" +
                       listing());
    EXPECT_EQ(ram8(kTarget), 0x13);
}

TEST_F(Verify, ReadOrderMismatch) {
    fault = kLowWordFirst;
    std::string out = verified();
    EXPECT_EQ(out.substr(0, out.find("    native")),
              "[verify] MISMATCH in block entered at $012000 (3 instructions)\n"
              "  bus: interpreter read16 $100000 where native did read16 $100002\n");
}

TEST_F(Verify, TraceBitAndHighPcBitsAloneAreNoMismatch) {
    for (fault_kind f : {kTraceOnly, kHighPcOnly}) {
        SetUp();
        fault = f;
        EXPECT_EQ(verified(), "") << f;
        EXPECT_EQ(verify_mismatches, 0u);
    }
    SetUp();
    fault = kHighPcAndD2;
    EXPECT_EQ(verified(), "[verify] MISMATCH in block entered at $012000 (3 instructions)\n"
                          "  D2 native CAFE0100 interp CAFE0000\n"
                          "  PC native 1012006 interp 012006\n" +
                              listing());
}

TEST_F(Verify, OddWordAddressIsComparedAsNativeCodeMasksIt) {
    cpu_state.pc = kOddBlock;
    cpu_state.a[0] = kSource + 1;
    std::string out = capture_stderr([] { verified_call(odd_word_routine); });
    EXPECT_EQ(out, "");
    EXPECT_EQ(verify_mismatches, 0u);
    EXPECT_EQ(cpu_state.d[0] & 0xFFFF, 0x1234u);
}

TEST_F(Verify, OnlyTheFirstTwentyMismatchesAreReported) {
    fault = kCarrySet;
    for (int i = 0; i < 20; i++) {
        SetUp();
        verify_mismatches = uint64_t(i);
        fault = kCarrySet;
        EXPECT_NE(verified(), "");
    }
    SetUp();
    verify_mismatches = 20;
    fault = kCarrySet;
    EXPECT_EQ(verified(), "");
    EXPECT_EQ(verify_mismatches, 21u);
}

TEST_F(Verify, VerifyBlockGivesTheVerdictAndReportWithoutCounting) {
    fault = kCarrySet;
    EXPECT_EQ(verify_block(block_routine), 1);
    EXPECT_EQ(std::string(verify_report()), "[verify] MISMATCH in block entered at $012000 (3 instructions)\n"
                                            "  SR native 2701 interp 2700 (XNZVC)\n" +
                                                listing());
    EXPECT_EQ(verify_checked, 0u);
    EXPECT_EQ(verify_mismatches, 0u);
    SetUp();
    EXPECT_EQ(verify_block(block_routine), 0);
    EXPECT_STREQ(verify_report(), "");
}

TEST_F(Verify, AccessLogGrowsAndMasksAddresses) {
    begin_access_recording();
    for (uint32_t i = 0; i < 10000; i++) record_bus_access(i & 1, 2, 0x01100001 + 2 * i, 0x12345);
    record_bus_access(0, 1, 0xFF100003, 0x1FF);
    bus_access* log = nullptr;
    size_t n = end_access_recording(&log);
    ASSERT_EQ(n, 10001u);
    EXPECT_EQ(log[0].address, 0x100000u);
    EXPECT_EQ(log[0].value, 0x2345u);
    EXPECT_EQ(log[9999].is_write, 1);
    EXPECT_EQ(log[10000].address, 0x100003u);
    EXPECT_EQ(log[10000].value, 0xFFu);
    EXPECT_EQ(log[10000].size, 1);
}

TEST_F(Verify, QuietFetchReadsThePagesWithoutTheBus) {
    put16(0x014000, 0x4E75);
    EXPECT_EQ(quiet_fetch16(0x014001), 0x4E75u);
    EXPECT_EQ(quiet_fetch16(0x3C0000), 0xFFFFu) << "a device page reads as 0xFFFF, no device touched";
    begin_access_recording();
    EXPECT_EQ(quiet_fetch16(0x014000), 0x4E75u) << "the saved tables while recording";
    end_access_recording(nullptr);
}

}  // namespace
