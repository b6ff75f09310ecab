// Line renderer: whole lines compared with pixels worked out from the drawing
// rules (positions, chains, shrink, flips, animation, fix layer, limits).
#include <gtest/gtest.h>
#include <cstring>
#include <vector>
#include "video/video.h"
#include "video/video_state.h"

namespace {

using Line = std::vector<uint32_t>;

constexpr int kTiles = 16;
constexpr uint32_t kBackground = 0xFF000FFF;

// Colour of (palette, index) in bank 0; bank 1 has 0x00100000 added.
uint32_t colour(uint32_t palette, uint32_t index) { return 0xFF000000u | (palette * 16 + index); }

// Pixel (row, column) of fixture sprite tile t: every row holds 16 different
// indices, one of them 0 (transparent), shifted by row and tile.
uint8_t px(uint32_t t, uint32_t r, uint32_t c) { return static_cast<uint8_t>((t + r + c) & 15); }

// Fixture fix tiles: 0 empty; 1 index (column + 1) on even rows, 0 on odd rows,
// with column 7 transparent; 2 solid 9. System fix tile 1 solid 5.
uint8_t fix_px(uint32_t t, uint32_t r, uint32_t c) {
    if (t == 1) return (r % 2 == 0 && c != 7) ? static_cast<uint8_t>(c + 1) : 0;
    return t == 2 ? 9 : 0;
}

class Renderer : public ::testing::Test {
protected:
    void SetUp() override { decode(kTiles); }
    void TearDown() override { gfx_free(); }

    void decode(uint64_t sprite_count) {
        std::vector<uint8_t> sprites(sprite_count * 128, 0), pixels(256);
        for (uint32_t t = 0; t < sprite_count && t < kTiles; t++) {
            for (int r = 0; r < 16; r++)
                for (int c = 0; c < 16; c++) pixels[r * 16 + c] = px(t, r, c);
            encode_sprite_tile(pixels.data(), &sprites[t * 128]);
        }
        std::vector<uint8_t> fix(3 * 32), system_fix(0x20000, 0), fix_pixels(64);
        for (uint32_t t = 0; t < 3; t++) {
            for (int r = 0; r < 8; r++)
                for (int c = 0; c < 8; c++) fix_pixels[r * 8 + c] = fix_px(t, r, c);
            encode_fix_tile(fix_pixels.data(), &fix[t * 32]);
        }
        std::fill(fix_pixels.begin(), fix_pixels.end(), 5);
        encode_fix_tile(fix_pixels.data(), &system_fix[32]);
        std::vector<uint8_t> shrink(0x10000, 0);
        for (int i = 0; i < 256; i++) shrink[255 * 256 + i] = static_cast<uint8_t>(i);   // full height
        ASSERT_EQ(gfx_decode(sprite_count ? sprites.data() : nullptr, sprites.size(), fix.data(), fix.size(),
                             system_fix.data(), shrink.data(), 0),
                  0);
        for (uint32_t i = 0; i < 4096; i++) {
            palette_rgb[0][i] = 0xFF000000u | i;
            palette_rgb[1][i] = 0xFF100000u | i;
        }
        palette_bank_select(0);
        std::memset(vram, 0, sizeof vram);
        auto_anim_counter = 0;
        fix_source_select(0);
    }

    // A sprite slot: x, top line in sprite coordinates (picture line + 16).
    static void sprite(int j, uint32_t x, uint32_t top, uint32_t size, uint32_t hshrink = 15,
                       uint32_t vshrink = 255) {
        vram[0x8000 + j] = static_cast<uint16_t>(hshrink << 8 | vshrink);
        vram[0x8200 + j] = static_cast<uint16_t>(((0x200 - top) & 0x1FF) << 7 | size);
        vram[0x8400 + j] = static_cast<uint16_t>(x << 7);
    }
    static void chained(int j, uint32_t hshrink = 15) {
        vram[0x8000 + j] = static_cast<uint16_t>(hshrink << 8 | 0x12);   // own vertical shrink ignored
        vram[0x8200 + j] = 0x40 | (7 << 7);                               // position and size ignored
        vram[0x8400 + j] = 5 << 7;                                        // x ignored
    }
    static void tile(int j, int t, uint32_t number, uint32_t palette, uint32_t flags = 0) {
        vram[j * 64 + 2 * t] = static_cast<uint16_t>(number);
        vram[j * 64 + 2 * t + 1] = static_cast<uint16_t>(palette << 8 | ((number >> 16) & 15) << 4 | flags);
    }
    static void fix_cell(int column, int row, uint32_t number, uint32_t palette) {
        vram[0x7000 + column * 32 + row] = static_cast<uint16_t>(palette << 12 | number);
    }

