// Our YM2610 (OPNB) sound-chip model: four FM channels, the SSG, six ADPCM-A
// channels and one ADPCM-B channel, producing one output frame per FM sample
// period of the chip (144 master clocks: 55,555 frames per second at 8 MHz).
// Its output matches the reference recordings in testdata/ym2610 exactly.
//
// The chip's two timers are not run here: the host keeps them in its own time
// base and this model only stores their registers.
#pragma once
#include <cstdint>

// What the model asks of its host. Sample memory is read one byte at a time.
enum ym2610_access : int {
    YM2610_ACCESS_ADPCM_A = 1,  // the ADPCM-A sample memory
    YM2610_ACCESS_ADPCM_B = 2,  // the ADPCM-B sample memory
};

class ym2610_interface {
public:
    virtual ~ym2610_interface();
    // One byte of external memory of the given kind; the default reads 0.
    virtual uint8_t host_external_read(int kind, uint32_t address);
};

// One output frame: data[0] FM and ADPCM left, data[1] FM and ADPCM right,
// data[2] SSG (mono).
struct ym2610_output {
    int32_t data[3];
};

// Fidelity settings: at 2 the SSG's own samples (one every 32 master clocks,
// nine to two frames) are averaged into each frame; lower settings take its
// last sample of the frame.
enum : int { YM2610_FIDELITY_MIN = 0, YM2610_FIDELITY_MED = 1, YM2610_FIDELITY_MAX = 2 };

struct ym2610_operator {
    // registers
    uint8_t dt, mul, tl, ks, ar, dr, sr, sl, rr, am_on, ssg_eg;
    // phase generator
    uint32_t phase;      // 20-bit phase accumulator
    uint32_t phase_step; // per-sample increment with the channel's pitch modulation
    // envelope generator
    uint8_t eg_state;    // 0 attack, 1 decay, 2 sustain, 3 release
    uint8_t key;         // key is on
    uint8_t ssg_inverted;
    uint8_t keycode;     // key code of the frequency this operator runs at
    uint8_t rate[4];     // effective envelope rates: attack, decay, sustain, release
    int32_t env;         // attenuation, 0 (loudest) to 1023 (silent)
    int32_t att_base;    // envelope as heard plus total level, kept up to date
    int32_t am_mask;     // all ones when amplitude modulation applies
};

struct ym2610_fm_channel {
    ym2610_operator op[4];  // operators 1 to 4 (operator number order, not register order)
    uint16_t fnum;          // 11-bit F-number
    uint8_t block;          // octave, 0 to 7
    uint8_t algorithm, feedback;
    uint8_t pan;            // bit 1 left, bit 0 right
    uint8_t ams, pms;
    int32_t fb_out[2];      // last two outputs of operator 1, for feedback
    uint8_t pm_pos;         // pitch modulation position (LFO step / 4) the phase steps were made with
};

struct ym2610_ssg {
    uint8_t regs[16];
    uint32_t tone_count[3];
    uint8_t tone_out[3];
    uint32_t noise_count;
    uint32_t noise_lfsr;
    uint8_t noise_out;
    uint32_t env_count;
    uint8_t env_step;      // 0 to 31 within the current cycle
    uint8_t env_attack;    // the current cycle rises
    uint8_t env_holding;
    // Derived from the registers on every write: counter periods in samples,
    // fixed channel levels and which channels follow the envelope.
    uint32_t tone_period[3];
    uint32_t noise_period;
    uint32_t env_period;
    int32_t fixed_level[3];
    uint8_t use_env[3];
    uint8_t audible;       // some channel has a level
    uint8_t level_dirty;   // level_now must be worked out afresh
    int32_t level_now;     // output after the last sample (in thirds)
    int32_t carry;         // the sample shared by a pair of frames
    uint8_t odd_frame;     // the next frame is the second of its pair
};

