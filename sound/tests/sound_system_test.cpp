// The sound system with the real chip adapter: the Z80's memory map and bank
// windows, the command latch and its NMI, replies, ROM select and reset, the
// catch-up of the Z80 to 68000 time, timer interrupts, bad ROM images and the
// audio trace. Small Z80 programs run in the game's sound ROM.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "runtime/machine.h"
#include "sound/sound_state.h"


namespace {

constexpr int64_t kFrame = 202752;  // 68000 cycles per frame

uint8_t pattern(uint32_t i) { return uint8_t((i * 2654435761u) >> 24); }

class SoundSystem : public ::testing::Test {
protected:
    std::vector<uint8_t> game = std::vector<uint8_t>(0x10000);
    std::vector<uint8_t> system = std::vector<uint8_t>(kSystemSoundRomSize);

    void SetUp() override {
        for (uint32_t i = 0; i < game.size(); i++) game[i] = pattern(i);
        for (uint32_t i = 0; i < system.size(); i++) system[i] = pattern(i ^ 0x5555);
        std::memset(game.data(), 0x00, 0x100);  // NOPs unless a test loads a program
        system[0] = 0x18;                        // the system sound ROM idles: JR $
        system[1] = 0xFE;
        start();
    }

    void start(bool system_rom = true) {
        cycles = 0;
        ASSERT_EQ(sound_init_sized(game.data(), game.size(), system.data(), system.size(), nullptr, nullptr, 0), 0);
        sound_select_rom(1);
        sound_reset();
        ring_read = ring_count = 0;
        if (!system_rom) sound_select_rom(0);
    }

    // Loads a program at 0 of the game's sound ROM and switches to it.
    void run_game_program(const std::vector<uint8_t>& code, uint16_t at = 0) {
        std::memcpy(game.data() + at, code.data(), code.size());
        sound_select_rom(0);
    }

