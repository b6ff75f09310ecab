// The sprite chain placement at $0070C8, as the build translated it from the
// reconstructed code: the position lists it writes for a full-size chain, and
// its call of the position scale for a shrunk one.
#include <gtest/gtest.h>

#include <cstring>

#include "runtime/cpu.h"
#include "runtime/memory.h"

void routine_0070C8();

namespace {

uint8_t program_rom[0x100000];
uint8_t system_rom[0x20000];

constexpr uint32_t kA5 = 0x108000, kRecord = 0x104000, kList = 0x106000, kStack = 0x10F000;

void w8(uint32_t a, uint8_t v) { work_ram_ptr()[a & 0xFFFF] = v; }
void w16(uint32_t a, uint16_t v) {
    w8(a, uint8_t(v >> 8));
    w8(a + 1, uint8_t(v));
}
void w32(uint32_t a, uint32_t v) {
    w16(a, uint16_t(v >> 16));
    w16(a + 2, uint16_t(v));
}
uint16_t r16(uint32_t a) { return uint16_t(work_ram_ptr()[a & 0xFFFF] << 8 | work_ram_ptr()[(a + 1) & 0xFFFF]); }
uint32_t r32(uint32_t a) { return uint32_t(r16(a)) << 16 | r16(a + 2); }

class SpriteChain : public ::testing::Test {
protected:
    void SetUp() override {
        memory_config config{program_rom, sizeof program_rom, system_rom, 1};
        memory_init(config);
        std::memset(work_ram_ptr(), 0, 0x10000);
        cpu_state = cpu_context{};
        cpu_state.flag_s = 1;
        cpu_state.a[4] = kRecord;
        cpu_state.a[5] = kA5;
        cpu_state.a[7] = kStack - 4;
        w32(kStack - 4, 0x00012344);  // return address
        cycles = 0;
        slice_end = 1000000;
        native_insn_count = 0;
        // A chain of three sprites at x = -16 (pixels), y = 100, height 10.
        w16(kRecord + 24, 0xFFF0);
        w16(kRecord + 28, 100);
        w16(kRecord + 32, 10);
        w8(kRecord + 46, 0xFF);
        w8(kRecord + 47, 0xFF);
        w16(kRecord + 96, 0x0400);
        w16(kRecord + 106, 3);
        w16(kRecord + 108, 5);
        w16(kRecord + 114, 0x1234);
        w16(kRecord + 116, 0x5678);
        w16(kRecord + 120, 3);
        w8(kRecord + 224, 1);
        w8(kRecord + 225, 0);
        w8(kRecord + 226, 0xFF);
        w32(kA5 + 0x38B2, kList);
        w8(kA5 + 0x38B0, 0xFF);
        w16(kA5 + 0x6838, 2);
    }
};

TEST_F(SpriteChain, FullSizeChainWritesBothBlocks) {
    cpu_state.pc = 0x0070C8;
    routine_0070C8();
    EXPECT_EQ(cpu_state.pc, 0x00012344u) << "returns by RTS";
    EXPECT_EQ(cpu_state.a[7], kStack);
    const uint16_t expected[] = {
        0x1234, 3, 0x0980, 0x1180, 0x1980,  // (16 + 3) x 128 + i x $800
        0x5678, 3, 0x2D00, 0x2C80, 0x2C00,  // base | (100 - 10 + 5 + 2 - 16) x 128, + row x 128
    };
    for (size_t i = 0; i < sizeof expected / sizeof expected[0]; i++)
        EXPECT_EQ(r16(kList + 2 * i), expected[i]) << "list word " << i;
    EXPECT_EQ(r32(kA5 + 0x38B2), kList + 20);
    EXPECT_EQ(work_ram_ptr()[(kA5 + 0x38B0) & 0xFFFF], 0) << "the count byte wraps";
    // The unscaled lists: (-x) x 128 + i x $800 and -x + 16 i.
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(r16(kA5 + 0x6060 + 2 * i), 0x0800 + 0x800 * i);
        EXPECT_EQ(r16(kA5 + 0x60A2 + 2 * i), 16 + 16 * i);
    }
}

