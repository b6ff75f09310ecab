// The sound system's module state and its Z80 bus handlers, for the sound
// system's own files and tests.
#pragma once
#include <cstdint>

#include "sound/sound.h"
#include "sound/z80.h"

constexpr uint64_t kSystemSoundRomSize = 0x20000;
constexpr uint64_t kSampleRingFrames = 16384;
constexpr int64_t kZ80ClocksPerFrame = 72;  // Z80 clocks per output sample frame

extern z80_state sound_cpu;
extern const uint8_t* game_sound_rom;
extern uint64_t game_sound_rom_size;
extern const uint8_t* system_sound_rom;  // always 128 KB long once set
extern int sound_rom_system;
extern uint8_t sound_cmd, sound_reply;
extern int cmd_pending, nmi_enabled, nmi_latched;
extern int trace_cmd_count;
extern uint32_t sound_banks[4];
extern const uint32_t sound_bank_sizes[4];
extern uint8_t sound_ram[2048];

extern int64_t samples_generated;
extern sample_frame sample_ring[kSampleRingFrames];
extern uint64_t ring_read, ring_count;
extern int64_t irq_entries, nmi_entries;
extern int64_t trace_last_frame;

// sound_now, audio_trace and sound_generate_to_now are declared with the chip adapter.
#include "sound/ym_adapter.h"

uint8_t z80_mem_read(void* context, uint16_t address);
void z80_mem_write(void* context, uint16_t address, uint8_t value);
uint8_t z80_port_in(z80_state* state, uint8_t port);
void z80_port_out(z80_state* state, uint8_t port, uint8_t value);
