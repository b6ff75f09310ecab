// Line renderer: background colour, up to 96 sprites in slot order, then the
// 8x8 fix layer, drawn into one row of the framebuffer from VRAM as it stands.
#include <algorithm>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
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

// The line is composed as palette entries (palette * 16 + index, the
// background being entry 4095) and turned into colours once at the end, so a
// pixel that is drawn over costs no colour lookup. Whole 8- and 16-pixel runs
// are written only where they fit on the line.
alignas(16) uint16_t line_entries[kScreenWidth];

// Index 0 is transparent. Written without a branch: sprite and fix pixels
// are opaque or clear in no pattern a predictor could follow.
inline void put(uint16_t* out, uint32_t index, uint32_t base) {
    uint32_t keep = static_cast<uint32_t>(index == 0) - 1u;   // all ones when opaque
    *out = static_cast<uint16_t>((*out & ~keep) | ((base | index) & keep));
}

#if defined(__SSE2__)
inline __m128i reverse_bytes(__m128i x) {
    x = _mm_shuffle_epi32(x, _MM_SHUFFLE(0, 1, 2, 3));
    x = _mm_shufflelo_epi16(x, _MM_SHUFFLE(2, 3, 0, 1));
    x = _mm_shufflehi_epi16(x, _MM_SHUFFLE(2, 3, 0, 1));
    return _mm_or_si128(_mm_slli_epi16(x, 8), _mm_srli_epi16(x, 8));
}

// Eight entries base | index[i] where index[i] is not 0.
inline void merge8(uint16_t* out, __m128i index_words, __m128i clear_words, __m128i base) {
    __m128i* o = reinterpret_cast<__m128i*>(out);
    __m128i v = _mm_or_si128(index_words, base);
    _mm_storeu_si128(o, _mm_or_si128(_mm_and_si128(clear_words, _mm_loadu_si128(o)), _mm_andnot_si128(clear_words, v)));
}

// n = 8 or 16 consecutive indices, read forwards or backwards.
template <int n, bool reversed>
inline void draw_run(uint16_t* out, const uint8_t* index, uint32_t base) {
    __m128i idx = n == 16 ? _mm_loadu_si128(reinterpret_cast<const __m128i*>(index))
                          : _mm_loadl_epi64(reinterpret_cast<const __m128i*>(index));
    if (reversed) idx = reverse_bytes(idx);
    __m128i zero = _mm_setzero_si128();
    __m128i clear = _mm_cmpeq_epi8(idx, zero);
    __m128i b = _mm_set1_epi16(static_cast<short>(base));
    merge8(out, _mm_unpacklo_epi8(idx, zero), _mm_unpacklo_epi8(clear, clear), b);
    if (n == 16) merge8(out + 8, _mm_unpackhi_epi8(idx, zero), _mm_unpackhi_epi8(clear, clear), b);
}
#else
template <int n, bool reversed>
inline void draw_run(uint16_t* out, const uint8_t* index, uint32_t base) {
    for (int i = 0; i < n; i++) put(out + i, index[reversed ? n - 1 - i : i], base);
}
#endif

void draw_sprite_row(uint32_t x, uint32_t hshrink, bool hflip, const uint8_t* src, uint32_t base) {
    uint32_t count = kColumns.count[hshrink];
    if (x + count <= static_cast<uint32_t>(kScreenWidth)) {
        uint16_t* out = line_entries + x;
        if (hshrink == 15) {
            if (hflip)
                draw_run<16, true>(out, src, base);
            else
                draw_run<16, false>(out, src, base);
        } else {
            const uint8_t* cols = hflip ? kColumns.flipped[hshrink] : kColumns.plain[hshrink];
            for (uint32_t k = 0; k < count; k++) put(out + k, src[cols[k]], base);
        }
        return;
    }
    // Crosses the right edge or wraps from the end of the 512-pixel space.
    const uint8_t* cols = hflip ? kColumns.flipped[hshrink] : kColumns.plain[hshrink];
    uint32_t cx = x;
    for (uint32_t k = 0; k < count; k++) {
        if (cx < static_cast<uint32_t>(kScreenWidth)) put(line_entries + cx, src[cols[k]], base);
        cx = (cx + 1) & 0x1FF;
    }
}

