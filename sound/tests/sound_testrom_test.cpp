// The test ROM set's sound program on the sound system with the real chip:
// every command is echoed, and the play commands make the FM note, the SSG
// tone and the ADPCM-A sample heard in the output frames.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "runtime/machine.h"
#include "sound/sound_state.h"


namespace {

constexpr int64_t kFrame = 202752;  // 68000 cycles per frame
constexpr double kFrameRate = 4000000.0 / 72;

std::vector<uint8_t> load(const std::string& name) {
    std::vector<uint8_t> data;
    std::string path = std::string(TESTROM_DIR) + "/" + name;
    if (FILE* f = std::fopen(path.c_str(), "rb")) {
        uint8_t buf[65536];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) data.insert(data.end(), buf, buf + n);
        std::fclose(f);
    }
    return data;
}

struct capture {
    std::vector<sample_frame> frames;
    double rms_left() const {
        double sum = 0;
        for (auto& f : frames) sum += double(f.left) * f.left;
        return frames.empty() ? 0 : std::sqrt(sum / frames.size());
    }
    double rms_right() const {
        double sum = 0;
        for (auto& f : frames) sum += double(f.right) * f.right;
        return frames.empty() ? 0 : std::sqrt(sum / frames.size());
    }
    // Frequency from upward crossings of the left channel's mean.
    double frequency() const {
        if (frames.size() < 2) return 0;
        double mean = 0;
        for (auto& f : frames) mean += f.left;
        mean /= frames.size();
        int ups = 0;
        for (size_t k = 1; k < frames.size(); k++)
            if (frames[k - 1].left < mean && frames[k].left >= mean) ups++;
        return ups * kFrameRate / frames.size();
    }
};

class TestRomSound : public ::testing::Test {
protected:
    std::vector<uint8_t> m1 = load("583-m1.m1");
    std::vector<uint8_t> sya1 = load("sya1.sya1");
    std::vector<std::vector<uint8_t>> v = {load("583-v1.v1"), load("583-v2.v2"), load("583-v3.v3")};

    void SetUp() override {
        ASSERT_EQ(m1.size(), 0x20000u);
        ASSERT_EQ(sya1.size(), 0x20000u);
        const uint8_t* roms[3] = {v[0].data(), v[1].data(), v[2].data()};
        uint64_t sizes[3] = {v[0].size(), v[1].size(), v[2].size()};
        cycles = 0;
        ASSERT_EQ(sound_init_sized(m1.data(), m1.size(), sya1.data(), sya1.size(), roms, sizes, 3), 0);
        sound_select_rom(1);
        sound_reset();
        sound_select_rom(0);
        run_frames(2);  // the program starts and enables the command NMI
        ring_read = ring_count = 0;
    }

    capture run_frames(int n) {
        capture c;
        std::vector<sample_frame> out(4096);
        for (int f = 0; f < n; f++) {
            cycles += kFrame;
            uint64_t got = sound_pull_samples(out.data(), out.size());
            c.frames.insert(c.frames.end(), out.begin(), out.begin() + long(got));
        }
        return c;
    }

    void command(uint8_t cmd) {
        sound_write_command(cmd);
        cycles += 3000;
        EXPECT_EQ(sound_read_reply(), cmd) << "the program echoes every command";
    }
};

TEST_F(TestRomSound, QuietUntilAsked) {
    command(0x01);
    capture c = run_frames(10);
    EXPECT_LT(c.rms_left(), 1.0);
    EXPECT_LT(c.rms_right(), 1.0);
}

TEST_F(TestRomSound, FmNoteAt440Hz) {
    command(0x10);
    capture c = run_frames(30);
    EXPECT_GT(c.rms_left(), 500.0);
    EXPECT_GT(c.rms_right(), 500.0);
    EXPECT_NEAR(c.frequency(), 440.0, 440.0 * 0.03);
    EXPECT_GE(ym_key_writes, 1);
}

TEST_F(TestRomSound, SsgToneAt880Hz) {
    command(0x11);
    capture c = run_frames(30);
    EXPECT_GT(c.rms_left(), 500.0);
    EXPECT_NEAR(c.frequency(), 880.0, 880.0 * 0.03);
}

TEST_F(TestRomSound, AdpcmSamplePlaysAndEnds) {
    command(0x12);
    capture c = run_frames(20);  // about a third of a second: the burst is 0.66 s
    EXPECT_GT(c.rms_left(), 100.0);
    EXPECT_NEAR(c.frequency(), 660.0, 660.0 * 0.05);
    run_frames(40);
    EXPECT_TRUE(ym_read(2) & 0x01) << "channel 1 has reached its end";
    capture after = run_frames(5);
    EXPECT_LT(after.rms_left(), 1.0);
}

TEST_F(TestRomSound, SilenceStopsEverything) {
    command(0x13);
    capture c = run_frames(10);
    EXPECT_GT(c.rms_left(), 500.0);
    command(0x1F);
    run_frames(10);  // the FM release runs out
    capture after = run_frames(10);
    EXPECT_LT(after.rms_left(), 1.0);
    EXPECT_LT(after.rms_right(), 1.0);
}

}  // namespace
