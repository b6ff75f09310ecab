// The compiled-in description of the game's ROM set.
#pragma once
#include <cstddef>
#include <cstdint>
#include "runtime/runtime.h"

struct rom_layout_entry {
    const char* name;
    uint32_t file_offset;
    uint32_t dest_offset;
    uint32_t length;
    uint32_t byte_swap;
};

struct game_descriptor_t {
    const char* short_id;
    const char* title;
    uint32_t program_size;
    rom_layout_entry layout[8];
    uint32_t sprite_size;
    const char* sprite_roms[16];
    const char* fix_rom;
    const char* sound_rom;
    const char* sample_roms[8];
    uint32_t fix_bank_type;
};

// A run of whole instructions that a translated routine was rebuilt from: its
// 68000 address, length and bytes (in 68000 order). routine numbers the
// routine, so that spans of one routine can be counted together.
struct native_code_span {
    uint32_t routine;
    uint32_t address;
    uint32_t length;
    const char* bytes;
};

extern const game_descriptor_t game_descriptor;
extern const entry_point entry_table[];
extern const size_t entry_table_count;
extern const native_code_span native_code_spans[];
extern const size_t native_code_span_count;
