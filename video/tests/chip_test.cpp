// Video chip registers: VRAM ports, mode, line counter, raster timer,
// interrupt acknowledge and vertical blank.
#include <gtest/gtest.h>
#include <climits>
#include "m68k/interp.h"
#include "runtime/machine.h"
#include "video/tests/machine_state_reset.h"
#include "video/video.h"
#include "video/video_state.h"

namespace {

constexpr uint32_t kChip = 0x3C0000;
constexpr uint32_t kAddr = kChip + 0x0, kData = kChip + 0x2, kModulo = kChip + 0x4, kMode = kChip + 0x6,
                   kTimerHigh = kChip + 0x8, kTimerLow = kChip + 0xA, kAck = kChip + 0xC, kNone = kChip + 0xE;

class VideoChip : public ::testing::Test {
protected:
    void SetUp() override {
        machine_state_reset();
        video_chip_reset();
        irq_pending = 0;
    }
};

TEST_F(VideoChip, ResetState) {
    video_reg_write(kAddr, 0x1234);
    video_reg_write(kData, 0xBEEF);
    video_reg_write(kModulo, 5);
    video_reg_write(kMode, 0x03F8);
    video_reg_write(kTimerLow, 7);
    raise_vblank();
    irq_pending = 5;
    video_chip_reset();
    EXPECT_EQ(vram[0x1234], 0);
    EXPECT_EQ(vram_addr, 0);
    EXPECT_EQ(vram_modulo, 1);
    EXPECT_EQ(video_mode, 0);
    EXPECT_EQ(auto_anim_disable, 0);
    EXPECT_EQ(auto_anim_speed, 0);
    EXPECT_EQ(auto_anim_counter, 0);
    EXPECT_EQ(timer_reload, 0u);
    EXPECT_EQ(timer_next_event(), INT64_MAX);
    EXPECT_EQ(irq_pending, 5) << "the request byte belongs to the reset sequence";
}

// A data write stores at the current address and then steps it by the modulo
// inside its own half of the address space.
TEST_F(VideoChip, DataWriteStepsAddressByModulo) {
    struct Case {
        uint16_t addr, modulo, next;
        uint32_t stored_at;
    };
    const Case cases[] = {
        {0x0000, 1, 0x0001, 0x0000},      {0x7FFF, 1, 0x0000, 0x7FFF},  {0xFFFF, 1, 0x8000, 0x87FF},
        {0x8000, 1, 0x8001, 0x8000},      {0x8800, 1, 0x8801, 0x8000},  {0x1234, 0, 0x1234, 0x1234},
        {0x7000, 0x20, 0x7020, 0x7000},   {0x7FF0, 0x20, 0x0010, 0x7FF0}, {0x8200, 0xFFFF, 0x81FF, 0x8200},
        {0x0000, 0xFFFF, 0x7FFF, 0x0000}, {0xC123, 2, 0xC125, 0x8123},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "addr " << c.addr << " modulo " << c.modulo);
        video_chip_reset();
        video_reg_write(kModulo, c.modulo);
        video_reg_write(kAddr, c.addr);
        video_reg_write(kData, 0xA5A5);
        EXPECT_EQ(vram[c.stored_at], 0xA5A5);
        EXPECT_EQ(vram_addr, c.next);
    }
}

TEST_F(VideoChip, RegisterReadsAndMirrors) {
    video_reg_write(kModulo, 3);
    video_reg_write(kAddr, 0x0100);
    video_reg_write(kData, 0x1111);
    video_reg_write(kData, 0x2222);   // at 0x0103
    video_reg_write(kAddr, 0x0103);
    struct Case {
        uint32_t address;
        uint16_t expected;
    };
    cycles = 16 * 768;   // line counter 0x110
    const Case reads[] = {
        {kAddr, 0x2222},          {kData, 0x2222},          {kModulo, 3},           {kMode, 0x110 << 7},
        {kTimerHigh, 0x2222},     {kTimerLow, 0x2222},      {kAck, 3},              {kNone, 0x110 << 7},
        {kChip + 0x1FFFA, 0x2222}, {kChip + 0x1FFFC, 3},    {kChip + 0x1FFFE, 0x110 << 7},
    };
    for (const Case& c : reads) EXPECT_EQ(video_reg_read(c.address), c.expected) << std::hex << c.address;
    EXPECT_EQ(vram_addr, 0x0103) << "reads never move the address";

    // Writes are mirrored every 16 bytes; the eighth register ignores writes.
    video_reg_write(kChip + 0x10 + 0x4, 9);
    EXPECT_EQ(vram_modulo, 9);
    video_reg_write(kChip + 0x1FFF0 + 0x2, 0x3333);
    EXPECT_EQ(vram[0x0103], 0x3333);
    video_reg_write(kNone, 0xFFFF);
    EXPECT_EQ(vram_addr, 0x010C);
    EXPECT_EQ(vram_modulo, 9);
    EXPECT_EQ(video_mode, 0);
    EXPECT_EQ(auto_anim_speed, 0);
    EXPECT_EQ(auto_anim_disable, 0);
    EXPECT_EQ(timer_reload, 0u);
    EXPECT_EQ(vram[0x0103], 0x3333);
}

