// Z80 core: interrupt and stepping edge cases that single-instruction vectors
// cannot show, the core's own messages, and a small CP/M-style program run
// through the core.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "sound/z80.h"

namespace {

struct machine {
    z80_state cpu;
    uint8_t ram[65536];
    std::string console;  // BDOS output of the CP/M harness
};

uint8_t ram_read(void* ctx, uint16_t a) { return static_cast<machine*>(ctx)->ram[a]; }
void ram_write(void* ctx, uint16_t a, uint8_t v) { static_cast<machine*>(ctx)->ram[a] = v; }
uint8_t no_port_read(z80_state*, uint8_t) { return 0xFF; }
void no_port_write(z80_state*, uint8_t, uint8_t) {}

void boot(machine& m, std::vector<uint8_t> program, uint16_t at = 0) {
    std::memset(m.ram, 0, sizeof m.ram);
    if (!program.empty()) std::memcpy(m.ram + at, program.data(), program.size());
    z80_init(&m.cpu);
    m.cpu.mem_read = ram_read;
    m.cpu.mem_write = ram_write;
    m.cpu.port_read = no_port_read;
    m.cpu.port_write = no_port_write;
    m.cpu.context = &m;
    m.cpu.pc = at;
}

uint16_t word_at(const machine& m, uint16_t a) { return uint16_t(m.ram[a] | m.ram[uint16_t(a + 1)] << 8); }

struct stepping_case {
    const char* name;
    std::vector<uint8_t> program;                 // loaded at 0
    std::function<void(machine&)> setup;          // after boot
    int steps;
    std::function<void(const machine&)> check;
};

void PrintTo(const stepping_case& c, std::ostream* os) { *os << c.name; }

class Z80Stepping : public ::testing::TestWithParam<stepping_case> {};

TEST_P(Z80Stepping, Case) {
    const stepping_case& c = GetParam();
    static machine m;
    boot(m, c.program);
    m.cpu.sp = 0x8000;
    if (c.setup) c.setup(m);
    for (int k = 0; k < c.steps; k++) z80_step(&m.cpu);
    c.check(m);
}

const stepping_case kSteppingCases[] = {
    {"PushAfAfterReset", {0xF5}, [](machine& m) { m.cpu.sp = 0xFFFF; }, 1,
     [](const machine& m) { EXPECT_EQ(word_at(m, 0xFFFD), 0xFFFF); }},
    {"EiThenNopTakesInterruptAfterNop", {0xED, 0x56, 0xFB, 0x00, 0x00},
     [](machine& m) { m.cpu.int_line = 1; }, 3,
     [](const machine& m) {
         // IM 1 (8), EI (4), NOP (4) then the acceptance (13).
         EXPECT_EQ(m.cpu.t_states, 8u + 4 + 4 + 13);
         EXPECT_EQ(m.cpu.pc, 0x0038);
         EXPECT_EQ(word_at(m, m.cpu.sp), 0x0004);
         EXPECT_FALSE(m.cpu.iff1);
         EXPECT_FALSE(m.cpu.int_line);
     }},
    {"NoInterruptInTheEiStep", {0xED, 0x56, 0xFB, 0x00}, [](machine& m) { m.cpu.int_line = 1; }, 2,
     [](const machine& m) {
         EXPECT_EQ(m.cpu.pc, 0x0003);
         EXPECT_TRUE(m.cpu.iff1);
         EXPECT_TRUE(m.cpu.int_line);
     }},
    {"DiRightAfterEi", {0xED, 0x56, 0xFB, 0xF3, 0x00}, [](machine& m) { m.cpu.int_line = 1; }, 4,
     [](const machine& m) {
         EXPECT_EQ(m.cpu.pc, 0x0005);
         EXPECT_FALSE(m.cpu.iff1);
         EXPECT_FALSE(m.cpu.iff2);
         EXPECT_TRUE(m.cpu.int_line);
     }},
    {"HaltWithInterruptsDisabledStaysHalted", {0x76}, [](machine& m) { m.cpu.int_line = 1; }, 5,
     [](const machine& m) {
         EXPECT_TRUE(m.cpu.halted);
         EXPECT_EQ(m.cpu.pc, 0x0001);
         EXPECT_EQ(m.cpu.t_states, 20u);
         EXPECT_EQ(m.cpu.r, 5);
     }},
    {"NmiBeforeMaskableInterrupt", {0x00},
     [](machine& m) {
         m.cpu.iff1 = m.cpu.iff2 = 1;
         m.cpu.im = 1;
         m.cpu.int_line = 1;
         m.cpu.nmi_pending = 1;
         m.ram[0x66] = 0xED;  // RETN: iff1 := iff2, back to 1
         m.ram[0x67] = 0x45;
     },
     2,
     [](const machine& m) {
         // NOP + NMI; RETN (iff1 restored) + the maskable interrupt.
         EXPECT_EQ(m.cpu.pc, 0x0038);
         EXPECT_EQ(word_at(m, m.cpu.sp), 0x0001);
         EXPECT_FALSE(m.cpu.int_line);
         EXPECT_EQ(m.cpu.t_states, 4u + 11 + 14 + 13);
     }},
    {"InterruptMode2Vector", {0x00},
     [](machine& m) {
         m.cpu.iff1 = m.cpu.iff2 = 1;
         m.cpu.im = 2;
         m.cpu.i = 0x12;
         m.cpu.int_line = 1;
         m.cpu.int_vector = 0x34;
         m.ram[0x1234] = 0xCD;
         m.ram[0x1235] = 0xAB;
     },
     1,
     [](const machine& m) {
         EXPECT_EQ(m.cpu.pc, 0xABCD);
         EXPECT_EQ(m.cpu.t_states, 4u + 19);
         EXPECT_EQ(m.cpu.r, 2);
     }},
    {"InterruptMode0RunsTheDataByte", {0x00},
     [](machine& m) {
         m.cpu.iff1 = m.cpu.iff2 = 1;
         m.cpu.int_line = 1;
         m.cpu.int_vector = 0xD7;  // RST 10
     },
     1,
     [](const machine& m) {
         EXPECT_EQ(m.cpu.pc, 0x0010);
         EXPECT_EQ(word_at(m, m.cpu.sp), 0x0001);
         EXPECT_EQ(m.cpu.t_states, 4u + 11 + 11);
         EXPECT_EQ(m.cpu.r, 3);
     }},
    {"RefreshKeepsBit7", std::vector<uint8_t>(200, 0x00), [](machine& m) { m.cpu.r = 0x80; }, 200,
     [](const machine& m) { EXPECT_EQ(m.cpu.r, 0xC8); }},
    {"LdARSeesItsOwnFetches", {0x00, 0x00, 0x00, 0x00, 0x00, 0xED, 0x5F}, nullptr, 6,
     [](const machine& m) { EXPECT_EQ(m.cpu.a, 7); }},
    {"IndexPrefixOnPlainOpcode", {0xDD, 0x00}, nullptr, 1,
     [](const machine& m) {
         EXPECT_EQ(m.cpu.t_states, 8u);
         EXPECT_EQ(m.cpu.r, 2);
         EXPECT_EQ(m.cpu.pc, 2);
     }},
    // A prefix followed by another prefix is a step of its own: 4 T-states and
    // one R step, and the next step starts at the second prefix.
    {"PrefixBeforePrefixIsItsOwnStep", {0xDD, 0xFD, 0xDD, 0x21, 0x34, 0x12}, nullptr, 1,
     [](const machine& m) {
         EXPECT_EQ(m.cpu.t_states, 4u);
         EXPECT_EQ(m.cpu.r, 1);
         EXPECT_EQ(m.cpu.pc, 1);
     }},
    {"PrefixRunEndsInTheLastPrefixsInstruction", {0xDD, 0xFD, 0xDD, 0x21, 0x34, 0x12}, nullptr, 3,
     [](const machine& m) {
         EXPECT_EQ(m.cpu.t_states, 4u + 4u + 14u);
         EXPECT_EQ(m.cpu.r, 4);
         EXPECT_EQ(m.cpu.pc, 6);
         EXPECT_EQ(m.cpu.ix, 0x1234);
         EXPECT_EQ(m.cpu.iy, 0);
     }},
    {"LdirRepeatsOneIterationPerStep", {0xED, 0xB0},
     [](machine& m) {
         m.cpu.b = 0;
         m.cpu.c = 3;
         m.cpu.h = 0x40;
         m.cpu.d = 0x50;
         std::memcpy(m.ram + 0x4000, "abc", 3);
     },
     2,
     [](const machine& m) {
         EXPECT_EQ(m.cpu.t_states, 42u);
         EXPECT_EQ(m.cpu.pc, 0);
         EXPECT_EQ(m.cpu.memptr, 1);
         EXPECT_EQ(m.cpu.c, 1);
     }},
};

INSTANTIATE_TEST_SUITE_P(Edges, Z80Stepping, ::testing::ValuesIn(kSteppingCases),
                         [](const ::testing::TestParamInfo<stepping_case>& i) { return i.param.name; });

// The NMI request has to arrive between steps.
TEST(Z80Interrupts, NmiRequestedWhileHalted) {
    static machine m;
    boot(m, {0x76});
    m.cpu.sp = 0x8000;
    m.cpu.iff1 = m.cpu.iff2 = 1;
    z80_step(&m.cpu);
    z80_step(&m.cpu);
    EXPECT_TRUE(m.cpu.halted);
    z80_request_nmi(&m.cpu);
    z80_request_nmi(&m.cpu);  // a second request before it is taken changes nothing
    z80_step(&m.cpu);
    EXPECT_EQ(m.cpu.pc, 0x0066);
    EXPECT_EQ(word_at(m, m.cpu.sp), 0x0001);
    EXPECT_FALSE(m.cpu.iff1);
    EXPECT_TRUE(m.cpu.iff2);
    EXPECT_FALSE(m.cpu.nmi_pending);
    z80_step(&m.cpu);  // NOP at 0x66: no second NMI
    EXPECT_EQ(m.cpu.pc, 0x0067);
}

TEST(Z80Messages, UnknownEdOpcodeIsAnEightStateNoOp) {
    static machine m;
    boot(m, {0xED, 0x77, 0xED, 0x4E});
    m.cpu.im = 2;
    ::testing::internal::CaptureStderr();
    z80_step(&m.cpu);
    z80_step(&m.cpu);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "unknown ED opcode: 77\nunknown ED opcode: 4E\n");
    EXPECT_EQ(m.cpu.t_states, 16u);
    EXPECT_EQ(m.cpu.pc, 4);
    EXPECT_EQ(m.cpu.im, 2);
}