struct ym2610_adpcm_a_channel {
    uint8_t playing;
    uint8_t dumping;       // dumped: stops at the next decoding step
    uint8_t past_end;      // the end byte has been decoded: stops at the next step
    uint8_t pan;           // bit 1 left, bit 0 right
    uint8_t level;         // instrument level, 0 to 31
    int32_t gain;          // from the total and instrument levels: multiplier 8 to 15 (0: silent)
    uint8_t shift;         // and shift, 3 and up
    uint32_t start, end;   // byte addresses, end inclusive
    uint32_t addr;         // byte address of the next nibble pair
    uint8_t nibble_hi;     // the next nibble is the high one of the byte at addr
    uint8_t cur_byte;
    int32_t acc;           // 12-bit signed
    int32_t step_index;    // 0 to 48
};

struct ym2610_adpcm_b {
    uint8_t ctrl1, ctrl2;
    uint8_t playing;
    uint32_t start, end;    // byte addresses, end inclusive
    uint32_t addr;
    uint8_t nibble_hi;
    uint8_t cur_byte;
    uint32_t pos;           // 16-bit fraction of a sample period
    uint16_t delta_n;
    uint8_t level;          // output level, 0 to 255
    int32_t acc;            // current decoded value, 16-bit signed
    int32_t prev;           // previous decoded value, for interpolation
    int32_t step;           // adaptive step size, 127 to 24576
};

struct ym2610_model {
    ym2610_interface* intf;
    uint8_t channel_mask;   // FM channels that exist (bit per channel 0 to 5)
    int fidelity;
    uint32_t ssg_pair_samples;  // SSG samples per two output frames (prescale)

    uint8_t address[2];     // latched register number per bank
    uint8_t regs[2][256];   // last value written to each register
    uint8_t fnum_latch[2];  // high F-number byte latch per bank (0xA4-0xA6)
    uint8_t fnum3_latch;    // latch for the channel-3 extra frequencies (0xAC-0xAE)
    uint16_t ch3_fnum[3];   // channel 3 per-operator F-numbers (operators 1, 2, 3)
    uint8_t ch3_block[3];
    uint8_t ch3_mode;       // bits 6-7 of register 0x27

    // LFO
    uint8_t lfo_enable;
    uint8_t lfo_rate;
    int32_t lfo_counter;    // output frames into the current step
    uint8_t lfo_step;       // 0 to 127 (held at 0 while the LFO is off)

    // envelope generator clock
    uint32_t eg_divider;    // counts output frames, the EG ticks every third
    uint32_t eg_counter;

    ym2610_fm_channel fm[6];
    uint32_t ssg_eg_ops;    // operators with SSG-EG on
    ym2610_ssg ssg;

    // ADPCM
    ym2610_adpcm_a_channel pa[6];
    uint8_t pa_total_level; // 0 to 63
    uint32_t pa_divider;    // ADPCM-A decodes one nibble every third frame
    ym2610_adpcm_b pb;
    uint8_t end_flags;      // bits 0-5 ADPCM-A channels, bit 7 ADPCM-B
    uint8_t flag_mask;      // register 0x1C: set bits clear their flag and hide it
};

// Sets the model up with its host and the FM channels that exist (the YM2610
// has channels 1, 2, 4 and 5 of six: mask 0x36).
void ym2610_construct(ym2610_model* model, ym2610_interface* intf, uint8_t channel_mask);
void ym2610_set_fidelity(ym2610_model* model, int fidelity);
// Applies the fidelity setting to the internal clock division.
void ym2610_update_prescale(ym2610_model* model);
void ym2610_reset(ym2610_model* model);
// Port 0: low-bank register number, 1: low-bank data, 2: high-bank register
// number, 3: high-bank data.
void ym2610_write(ym2610_model* model, uint32_t port, uint8_t data);
// Port 0: status (busy and timer flags, which this model leaves 0), 1: SSG
// register read, 2: ADPCM end-of-sample flags, 3: 0.
uint8_t ym2610_read(ym2610_model* model, uint32_t port);
// Produces n output frames.
void ym2610_generate(ym2610_model* model, ym2610_output* out, uint32_t n);
