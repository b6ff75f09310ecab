// Line renderer: background colour, up to 96 sprites in slot order, then the
// 8x8 fix layer, drawn into one row of the framebuffer from VRAM as it stands.
#include <algorithm>
#include "video/video.h"
#include "video/video_state.h"

uint32_t framebuffer[kScreenHeight * kScreenWidth];

// Row n keeps n + 1 of a tile's 16 source columns.
const uint8_t hshrink_table[16][16] = {
    {0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0},
    {0, 0, 1, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0},
    {0, 0, 1, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 1, 0},
    {0, 0, 1, 0, 1, 0, 1, 0, 1, 0, 0, 0, 1, 0, 1, 0},
    {0, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0},
    {1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0},
    {1, 0, 1, 0, 1, 0, 1, 0, 1, 1, 1, 0, 1, 0, 1, 0},
    {1, 0, 1, 1, 1, 0, 1, 0, 1, 1, 1, 0, 1, 0, 1, 0},
    {1, 0, 1, 1, 1, 0, 1, 0, 1, 1, 1, 0, 1, 0, 1, 1},
    {1, 0, 1, 1, 1, 0, 1, 1, 1, 1, 1, 0, 1, 0, 1, 1},
    {1, 0, 1, 1, 1, 0, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1},
    {1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1},
    {1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
};

namespace {

constexpr int kSpriteSlots = 381;
constexpr int kSpritesPerLine = 96;

// The kept source columns of each shrink row, in drawing order, plain and
// horizontally flipped (column 15 - k for flag k).
struct column_lists {
    uint8_t plain[16][16];
    uint8_t flipped[16][16];
    uint8_t count[16];
};

column_lists make_column_lists() {
    column_lists l{};
    for (int h = 0; h < 16; h++) {
        int n = 0;
        for (int k = 0; k < 16; k++)
            if (hshrink_table[h][k]) {
                l.plain[h][n] = static_cast<uint8_t>(k);
                l.flipped[h][n] = static_cast<uint8_t>(15 - k);
                n++;
            }
        l.count[h] = static_cast<uint8_t>(n);
    }
    return l;
}
const column_lists kColumns = make_column_lists();

inline void put(uint32_t* out, uint8_t index, const uint32_t* colours) {
    if (index) *out = colours[index];
}

void draw_sprite_row(uint32_t* row, uint32_t x, uint32_t hshrink, bool hflip, const uint8_t* src,
                     const uint32_t* colours) {
    uint32_t count = kColumns.count[hshrink];
    if (x + count <= static_cast<uint32_t>(kScreenWidth)) {
        uint32_t* out = row + x;
        if (hshrink == 15) {
            if (hflip)
                for (int k = 0; k < 16; k++) put(out + k, src[15 - k], colours);
            else
                for (int k = 0; k < 16; k++) put(out + k, src[k], colours);
        } else {
            const uint8_t* cols = hflip ? kColumns.flipped[hshrink] : kColumns.plain[hshrink];
            for (uint32_t k = 0; k < count; k++) put(out + k, src[cols[k]], colours);
        }
        return;
    }
    // Crosses the right edge or wraps from the end of the 512-pixel space.
    const uint8_t* cols = hflip ? kColumns.flipped[hshrink] : kColumns.plain[hshrink];
    uint32_t cx = x;
    for (uint32_t k = 0; k < count; k++) {
        if (cx < static_cast<uint32_t>(kScreenWidth)) put(row + cx, src[cols[k]], colours);
        cx = (cx + 1) & 0x1FF;
    }
}

void draw_sprites(uint32_t* row, uint32_t m, const uint32_t* pal) {
    const uint16_t* shrink_words = vram + 0x8000;
    const uint16_t* vertical_words = vram + 0x8200;
    const uint16_t* horizontal_words = vram + 0x8400;
    uint32_t x = 0, top = 0, size = 0, vshrink = 0, previous_hshrink = 0;
    int on_line = 0;
    for (int j = 0; j < kSpriteSlots; j++) {
        uint32_t sw = shrink_words[j];
        uint32_t vw = vertical_words[j];
        uint32_t hshrink = (sw >> 8) & 0xF;
        if (vw & 0x40) {
            x = (x + previous_hshrink + 1) & 0x1FF;
        } else {
            vshrink = sw & 0xFF;
            size = vw & 0x3F;
            top = 0x200 - (vw >> 7);
            x = horizontal_words[j] >> 7;
        }
        previous_hshrink = hshrink;
        if (size == 0) continue;

        uint32_t bottom = (top + std::min(size, 32u) * 16 - 1) & 0x1FF;
        bool on = top <= bottom ? (top <= m && m <= bottom) : (m >= top || m <= bottom);
        if (!on) continue;
        if (++on_line > kSpritesPerLine) break;
        if (x >= 320 && x <= 496) continue;

        uint32_t d = (m - top) & 0x1FF;
        bool mirrored = (d & 0x100) != 0;
        uint32_t r = d & 0xFF;
        if (mirrored) r ^= 0xFF;
        uint32_t i = r;
        if (size > 32) {
            uint32_t w = r % (2 * vshrink + 2);
            if (w <= vshrink) {
                i = w;
            } else {
                i = 2 * vshrink + 1 - w;
                mirrored = !mirrored;
            }
        }
        uint32_t D = shrink_rom[vshrink * 256 + i];
        uint32_t t, tile_row;
        if (mirrored) {
            t = (D >> 4) ^ 0x1F;
            tile_row = 15 - (D & 15);
        } else {
            t = D >> 4;
            tile_row = D & 15;
        }

        uint32_t tile_word = vram[j * 64 + 2 * t];
        uint32_t attr = vram[j * 64 + 2 * t + 1];
        uint32_t tile = tile_word | ((attr >> 4) & 0xF) << 16;
        if (attr & 8)
            tile = (tile & ~7u) | (auto_anim_counter & 7);
        else if (attr & 4)
            tile = (tile & ~3u) | (auto_anim_counter & 3);
        tile &= tile_mask;
        // Masking alone keeps the number inside the set only when the tile
        // count is a power of two; anything beyond the decoded tiles draws nothing.
        if (tile >= sprite_tile_count) continue;
        if (attr & 2) tile_row = 15 - tile_row;

        const uint8_t* src = sprite_tiles + static_cast<uint64_t>(tile) * 256 + tile_row * 16;
        draw_sprite_row(row, x, hshrink, (attr & 1) != 0, src, pal + (attr >> 8) * 16);
    }
}

void draw_fix(uint32_t* row, uint32_t m, const uint32_t* pal) {
    uint32_t fix_row = m >> 3;
    uint32_t pixel_row = m & 7;
    const uint8_t* tiles = fix_source ? system_fix_tiles : game_fix_tiles;
    uint32_t count = fix_source ? system_fix_count : game_fix_count;
    if (!tiles || count == 0) return;
    bool banking = fix_banking && !fix_source && fix_bank_type == 1;
    for (uint32_t c = 0; c < 40; c++) {
        uint32_t w = vram[0x7000 + c * 32 + fix_row];
        uint32_t tile = w & 0xFFF;
        if (banking) {
            uint32_t b = vram[0x7500 + (c / 6) * 32 + ((fix_row - 1) & 31)];
            tile += ((~(b >> ((5 - c % 6) * 2))) & 3) * 0x1000;
        }
        if (tile >= count) continue;
        const uint8_t* src = tiles + tile * 64 + pixel_row * 8;
        const uint32_t* colours = pal + (w >> 12) * 16;
        uint32_t* out = row + c * 8;
        for (int p = 0; p < 8; p++) put(out + p, src[p], colours);
    }
}

}  // namespace

void video_render_line(int line, uint32_t* row) {
    if (line < 0 || line >= kScreenHeight || !row) return;
    const uint32_t* pal = palette_rgb[palette_bank];
    std::fill(row, row + kScreenWidth, pal[4095]);
    uint32_t m = static_cast<uint32_t>(line) + 16;
    draw_sprites(row, m, pal);
    draw_fix(row, m, pal);
}
