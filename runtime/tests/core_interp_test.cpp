// The bridge and the dispatcher with the real interpreter kit: state round trip,
// interrupts taken inside the interpreter, the miss path handing over to a
// native routine, and a verified native block replayed in compare mode.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <cstdio>
#include <cstring>
#include <string>
#include "m68k/interp.h"
#include "frontend/frontend.h"
#include "runtime/core.h"
#include "runtime/cpu.h"
#include "runtime/io.h"
#include "runtime/machine.h"
#include "runtime/memory.h"
#include "runtime/runtime.h"
#include "runtime/verify.h"

namespace {

uint8_t program_rom[0x300000];
uint8_t system_rom[0x20000];

void put16(uint8_t* p, uint32_t off, uint16_t v) {
    p[off] = (uint8_t)(v >> 8);
    p[off + 1] = (uint8_t)v;
}
void put32(uint8_t* p, uint32_t off, uint32_t v) {
    put16(p, off, (uint16_t)(v >> 16));
    put16(p, off + 2, (uint16_t)v);
}

int moveq_calls;
// The native twin of "moveq #5,d0" at $C00404.
void routine_moveq() {
    if (cpu_state.pc != 0xC00404) fatal_bad_entry(cpu_state.pc);
    moveq_calls++;
    cycles += 4;
    native_insn_count += 1;
    cpu_state.d[0] = 5;
    cpu_state.flag_n = 0;
    cpu_state.flag_z = 0;
    cpu_state.flag_v = 0;
    cpu_state.flag_c = 0;
    cpu_state.pc = 0xC00406;
}

class RealKit : public ::testing::Test {
protected:
    void SetUp() override {
        memset(system_rom, 0, sizeof system_rom);
        put32(system_rom, 0, 0x0010F300);
        put32(system_rom, 4, 0x00C00400);
        put32(system_rom, 0x64, 0x00C00500);   // level 1 autovector
        put16(system_rom, 0x400, 0x46FC);      // move.w #$2700,sr (patched per test)
        put16(system_rom, 0x402, 0x2700);
        put16(system_rom, 0x404, 0x7005);      // moveq #5,d0
        put16(system_rom, 0x406, 0x60FE);      // bra.s *
        put16(system_rom, 0x500, 0x7007);      // moveq #7,d0
        put16(system_rom, 0x502, 0x4E72);      // stop #$2700
        put16(system_rom, 0x504, 0x2700);
        moveq_calls = 0;
        verify_reset_tracking();
        stat_native_blocks = stat_native_insns = stat_interp_insns = 0;
    }
    void TearDown() override { set_verify_mode(0); }
    void boot(const entry_point* entries, size_t count, int only) {
        memory_config config{program_rom, sizeof program_rom, system_rom, 1};
        memory_init(config);
        build_dispatch_tables(entries, count, only);
        power_on_reset();
    }
};

TEST_F(RealKit, SyncRoundTripLeavesTheContextUnchanged) {
    boot(nullptr, 0, 1);
    for (int s = 0; s < 2; s++) {
        for (int stopped = 0; stopped < 2; stopped++) {
            SCOPED_TRACE(testing::Message() << "s " << s << " stopped " << stopped);
            cpu_context c{};
            for (int i = 0; i < 8; i++) {
                c.d[i] = 0x10203040u + i;
                c.a[i] = 0x00100000u + 0x100 * i;
            }
            c.other_sp = 0x00ABCDE0;
            c.pc = 0x00C00404;
            c.flag_s = (uint8_t)s;
            c.flag_n = 1;
            c.flag_c = 1;
            c.flag_t = 1;
            c.int_mask = 4;
            c.stopped = (uint8_t)stopped;
            cpu_state = c;
            cpu_sync_to_interp();
            cpu_state = cpu_context{};
            cpu_sync_from_interp();
            EXPECT_EQ(memcmp(&cpu_state, &c, sizeof c), 0);
        }
    }
}

TEST_F(RealKit, InterruptInsideTheInterpreterLeavesTheRequest) {
    put16(system_rom, 0x402, 0x2000);   // mask 0
    boot(nullptr, 0, 1);
    irq_pending = 0x01;
    run_cpu(2000);
    EXPECT_EQ(cpu_state.d[0], 7u);          // the level 1 handler ran
    EXPECT_EQ(cpu_state.stopped, 1);        // and stopped with mask 7
    EXPECT_EQ(cpu_state.int_mask, 7);
    EXPECT_EQ(irq_pending, 0x01);
    EXPECT_EQ(cpu_state.a[7], 0x0010F300u - 6);
    EXPECT_EQ(cycles, 2000);                // idled to the end of the slice
    EXPECT_EQ(stat_interp_insns, 0u);       // interpreter-only mode counts nothing
}

TEST_F(RealKit, MissPathHandsOverAtTheFirstNativeAddress) {
    const entry_point entries[] = {{0xC00404, routine_moveq}};
    boot(entries, 1, 0);
    run_cpu(200);
    EXPECT_EQ(moveq_calls, 1);
    EXPECT_EQ(cpu_state.d[0], 5u);
    EXPECT_EQ(stat_native_blocks, 1u);
    EXPECT_EQ(stat_native_insns, 1u);
    EXPECT_GE(stat_interp_insns, 2u);   // the SR write, then the loop at $C00406
    ASSERT_GE(miss_count(), 2u);
    EXPECT_EQ(miss_list_data()[0], 0xC00400u);
    EXPECT_EQ(miss_list_data()[1], 0xC00406u);
    EXPECT_GE(cycles, 200);
}

TEST_F(RealKit, VerifiedBlockMatchesItsReplay) {
    const entry_point entries[] = {{0xC00404, routine_moveq}};
    boot(entries, 1, 0);
    set_verify_mode(1);
    run_cpu(100);
    EXPECT_EQ(moveq_calls, 1);
    EXPECT_EQ(verify_checked, 1u);
    EXPECT_EQ(verify_mismatches, 0u);
    EXPECT_EQ(cpu_state.d[0], 5u);
    EXPECT_EQ(compare_mode, 0);
    EXPECT_EQ(interp_active, 0);
}

TEST_F(RealKit, FrameLoopRunsWholeFramesWithScriptedInputAndScreenshots) {
    boot(nullptr, 0, 1);
    char dir[] = "/tmp/dunvel-frames-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    std::string script = std::string(dir) + "/script.txt";
    std::string shot = std::string(dir) + "/one.png";
    std::string never = std::string(dir) + "/never.png";
    FILE* f = fopen(script.c_str(), "w");
    ASSERT_NE(f, nullptr);
    fputs("1-1 right\n", f);
    fclose(f);
    clear_script_events();
    ASSERT_EQ(load_input_script(script.c_str()), 0);

    run_options opts;
    opts.headless = 1;
    opts.frames = 2;
    opts.screenshots[0] = {1, shot.c_str()};
    opts.screenshots[1] = {5, never.c_str()};
    opts.screenshot_count = 2;
    ASSERT_EQ(frontend_init("test", 1, 0, 1, nullptr), 0);
    testing::internal::CaptureStderr();
    EXPECT_EQ(run_frame_loop(opts), 0);
    std::string err = testing::internal::GetCapturedStderr();

    EXPECT_EQ(frame_start, 2 * 202752);
    EXPECT_GE(cycles, 2 * 202752);
    EXPECT_EQ(io_read8(0x300000), 0xF7);   // frame 1 latched player 1 right, active low
    EXPECT_NE(err.find("[stravik] frame 1 -> " + shot + "\n"), std::string::npos) << err;
    EXPECT_EQ(err.find("never.png"), std::string::npos) << err;
    struct stat st;
    EXPECT_EQ(stat(shot.c_str(), &st), 0);
    EXPECT_NE(stat(never.c_str(), &st), 0);
    clear_script_events();
    remove(script.c_str());
    remove(shot.c_str());
    rmdir(dir);
}

}  // namespace