    void advance(int64_t cycles68k) {
        cycles += cycles68k;
        sound_sync();
    }
};

// ---- memory map and bank windows ----

TEST_F(SoundSystem, WindowsShowTheirOwnAddressesAfterReset) {
    sound_select_rom(0);
    for (uint32_t a : {0x0123u, 0x9000u, 0xC001u, 0xE7FFu, 0xF7FFu}) EXPECT_EQ(z80_mem_read(nullptr, uint16_t(a)), game[a]) << a;
    sound_select_rom(1);
    EXPECT_EQ(z80_mem_read(nullptr, 0x9000), system[0x9000]);
}

TEST_F(SoundSystem, BankSelectTakesTheBankFromTheInstruction) {
    run_game_program({
        0x3E, 0x02,        // LD A,2
        0xDB, 0x0B,        // IN A,(0x0B): window 3 := bank 2 (0x8000)
        0x06, 0x05,        // LD B,5
        0x0E, 0x08,        // LD C,8
        0xED, 0x50,        // IN D,(C): window 0 := bank 5 of 2 KB (0x2800)
        0x3E, 0xFF,        // LD A,0xFF
        0xDB, 0x2A,        // IN A,(0x2A): window 2 := bank 255 of 8 KB, past the ROM
        0x06, 0x03,        // LD B,3
        0x0E, 0x19,        // LD C,0x19
        0x21, 0x00, 0xF8,  // LD HL,0xF800
        0xED, 0xA2,        // INI: window 1 := bank 3 of 4 KB (0x3000)
        0x76,              // HALT
    });
    advance(3 * 200);
    EXPECT_TRUE(sound_cpu.halted);
    EXPECT_EQ(sound_banks[3], 0x8000u);
    EXPECT_EQ(sound_banks[0], 0x2800u);
    EXPECT_EQ(sound_banks[2], 0xFFu * 0x2000);
    EXPECT_EQ(sound_banks[1], 0x3000u);
    EXPECT_EQ(sound_cpu.a, 0);  // bank selects read 0
    EXPECT_EQ(z80_mem_read(nullptr, 0x8000), game[0x8000]);
    EXPECT_EQ(z80_mem_read(nullptr, 0xF000), game[0x2800]);
    EXPECT_EQ(z80_mem_read(nullptr, 0xF123), game[0x2923]);
    EXPECT_EQ(z80_mem_read(nullptr, 0xE000), game[0x3000]);
    // 0x1FE000 reduced by the 64 KB ROM's mask: 0xE000.
    EXPECT_EQ(z80_mem_read(nullptr, 0xC000), game[0xE000]);
    EXPECT_EQ(z80_mem_read(nullptr, 0xDFFF), game[0xFFFF]);
}

TEST_F(SoundSystem, OddSizedRomIsNeverReadOutOfRange) {
    // 96 KB: the mask and the modulo both apply.
    std::vector<uint8_t> odd(0x18000);
    for (uint32_t i = 0; i < odd.size(); i++) odd[i] = pattern(i + 7);
    ASSERT_EQ(sound_init_sized(odd.data(), odd.size(), system.data(), system.size(), nullptr, nullptr, 0), 0);
    sound_select_rom(0);
    sound_banks[3] = 0xFF * 0x4000u;  // mask 0x17FFF & 0x3FC000 = 0x14000
    EXPECT_EQ(z80_mem_read(nullptr, 0x8000), odd[0x14000]);
    EXPECT_EQ(z80_mem_read(nullptr, 0xBFFF), odd[(0x14000 + 0x3FFF) % 0x18000]);
}

TEST_F(SoundSystem, RamIsTwoKilobytesAndRomIgnoresWrites) {
    z80_mem_write(nullptr, 0x1234, 0x99);
    z80_mem_write(nullptr, 0xF7FF, 0x99);
    EXPECT_EQ(z80_mem_read(nullptr, 0x1234), system[0x1234]);
    EXPECT_EQ(z80_mem_read(nullptr, 0xF7FF), system[0xF7FF]);
    z80_mem_write(nullptr, 0xF800, 0xA5);
    z80_mem_write(nullptr, 0xFFFF, 0x5A);
    EXPECT_EQ(sound_ram[0], 0xA5);
    EXPECT_EQ(sound_ram[0x7FF], 0x5A);
    EXPECT_EQ(z80_mem_read(nullptr, 0xF800), 0xA5);
}

TEST_F(SoundSystem, ChipMirrorReadsBackThroughPortFive) {
    z80_port_out(&sound_cpu, 0x14, 0x26);  // port 0x14 acts as 0x04
    z80_port_out(&sound_cpu, 0x05, 0x80);
    EXPECT_EQ(z80_port_in(&sound_cpu, 0x05), 0x80);
    EXPECT_EQ(z80_port_in(&sound_cpu, 0x01), 0);
    EXPECT_EQ(z80_port_in(&sound_cpu, 0x0D), 0);
}

// ---- command latch and NMI ----

struct nmi_case {
    const char* name;
    const char* actions;  // W 68000 writes a command, E/e Z80 enables (port 08/28), D/d disables (18/38), R Z80 reads port 0
    int nmis;
    int pending_after;
};

void PrintTo(const nmi_case& c, std::ostream* os) { *os << c.name; }

class SoundNmi : public SoundSystem, public ::testing::WithParamInterface<nmi_case> {};

TEST_P(SoundNmi, Sequence) {
    const nmi_case& c = GetParam();
    int nmis = 0;
    uint8_t next = 0x10;
    for (const char* p = c.actions; *p; p++) {
        switch (*p) {
        case 'W': sound_write_command(next++); break;
        case 'E': z80_port_out(&sound_cpu, 0x08, 0); break;
        case 'e': z80_port_out(&sound_cpu, 0x28, 0); break;
        case 'D': z80_port_out(&sound_cpu, 0x18, 0); break;
        case 'd': z80_port_out(&sound_cpu, 0x38, 0); break;
        case 'R': z80_port_in(&sound_cpu, 0x00); break;
        }
        if (sound_cpu.nmi_pending) {
            nmis++;
            sound_cpu.nmi_pending = 0;  // taken
        }
    }
    EXPECT_EQ(nmis, c.nmis);
    EXPECT_EQ(cmd_pending, c.pending_after);
}

const nmi_case kNmiCases[] = {
    {"DisabledAtReset", "W", 0, 1},
    {"CommandWhileDisabledFiresOnEnable", "WE", 1, 1},
    {"OneNmiPerCommandWhileEnabled", "EWRW", 2, 1},
    {"TwoCommandsUnreadGiveOneNmi", "EWW", 1, 1},
    {"ReadBeforeEnableGivesNone", "WRE", 0, 0},
    {"ReenableWhileLatchedGivesNone", "EWE", 1, 1},
    {"DisableClearsTheLatch", "EWDE", 2, 1},
    {"MirroredPorts", "eWdWe", 2, 1},
    {"DisabledCommandThenReadThenCommand", "WRWE", 1, 1},
};

INSTANTIATE_TEST_SUITE_P(Latches, SoundNmi, ::testing::ValuesIn(kNmiCases),
                         [](const ::testing::TestParamInfo<nmi_case>& i) { return i.param.name; });

TEST_F(SoundSystem, CommandLatchKeepsTheLastValueAndPortZeroWriteClearsIt) {
    sound_write_command(0x21);
    sound_write_command(0x22);
    EXPECT_EQ(z80_port_in(&sound_cpu, 0x10), 0x22);
    EXPECT_EQ(z80_port_in(&sound_cpu, 0x00), 0x22);  // stays latched after the read
    z80_port_out(&sound_cpu, 0x00, 0x77);
    EXPECT_EQ(sound_cmd, 0);
}

// The Z80 answers each command from its NMI handler with command + 1.
const std::vector<uint8_t> kEchoProgram = {
    0x31, 0xF0, 0xFF,  // 0000 LD SP,0xFFF0
    0xD3, 0x08,        // 0003 OUT (0x08),A: enable the command NMI
    0x18, 0xFE,        // 0005 JR $
};
const std::vector<uint8_t> kEchoHandler = {
    0xF5,              // 0066 PUSH AF
    0xDB, 0x00,        //      IN A,(0x00)
    0x3C,              //      INC A
    0xD3, 0x0C,        //      OUT (0x0C),A
    0x21, 0x00, 0xF8,  //      LD HL,0xF800
    0x34,              //      INC (HL)
    0xF1,              //      POP AF
    0xED, 0x45,        //      RETN
};

TEST_F(SoundSystem, CommandAndReplyRoundTrip) {
    std::memcpy(game.data() + 0x66, kEchoHandler.data(), kEchoHandler.size());
    run_game_program(kEchoProgram);
    advance(300);
    ASSERT_TRUE(nmi_enabled);
    int64_t nmis = nmi_entries;
    sound_write_command(0x41);
    // The Z80 has not run since the command: no answer yet.
    EXPECT_EQ(sound_read_reply(), 0);
    advance(3 * 100);
    EXPECT_EQ(sound_read_reply(), 0x42);
    sound_write_command(0x07);
    advance(3 * 100);
    EXPECT_EQ(sound_read_reply(), 0x08);
    EXPECT_EQ(sound_ram[0], 2);
    EXPECT_EQ(nmi_entries - nmis, 2);
    EXPECT_FALSE(cmd_pending);
}

// ---- ROM select and reset ----

TEST_F(SoundSystem, RomSwitchKeepsLatchesButDropsThePendingCommand) {
    sound_write_command(0x33);
    z80_port_out(&sound_cpu, 0x0C, 0x44);
    sound_ram[5] = 1;
    sound_banks[0] = 0;
    cycles = 3000;
    sound_select_rom(0);
    EXPECT_EQ(sound_rom_system, 0);
    EXPECT_EQ(sound_cmd, 0x33);
    EXPECT_EQ(sound_reply, 0x44);
    EXPECT_FALSE(cmd_pending);
    EXPECT_EQ(sound_ram[5], 0);
    EXPECT_EQ(sound_banks[0], 0xF000u);
    EXPECT_EQ(sound_cpu.pc, 0);
    EXPECT_EQ(sound_now, 1000);
    // The same choice again does nothing, not even a catch-up.
    cycles = 9000;
    sound_select_rom(0);
    EXPECT_EQ(sound_now, 1000);
    // Enabling now raises no NMI for the command latched before the switch.
    z80_port_out(&sound_cpu, 0x08, 0);
    EXPECT_FALSE(sound_cpu.nmi_pending);
}

TEST_F(SoundSystem, ResetRealignsSoundTimeToTheMachineClock) {
    advance(5000);
    cycles = 300000;
    sound_reset();
    EXPECT_EQ(sound_now, 100000);
    EXPECT_EQ(samples_generated, 1388);
    sample_frame out[16];
    ring_read = ring_count = 0;
    EXPECT_EQ(sound_pull_samples(out, 16), 0u);
}

// ---- catch-up ----

TEST_F(SoundSystem, CatchUpFollowsTheMachineClockByThirds) {
    run_game_program({0x18, 0xFE});  // JR $: 12 T-states a step
    for (int64_t step : {int64_t(1), int64_t(2), int64_t(3), int64_t(35), int64_t(36), int64_t(37), int64_t(1000), kFrame}) {
        advance(step);
        int64_t target = cycles / 3;
        EXPECT_GE(sound_now, target);
        EXPECT_LT(sound_now - target, 12) << step;
    }
}

TEST_F(SoundSystem, OneFrameOfTheMachineMakes938Or939SampleFrames) {
    run_game_program({0x18, 0xFE});
    std::vector<sample_frame> out(4096);
    sound_pull_samples(out.data(), out.size());
    uint64_t total = 0;
    for (int f = 0; f < 3; f++) {
        cycles += kFrame;
        uint64_t n = sound_pull_samples(out.data(), out.size());
        EXPECT_TRUE(n == 938 || n == 939) << n;
        total += n;
    }
    EXPECT_EQ(total, 2816u);  // 3 * 67584 / 72
}

// ---- chip timers drive the maskable interrupt ----

TEST_F(SoundSystem, TimerAInterruptsAtItsPeriod) {
    const std::vector<uint8_t> handler = {
        0xF5,              // 0038 PUSH AF
        0x3E, 0x27,        //      LD A,0x27
        0xD3, 0x04,        //      OUT (4),A
        0x3E, 0x15,        //      LD A,0x15: keep timer A, reset its flag
        0xD3, 0x05,        //      OUT (5),A
        0x21, 0x00, 0xF8,  //      LD HL,0xF800
        0x34,              //      INC (HL)
        0xF1,              //      POP AF
        0xFB,              //      EI
        0xED, 0x4D,        //      RETI
    };
    std::memcpy(game.data() + 0x38, handler.data(), handler.size());
    run_game_program({
        0x31, 0xF0, 0xFF,  // LD SP,0xFFF0
        0xED, 0x56,        // IM 1
        0x3E, 0x24, 0xD3, 0x04, 0x3E, 0xF0, 0xD3, 0x05,  // reg 24 := F0
        0x3E, 0x25, 0xD3, 0x04, 0x3E, 0x00, 0xD3, 0x05,  // reg 25 := 0: TA 960, 4608 clocks
        0x3E, 0x27, 0xD3, 0x04, 0x3E, 0x05, 0xD3, 0x05,  // reg 27 := 05: load A, flag A on
        0xFB,              // EI
        0x18, 0xFE,        // JR $
    });
    int64_t irqs = irq_entries;
    advance(kFrame);  // 67584 Z80 clocks
    int counted = sound_ram[0];
    EXPECT_GE(counted, 14);
    EXPECT_LE(counted, 15);
    EXPECT_EQ(irq_entries - irqs, counted);
}

// ---- the processor's fast memory path and run loop ----

// Every byte a page serves is the byte the read callback gives, after resets,
// ROM switches and bank changes made by the program or from outside; only the
// RAM has write pages; and an odd-sized ROM leaves the pages across its end to
// the callback.
TEST_F(SoundSystem, PagesMirrorTheMemoryMap) {
    auto mapped_bytes = [](const char* what) {
        uint32_t mapped = 0;
        for (uint32_t a = 0; a < 0x10000; a++) {
            const uint8_t* page = sound_cpu.read_pages[a >> kZ80PageShift];
            if (!page) continue;
            mapped++;
            if (page[a & (kZ80PageSize - 1)] != z80_mem_read(nullptr, uint16_t(a))) {
                ADD_FAILURE() << what << ": address " << a;
                break;
            }
        }
        for (int k = 0; k < kZ80Pages; k++)
            EXPECT_EQ(sound_cpu.write_pages[k] != nullptr, k >= 0xF800 / kZ80PageSize) << what << ": page " << k;
        return mapped;
    };
    EXPECT_EQ(mapped_bytes("system ROM"), 0x10000u);
    run_game_program({0x3E, 0x03, 0xDB, 0x0B, 0x76});  // LD A,3; IN A,(0x0B): window 3 := bank 3; HALT
    EXPECT_EQ(mapped_bytes("game ROM"), 0x10000u);
    advance(300);
    EXPECT_EQ(sound_banks[3], 0xC000u);
    EXPECT_EQ(mapped_bytes("bank switched by the program"), 0x10000u);
    sound_banks[0] = 0x7800;
    sound_banks[2] = 0xFF * 0x2000u;
    advance(3);  // the next catch-up notices a change made from outside
    EXPECT_EQ(mapped_bytes("banks set from outside"), 0x10000u);

    std::vector<uint8_t> odd(0x12345);
    for (uint32_t i = 0; i < odd.size(); i++) odd[i] = pattern(i + 3);
    ASSERT_EQ(sound_init_sized(odd.data(), odd.size(), system.data(), system.size(), nullptr, nullptr, 0), 0);
    sound_select_rom(0);
    EXPECT_EQ(mapped_bytes("odd-sized ROM"), 0x10000u);
    sound_banks[3] = 0x10000;  // window 3 runs over the end of the ROM at 0x12345
    advance(3);
    EXPECT_EQ(mapped_bytes("odd-sized ROM, window across its end"), 0x10000u - kZ80PageSize);

    // Writes through a RAM page land in the RAM.
    sound_cpu.write_pages[0xFC00 / kZ80PageSize][0x10] = 0x42;
    EXPECT_EQ(sound_ram[0x410], 0x42);
}

// The catch-up before the processor ran in runs: one step at a time, the
// interrupt line re-read from the timer flags before every step, the timers
// brought up to date after it, and every access through the callbacks.
void reference_sync() {
    const int64_t target = cycles / 3;
    while (sound_now < target) {
        for (int k = 0; k < kZ80Pages; k++) {
            sound_cpu.read_pages[k] = nullptr;
            sound_cpu.write_pages[k] = nullptr;
        }
        sound_cpu.int_line = (ym_timer_status & 3) != 0;
        uint16_t old_pc = sound_cpu.pc;
        uint64_t before = sound_cpu.t_states;
        z80_step(&sound_cpu);
        if (sound_cpu.pc == 0x0038 && old_pc != 0x0038) irq_entries += 1;
        else if (sound_cpu.pc == 0x0066 && old_pc != 0x0066) nmi_entries += 1;
        sound_now += int64_t(sound_cpu.t_states - before);
        ym_timers_update();
    }
}

struct sync_snapshot {
    int64_t now;
    uint64_t t_states;
    uint16_t pc;
    int64_t irqs, nmis;
    uint8_t reply;
    int64_t generated;
    uint64_t pulled;
    uint32_t checksum;
    bool operator==(const sync_snapshot&) const = default;
};

void PrintTo(const sync_snapshot& s, std::ostream* os) {
    *os << "now " << s.now << " t " << s.t_states << " pc " << s.pc << " irqs " << s.irqs << " nmis " << s.nmis
        << " reply " << int(s.reply) << " generated " << s.generated << " pulled " << s.pulled;
}

TEST_F(SoundSystem, RunsMatchStepByStepCatchUp) {
    const std::vector<uint8_t> irq_handler = {
        0xF5, 0xE5,                          // 0038 PUSH AF; PUSH HL
        0x3E, 0x27, 0xD3, 0x04,              //      reg 27 :=
        0x3E, 0x15, 0xD3, 0x05,              //      15: keep timer A, reset its flag
        0x21, 0x00, 0xF8, 0x34,              //      INC (0xF800)
        0xE1, 0xF1, 0xFB, 0xED, 0x4D,        //      POP HL; POP AF; EI; RETI
    };
    const std::vector<uint8_t> nmi_handler = {
        0xF5, 0xDB, 0x00,                    // 0066 PUSH AF; IN A,(0): the command
        0x32, 0x10, 0xF8, 0xD3, 0x0C,        //      LD (0xF810),A; OUT (0x0C),A: echoed
        0xF1, 0xED, 0x45,                    //      POP AF; RETN
    };
    const std::vector<uint8_t> main_loop = {
        0x21, 0x01, 0xF8, 0x34, 0x7E,        // 0100 INC (0xF801); A := it
        0xE6, 0x03, 0xDB, 0x0B,              //      window 3 := bank A AND 3
        0x3A, 0x23, 0x81,                    //      LD A,(0x8123) from the window
        0x21, 0x20, 0xF8, 0x86, 0x77,        //      (0xF820) += A
        0x3A, 0x01, 0xF8, 0xE6, 0x3F,        //      every 64th pass:
        0x20, 0x01, 0xFF,                    //      RST 0x38, an entry by instruction
        0x3A, 0x01, 0xF8, 0xE6, 0x0F,        //      every 16th pass:
        0xFE, 0x05, 0x20, 0x01, 0x76,        //      HALT until the timer
        0x06, 0x20, 0x10, 0xFE,              //      LD B,0x20; DJNZ $
        0xC3, 0x00, 0x01,                    //      JP 0x0100
    };
    const std::vector<uint8_t> start_up = {
        0x31, 0xF0, 0xFF, 0xED, 0x56,                    // LD SP,0xFFF0; IM 1
        0x3E, 0x24, 0xD3, 0x04, 0x3E, 0xF0, 0xD3, 0x05,  // timer A period 4608 clocks
        0x3E, 0x25, 0xD3, 0x04, 0x3E, 0x00, 0xD3, 0x05,
        0x3E, 0x27, 0xD3, 0x04, 0x3E, 0x05, 0xD3, 0x05,  // load timer A, flag A on
        0xD3, 0x08, 0xFB,                                // command NMI on; EI
        0xC3, 0x00, 0x01,                                // JP 0x0100
    };
    auto scenario = [&](bool reference, std::vector<uint8_t>& ram) {
        std::vector<sync_snapshot> trace;
        start();
        std::memcpy(game.data() + 0x38, irq_handler.data(), irq_handler.size());
        std::memcpy(game.data() + 0x66, nmi_handler.data(), nmi_handler.size());
        std::memcpy(game.data() + 0x100, main_loop.data(), main_loop.size());
        run_game_program(start_up);
        const int64_t irqs = irq_entries, nmis = nmi_entries;
        std::vector<sample_frame> out(4096);
        const int64_t steps[] = {1, 7, 35, 1000, 3001, 40000, kFrame / 3, 12345};
        for (int round = 0; round < 48; round++) {
            cycles += steps[round % 8];
            if (reference) reference_sync();  // so that the calls below find nothing to run
            if (round % 3 == 0) sound_write_command(uint8_t(0x40 + round));
            uint8_t reply = sound_read_reply();
            uint64_t n = sound_pull_samples(out.data(), out.size());
            uint32_t sum = 0;
            for (uint64_t k = 0; k < n; k++) sum = sum * 31 + uint16_t(out[k].left) * 7 + uint16_t(out[k].right);
            trace.push_back({sound_now, sound_cpu.t_states, sound_cpu.pc, irq_entries - irqs, nmi_entries - nmis,
                             reply, samples_generated, n, sum});
        }
        ram.assign(sound_ram, sound_ram + sizeof sound_ram);
        return trace;
    };
    std::vector<uint8_t> ram_runs, ram_steps;
    std::vector<sync_snapshot> runs = scenario(false, ram_runs);
    std::vector<sync_snapshot> steps = scenario(true, ram_steps);
    ASSERT_EQ(runs.size(), steps.size());
    for (size_t k = 0; k < runs.size(); k++) ASSERT_EQ(runs[k], steps[k]) << "round " << k;
    EXPECT_EQ(ram_runs, ram_steps);
    // The scenario did what it is for: timer interrupts and entries by RST,
    // command NMIs with their echo, and many passes with bank switches.
    EXPECT_GT(runs.back().irqs, 20);
    EXPECT_GT(runs.back().nmis, 10);
    EXPECT_EQ(runs.back().reply, 0x40 + 45);
    EXPECT_GT(runs.back().t_states, 100000u);
}

// ---- bad ROM images ----

TEST_F(SoundSystem, ShortSystemRomIsPaddedNotOverread) {
    std::vector<uint8_t> tiny(0x400, 0xC3);
    ASSERT_EQ(sound_init_sized(game.data(), game.size(), tiny.data(), tiny.size(), nullptr, nullptr, 0), 0);
    sound_select_rom(1);
    EXPECT_EQ(z80_mem_read(nullptr, 0x03FF), 0xC3);
    EXPECT_EQ(z80_mem_read(nullptr, 0x0400), 0xFF);
    sound_banks[3] = 0x1C000;
    EXPECT_EQ(z80_mem_read(nullptr, 0xBFFF), 0xFF);
}

TEST_F(SoundSystem, EmptyRomsAreRefused) {
    ::testing::internal::CaptureStderr();
    EXPECT_NE(sound_init_sized(game.data(), 0, system.data(), system.size(), nullptr, nullptr, 0), 0);
    EXPECT_NE(sound_init_sized(nullptr, 0, system.data(), system.size(), nullptr, nullptr, 0), 0);
    EXPECT_NE(sound_init_sized(game.data(), game.size(), system.data(), 0, nullptr, nullptr, 0), 0);
    EXPECT_NE(sound_init(game.data(), 0, system.data(), nullptr, nullptr, 0), 0);
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("error: the sound program ROM is empty\n"), std::string::npos);
    EXPECT_NE(err.find("error: the system sound ROM is empty\n"), std::string::npos);
}