TEST(Z80Messages, UnsupportedInterruptModeConsumesTheInterrupt) {
    static machine m;
    boot(m, {0x00, 0x00});
    m.cpu.im = 3;
    m.cpu.iff1 = m.cpu.iff2 = 1;
    m.cpu.int_line = 1;
    ::testing::internal::CaptureStderr();
    z80_step(&m.cpu);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "unsupported interrupt mode 3\n");
    EXPECT_EQ(m.cpu.pc, 1);
    EXPECT_FALSE(m.cpu.iff1);
    EXPECT_FALSE(m.cpu.int_line);
}

// ---- CP/M-style harness: BDOS at 5 (functions 2 and 9), warm boot at 0 ----

// Runs a program image loaded at 0x100 until it jumps to 0; returns false on
// a runaway program.
bool run_cpm(machine& m, const std::vector<uint8_t>& image, uint64_t max_steps) {
    boot(m, image, 0x100);
    m.ram[5] = 0xC9;  // RET, taken after the BDOS call is served
    for (uint64_t n = 0; n < max_steps; n++) {
        if (m.cpu.pc == 0x0000) return true;
        if (m.cpu.pc == 0x0005) {
            if (m.cpu.c == 2) {
                m.console += char(m.cpu.e);
            } else if (m.cpu.c == 9) {
                for (uint16_t a = uint16_t(m.cpu.d << 8 | m.cpu.e); m.ram[a] != '$'; a++) m.console += char(m.ram[a]);
            }
        }
        z80_step(&m.cpu);
    }
    return false;
}

