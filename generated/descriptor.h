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

extern const game_descriptor_t game_descriptor;
extern const entry_point entry_table[];
extern const size_t entry_table_count;