// A slot of nonzero size with its chain resolved: where it stands does not
// depend on the line, so the walk over the control words is done once and
// kept until a shrink, vertical or horizontal word changes.
struct placed_sprite {
    uint16_t slot;
    uint16_t x;
    uint16_t top;      // 1 to 512
    uint16_t bottom;   // last line, wrapped into 0 to 511
    uint8_t size;
    uint8_t vshrink;
    uint8_t hshrink;
};

struct sprite_list {
    uint16_t control[3][kSpriteSlots];   // the words the list was built from
    placed_sprite sprites[kSpriteSlots];
    int count;
    bool built;
};
sprite_list placed;

const uint16_t* control_words(int which) { return vram + 0x8000 + which * 0x200; }

void refresh_sprite_list() {
    if (placed.built) {
        bool same = true;
        for (int w = 0; w < 3 && same; w++)
            same = std::memcmp(placed.control[w], control_words(w), sizeof placed.control[w]) == 0;
        if (same) return;
    }
    for (int w = 0; w < 3; w++) std::memcpy(placed.control[w], control_words(w), sizeof placed.control[w]);
    placed.built = true;
    placed.count = 0;
    const uint16_t* shrink_words = placed.control[0];
    const uint16_t* vertical_words = placed.control[1];
    const uint16_t* horizontal_words = placed.control[2];
    uint32_t x = 0, top = 0, size = 0, vshrink = 0, previous_hshrink = 0;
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
        placed_sprite& p = placed.sprites[placed.count++];
        p.slot = static_cast<uint16_t>(j);
        p.x = static_cast<uint16_t>(x);
        p.top = static_cast<uint16_t>(top);
        p.bottom = static_cast<uint16_t>((top + std::min(size, 32u) * 16 - 1) & 0x1FF);
        p.size = static_cast<uint8_t>(size);
        p.vshrink = static_cast<uint8_t>(vshrink);
        p.hshrink = static_cast<uint8_t>(hshrink);
    }
}

// One sprite's row on the current line, ready to draw.
struct sprite_row {
    const uint8_t* src;
    uint16_t x;
    uint8_t hshrink;
    uint8_t hflip;
    uint32_t base;
};

void draw_sprites(uint32_t m) {
    refresh_sprite_list();
    // First find every row to draw and start fetching its pixels, then draw
    // them in slot order: the fetches of the tile rows overlap.
    sprite_row rows[kSpritesPerLine];
    int row_count = 0;
    int on_line = 0;
    for (int n = 0; n < placed.count; n++) {
        const placed_sprite& p = placed.sprites[n];
        uint32_t top = p.top, bottom = p.bottom;
        bool on = top <= bottom ? (top <= m && m <= bottom) : (m >= top || m <= bottom);
        if (!on) continue;
        if (++on_line > kSpritesPerLine) break;
        uint32_t x = p.x;
        if (x >= 320 && x <= 496) continue;

        uint32_t d = (m - top) & 0x1FF;
        bool mirrored = (d & 0x100) != 0;
        uint32_t r = d & 0xFF;
        if (mirrored) r ^= 0xFF;
        uint32_t vshrink = p.vshrink;
        uint32_t i = r;
        if (p.size > 32) {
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

        uint32_t j = p.slot;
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
        __builtin_prefetch(src);
        rows[row_count++] = {src, static_cast<uint16_t>(x), p.hshrink, static_cast<uint8_t>(attr & 1), (attr >> 8) << 4};
    }
    for (int k = 0; k < row_count; k++)
        draw_sprite_row(rows[k].x, rows[k].hshrink, rows[k].hflip != 0, rows[k].src, rows[k].base);
}

void draw_fix(uint32_t m) {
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
        draw_run<8, false>(line_entries + c * 8, src, (w >> 12) << 4);
    }
}

}  // namespace

void video_render_line(int line, uint32_t* row) {
    if (line < 0 || line >= kScreenHeight || !row) return;
    std::fill(line_entries, line_entries + kScreenWidth, uint16_t{4095});
    uint32_t m = static_cast<uint32_t>(line) + 16;
    draw_sprites(m);
    draw_fix(m);
    const uint32_t* colours = palette_rgb[palette_bank];
    for (int x = 0; x < kScreenWidth; x++) row[x] = colours[line_entries[x]];
}