TEST_F(SoundSystem, EmptyProgramRomReadsOpenBus) {
    // Even if a caller ignores the refusal, nothing divides by a zero size.
    game_sound_rom_size = 0;
    sound_rom_system = 0;
    EXPECT_EQ(z80_mem_read(nullptr, 0x0000), 0xFF);
    EXPECT_EQ(z80_mem_read(nullptr, 0x9000), 0xFF);
    advance(3000);
    EXPECT_GE(sound_now, 1000);
}

// ---- audio trace ----

TEST_F(SoundSystem, TraceLines) {
    setenv("OV_AUDIO_TRACE", "1", 1);
    start();
    unsetenv("OV_AUDIO_TRACE");
    ASSERT_TRUE(audio_trace);
    trace_cmd_count = 0;
    trace_last_frame = -1;
    game[0] = 0x18;  // JR $: the program does nothing of its own
    game[1] = 0xFE;
    ::testing::internal::CaptureStderr();
    cycles = 2 * kFrame + 5;
    sound_write_command(0xA1);
    sound_select_rom(0);
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, "[audio] cmd A1 frame 2 bios=1\n[audio] select cart frame 2\n");

    trace_cmd_count = 399;
    ::testing::internal::CaptureStderr();
    sound_write_command(0x01);  // the 400th
    sound_write_command(0x02);  // the 401st: silent
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "[audio] cmd 01 frame 2 bios=0\n");

    // The periodic line: once per frame number divisible by 60.
    sample_frame out[4096];
    ::testing::internal::CaptureStderr();
    cycles = 60 * kFrame;
    sound_pull_samples(out, 4096);
    sound_pull_samples(out, 4096);
    cycles = 61 * kFrame;
    sound_pull_samples(out, 4096);
    err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(err.rfind("[audio] f=60 pc=", 0), 0u) << err;
    EXPECT_EQ(err.find("[audio]", 1), std::string::npos) << err;
    EXPECT_NE(err.find(" cmd=02 rpy=00 ring="), std::string::npos) << err;

    start();  // tracing off again for the other tests
}

}  // namespace
