// Palette colour conversion and banks; tile ROM decoding and the tile masks.
#include <gtest/gtest.h>
#include <random>
#include <vector>
#include "video/tests/machine_state_reset.h"
#include "video/video.h"
#include "video/video_state.h"

namespace {

TEST(Palette, ColourConversion) {
    struct Case {
        uint16_t word;
        uint32_t colour;
    };
    const Case cases[] = {
        {0x0000, 0xFF040404}, {0x7FFF, 0xFFFFFFFF}, {0x8000, 0xFF000000}, {0xFFFF, 0xFFFAFAFA},
        {0x0F00, 0xFFF60404}, {0x4F00, 0xFFFF0404}, {0x0001, 0xFF040414}, {0x00F0, 0xFF04F604},
        {0x2000, 0xFF040C04}, {0x1000, 0xFF04040C}, {0x8421, 0xFF402010},
    };
    for (const Case& c : cases) EXPECT_EQ(palette_colour(c.word), c.colour) << std::hex << c.word;
}

TEST(Palette, BanksMirrorsAndCache) {
    gfx_decode(nullptr, 0, nullptr, 0, nullptr, nullptr, 0);
    for (int bank = 0; bank < 2; bank++)
        for (int i = 0; i < 4096; i++) ASSERT_EQ(palette_rgb[bank][i], 0xFF040404u) << bank << " " << i;

    palette_bank_select(0);
    palette_write(0x400000, 0x7FFF);
    EXPECT_EQ(palette_read(0x402000), 0x7FFF);
    EXPECT_EQ(palette_read(0x7FE000), 0x7FFF);
    palette_write(0x7FFFFE, 0x8000);   // the last entry, through the top mirror
    EXPECT_EQ(palette_ram[0][4095], 0x8000);
    EXPECT_EQ(palette_rgb[0][4095], 0xFF000000u);
    EXPECT_EQ(palette_rgb[0][0], 0xFFFFFFFFu);

    palette_bank_select(3);   // only bit 0 counts
    EXPECT_EQ(palette_bank, 1);
    EXPECT_EQ(palette_read(0x400000), 0) << "bank 1 is untouched";
    palette_write(0x400000, 0x0F00);
    EXPECT_EQ(palette_rgb[1][0], 0xFFF60404u);
    palette_bank_select(0);
    EXPECT_EQ(palette_read(0x400000), 0x7FFF) << "bank 0 shows unchanged";
    EXPECT_EQ(palette_rgb[0][0], 0xFFFFFFFFu);
}

std::vector<uint8_t> one_sprite_tile(std::initializer_list<std::pair<int, uint8_t>> bytes) {
    std::vector<uint8_t> t(128, 0);
    for (auto [at, value] : bytes) t[at] = value;
    return t;
}

uint8_t sprite_pixel(uint32_t tile, int row, int column) { return sprite_tiles[tile * 256 + row * 16 + column]; }

TEST(TileDecode, SpritePlaneBits) {
    struct Case {
        std::vector<uint8_t> source;
        int row, column;
        uint8_t index;
    };
    const Case cases[] = {
        {one_sprite_tile({{0x40, 0x01}}), 0, 0, 1},
        {one_sprite_tile({{0x43, 0x80}}), 0, 7, 8},
        {one_sprite_tile({{0x02, 0x01}}), 0, 8, 2},
        {one_sprite_tile({{0x41, 0x01}}), 0, 0, 4},
        {one_sprite_tile({{0x3C, 0x80}}), 15, 15, 1},
        {one_sprite_tile({{0x7F, 0x10}}), 15, 4, 8},
        {one_sprite_tile({{0x44, 0xFF}, {0x45, 0xFF}, {0x46, 0xFF}, {0x47, 0xFF}}), 1, 3, 15},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(gfx_decode(c.source.data(), 128, nullptr, 0, nullptr, nullptr, 0), 0);
        ASSERT_EQ(sprite_tile_count, 1u);
        int set = 0;
        for (int r = 0; r < 16; r++)
            for (int x = 0; x < 16; x++)
                if (sprite_pixel(0, r, x)) set++;
        EXPECT_EQ(sprite_pixel(0, c.row, c.column), c.index) << "row " << c.row << " column " << c.column;
        EXPECT_EQ(set, c.row == 1 ? 8 : 1) << "nothing else is set";
    }
    gfx_free();
}

TEST(TileDecode, FixNibbles) {
    std::vector<uint8_t> fix(32, 0);
    fix[16] = 0x21;   // row 0, pixels 0 and 1
    fix[24 + 7] = 0x43;   // row 7, pixels 2 and 3
    fix[3] = 0x65;        // row 3, pixels 4 and 5
    fix[8 + 5] = 0xF7;    // row 5, pixels 6 and 7
    ASSERT_EQ(gfx_decode(nullptr, 0, fix.data(), 32, nullptr, nullptr, 0), 0);
    ASSERT_EQ(game_fix_count, 1u);
    uint8_t expected[64] = {};
    expected[0] = 1, expected[1] = 2;
    expected[7 * 8 + 2] = 3, expected[7 * 8 + 3] = 4;
    expected[3 * 8 + 4] = 5, expected[3 * 8 + 5] = 6;
    expected[5 * 8 + 6] = 7, expected[5 * 8 + 7] = 15;
    for (int i = 0; i < 64; i++) EXPECT_EQ(game_fix_tiles[i], expected[i]) << i;
    gfx_free();
}

TEST(TileDecode, EncodersRoundTrip) {
    std::mt19937 rng(7);
    std::vector<uint8_t> pixels(3 * 256), planar(3 * 128), fix_pixels(2 * 64), fix_planar(2 * 32);
    for (auto& p : pixels) p = rng() & 15;
    for (auto& p : fix_pixels) p = rng() & 15;
    for (int t = 0; t < 3; t++) encode_sprite_tile(&pixels[t * 256], &planar[t * 128]);
    for (int t = 0; t < 2; t++) encode_fix_tile(&fix_pixels[t * 64], &fix_planar[t * 32]);
    // A trailing partial tile is dropped.
    planar.resize(3 * 128 + 100, 0xFF);
    ASSERT_EQ(gfx_decode(planar.data(), planar.size(), fix_planar.data(), fix_planar.size() + 31, nullptr, nullptr, 0),
              0);
    ASSERT_EQ(sprite_tile_count, 3u);
    ASSERT_EQ(game_fix_count, 2u);
    EXPECT_EQ(0, memcmp(sprite_tiles, pixels.data(), pixels.size()));
    EXPECT_EQ(0, memcmp(game_fix_tiles, fix_pixels.data(), fix_pixels.size()));
    gfx_free();
}

TEST(TileDecode, TileMaskFromCount) {
    struct Case {
        uint64_t tiles;
        uint32_t mask;
    };
    const Case cases[] = {{0, 0}, {1, 0}, {2, 1}, {3, 3}, {4, 3}, {5, 7}, {8, 7}, {9, 15}, {1000, 1023}};
    std::vector<uint8_t> data(1000 * 128, 0);
    for (const Case& c : cases) {
        gfx_decode(data.data(), c.tiles * 128, nullptr, 0, nullptr, nullptr, 0);
        EXPECT_EQ(tile_mask, c.mask) << c.tiles;
        EXPECT_EQ(sprite_tile_count, c.tiles);
    }
    gfx_free();
    EXPECT_EQ(sprite_tiles, nullptr);
    EXPECT_EQ(sprite_tile_count, 0u);
}

TEST(TileDecode, SystemFixShrinkAndBanking) {
    std::vector<uint8_t> system_fix(0x20000, 0), shrink(0x10000), game_fix(0x20020, 0);
    system_fix[4095 * 32 + 16] = 0x09;   // last system tile, row 0 pixel 0
    for (size_t i = 0; i < shrink.size(); i++) shrink[i] = static_cast<uint8_t>(i * 7);
    struct Case {
        uint64_t fix_bytes;
        uint32_t bank_type;
        int banking;
    };
    const Case cases[] = {{0x20000, 1, 0}, {0x20000, 2, 0}, {0x20020, 0, 0}, {0x20020, 1, 1}, {0x20020, 2, 1}};
    for (const Case& c : cases) {
        ASSERT_EQ(gfx_decode(nullptr, 0, game_fix.data(), c.fix_bytes, system_fix.data(), shrink.data(), c.bank_type),
                  0);
        EXPECT_EQ(fix_banking, c.banking) << std::hex << c.fix_bytes << " type " << c.bank_type;
        EXPECT_EQ(fix_bank_type, c.bank_type);
    }
    EXPECT_EQ(system_fix_count, 4096u);
    EXPECT_EQ(system_fix_tiles[4095 * 64], 9);
    EXPECT_EQ(0, memcmp(shrink_rom, shrink.data(), 0x10000));
    gfx_free();
    EXPECT_EQ(system_fix_tiles, nullptr);
    EXPECT_EQ(game_fix_tiles, nullptr);
}

}  // namespace
