// The dispatcher's miss path against the plain step loop it replaced (kept
// below: interp_execute(1) per instruction, the pc read back and looked up after
// each): the same state, clock, misses, profile and statistics on small programs
// with the real interpreter kit, and the same picture, sound, misses, profile and
// statistics on the test ROM set.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <unistd.h>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>
#include "generated/descriptor.h"
#include "m68k/interp.h"
#include "runtime/cpu.h"
#include "runtime/memory.h"
#include "runtime/runtime.h"
#include "runtime/verify.h"

#ifndef TESTROM_DIR
#error TESTROM_DIR must name the built test ROM set
#endif

namespace {

void step_loop_episode() {
    cpu_sync_to_interp();
    const uint32_t start = cpu_state.pc;
    record_miss(start);
    uint32_t prev = start;
    const uint64_t before = stat_interp_insns;
    if (cycles < slice_end) {
        for (;;) {
            if (interp_is_stopped()) break;
            const int n = interp_execute(1);
            stat_interp_insns += 1;
            cycles += n;
            const uint32_t now = interp_get_reg(nullptr, INTERP_REG_PC);
            if (routine_at(now)) break;
            if (now < prev || now > prev + 10) record_miss(now);
            if (cycles >= slice_end) break;
            prev = now;
        }
    }
    profile_add(start, stat_interp_insns - before);
    cpu_sync_from_interp();
}

// Runs fn with the step loop as the miss path, then with the dispatcher's own.
template <typename F> auto with_each_miss_path(F fn) {
    void (*const own)() = run_miss_episode;
    run_miss_episode = step_loop_episode;
    auto old = fn();
    run_miss_episode = own;
    auto now = fn();
    return std::pair(old, now);
}

// ---- small programs ------------------------------------------------------------

uint8_t program_rom[0x300000];
uint8_t system_rom[0x20000];

using code_block = std::pair<uint32_t, std::vector<uint16_t>>;

void put_words(uint8_t* rom, uint32_t offset, const std::vector<uint16_t>& words) {
    for (uint16_t w : words) {
        rom[offset] = (uint8_t)(w >> 8);
        rom[offset + 1] = (uint8_t)w;
        offset += 2;
    }
}

// Code blocks by 68000 address: the system ROM at $C00000, the banked window's
// code written into both of the first two banks.
void place(const std::vector<code_block>& code) {
    for (const auto& [address, words] : code) {
        if (address >= 0xC00000) {
            put_words(system_rom, address - 0xC00000, words);
        } else {
            put_words(program_rom, 0x100000 + address - 0x200000, words);
            put_words(program_rom, 0x200000 + address - 0x200000, words);
        }
    }
}

// A test routine charges 8 cycles and two instructions and goes on at next_pc;
// the one at $21FF10 also selects bank 1.
std::vector<uint32_t> native_calls;
std::map<uint32_t, uint32_t> next_pc;
void test_routine() {
    native_calls.push_back(cpu_state.pc);
    cycles += 8;
    native_insn_count += 2;
    if (cpu_state.pc == 0x21FF10) bank_switch_write(0x2FFFF1, 1);
    cpu_state.pc = next_pc.at(cpu_state.pc);
}

struct outcome {
    cpu_context cpu;
    int64_t cycles;
    uint64_t native_blocks, native_insns, interp_insns;
    std::vector<uint32_t> misses;
    std::vector<std::pair<uint32_t, uint64_t>> profile;
    std::vector<uint32_t> native_calls;
    std::vector<uint8_t> work_ram;
    bool operator==(const outcome& o) const {
        return memcmp(&cpu, &o.cpu, offsetof(cpu_context, stopped) + 1) == 0 && cycles == o.cycles &&
               native_blocks == o.native_blocks && native_insns == o.native_insns &&
               interp_insns == o.interp_insns && misses == o.misses && profile == o.profile &&
               native_calls == o.native_calls && work_ram == o.work_ram;
    }
};

std::ostream& operator<<(std::ostream& out, const outcome& o) {
    out << std::hex << "pc " << o.cpu.pc << " sr " << " d0 " << o.cpu.d[0] << " d1 " << o.cpu.d[1]
        << " stopped " << (int)o.cpu.stopped << std::dec << " cycles " << o.cycles << " native "
        << o.native_blocks << "/" << o.native_insns << " interpreted " << o.interp_insns << std::hex
        << " misses";
    for (uint32_t m : o.misses) out << " " << m;
    out << " profile";
    for (const auto& [a, n] : o.profile) out << " " << a << ":" << std::dec << n << std::hex;
    out << " native calls";
    for (uint32_t c : o.native_calls) out << " " << c;
    return out;
}

struct program {
    const char* name;
    std::vector<code_block> code;
    std::vector<entry_point> entries;
    std::map<uint32_t, uint32_t> next_pc;
    int64_t run_to;
    std::vector<uint32_t> expected_calls;
    std::vector<uint32_t> expected_misses;
};

outcome run_program(const program& p) {
    memset(program_rom, 0, sizeof program_rom);
    memset(system_rom, 0, sizeof system_rom);
    put_words(system_rom, 0, {0x0010, 0xF300, 0x00C0, 0x0400});
    put_words(system_rom, 0x68, {0x00C0, 0x0700});   // level 2: the raster timer
    // level 2 handler: count in D1, acknowledge the timer, return
    put_words(system_rom, 0x700, {0x5281, 0x33FC, 0x0002, 0x003C, 0x000C, 0x4E73});
    place(p.code);
    native_calls.clear();
    next_pc = p.next_pc;
    verify_reset_tracking();
    stat_native_blocks = stat_native_insns = stat_interp_insns = 0;
    memory_config config{program_rom, sizeof program_rom, system_rom, 1};
    memory_init(config);
    build_dispatch_tables(p.entries.data(), p.entries.size(), 0);
    power_on_reset();
    run_until(p.run_to);
    outcome o{cpu_state, cycles, stat_native_blocks, stat_native_insns, stat_interp_insns,
              std::vector<uint32_t>(miss_list_data(), miss_list_data() + miss_count()), {}, native_calls, {}};
    for (size_t s = 0; s < kProfileSlots; s++)
        if (profile_entries()[s].count) o.profile.emplace_back(profile_entries()[s].address, profile_entries()[s].count);
    o.work_ram.assign(work_ram_ptr(), work_ram_ptr() + 0x10000);
    return o;
}

// Timer set-up: raster timer interrupts on, started by the reload write and
// repeating, reload $FF (every 512 cycles); every request acknowledged first.
const std::vector<uint16_t> kAckAndStartTimer = {
    0x33FC, 0x0007, 0x003C, 0x000C,   // move.w #7,$3C000C
    0x33FC, 0x00B0, 0x003C, 0x0006,   // move.w #$B0,$3C0006
    0x33FC, 0x0000, 0x003C, 0x0008,   // move.w #0,$3C0008
    0x33FC, 0x00FF, 0x003C, 0x000A};  // move.w #$FF,$3C000A

TEST(MissPath, SmallProgramsRunAsInTheStepLoop) {
    const program programs[] = {
        {"hand-back at the first routine, backward and long forward jumps",
         {{0xC00400, {0x7003,                     // moveq #3,d0
                      0x4E71,                     // $C00402: nop
                      0x51C8, 0xFFFC,             // dbra d0,$C00402
                      0x4EF9, 0x00C0, 0x0480}},   // jmp $C00480
          {0xC00480, {0x4E71, 0x4E71, 0x4E71, 0x4E71}},   // straight on into the routine at $C00486
          {0xC00490, {0x60FE}}},                           // bra.s *
         {{0xC00486, test_routine}},
         {{0xC00486, 0xC00490}},
         3000,
         {0xC00486},
         {0xC00400, 0xC00402, 0xC00480, 0xC00490}},
        {"bank rule, with a bank switch inside the path",
         {{0xC00400, {0x13FC, 0x0001, 0x002F, 0xFFF1,   // move.b #1,$2FFFF1
                      0x4EF9, 0x0021, 0xFEF0}},         // jmp $21FEF0
          {0x21FEF0, {0x4E71, 0x4E71, 0x4E71, 0x4E71, 0x4E71, 0x4E71, 0x4E71, 0x4E71,   // to $21FF00
                      0x4E71, 0x4E71,                                                // past $21FF00
                      0x13FC, 0x0000, 0x002F, 0xFFF1,                                // move.b #0,$2FFFF1
                      0x4E71, 0x4E71}},                                              // on to $21FF10
          {0xC00490, {0x60FE}}},
         {{0x21FF00, test_routine}, {0x21FF10, test_routine}, {0x220100, test_routine}},
         {{0x21FF00, 0xC00490}, {0x21FF10, 0x220100}, {0x220100, 0xC00490}},
         3000,
         {0x21FF10, 0x220100},
         {0xC00400, 0x21FEF0, 0xC00490}},
        {"STOP inside the path, woken by the raster timer",
         {{0xC00400, kAckAndStartTimer},
          {0xC00420, {0x46FC, 0x2000,     // move.w #$2000,sr
                      0x4E72, 0x2000,     // stop #$2000
                      0x5480,             // addq.l #2,d0
                      0x60FC}}},          // bra.s $C00428
         {},
         {},
         5000,
         {},
         {}},
        {"interrupt let through inside the path, taken by the interpreter",
         {{0xC00400, kAckAndStartTimer},
          {0xC00420, {0x7064,               // moveq #100,d0
                      0x4E71,               // $C00422: nop
                      0x51C8, 0xFFFC,       // dbra d0,$C00422
                      0x46FC, 0x2000,       // move.w #$2000,sr: the pending timer request goes through
                      0x5480,               // $C0042C: addq.l #2,d0
                      0x60FC}}},            // bra.s $C0042C
         {},
         {},
         5000,
         {},
         {}},
    };
    for (const program& p : programs) {
        SCOPED_TRACE(p.name);
        const auto [old, now] = with_each_miss_path([&] { return run_program(p); });
        EXPECT_EQ(now, old);
        EXPECT_EQ(now.native_calls, p.expected_calls);
        if (!p.expected_misses.empty()) {
            EXPECT_EQ(now.misses, p.expected_misses);
        }
    }
}

TEST(MissPath, TheTimerProgramsTakeTheirInterrupts) {
    // The two timer programs above compare equal only if both paths agree; this
    // checks that they do exercise what they are named for.
    program stop{"stop",
                 {{0xC00400, kAckAndStartTimer}, {0xC00420, {0x46FC, 0x2000, 0x4E72, 0x2000, 0x5480, 0x60FC}}},
                 {}, {}, 5000, {}, {}};
    const outcome o = run_program(stop);
    EXPECT_GE(o.cpu.d[1], 5u) << "the timer handler ran";
    EXPECT_GT(o.cpu.d[0], 0u) << "the code after the STOP ran";
    EXPECT_GE(o.interp_insns, 100u);
}

// ---- the test ROM set ----------------------------------------------------------

std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct rom_run {
    std::string wav, early_picture, late_picture, miss_file, report;
    std::vector<uint32_t> misses;
    uint64_t native_blocks, native_insns, interp_insns;
    std::vector<std::pair<uint32_t, uint64_t>> profile;
};

rom_run run_test_rom_set(const std::string& dir) {
    const std::string wav = dir + "/sound.wav", early = dir + "/early.png", late = dir + "/late.png",
                      misses = dir + "/misses.txt", report = dir + "/stderr.txt";
    std::remove(misses.c_str());
    verify_reset_tracking();
    stat_native_blocks = stat_native_insns = stat_interp_insns = 0;
    std::vector<std::string> args = {"dunvel", "--rom-path", TESTROM_DIR, "--headless", "--frames", "400",
                                     "--wav", wav, "--screenshot", "150:" + early, "--screenshot",
                                     "399:" + late, "--dump-misses", misses};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    fflush(stderr);
    const int saved = dup(2);
    const int out = open(report.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(out, 2);
    close(out);
    const int status = runtime_main((int)args.size(), argv.data(), game_descriptor, entry_table, entry_table_count);
    // print_exec_stats has printed the profile and emptied its top entries; keep what is left
    rom_run r{read_file(wav), read_file(early), read_file(late), read_file(misses), {},
              std::vector<uint32_t>(miss_list_data(), miss_list_data() + miss_count()),
              stat_native_blocks, stat_native_insns, stat_interp_insns, {}};
    for (size_t s = 0; s < kProfileSlots; s++)
        if (profile_entries()[s].count) r.profile.emplace_back(profile_entries()[s].address, profile_entries()[s].count);
    fflush(stderr);
    dup2(saved, 2);
    close(saved);
    EXPECT_EQ(status, 0);
    // the report names the output files, which are the same for both runs
    r.report = read_file(report);
    return r;
}

TEST(MissPath, TestRomSetGivesTheSamePictureSoundMissesProfileAndStatistics) {
    char pattern[] = "/tmp/miss_path_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string dir = pattern;
    setenv("OV_RTC", "2026-01-02 03:04:05", 1);
    setenv("OV_PROFILE", "1", 1);
    const auto [old, now] = with_each_miss_path([&] { return run_test_rom_set(dir); });
    unsetenv("OV_PROFILE");
    unsetenv("OV_RTC");
    EXPECT_GT(now.wav.size(), 44u);
    EXPECT_TRUE(now.wav == old.wav) << "the sound differs";
    EXPECT_GT(now.late_picture.size(), 0u);
    EXPECT_TRUE(now.early_picture == old.early_picture) << "the picture of frame 150 differs";
    EXPECT_TRUE(now.late_picture == old.late_picture) << "the picture of frame 399 differs";
    EXPECT_EQ(now.miss_file, old.miss_file);
    EXPECT_EQ(now.misses, old.misses);   // in order of first occurrence
    EXPECT_GT(now.native_blocks, 0u);
    EXPECT_EQ(now.native_blocks, old.native_blocks);
    EXPECT_EQ(now.native_insns, old.native_insns);
    EXPECT_EQ(now.interp_insns, old.interp_insns);
    EXPECT_EQ(now.profile, old.profile);
    EXPECT_NE(now.report.find("[profile]"), std::string::npos);
    EXPECT_EQ(now.report, old.report);   // the [exec] and [profile] lines
    for (const char* f : {"sound.wav", "early.png", "late.png", "misses.txt", "stderr.txt"})
        std::remove((dir + "/" + f).c_str());
    rmdir(dir.c_str());
}

}  // namespace
