// The sound chip as the sound system sees it: the adapter `orvane_ym` that
// feeds our YM2610 model's ADPCM units from the game's sample ROMs, the thin
// chip operations, the register mirror, and the chip's two timers, which the
// sound system keeps itself in sound-processor time (Z80 clocks).
#pragma once
#include <cstdint>
#include "sound/sound.h"
#include "ym2610/ym2610.h"

class orvane_ym : public ym2610_interface {
public:
    orvane_ym();
    ~orvane_ym() override;
    uint8_t host_external_read(int kind, uint32_t address) override;  // adpcm_rom_read

    ym2610_model model;
    const uint8_t* rom[8];
    uint64_t rom_size[8];
    int32_t rom_count;
};

extern orvane_ym* ym_adapter;  // created by ym_setup, never destroyed

// --- chip operations ---------------------------------------------------------
void ym_setup(const uint8_t* const* sample_roms, const uint64_t* sample_sizes, int count);
void ym_reset();
void ym_write(uint32_t port, uint8_t byte);   // 0/2 register number, 1/3 data (low/high bank)
uint8_t ym_read(uint32_t port);               // port 2: ADPCM end-of-sample flags
void ym_generate(sample_frame* buffer, uint64_t n);
// One byte of sample memory: kind 1 ADPCM-A, 2 ADPCM-B (both the same space:
// the sample ROMs end to end); anything else, or past the end, reads 0.
uint8_t adpcm_rom_read(int kind, uint32_t address);

// --- register mirror and timers (cleared by ym_state_clear) ------------------
struct ym_register_mirror {
    uint8_t address[2];     // register number last written: [0] low bank (port 4), [1] high bank (port 6)
    uint8_t regs[2][256];   // value last written to each register of each bank
};
extern ym_register_mirror ym_regs;
extern uint8_t ym_timer_ctrl;    // last value written to register 0x27
extern uint8_t ym_timer_status;  // bit 0 timer A flag, bit 1 timer B flag
extern int64_t timer_a_next;     // sound time of the next expiry; INT64_MAX when stopped
extern int64_t timer_b_next;
extern int64_t ym_data_writes;   // trace counters, never reset
extern int64_t ym_key_writes;

// Clears the mirror, the timer control and status, and stops both timers
// (the sound reset's steps for the chip side).
void ym_state_clear();
// Timer periods in Z80 clocks from the mirror's current registers.
int64_t ym_timer_a_period();
int64_t ym_timer_b_period();
// Brings the timers up to sound_now.
void ym_timers_update();
// A sound-processor write to chip ports 4 to 7 (port AND 0x0F): timers brought
// up to date, mirror and counters updated, timer control on register 0x27,
// owed samples generated, and only then the byte handed to the chip.
void ym_port_write(uint32_t port, uint8_t v);
// Sound-processor read of port 5: the value last written to the low-bank
// register whose number was last written to port 4.
uint8_t ym_mirror_read();

// --- provided by the sound system --------------------------------------------
extern int64_t sound_now;      // sound time in Z80 clocks
extern int audio_trace;        // OV_AUDIO_TRACE was set at start-up
void sound_generate_to_now();  // generates the frames owed up to sound_now
