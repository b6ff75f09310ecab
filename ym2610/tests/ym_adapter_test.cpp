// The sound chip adapter: timers kept in sound-processor time and their flags,
// the register mirror, the order of a chip write, the trace line, the sample
// ROM space and the output mix.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/machine.h"
#include "sound/ym_adapter.h"

// What the adapter needs of the rest of the machine, kept here so the
// adapter is tested on its own.
int64_t sound_now = 0;
int audio_trace = 0;
namespace {
int generate_calls = 0;
int generate_saw_value = -1;  // the chip's register value seen when the owed frames were made
uint8_t watch_reg = 0;
int watch_bank = 0;
}  // namespace
void sound_generate_to_now() {
    generate_calls++;
    generate_saw_value = ym_adapter ? ym_adapter->model.regs[watch_bank][watch_reg] : -1;
}

namespace {

class Adapter : public ::testing::Test {
protected:
    void SetUp() override {
        ym_setup(nullptr, nullptr, 0);
        ym_state_clear();
        sound_now = 0;
        cycles = 0;
        audio_trace = 0;
        generate_calls = 0;
    }
    // A sound-processor write of a low-bank register through ports 4 and 5.
    static void reg(uint8_t r, uint8_t v) {
        ym_port_write(4, r);
        ym_port_write(5, v);
    }
    // Advances sound time to t and brings the timers up to it.
    static void at(int64_t t) {
        sound_now = t;
        ym_timers_update();
    }
};

TEST_F(Adapter, TimerPeriodsMeasured) {
    struct Case { uint8_t r24, r25, r26; bool b; int64_t period; };
    const Case cases[] = {
        {0xFF, 3, 0, false, 72},       // TA 1023: one sample period
        {0x00, 0, 0, false, 73728},    // TA 0
        {0x80, 2, 0, false, 510 * 72}, // TA 514
        {0, 0, 0xFF, true, 1152},      // TB 255
        {0, 0, 0x00, true, 294912},    // TB 0
    };
    for (const Case& c : cases) {
        SetUp();
        reg(0x24, c.r24);
        reg(0x25, c.r25);
        reg(0x26, c.r26);
        at(1000);
        reg(0x27, c.b ? 0x0A : 0x05);
        const uint8_t bit = c.b ? 2 : 1;
        at(1000 + c.period - 1);
        EXPECT_EQ(ym_timer_status & bit, 0) << c.period;
        at(1000 + c.period);
        EXPECT_EQ(ym_timer_status & bit, bit) << c.period;
    }
}

TEST_F(Adapter, ExpiriesKeepTheirPhaseAndRaiseTheFlagOnce) {
    reg(0x24, 0xFF);
    reg(0x25, 3);  // 72 clocks
    reg(0x27, 0x05);
    at(1000);  // 13 periods passed: one flag
    EXPECT_EQ(ym_timer_status, 1);
    reg(0x27, 0x15);  // reset A's flag; A keeps running
    EXPECT_EQ(ym_timer_status, 0);
    at(1007);
    EXPECT_EQ(ym_timer_status, 0);
    at(1008);  // 14 * 72: the next expiry on the original phase
    EXPECT_EQ(ym_timer_status, 1);
}

TEST_F(Adapter, TimerControlLoadsStopsAndResets) {
    reg(0x24, 0xFF);
    reg(0x25, 3);
    reg(0x26, 0xFF);
    at(100);
    reg(0x27, 0x0F);  // both running, both flags enabled
    const int64_t a_next = timer_a_next;
    EXPECT_EQ(a_next, 172);
    EXPECT_EQ(timer_b_next, 100 + 1152);
    at(150);
    reg(0x27, 0x15);  // A runs on unchanged, A's flag reset, B stopped
    EXPECT_EQ(timer_a_next, a_next);
    EXPECT_EQ(timer_b_next, INT64_MAX);
    at(172);
    EXPECT_EQ(ym_timer_status, 1);
    reg(0x27, 0x00);  // both stopped; the flag stays
    EXPECT_EQ(timer_a_next, INT64_MAX);
    at(100000);
    EXPECT_EQ(ym_timer_status, 1);
    reg(0x27, 0x30);  // both flags reset
    EXPECT_EQ(ym_timer_status, 0);
}

TEST_F(Adapter, TimerWithoutFlagEnableExpiresSilently) {
    reg(0x24, 0xFF);
    reg(0x25, 3);
    reg(0x27, 0x01);
    at(10000);
    EXPECT_EQ(ym_timer_status, 0);
    EXPECT_GT(timer_a_next, 10000);
    EXPECT_LE(timer_a_next, 10000 + 72);
    EXPECT_EQ(timer_a_next % 72, 0);
    reg(0x27, 0x05);  // enabling the flag later: the next expiry sets it
    at(timer_a_next);
    EXPECT_EQ(ym_timer_status, 1);
}

TEST_F(Adapter, WriteMirrorsCountsAndReachesTheChipAfterTheOwedFrames) {
    // The owed frames are made with the chip state before the write.
    watch_bank = 0;
    watch_reg = 0x1B;
    ym_port_write(4, 0x1B);
    ym_port_write(5, 0x40);
    EXPECT_EQ(generate_saw_value, 0);
    EXPECT_EQ(ym_adapter->model.regs[0][0x1B], 0x40);
    EXPECT_EQ(generate_calls, 2);
    EXPECT_EQ(ym_mirror_read(), 0x40);

    watch_bank = 1;
    watch_reg = 0x01;
    ym_port_write(6, 0x01);
    ym_port_write(7, 0x3F);
    EXPECT_EQ(generate_saw_value, 0);
    EXPECT_EQ(ym_regs.regs[1][0x01], 0x3F);
    EXPECT_EQ(ym_adapter->model.regs[1][0x01], 0x3F);

    // Port 0x14 is port 4: only the low four bits select.
    ym_port_write(0x14, 0x26);
    ym_port_write(0x15, 0x80);
    EXPECT_EQ(ym_mirror_read(), 0x80);

    // Data writes and key writes of the low bank are counted; the high bank's are not.
    const int64_t w = ym_data_writes, k = ym_key_writes;
    reg(0x28, 0x01);
    reg(0x28, 0xF1);
    ym_port_write(7, 0x00);
    EXPECT_EQ(ym_data_writes, w + 2);
    EXPECT_EQ(ym_key_writes, k + 2);
}

TEST_F(Adapter, TraceLineForTimerControl) {
    cycles = 202752LL * 5 + 7;
    reg(0x27, 0x03);
    audio_trace = 1;
    ym_timer_status = 1;
    testing::internal::CaptureStderr();
    reg(0x27, 0x15);
    reg(0x10, 0x00);  // other registers print nothing
    std::string out = testing::internal::GetCapturedStderr();
    EXPECT_EQ(out, "[ym] f=5 timer ctrl 15 ctrl=03 status=01\n");
    audio_trace = 0;
    testing::internal::CaptureStderr();
    reg(0x27, 0x00);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(Adapter, SampleRomsLaidEndToEnd) {
    std::vector<uint8_t> a(4u << 20, 0x11), b(4u << 20, 0x22), c(2u << 20, 0x33);
    c[0x100000] = 0x5A;
    const uint8_t* roms[3] = {a.data(), b.data(), c.data()};
    const uint64_t sizes[3] = {a.size(), b.size(), c.size()};
    ym_setup(roms, sizes, 3);
    EXPECT_EQ(adpcm_rom_read(1, 0x000000), 0x11);
    EXPECT_EQ(adpcm_rom_read(2, 0x400000), 0x22);
    EXPECT_EQ(adpcm_rom_read(1, 0x900000), 0x5A);
    EXPECT_EQ(adpcm_rom_read(2, 0x9FFFFF), 0x33);
    EXPECT_EQ(adpcm_rom_read(1, 0xA00000), 0x00);
    EXPECT_EQ(adpcm_rom_read(0, 0x000000), 0x00);
    EXPECT_EQ(adpcm_rom_read(3, 0x000000), 0x00);

    // More than eight ROMs: the first eight are used.
    std::vector<uint8_t> small(16, 0x44);
    const uint8_t* nine[9];
    uint64_t nine_sizes[9];
    for (int i = 0; i < 9; i++) nine[i] = small.data(), nine_sizes[i] = 16;
    ym_setup(nine, nine_sizes, 9);
    EXPECT_EQ(adpcm_rom_read(1, 8 * 16 - 1), 0x44);
    EXPECT_EQ(adpcm_rom_read(1, 8 * 16), 0x00);

    ym_setup(roms, sizes, -1);  // none
    EXPECT_EQ(adpcm_rom_read(1, 0), 0x00);
}

TEST_F(Adapter, AdpcmPlaysFromTheSampleRoms) {
    std::vector<uint8_t> rom(0x200, 0x77);
    const uint8_t* roms[1] = {rom.data()};
    const uint64_t sizes[1] = {rom.size()};
    ym_setup(roms, sizes, 1);
    ym_write(2, 0x01), ym_write(3, 63);
    ym_write(2, 0x08), ym_write(3, 0xC0 | 31);
    ym_write(2, 0x00), ym_write(3, 0x01);
    // End address registers left at 0: the first 256 bytes play.
    sample_frame f[12];
    ym_generate(f, 12);
    // Nibbles 7, 7, 7: 30, 99, 264; at 0 dB 264 * 15 / 8 = 495, times 4.
    EXPECT_EQ(f[8].left, 4 * 495);
    EXPECT_EQ(f[8].right, f[8].left);
}

TEST_F(Adapter, MixClampsToSixteenBits) {
    // Four FM channels, each four operators at full level in phase, plus a
    // loud SSG constant.
    for (int bank = 0; bank < 2; bank++) {
        uint32_t p = bank * 2;
        for (int ch = 0; ch < 3; ch++) {
            auto w = [&](int r, int v) { ym_write(p, static_cast<uint8_t>(r + ch)), ym_write(p + 1, static_cast<uint8_t>(v)); };
            for (int r : {0x30, 0x34, 0x38, 0x3C}) w(r, 1), w(r + 0x10, 0), w(r + 0x20, 31), w(r + 0x50, 15);
            w(0xB0, 7), w(0xB4, 0xC0), w(0xA4, 4 << 3 | 4), w(0xA0, 0x0E);
        }
    }
    for (int code : {1, 2, 5, 6}) ym_write(0, 0x28), ym_write(1, static_cast<uint8_t>(0xF0 | code));
    ym_write(0, 8), ym_write(1, 15);  // SSG channel A at full level
    ym_write(0, 7), ym_write(1, 0x3F);
    std::vector<sample_frame> f(2000);
    ym_generate(f.data(), f.size());
    int top = -40000, bottom = 40000, jumps = 0;
    for (size_t i = 0; i < f.size(); i++) {
        top = std::max(top, static_cast<int>(f[i].left));
        bottom = std::min(bottom, static_cast<int>(f[i].left));
        if (i && std::abs(f[i].left - f[i - 1].left) > 30000) jumps++;
    }
    EXPECT_EQ(top, 32767);
    EXPECT_LT(bottom, -15000);
    EXPECT_EQ(jumps, 0);  // no wrap-around from overflow
}

TEST_F(Adapter, ResetAndMissingChip) {
    ym_write(0, 0x1B), ym_write(1, 0x40);
    ym_reset();
    EXPECT_EQ(ym_adapter->model.regs[0][0x1B], 0);
    orvane_ym* saved = ym_adapter;
    ym_adapter = nullptr;
    sample_frame f[4] = {{1, 1}, {1, 1}, {1, 1}, {1, 1}};
    ym_generate(f, 4);
    EXPECT_EQ(f[3].left, 0);
    EXPECT_EQ(f[3].right, 0);
    EXPECT_EQ(ym_read(2), 0);
    ym_write(1, 0);  // nothing happens
    ym_reset();
    ym_adapter = saved;
}

}  // namespace