TEST_F(SpriteChain, BaseBitsAndChainBit) {
    w8(kRecord + 144, 0x41);  // no base bits, chain bit
    cpu_state.pc = 0x0070C8;
    routine_0070C8();
    EXPECT_EQ(r16(kList + 14), 0x0080) << "first sprite: row offset only";
    EXPECT_EQ(r16(kList + 16), 0x0040) << "then the chain bit";
    EXPECT_EQ(r16(kList + 18), 0xFFC0);
}

TEST_F(SpriteChain, ShrunkChainCallsThePositionScale) {
    w8(kRecord + 46, 0x80);
    cpu_state.pc = 0x0070C8;
    routine_0070C8();
    EXPECT_EQ(cpu_state.pc, 0x002DF4u);
    EXPECT_EQ(r32(cpu_state.a[7]), 0x007102u) << "the return address is the continuation entry";
    EXPECT_EQ(cpu_state.d[0], 0x00100000u) << "-x as 16.16";
    EXPECT_EQ(cpu_state.d[1] & 0xFFFF, 0x8000u) << "s x 256";
}

TEST_F(SpriteChain, WrapRoundWordsFollowBitsFourToEightOfX) {
    // Fixed widths (bit 3), no pixel test (bit 5 clear), two sprites. With
    // (x & $1F0) = $1F0 the wrap-round loop writes 31 words from the start
    // of the horizontal block, past the block; with 0 it writes none.
    for (uint16_t x : {uint16_t(0x01F0), uint16_t(0x0000)}) {
        SetUp();
        w8(kRecord + 46, 0x80);
        w8(kRecord + 144, 0x08);
        w16(kRecord + 120, 2);
        w16(kRecord + 24, x);
        cpu_state.pc = 0x0070C8;
        routine_0070C8();
        EXPECT_EQ(cpu_state.pc, 0x00012344u);
        const uint16_t first = uint16_t(uint16_t(-x) << 7);
        EXPECT_EQ(r16(kList + 4 + 2 * 30), x ? first : 0) << "x = " << x;
        EXPECT_EQ(r16(kList + 4 + 2 * 31), 0) << "x = " << x;
    }
}

TEST_F(SpriteChain, EachFurtherSpriteCostsOnePassOfEveryLoop) {
    // One more full-size sprite adds one pass of the horizontal loop (86
    // cycles), of the offset loop (22) and of the vertical loop, whose pass
    // closes with its own DBRA whether the sprite is shown or not.
    struct Case {
        uint16_t x;
        uint8_t flags;
        int64_t extra;
    } cases[] = {
        {0xFFF0, 0x00, 86 + 22 + 86},  // shown, horizontal-word test
        {0xFE70, 0x00, 86 + 22 + 60},  // off screen
        {0xFFF0, 0x20, 86 + 22 + 98},  // shown, pixel test
        {0xFE70, 0x20, 86 + 22 + 72},  // off screen, pixel test
    };
    for (const Case& c : cases) {
        int64_t spent[2];
        for (uint16_t n : {uint16_t(3), uint16_t(4)}) {
            SetUp();
            w16(kRecord + 24, c.x);
            w8(kRecord + 144, c.flags);
            w16(kRecord + 120, n);
            cpu_state.pc = 0x0070C8;
            routine_0070C8();
            ASSERT_EQ(cpu_state.pc, 0x00012344u);
            spent[n - 3] = cycles;
        }
        EXPECT_EQ(spent[1] - spent[0], c.extra) << "x = " << c.x << ", flags = " << int(c.flags);
    }
}

TEST_F(SpriteChain, LongChainReturnsAtItsLoopHeadWhenTheSliceEnds) {
    w16(kRecord + 120, 40);
    slice_end = 200;
    cpu_state.pc = 0x0070C8;
    routine_0070C8();
    EXPECT_EQ(cpu_state.pc, 0x00716Eu) << "the full-size loop, held by another routine";
    EXPECT_GE(cycles, 200);
}

}  // namespace
