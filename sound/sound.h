// Sound system: the Z80's machine, latches, the YM2610 adapter and the sample ring.
#pragma once
#include <cstdint>

struct sample_frame {
    int16_t left, right;
};

int sound_init(const uint8_t* game_rom, uint64_t game_rom_size, const uint8_t* system_rom,
               const uint8_t* const* sample_roms, const uint64_t* sample_sizes, int sample_count);
// As sound_init, for a caller that knows the system sound ROM's length: a
// shorter image is padded to 128 KB with 0xFF (never read past its end), and
// a missing or empty ROM of either kind is refused with a message and 1.
int sound_init_sized(const uint8_t* game_rom, uint64_t game_rom_size, const uint8_t* system_rom,
                     uint64_t system_rom_size, const uint8_t* const* sample_roms, const uint64_t* sample_sizes,
                     int sample_count);
void sound_reset();
void sound_write_command(uint8_t byte);
uint8_t sound_read_reply();
void sound_select_rom(int system);
void sound_shutdown();
void sound_sync();
uint64_t sound_pull_samples(sample_frame* out, uint64_t max);
