// The video chip's module state, shared by the chip registers, the palettes,
// the tile decoder and the line renderer (and visible to the video tests).
#pragma once
#include <cstdint>

// Chip registers and VRAM.
extern uint16_t vram[65536];
extern uint16_t vram_addr;
extern uint16_t vram_modulo;
extern uint8_t video_mode;           // 0x10 timer irq, 0x20 start on low word, 0x40 start at vblank, 0x80 repeat
extern uint8_t auto_anim_disable;
extern uint8_t auto_anim_speed;      // vertical blanks per step minus one
extern uint8_t auto_anim_countdown;
extern uint8_t auto_anim_counter;    // low 3 bits: the auto-animation frame
extern uint32_t timer_reload;        // 0xFFFFFFFF: never

// The VRAM word index of an address value: the lower 32K words, or the 2K-word
// upper area mirrored through the rest of the top half.
inline uint32_t vram_index(uint32_t v) {
    v &= 0xFFFF;
    return v < 0x8000 ? v : ((v & 0x7FF) | 0x8000);
}

// Palettes.
extern uint16_t palette_ram[2][4096];
extern uint32_t palette_rgb[2][4096];   // 0xAARRGGBB beside each colour word
extern int palette_bank;
uint32_t palette_colour(uint16_t word);

// Decoded tiles.
extern uint8_t* sprite_tiles;            // 256 bytes per tile, one colour index per pixel
extern uint64_t sprite_tile_count;
extern uint32_t tile_mask;
extern uint8_t* game_fix_tiles;          // 64 bytes per tile
extern uint8_t* system_fix_tiles;        // 4096 tiles when present
extern uint32_t game_fix_count;
extern uint32_t system_fix_count;        // 4096, or 0 before decoding / after freeing
extern uint32_t fix_bank_type;
extern int fix_banking;
extern uint8_t shrink_rom[0x10000];
extern int fix_source;                   // 1: system fix tiles, 0: the game's

// Kept columns of a 16-pixel tile row for each horizontal shrink value.
extern const uint8_t hshrink_table[16][16];

// Tile encoders (the inverse of the decoder), used by tests and the tile tool.
// pixels: 16x16 (sprite) or 8x8 (fix) colour indices, row after row.
void encode_sprite_tile(const uint8_t* pixels, uint8_t* out128);
void encode_fix_tile(const uint8_t* pixels, uint8_t* out32);