TEST_F(VideoChip, ModeRegisterFields) {
    video_reg_write(kMode, 0x05F8);
    EXPECT_EQ(auto_anim_speed, 5);
    EXPECT_EQ(video_mode, 0xF0);
    EXPECT_EQ(auto_anim_disable, 1);
    video_reg_write(kMode, 0x0027);
    EXPECT_EQ(auto_anim_speed, 0);
    EXPECT_EQ(video_mode, 0x20);
    EXPECT_EQ(auto_anim_disable, 0);
}

TEST_F(VideoChip, LineCounterAtLineBoundaries) {
    struct Case {
        int64_t since_frame_start;
        uint16_t vcount;
    };
    const Case cases[] = {
        {0, 0x100},          {767, 0x100},        {768, 0x101},        {16 * 768 - 1, 0x10F},
        {16 * 768, 0x110},   {239 * 768, 0x1EF},  {240 * 768, 0x1F0},  {255 * 768 + 767, 0x1FF},
        {256 * 768, 0xF8},   {263 * 768, 0xFF},   {263 * 768 + 767, 0xFF},
        // The frame's last line runs after frame_start has moved on.
        {-768, 0xFF},        {-767, 0x100},       {-1, 0x100},
    };
    for (int64_t base : {int64_t{0}, int64_t{5} * kFrameCycles}) {
        for (const Case& c : cases) {
            frame_start = base;
            cycles = base + c.since_frame_start;
            EXPECT_EQ(video_reg_read(kMode), static_cast<uint16_t>(c.vcount << 7)) << c.since_frame_start;
        }
    }
    // The auto-animation frame sits in the low three bits.
    auto_anim_counter = 13;
    cycles = frame_start + 16 * 768;
    EXPECT_EQ(video_reg_read(kMode), (0x110 << 7) | 5);
}

TEST_F(VideoChip, TimerStartsOnlyFromLowWordWithModeBit) {
    cycles = 1000;
    video_reg_write(kTimerHigh, 0);
    video_reg_write(kTimerLow, 99);
    EXPECT_EQ(timer_next_event(), INT64_MAX) << "mode bit 0x20 clear";
    video_reg_write(kMode, 0x20);
    video_reg_write(kTimerHigh, 0x0001);
    EXPECT_EQ(timer_next_event(), INT64_MAX) << "the high word never starts the timer";
    video_reg_write(kTimerLow, 99);
    EXPECT_EQ(timer_reload, 0x10063u);
    EXPECT_EQ(timer_next_event(), 1000 + (0x10063 + 1) * 2);
    EXPECT_EQ(slice_end, timer_next_event()) << "the running code is told to stop in time";
}

TEST_F(VideoChip, TimerReloadValues) {
    struct Case {
        uint32_t reload;
        int64_t next;   // relative to the start
    };
    const Case cases[] = {
        {0, 2},
        {383, 768},
        {0xFFFFFFFEu, int64_t{0xFFFFFFFF} * 2},   // no 32-bit wrap
        {0xFFFFFFFFu, INT64_MAX},                  // never
    };
    video_reg_write(kMode, 0x20);
    for (const Case& c : cases) {
        machine_state_reset();
        cycles = 5000;
        video_reg_write(kTimerHigh, static_cast<uint16_t>(c.reload >> 16));
        video_reg_write(kTimerLow, static_cast<uint16_t>(c.reload));
        int64_t expected = c.next == INT64_MAX ? INT64_MAX : 5000 + c.next;
        EXPECT_EQ(timer_next_event(), expected) << std::hex << c.reload;
        EXPECT_EQ(slice_end, expected) << "a timer that never fires does not cut the slice";
    }
}