TEST(Z80Cpm, SelfTestProgram) {
    FILE* f = std::fopen(Z80_SELFTEST_IMAGE, "rb");
    ASSERT_NE(f, nullptr) << Z80_SELFTEST_IMAGE;
    std::vector<uint8_t> image(65536 - 0x100);
    image.resize(std::fread(image.data(), 1, image.size(), f));
    std::fclose(f);
    ASSERT_FALSE(image.empty());
    static machine m;
    ASSERT_TRUE(run_cpm(m, image, 100000)) << m.console;
    EXPECT_EQ(m.console, "Z80 self-test: 13BA 4223 8D 6B Dunvel 02\r\n");
}

// ---- runs of many steps and the page tables ----

struct counting_machine {
    machine m;
    int reads = 0, writes = 0, port_writes = 0;
    uint64_t port_step_t_states = 0;
};
counting_machine cm;

uint8_t counted_read(void*, uint16_t a) {
    cm.reads++;
    return cm.m.ram[a];
}
void counted_write(void*, uint16_t a, uint8_t v) {
    cm.writes++;
    cm.m.ram[a] = v;
}
void stopping_port_write(z80_state* s, uint8_t, uint8_t) {
    cm.port_writes++;
    cm.port_step_t_states = s->step_t_states;
    s->run_stop = 1;
}

void boot_counted(std::vector<uint8_t> program) {
    boot(cm.m, program);
    cm.m.cpu.mem_read = counted_read;
    cm.m.cpu.mem_write = counted_write;
    cm.m.cpu.port_write = stopping_port_write;
    cm.m.cpu.sp = 0x8000;
    cm.reads = cm.writes = cm.port_writes = 0;
}

