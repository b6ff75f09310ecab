// Tile ROM decoding: planar sprite and fix-layer tiles become one byte per
// pixel, once at start-up; also the shrink table and the fix source switch.
#include <bit>
#include <cstdlib>
#include <cstring>
#include "video/video.h"
#include "video/video_state.h"

static_assert(std::endian::native == std::endian::little, "tile rows are assembled as little-endian words");

uint8_t* sprite_tiles;
uint64_t sprite_tile_count;
uint32_t tile_mask;
uint8_t* game_fix_tiles;
uint8_t* system_fix_tiles;
uint32_t game_fix_count;
uint32_t system_fix_count;
uint32_t fix_bank_type;
int fix_banking;
uint8_t shrink_rom[0x10000];
int fix_source = 1;

namespace {

constexpr int kSpriteTileBytes = 128;
constexpr int kFixTileBytes = 32;
constexpr uint32_t kSystemFixTiles = 4096;
constexpr uint64_t kSystemFixBytes = 0x20000;

// spread[b]: byte x of the result holds bit x of b.
struct spread_table {
    uint64_t v[256];
    constexpr spread_table() : v() {
        for (int b = 0; b < 256; b++)
            for (int x = 0; x < 8; x++)
                if (b & (1 << x)) v[b] |= uint64_t{1} << (8 * x);
    }
};
constexpr spread_table kSpread;

// Eight pixels of one row half from its four plane bytes.
inline uint64_t sprite_half_row(const uint8_t* p) {
    return kSpread.v[p[0]] | kSpread.v[p[2]] << 1 | kSpread.v[p[1]] << 2 | kSpread.v[p[3]] << 3;
}

void decode_sprite_tile(const uint8_t* src, uint8_t* dst) {
    for (int r = 0; r < 16; r++) {
        uint64_t left = sprite_half_row(src + 0x40 + 4 * r);
        uint64_t right = sprite_half_row(src + 4 * r);
        std::memcpy(dst + 16 * r, &left, 8);
        std::memcpy(dst + 16 * r + 8, &right, 8);
    }
}

void decode_fix_tile(const uint8_t* src, uint8_t* dst) {
    static const int kByteOfPair[4] = {16, 24, 0, 8};
    for (int r = 0; r < 8; r++)
        for (int pair = 0; pair < 4; pair++) {
            uint8_t b = src[kByteOfPair[pair] + r];
            dst[8 * r + 2 * pair] = b & 0xF;
            dst[8 * r + 2 * pair + 1] = b >> 4;
        }
}

}  // namespace

void encode_sprite_tile(const uint8_t* pixels, uint8_t* out) {
    std::memset(out, 0, kSpriteTileBytes);
    for (int r = 0; r < 16; r++)
        for (int px = 0; px < 16; px++) {
            uint8_t c = pixels[16 * r + px];
            int x = px & 7;
            uint8_t* p = out + (px < 8 ? 0x40 : 0) + 4 * r;
            p[0] |= ((c >> 0) & 1) << x;
            p[2] |= ((c >> 1) & 1) << x;
            p[1] |= ((c >> 2) & 1) << x;
            p[3] |= ((c >> 3) & 1) << x;
        }
}

void encode_fix_tile(const uint8_t* pixels, uint8_t* out) {
    static const int kByteOfPair[4] = {16, 24, 0, 8};
    for (int r = 0; r < 8; r++)
        for (int pair = 0; pair < 4; pair++)
            out[kByteOfPair[pair] + r] =
                static_cast<uint8_t>((pixels[8 * r + 2 * pair] & 0xF) | (pixels[8 * r + 2 * pair + 1] & 0xF) << 4);
}

void gfx_free() {
    std::free(sprite_tiles);
    std::free(game_fix_tiles);
    std::free(system_fix_tiles);
    sprite_tiles = nullptr;
    game_fix_tiles = nullptr;
    system_fix_tiles = nullptr;
    sprite_tile_count = 0;
    tile_mask = 0;
    game_fix_count = 0;
    system_fix_count = 0;
}

// Returns 0; -1 when a decoded buffer could not be allocated (that tile set is
// then left empty and draws nothing).
int gfx_decode(const uint8_t* sprite_data, uint64_t sprite_bytes, const uint8_t* fix_data, uint64_t fix_bytes,
               const uint8_t* system_fix_data, const uint8_t* shrink_data, uint32_t bank_type) {
    int result = 0;
    gfx_free();

    uint64_t count = sprite_data ? sprite_bytes / kSpriteTileBytes : 0;
    if (count > 0) {
        sprite_tiles = static_cast<uint8_t*>(std::malloc(count * 256));
        if (sprite_tiles) {
            for (uint64_t t = 0; t < count; t++)
                decode_sprite_tile(sprite_data + t * kSpriteTileBytes, sprite_tiles + t * 256);
            sprite_tile_count = count;
        } else {
            result = -1;
        }
    }
    tile_mask = 0;
    if (sprite_tile_count > 1) {
        uint64_t size = 2;
        while (size < sprite_tile_count) size *= 2;
        tile_mask = static_cast<uint32_t>(size - 1);
    }

    uint64_t fix_count = fix_data ? fix_bytes / kFixTileBytes : 0;
    if (fix_count > 0xFFFFFFFFu) fix_count = 0xFFFFFFFFu;
    if (fix_count > 0) {
        game_fix_tiles = static_cast<uint8_t*>(std::malloc(fix_count * 64));
        if (game_fix_tiles) {
            for (uint64_t t = 0; t < fix_count; t++)
                decode_fix_tile(fix_data + t * kFixTileBytes, game_fix_tiles + t * 64);
            game_fix_count = static_cast<uint32_t>(fix_count);
        } else {
            result = -1;
        }
    }

    if (system_fix_data) {
        system_fix_tiles = static_cast<uint8_t*>(std::malloc(kSystemFixTiles * 64));
        if (system_fix_tiles) {
            for (uint32_t t = 0; t < kSystemFixTiles; t++)
                decode_fix_tile(system_fix_data + t * kFixTileBytes, system_fix_tiles + t * 64);
            system_fix_count = kSystemFixTiles;
        } else {
            result = -1;
        }
    }

    fix_bank_type = bank_type;
    fix_banking = (fix_bytes > kSystemFixBytes && bank_type != 0) ? 1 : 0;

    if (shrink_data)
        std::memcpy(shrink_rom, shrink_data, sizeof shrink_rom);
    else
        std::memset(shrink_rom, 0, sizeof shrink_rom);

    for (auto& bank : palette_rgb)
        for (auto& c : bank) c = 0xFF040404u;
    return result;
}

void fix_source_select(int source) { fix_source = source; }