    static Line render(int line) {
        Line row(kScreenWidth, 0);
        video_render_line(line, row.data());
        return row;
    }
    static Line background() { return Line(kScreenWidth, kBackground); }
    // Source columns 'cols' of tile t row r, drawn from screen x onward (wrapping at 512).
    static void place(Line& l, uint32_t x, uint32_t t, uint32_t r, uint32_t palette, std::vector<int> cols) {
        for (int c : cols) {
            if (x < 320 && px(t, r, c)) l[x] = colour(palette, px(t, r, c));
            x = (x + 1) & 0x1FF;
        }
    }
    static std::vector<int> all_columns(bool flipped = false) {
        std::vector<int> v;
        for (int k = 0; k < 16; k++) v.push_back(flipped ? 15 - k : k);
        return v;
    }
};

TEST_F(Renderer, BackgroundOnly) {
    EXPECT_EQ(render(0), background());
    EXPECT_EQ(render(223), background());
    palette_bank_select(1);
    EXPECT_EQ(render(100), Line(kScreenWidth, 0xFF100FFF)) << "the selected bank's last entry";
}

TEST_F(Renderer, SpriteTilesTopToBottom) {
    sprite(0, 10, 16 + 40, 3);   // picture lines 40 to 87
    tile(0, 0, 4, 3);
    tile(0, 1, 5, 3);
    tile(0, 2, 6, 7);
    EXPECT_EQ(render(39), background());
    EXPECT_EQ(render(88), background());
    struct Case {
        int line;
        uint32_t t, r, palette;
    };
    for (Case c : {Case{40, 4, 0, 3}, Case{45, 4, 5, 3}, Case{56, 5, 0, 3}, Case{87, 6, 15, 7}}) {
        Line want = background();
        place(want, 10, c.t, c.r, c.palette, all_columns());
        EXPECT_EQ(render(c.line), want) << "line " << c.line;
    }
}

TEST_F(Renderer, ScreenEdges) {
    struct Case {
        uint32_t x;
        bool flip;
    };
    // 312 is cut at the right edge; 497 and beyond wrap onto the left edge;
    // 496 can reach no visible column and is not drawn.
    for (Case c : {Case{0, false}, Case{304, false}, Case{312, false}, Case{319, true}, Case{320, false},
                   Case{496, false}, Case{497, false}, Case{500, true}, Case{511, false}}) {
        std::memset(vram, 0, sizeof vram);
        sprite(0, c.x, 16, 1);
        tile(0, 0, 9, 2, c.flip ? 1 : 0);
        Line want = background();
        if (c.x < 320 || c.x > 496) place(want, c.x, 9, 3, 2, all_columns(c.flip));
        EXPECT_EQ(render(3), want) << "x " << c.x;
    }
    // A column that wraps to pixel 0 really is drawn there.
    std::memset(vram, 0, sizeof vram);
    sprite(0, 497, 16, 1);
    tile(0, 0, 2, 2);
    EXPECT_EQ(render(0)[0], colour(2, px(2, 0, 15)));
    EXPECT_EQ(render(0)[1], kBackground);
}

TEST_F(Renderer, VerticalPlacementAndWrap) {
    sprite(0, 0, 0x200, 2);   // lines 0 to 31 of sprite space: picture lines 0 to 15
    tile(0, 1, 2, 1);
    Line want = background();
    place(want, 0, 2, 0, 1, all_columns());
    EXPECT_EQ(render(0), want);
    EXPECT_EQ(render(16), background());

    std::memset(vram, 0, sizeof vram);
    sprite(0, 0, 500, 2);   // 500 to 511, then 0 to 19: picture lines 0 to 3 from tile 1 rows 12 to 15
    tile(0, 1, 3, 1);
    want = background();
    place(want, 0, 3, 14, 1, all_columns());
    EXPECT_EQ(render(2), want);
    EXPECT_EQ(render(4), background());

    // Sizes above 32 cover every line.
    std::memset(vram, 0, sizeof vram);
    sprite(0, 40, 300, 33);
    for (int t = 0; t < 32; t++) tile(0, t, 7, 1);
    for (int line : {0, 100, 223}) EXPECT_NE(render(line), background()) << line;
}

TEST_F(Renderer, ChainFollowsLeader) {
    struct Case {
        uint32_t leader_hshrink;
        std::vector<int> leader_cols;
        uint32_t follower_x;
    };
    const Case cases[] = {
        {15, all_columns(), 116},
        {7, {0, 2, 4, 6, 8, 10, 12, 14}, 108},
    };
    for (const Case& c : cases) {
        std::memset(vram, 0, sizeof vram);
        sprite(0, 100, 16, 2, c.leader_hshrink);
        tile(0, 0, 1, 4);
        chained(1);
        tile(1, 0, 2, 5);
        chained(2, 0);
        tile(2, 0, 3, 6);
        Line want = background();
        place(want, 100, 1, 6, 4, c.leader_cols);
        place(want, c.follower_x, 2, 6, 5, all_columns());
        place(want, c.follower_x + 16, 3, 6, 6, {8});
        EXPECT_EQ(render(6), want) << "leader shrink " << c.leader_hshrink;
        EXPECT_EQ(render(40), background()) << "the chain has the leader's height";
    }
    // A chain whose leader has size 0 is skipped with it.
    std::memset(vram, 0, sizeof vram);
    sprite(0, 100, 16, 0);
    tile(0, 0, 1, 4);
    chained(1);
    tile(1, 0, 2, 5);
    EXPECT_EQ(render(6), background());
}

TEST_F(Renderer, HorizontalShrinkAndFlip) {
    struct Case {
        uint32_t hshrink;
        bool flip;
        std::vector<int> cols;
    };
    const Case cases[] = {
        {0, false, {8}},
        {0, true, {7}},
        {3, false, {2, 4, 8, 12}},
        {3, true, {13, 11, 7, 3}},
        {8, false, {0, 2, 4, 6, 8, 9, 10, 12, 14}},
        {14, false, {0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
        {15, true, all_columns(true)},
    };
    for (const Case& c : cases) {
        std::memset(vram, 0, sizeof vram);
        sprite(0, 50, 16, 1, c.hshrink);
        tile(0, 0, 11, 9, c.flip ? 1 : 0);
        Line want = background();
        place(want, 50, 11, 2, 9, c.cols);
        EXPECT_EQ(render(2), want) << "shrink " << c.hshrink << (c.flip ? " flipped" : "");
    }
}

TEST_F(Renderer, VerticalFlipAndBothFlips) {
    for (uint32_t flags : {2u, 3u}) {
        std::memset(vram, 0, sizeof vram);
        sprite(0, 20, 16, 1);
        tile(0, 0, 6, 1, flags);
        Line want = background();
        place(want, 20, 6, 15 - 4, 1, all_columns(flags & 1));
        EXPECT_EQ(render(4), want) << flags;
    }
}

TEST_F(Renderer, VerticalShrinkThroughTable) {
    // Vertical shrink 127 with table entries picked for the lines under test.
    shrink_rom[127 * 256 + 10] = 0x14;   // tile 1 row 4
    shrink_rom[127 * 256 + 250] = 0x24;  // lower half, mirrored: tile 2 ^ 31 = 29, row 15 - 4 = 11
    sprite(0, 0, 16, 32, 15, 127);
    tile(0, 1, 5, 2);
    tile(0, 29, 8, 3);
    Line want = background();
    place(want, 0, 5, 4, 2, all_columns());
    EXPECT_EQ(render(10), want);

    // Line d = 261 of the sprite: mirrored half, row 261 -> 255 - 5 = 250.
    std::memset(vram + 0x8000, 0, 0x800 * 2);
    sprite(0, 0, (16 + 3 - 261) & 0x1FF, 32, 15, 127);
    want = background();
    place(want, 0, 8, 11, 3, all_columns());
    EXPECT_EQ(render(3), want);
}

TEST_F(Renderer, TallSpriteRepeatsShrunkColumn) {
    // Size 40 with vertical shrink 3 repeats every 8 lines: 4 lines from the
    // top tiles, then 4 from the bottom ones through the mirrored lookup.
    shrink_rom[3 * 256 + 1] = 0x13;   // tile 1 row 3
    shrink_rom[3 * 256 + 2] = 0x25;   // mirrored: tile 29, row 10
    sprite(0, 60, 16, 40, 15, 3);
    tile(0, 1, 4, 1);
    tile(0, 29, 12, 2);
    struct Case {
        int line;
        uint32_t t, r, palette;
    };
    for (Case c : {Case{9, 4, 3, 1}, Case{13, 12, 10, 2}, Case{17, 4, 3, 1}, Case{97, 4, 3, 1}}) {
        Line want = background();
        place(want, 60, c.t, c.r, c.palette, all_columns());
        EXPECT_EQ(render(c.line), want) << "line " << c.line;
    }
}

TEST_F(Renderer, LaterSlotsDrawOverEarlierOnes) {
    sprite(0, 30, 16, 1);
    tile(0, 0, 1, 1);
    sprite(1, 38, 16, 1);
    tile(1, 0, 2, 2);
    Line want = background();
    place(want, 30, 1, 7, 1, all_columns());
    place(want, 38, 2, 7, 2, all_columns());
    EXPECT_EQ(render(7), want);
}

TEST_F(Renderer, AtMost96SpritesPerLine) {
    // 100 one-pixel sprites on the line; the first few lie off screen but
    // still use up places; a sprite on other lines does not.
    sprite(0, 0, 200, 1, 0);
    tile(0, 0, 1, 1);
    for (int j = 1; j <= 100; j++) {
        sprite(j, j <= 4 ? 400 : j * 3, 16, 1, 0);
        tile(j, 0, 1, 1);
    }
    Line want = background();
    for (int j = 5; j <= 96; j++) place(want, j * 3, 1, 0, 1, {8});
    EXPECT_EQ(render(0), want);
}

TEST_F(Renderer, AutoAnimationAndHighTileBits) {
    struct Case {
        uint32_t flags, counter, number, drawn;
    };
    const Case cases[] = {
        {8, 13, 0x9, 0xD}, {4, 6, 0x9, 0xA}, {12, 13, 0x9, 0xD}, {0, 13, 0x9, 0x9}, {4, 0xFF, 0x0, 0x3},
    };
    for (const Case& c : cases) {
        std::memset(vram, 0, sizeof vram);
        auto_anim_counter = static_cast<uint8_t>(c.counter);
        sprite(0, 0, 16, 1);
        tile(0, 0, c.number, 1, c.flags);
        Line want = background();
        place(want, 0, c.drawn, 0, 1, all_columns());
        EXPECT_EQ(render(0), want) << "flags " << c.flags << " counter " << c.counter;
    }

    // Attribute bits 4-7 are tile number bits 16-19.
    gfx_free();
    decode(0x10002);
    sprite(0, 0, 16, 1);
    tile(0, 0, 0x10001, 1);
    EXPECT_EQ(render(0), background()) << "tile 0x10001 is blank in this set";
    tile(0, 0, 0x00001, 1);
    Line want = background();
    place(want, 0, 1, 0, 1, all_columns());
    EXPECT_EQ(render(0), want);
    std::memcpy(sprite_tiles + 0x10001 * 256, sprite_tiles + 256, 256);   // make 0x10001 look like tile 1
    tile(0, 0, 0x10001, 2);
    want = background();
    place(want, 0, 1, 0, 2, all_columns());
    EXPECT_EQ(render(0), want);
}

TEST_F(Renderer, TileBeyondDecodedSetDrawsNothing) {
    // Three tiles: the mask is 3, so numbers 3, 7, ... land past the set.
    gfx_free();
    decode(3);
    ASSERT_EQ(tile_mask, 3u);
    struct Case {
        uint32_t number;
        bool drawn;
    };
    for (Case c : {Case{2, true}, Case{3, false}, Case{6, true}, Case{7, false}}) {
        std::memset(vram, 0, sizeof vram);
        sprite(0, 0, 16, 1);
        tile(0, 0, c.number, 1);
        Line want = background();
        if (c.drawn) place(want, 0, c.number & 3, 0, 1, all_columns());
        EXPECT_EQ(render(0), want) << c.number;
    }
    // No sprite tiles at all.
    gfx_free();
    decode(0);
    sprite(0, 0, 16, 1);
    tile(0, 0, 0, 1);
    EXPECT_EQ(render(0), background());
}

TEST_F(Renderer, FixLayerOverSprites) {
    sprite(0, 0, 16, 2);
    tile(0, 0, 3, 1);
    tile(0, 1, 3, 1);
    // Picture line 4 is fix row 2, pixel row 4; line 5 pixel row 5 (odd: tile 1 is clear).
    fix_cell(1, 2, 1, 6);
    fix_cell(3, 2, 2, 7);
    fix_cell(4, 2, 3, 7);    // beyond the 3 game fix tiles: nothing
    fix_cell(5, 2, 2, 7);
    for (int line : {4, 5}) {
        Line want = background();
        place(want, 0, 3, line, 1, all_columns());
        for (int c = 0; c < 8; c++) {
            if (fix_px(1, line & 7, c)) want[8 + c] = colour(6, fix_px(1, line & 7, c));
            want[24 + c] = colour(7, 9);
            want[40 + c] = colour(7, 9);
        }
        EXPECT_EQ(render(line), want) << line;
    }
    // Cells outside the visible rows never show.
    fix_cell(0, 1, 2, 7);
    fix_cell(0, 30, 2, 7);
    EXPECT_EQ(render(0)[0], colour(1, px(3, 0, 0)));
    EXPECT_EQ(render(223)[0], kBackground);
}

TEST_F(Renderer, FixSourceSelectsSystemTiles) {
    fix_cell(0, 2, 1, 2);
    fix_source_select(1);
    Line want = background();
    for (int c = 0; c < 8; c++) want[c] = colour(2, 5);
    EXPECT_EQ(render(1), want);
    fix_cell(0, 2, 4095, 2);   // present in the system set, but blank
    EXPECT_EQ(render(1), background());
}

TEST_F(Renderer, FixBankWords) {
    // A game fix image above 128 KB with bank type 1: the bank words add
    // 0x1000 per step, inverted, two bits per column, leftmost in bits 10-11.
    std::vector<uint8_t> fix(0x1002 * 32, 0), pixels(64, 4);
    encode_fix_tile(pixels.data(), &fix[0x1001 * 32]);
    gfx_free();
    std::vector<uint8_t> shrink(0x10000, 0);
    ASSERT_EQ(gfx_decode(nullptr, 0, fix.data(), fix.size(), nullptr, shrink.data(), 1), 0);
    ASSERT_EQ(fix_banking, 1);
    for (uint32_t i = 0; i < 4096; i++) palette_rgb[0][i] = 0xFF000000u | i;
    std::memset(vram, 0, sizeof vram);
    fix_source_select(0);
    for (int c = 0; c < 40; c++) fix_cell(c, 2, 1, 3);
    for (int b = 0; b < 7; b++) vram[0x7500 + b * 32 + 1] = 0xFFFF;   // row 2 uses bank row 1: no bank
    vram[0x7500 + 0 * 32 + 1] = 0xFBFF;   // column 0: bits 10-11 = 2 -> +0x1000
    vram[0x7500 + 6 * 32 + 1] = 0xFEFF;   // column 37: bits 8-9 = 2 -> +0x1000
    Line want = background();
    for (int c = 0; c < 8; c++) want[c] = colour(3, 4), want[37 * 8 + c] = colour(3, 4);
    EXPECT_EQ(render(0), want);

    fix_bank_type = 2;   // other bank types draw unbanked
    EXPECT_EQ(render(0), background());
}

TEST_F(Renderer, ChangesBetweenLinesShowOnTheNextLine) {
    sprite(0, 10, 16, 2);
    tile(0, 0, 1, 1);
    Line want = background();
    place(want, 10, 1, 1, 1, all_columns());
    ASSERT_EQ(render(1), want);
    // Through the chip's ports, as the 68000 would: move it to x 40, then
    // switch it to palette 2, then hide it with size 0.
    video_reg_write(0x3C0004, 1);
    video_reg_write(0x3C0000, 0x8400);
    video_reg_write(0x3C0002, 40 << 7);
    want = background();
    place(want, 40, 1, 2, 1, all_columns());
    EXPECT_EQ(render(2), want);
    video_reg_write(0x3C0000, 1);
    video_reg_write(0x3C0002, 2 << 8);
    want = background();
    place(want, 40, 1, 3, 2, all_columns());
    EXPECT_EQ(render(3), want);
    video_reg_write(0x3C0000, 0x8200);
    video_reg_write(0x3C0002, static_cast<uint16_t>(vram[0x8200] & ~0x3F));
    EXPECT_EQ(render(4), background());
}

TEST_F(Renderer, OutOfRangeLineLeavesRowAlone) {
    Line row(kScreenWidth, 0x12345678);
    video_render_line(-1, row.data());
    video_render_line(224, row.data());
    EXPECT_EQ(row, Line(kScreenWidth, 0x12345678));
}

}  // namespace
