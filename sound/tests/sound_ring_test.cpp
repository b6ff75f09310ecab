// The sample ring with a stand-in chip that numbers its frames: generation
// up to the present, wrap-around, overflow that drops the oldest frames, and
// draining a frame at a time.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "runtime/machine.h"
#include "sound/sound_state.h"


// ---- stand-in chip: frame k has left = k & 0xFFFF, right = k >> 16 ----
namespace {
int64_t frames_made = 0;
int generate_calls = 0;
}  // namespace

orvane_ym* ym_adapter = nullptr;
ym_register_mirror ym_regs;
uint8_t ym_timer_ctrl = 0, ym_timer_status = 0;
int64_t timer_a_next = INT64_MAX, timer_b_next = INT64_MAX;
int64_t ym_data_writes = 0, ym_key_writes = 0;

void ym_setup(const uint8_t* const*, const uint64_t*, int) {}
void ym_reset() {}
void ym_write(uint32_t, uint8_t) {}
uint8_t ym_read(uint32_t) { return 0; }
void ym_generate(sample_frame* buffer, uint64_t n) {
    generate_calls++;
    for (uint64_t i = 0; i < n; i++, frames_made++)
        buffer[i] = {int16_t(uint16_t(frames_made)), int16_t(uint16_t(frames_made >> 16))};
}
uint8_t adpcm_rom_read(int, uint32_t) { return 0; }
void ym_state_clear() { ym_timer_ctrl = ym_timer_status = 0; }
int64_t ym_timer_a_period() { return 72; }
int64_t ym_timer_b_period() { return 1152; }
void ym_timers_update() {}
void ym_port_write(uint32_t, uint8_t) { sound_generate_to_now(); }
uint8_t ym_mirror_read() { return 0; }

namespace {

int64_t frame_id(const sample_frame& f) { return int64_t(uint16_t(f.left)) | int64_t(uint16_t(f.right)) << 16; }

class SoundRing : public ::testing::Test {
protected:
    std::vector<uint8_t> rom = std::vector<uint8_t>(0x8000, 0x00);  // NOPs; the stand-in chip ignores them

    void SetUp() override {
        rom[0x7FFE] = 0x18;  // JR $ at the end
        rom[0x7FFF] = 0xFE;
        cycles = 0;
        ASSERT_EQ(sound_init_sized(rom.data(), rom.size(), rom.data(), rom.size(), nullptr, nullptr, 0), 0);
        ring_read = ring_count = 0;
        frames_made = 0;
        generate_calls = 0;
    }

    // Moves sound time on by n sample frames' worth of Z80 clocks.
    void make_frames(int64_t n) {
        cycles += n * 72 * 3;
        sound_sync();
        sound_generate_to_now();
    }
};

TEST_F(SoundRing, FramesOwedUpToNow) {
    make_frames(10);
    EXPECT_EQ(ring_count, 10u);
    EXPECT_EQ(samples_generated, 10);
    sample_frame out[4];
    ASSERT_EQ(sound_pull_samples(out, 4), 4u);
    for (int k = 0; k < 4; k++) EXPECT_EQ(frame_id(out[k]), k);
    EXPECT_EQ(ring_count, 6u);
    EXPECT_EQ(ring_read, 4u);
}

TEST_F(SoundRing, WrapsAtTheEndOfTheRing) {
    ring_read = 16380;
    make_frames(8);
    // Two runs: up to the physical end, then from the start.
    EXPECT_EQ(generate_calls, 2);
    EXPECT_EQ(frame_id(sample_ring[16383]), 3);
    EXPECT_EQ(frame_id(sample_ring[0]), 4);
    sample_frame out[8];
    ASSERT_EQ(sound_pull_samples(out, 8), 8u);
    for (int k = 0; k < 8; k++) EXPECT_EQ(frame_id(out[k]), k);
    EXPECT_EQ(ring_read, 4u);
}

TEST_F(SoundRing, OverflowKeepsTheNewest16384) {
    make_frames(20000);
    EXPECT_EQ(ring_count, 16384u);
    std::vector<sample_frame> out(16384);
    ASSERT_EQ(sound_pull_samples(out.data(), 4096), 4096u);
    EXPECT_EQ(frame_id(out[0]), 3616);  // the 3617th frame generated
    for (int k = 1; k < 4096; k++) ASSERT_EQ(frame_id(out[k]), 3616 + k);
    uint64_t rest = sound_pull_samples(out.data(), 16384);
    EXPECT_EQ(rest, 16384u - 4096u);
    EXPECT_EQ(frame_id(out[rest - 1]), 19999);
    EXPECT_EQ(sound_pull_samples(out.data(), 16384), 0u);
}

TEST_F(SoundRing, DrainsAFrameAtATime) {
    // The frame loop's pattern: at most 4096 a frame, about 939 made a frame.
    std::vector<sample_frame> out(4096);
    int64_t expect = 0;
    for (int f = 0; f < 40; f++) {
        cycles += 202752;
        uint64_t n = sound_pull_samples(out.data(), out.size());
        ASSERT_TRUE(n == 938 || n == 939) << n;
        for (uint64_t k = 0; k < n; k++) ASSERT_EQ(frame_id(out[k]), expect++);
    }
    EXPECT_EQ(ring_count, 0u);
}

TEST_F(SoundRing, ResetLeavesTheRingAlone) {
    make_frames(100);
    cycles += 1000 * 3;
    sound_reset();
    EXPECT_EQ(ring_count, 100u);
    EXPECT_EQ(samples_generated, sound_now / 72);
    sample_frame out[200];
    EXPECT_EQ(sound_pull_samples(out, 200), 100u);
    EXPECT_EQ(frame_id(out[99]), 99);
}

}  // namespace