TEST(Z80Run, SpendsAtLeastItsBudget) {
    boot_counted({});  // NOPs
    z80_state& c = cm.m.cpu;
    EXPECT_EQ(z80_execute(&c, 10), 12u);  // three NOPs
    EXPECT_EQ(c.pc, 3);
    EXPECT_EQ(z80_execute(&c, 0), 4u);  // a run takes at least one step
    EXPECT_EQ(c.steps, 4u);
    EXPECT_EQ(c.step_pc, 3);
    EXPECT_EQ(c.step_t_states, 12u);
}

TEST(Z80Run, MemoryFullOfPrefixesRunsInFourStateSteps) {
    for (uint8_t prefix : {uint8_t(0xDD), uint8_t(0xFD)}) {
        boot_counted({});
        std::memset(cm.m.ram, prefix, sizeof cm.m.ram);
        z80_state& c = cm.m.cpu;
        // Round the whole address space several times: every step is one prefix.
        for (int k = 0; k < 3 * 65536; k++) {
            uint64_t before = c.t_states;
            z80_step(&c);
            ASSERT_EQ(c.t_states - before, 4u) << k;
        }
        EXPECT_EQ(c.pc, 0);
        // A run for a budget ends with the budget (or at an entry point it passes).
        uint64_t spent = z80_execute(&c, 1000);
        EXPECT_GE(spent, 4u);
        EXPECT_LE(spent, 1000u);
    }
}

TEST(Z80Run, EndsWhereTheOwnerMustLook) {
    // An accepted interrupt (IM 2, vector to 0x1234): EI, NOP, acceptance.
    boot_counted({0xFB, 0x00, 0x00, 0x00});
    z80_state& c = cm.m.cpu;
    c.im = 2;
    c.i = 0x40;
    c.int_vector = 0x10;
    cm.m.ram[0x4010] = 0x34;
    cm.m.ram[0x4011] = 0x12;
    c.int_line = 1;
    EXPECT_EQ(z80_execute(&c, 1000), 4u + 4u + 19u);
    EXPECT_EQ(c.pc, 0x1234);

    // A callback asks: the run ends after the OUT's step, which the callback
    // saw starting at T-state 4 and which started at PC 1.
    boot_counted({0x00, 0xD3, 0x07, 0x00, 0x00});
    EXPECT_EQ(z80_execute(&c, 1000), 4u + 11u);
    EXPECT_EQ(c.pc, 3);
    EXPECT_EQ(cm.port_writes, 1);
    EXPECT_EQ(c.step_pc, 1);
    EXPECT_EQ(cm.port_step_t_states, 4u);
    EXPECT_EQ(z80_execute(&c, 8), 8u);  // the next run clears the request

    // A step that arrives at an interrupt entry point, here by a jump.
    for (uint16_t entry : {uint16_t(0x0038), uint16_t(0x0066)}) {
        boot_counted({0x00, 0xC3, uint8_t(entry), 0x00});
        EXPECT_EQ(z80_execute(&c, 1000), 4u + 10u) << entry;
        EXPECT_EQ(c.pc, entry);
        EXPECT_EQ(c.step_pc, 1);
    }
}

TEST(Z80Run, PagesServeAccessesWithoutTheCallbacks) {
    // LD A,(0x0400); LD (0x0800),A; LD (0x0C00),A; LD A,(0x0C01); HALT
    boot_counted({0x3A, 0x00, 0x04, 0x32, 0x00, 0x08, 0x32, 0x00, 0x0C, 0x3A, 0x01, 0x0C, 0x76});
    z80_state& c = cm.m.cpu;
    cm.m.ram[0x0400] = 0x5A;
    cm.m.ram[0x0C01] = 0x77;
    static uint8_t shadow[kZ80PageSize];
    std::memcpy(shadow, cm.m.ram + 0x0400, sizeof shadow);
    shadow[0] = 0xA5;  // page 1 reads from elsewhere
    c.read_pages[0] = cm.m.ram;
    c.read_pages[1] = shadow;
    c.write_pages[2] = cm.m.ram + 0x0800;
    for (int k = 0; k < 5; k++) z80_step(&c);
    EXPECT_EQ(cm.reads, 1);   // LD A,(0x0C01) on a page without a pointer
    EXPECT_EQ(cm.writes, 1);  // LD (0x0C00),A likewise
    EXPECT_EQ(cm.m.ram[0x0800], 0xA5);
    EXPECT_EQ(cm.m.ram[0x0C00], 0xA5);
    EXPECT_EQ(c.a, 0x77);
    EXPECT_TRUE(c.halted);
}

}  // namespace