TEST_F(VideoChip, TimerFireRequestAndRepeat) {
    struct Case {
        uint8_t mode;
        uint8_t irq_after;
        bool repeats;
    };
    const Case cases[] = {
        {0x20, 0, false}, {0x30, 2, false}, {0xA0, 0, true}, {0xB0, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "mode " << int(c.mode));
        machine_state_reset();
        video_chip_reset();
        irq_pending = 0;
        video_reg_write(kMode, c.mode);
        cycles = 100;
        video_reg_write(kTimerLow, 49);   // period 100
        ASSERT_EQ(timer_next_event(), 200);
        cycles = 230;   // the scheduler is late: the next event still counts from 200
        timer_fire();
        EXPECT_EQ(irq_pending, c.irq_after);
        EXPECT_EQ(timer_next_event(), c.repeats ? 300 : INT64_MAX);
        if (c.repeats) {
            EXPECT_EQ(slice_end, 200) << "lowest limit handed out so far";
        }
    }
}

TEST_F(VideoChip, RepeatingTimerWithNeverReloadStops) {
    video_reg_write(kMode, 0xB0);
    video_reg_write(kTimerLow, 0);
    ASSERT_EQ(timer_next_event(), 2);
    video_reg_write(kTimerHigh, 0xFFFF);
    video_reg_write(kMode, 0x90);
    video_reg_write(kTimerLow, 0xFFFF);
    timer_fire();
    EXPECT_EQ(timer_next_event(), INT64_MAX);
    EXPECT_EQ(irq_pending, 2);
}

TEST_F(VideoChip, AcknowledgeClearsRequestBits) {
    struct Case {
        uint16_t value;
        uint8_t left;
    };
    // Value bit 0 clears reset (bit 2), bit 1 the timer (bit 1), bit 2 vblank (bit 0).
    const Case cases[] = {
        {0, 7}, {1, 3}, {2, 5}, {4, 6}, {3, 1}, {7, 0}, {0xFFF8, 7}, {0xFFFF, 0},
    };
    for (const Case& c : cases) {
        // The interpreter runs with mask 0, so it takes whatever level it is handed.
        interp_init();
        interp_set_reg(INTERP_REG_SR, 0x2000);
        interp_active = 1;
        irq_pending = 7;
        video_reg_write(kAck, c.value);
        EXPECT_EQ(irq_pending, c.left) << c.value;
        interp_execute(1);
        EXPECT_EQ((interp_get_reg(nullptr, INTERP_REG_SR) >> 8) & 7, uint32_t(irq_level(c.left)))
            << c.value << ": every write hands the level to the interpreter";
    }
    interp_active = 0;
}

TEST_F(VideoChip, VerticalBlankRequestAndAutoAnimation) {
    struct Case {
        uint16_t mode;
        int vblanks;
        uint8_t counter;
    };
    const Case cases[] = {
        {0x0000, 5, 5},    // speed 0: every vertical blank
        {0x0200, 9, 3},    // speed 2: every third, starting with the first
        {0x0200, 7, 3},
        {0x0008, 10, 0},   // disabled
        {0xFF00, 300, 2},
    };
    for (const Case& c : cases) {
        video_chip_reset();
        irq_pending = 0;
        video_reg_write(kMode, c.mode);
        for (int i = 0; i < c.vblanks; i++) raise_vblank();
        EXPECT_EQ(auto_anim_counter, c.counter) << std::hex << c.mode << " x" << std::dec << c.vblanks;
        EXPECT_EQ(irq_pending, 1);
    }
    video_chip_reset();
    for (int i = 0; i < 256; i++) raise_vblank();
    EXPECT_EQ(auto_anim_counter, 0) << "wraps at 256";
}

TEST_F(VideoChip, VerticalBlankStartsTimerWithModeBit) {
    video_reg_write(kTimerLow, 9);   // mode 0: stored, not started
    EXPECT_EQ(timer_next_event(), INT64_MAX);
    cycles = 184894;
    raise_vblank();
    EXPECT_EQ(timer_next_event(), INT64_MAX);
    video_reg_write(kMode, 0x40);
    raise_vblank();
    EXPECT_EQ(timer_next_event(), 184894 + 20);
    EXPECT_EQ(slice_end, 184894 + 20);
}

}  // namespace
