// YM2610 (OPNB) model. Written from the chip's documented register map and
// rules: the FM operators work in the log domain (a log-sine table plus the
// attenuations, then an exponent table), the envelope generator ticks once every
// three samples with the usual rate/increment patterns, and the SSG, ADPCM-A and
// ADPCM-B units follow their data-sheet descriptions. Levels, timing within a
// frame and the edge cases (end tests, flags, wrap-around) are set so that the
// model gives the same values, frame for frame, as the recordings of the
// original system's chip model in testdata/ym2610.
#include "ym2610/ym2610.h"

#include <cmath>
#include <cstring>

ym2610_interface::~ym2610_interface() = default;
uint8_t ym2610_interface::host_external_read(int, uint32_t) { return 0; }

namespace {

// ---------------------------------------------------------------------------
// Tables
// ---------------------------------------------------------------------------

// Master clock cycles per output frame (one FM sample).
constexpr uint32_t kClocksPerFrame = 144;
// Master clock cycles per SSG sample (one step of its tone counters).
constexpr uint32_t kClocksPerSsgSample = 32;

// Sine as attenuation, in 1/256 of a halving (about 0.0235 dB), over a whole
// period of 1024 steps; bit 15 marks the negative half.
uint16_t logsin_table[1024];
// 2^(-(i+1)/256) as the chip forms it: 10-bit fraction, leading 1, times 4
// (13 bits).
uint16_t exp_table[256];
// SSG output level per 5-bit volume, in thirds: the chip's DAC curve, about
// 1.5 dB a step but uneven (0 is silence). A fixed 4-bit level v sounds at
// step 2v+1.
constexpr int32_t kSsgLevelScale = 3;
constexpr int32_t ssg_level[32] = {
    0,    64,   156,  282,  356,  444,  524,  612,  738,   882,   1018,  1170,  1402,  1672,  1930,  2224,
    2668, 3190, 3706, 4292, 5152, 6162, 7152, 8270, 10000, 12012, 14046, 16310, 19926, 23952, 28264, 32764,
};
// LFO: amplitude modulation in envelope units per depth and position.
int32_t lfo_am_table[4][128];
bool tables_ready = false;

// Detune offsets by key code for detune 1 to 3 (detune 0 is no offset).
constexpr uint8_t detune_table[32][4] = {
    {0, 0, 1, 2},  {0, 0, 1, 2},  {0, 0, 1, 2},   {0, 0, 1, 2},   {0, 1, 2, 2},   {0, 1, 2, 3},   {0, 1, 2, 3},
    {0, 1, 2, 3},  {0, 1, 2, 4},  {0, 1, 3, 4},   {0, 1, 3, 4},   {0, 1, 3, 5},   {0, 2, 4, 5},   {0, 2, 4, 6},
    {0, 2, 4, 6},  {0, 2, 5, 7},  {0, 2, 5, 8},   {0, 3, 6, 8},   {0, 3, 6, 9},   {0, 3, 7, 10},  {0, 4, 8, 11},
    {0, 4, 8, 12}, {0, 4, 9, 13}, {0, 5, 10, 14}, {0, 5, 11, 16}, {0, 6, 12, 17}, {0, 6, 13, 19}, {0, 7, 14, 20},
    {0, 8, 16, 22}, {0, 8, 16, 22}, {0, 8, 16, 22}, {0, 8, 16, 22},
};

// Envelope increments over eight consecutive updates, for rates below 48 by
// the rate's low two bits, and for rates 48 to 63 individually.
constexpr uint8_t eg_low_pattern[4][8] = {
    {0, 1, 0, 1, 0, 1, 0, 1},
    {0, 1, 0, 1, 1, 1, 0, 1},
    {0, 1, 1, 1, 0, 1, 1, 1},
    {0, 1, 1, 1, 1, 1, 1, 1},
};
constexpr uint8_t eg_high_pattern[16][8] = {
    {1, 1, 1, 1, 1, 1, 1, 1}, {1, 1, 1, 2, 1, 1, 1, 2}, {1, 2, 1, 2, 1, 2, 1, 2}, {1, 2, 2, 2, 1, 2, 2, 2},
    {2, 2, 2, 2, 2, 2, 2, 2}, {2, 2, 2, 4, 2, 2, 2, 4}, {2, 4, 2, 4, 2, 4, 2, 4}, {2, 4, 4, 4, 2, 4, 4, 4},
    {4, 4, 4, 4, 4, 4, 4, 4}, {4, 4, 4, 8, 4, 4, 4, 8}, {4, 8, 4, 8, 4, 8, 4, 8}, {4, 8, 8, 8, 4, 8, 8, 8},
    {8, 8, 8, 8, 8, 8, 8, 8}, {8, 8, 8, 8, 8, 8, 8, 8}, {8, 8, 8, 8, 8, 8, 8, 8}, {8, 8, 8, 8, 8, 8, 8, 8},
};

// Per effective rate: the counter shift between updates and the increments
// over eight updates.
uint8_t eg_shift[64];
uint8_t eg_pattern[64][8];

// LFO frequencies in Hz at an 8 MHz master clock.
// LFO: output frames per step of its 128-step cycle, less one, by rate (3.98 Hz to
// 72.2 Hz at an 8 MHz master clock).
constexpr uint32_t lfo_period[8] = {108, 77, 71, 67, 62, 44, 8, 5};
// While the LFO is off its counter holds here: the first step after it is
// switched on takes two frames longer than the others.
constexpr int32_t kLfoHold = -2;
// Pitch modulation depth in cents, amplitude modulation depth in dB.
// Amplitude modulation depth: the 0..126 triangle shifted down (0, 1.4, 5.9
// and 11.8 dB).
constexpr int am_shift[4] = {8, 3, 1, 0};

// ADPCM-A step sizes and index adjustments.
constexpr int16_t adpcm_a_steps[49] = {
    16,  17,  19,  21,  23,  25,  28,  31,  34,  37,  41,  45,  50,  55,   60,   66,   73,
    80,  88,  97,  107, 118, 130, 143, 157, 173, 190, 209, 230, 253, 279,  307,  337,  371,
    408, 449, 494, 544, 598, 658, 724, 796, 876, 963, 1060, 1166, 1282, 1411, 1552,
};
constexpr int8_t adpcm_a_index_adjust[8] = {-1, -1, -1, -1, 2, 5, 7, 9};
// ADPCM-A signed difference and next step index per step index and nibble.
int16_t adpcm_a_diff[49][16];
uint8_t adpcm_a_next[49][16];
// ADPCM-B step scale factors (x/64) by the magnitude bits of a nibble.
constexpr int32_t adpcm_b_scale[8] = {57, 57, 57, 57, 77, 102, 128, 153};

void build_tables() {
    if (tables_ready) return;
    const double pi = 3.14159265358979323846;
    for (int i = 0; i < 256; i++) {
        // The chip's two ROMs: a quarter sine as -log2 in 4.8 fixed point, and
        // the fraction of 2^x in 10 bits (the leading 1 is added on lookup).
        double s = std::sin((i + 0.5) * pi / 512.0);
        uint16_t att = static_cast<uint16_t>(std::lround(-std::log2(s) * 256.0));
        logsin_table[i] = att;
        logsin_table[511 - i] = att;
        logsin_table[512 + i] = att | 0x8000;
        logsin_table[1023 - i] = att | 0x8000;
        uint32_t frac = static_cast<uint32_t>(std::lround((std::pow(2.0, (255 - i) / 256.0) - 1.0) * 1024.0));
        exp_table[i] = static_cast<uint16_t>((frac | 0x400) << 2);
    }
    for (int index = 0; index < 49; index++) {
        int32_t step = adpcm_a_steps[index];
        for (int nib = 0; nib < 16; nib++) {
            int32_t diff = ((2 * (nib & 7) + 1) * step) >> 3;
            adpcm_a_diff[index][nib] = static_cast<int16_t>((nib & 8) ? -diff : diff);
            int next = index + adpcm_a_index_adjust[nib & 7];
            adpcm_a_next[index][nib] = static_cast<uint8_t>(next < 0 ? 0 : next > 48 ? 48 : next);
        }
    }
    for (int pos = 0; pos < 128; pos++) {
        // Amplitude: a triangle from full depth down to 0 and back.
        int32_t tri = ((pos & 0x40) ? (pos & 0x3F) : (0x3F - (pos & 0x3F))) << 1;
        for (int d = 0; d < 4; d++) lfo_am_table[d][pos] = tri >> am_shift[d];
    }
    for (int rate = 0; rate < 64; rate++) {
        eg_shift[rate] = static_cast<uint8_t>(rate < 48 ? 11 - (rate >> 2) : 0);
        for (int i = 0; i < 8; i++)
            eg_pattern[rate][i] = rate == 0 ? 0 : rate < 48 ? eg_low_pattern[rate & 3][i] : eg_high_pattern[rate - 48][i];
    }
    tables_ready = true;
}

enum { EG_ATTACK = 0, EG_DECAY = 1, EG_SUSTAIN = 2, EG_RELEASE = 3 };
constexpr int32_t kEnvMax = 1023;

// Register slot (bits 2-3 of the register number) to operator number: the
// registers run operator 1, 3, 2, 4.
constexpr int slot_to_op[4] = {0, 2, 1, 3};

// ---------------------------------------------------------------------------
// FM
// ---------------------------------------------------------------------------

uint8_t key_code(uint16_t fnum, uint8_t block) {
    uint32_t f11 = (fnum >> 10) & 1, f10 = (fnum >> 9) & 1, f9 = (fnum >> 8) & 1, f8 = (fnum >> 7) & 1;
    uint32_t n3 = f11 ? (f10 | f9 | f8) : (f10 & f9 & f8);
    return static_cast<uint8_t>((block << 2) | (f11 << 1) | n3);
}

uint8_t effective_rate(const ym2610_operator& op, uint32_t r) {
    if (r == 0) return 0;
    uint32_t rate = 2 * r + (op.keycode >> (3 - op.ks));
    return static_cast<uint8_t>(rate > 63 ? 63 : rate);
}

// Envelope rates follow the rate registers and, through key scaling, the
// key code.
void update_rates(ym2610_operator& op) {
    op.rate[0] = effective_rate(op, op.ar);
    op.rate[1] = effective_rate(op, op.dr);
    op.rate[2] = effective_rate(op, op.sr);
    op.rate[3] = effective_rate(op, 2u * op.rr + 1);
}

// Pitch modulation: the F-number moves by its top seven bits times a depth
// that follows the LFO through eight levels per quarter cycle (in 64ths; the
// deepest setting, 7, swings about 80 cents).
constexpr uint8_t pm_depth[8][8] = {
    {0, 0, 0, 0, 0, 0, 0, 0},     {0, 0, 1, 1, 1, 1, 2, 2},     {0, 0, 1, 2, 3, 3, 3, 4},
    {0, 0, 2, 3, 4, 4, 5, 6},     {0, 0, 3, 4, 6, 6, 7, 8},     {0, 0, 4, 6, 8, 8, 10, 12},
    {0, 0, 8, 12, 16, 16, 20, 24}, {0, 0, 16, 24, 32, 32, 40, 48},
};

// F-number offset at a pitch modulation position (0 to 31: the LFO step / 4).
inline int32_t pm_offset(uint16_t fnum, uint8_t pms, uint32_t pos) {
    uint32_t level = (pos & 8) ? 7 - (pos & 7) : pos & 7;
    int32_t adjust = static_cast<int32_t>(((fnum >> 4) * pm_depth[pms][level]) >> 6);
    return (pos & 16) ? -adjust : adjust;
}

void update_operator_freq(ym2610_operator& op, uint16_t fnum, uint8_t block, int32_t pm) {
    op.keycode = key_code(fnum, block);
    update_rates(op);
    uint32_t base = (static_cast<uint32_t>(static_cast<int32_t>(fnum) + pm) << block) >> 1;
    uint32_t d = detune_table[op.keycode][op.dt & 3];
    if (op.dt & 4)
        base -= d;
    else
        base += d;
    base &= 0x1FFFF;
    op.phase_step = op.mul ? base * op.mul : base >> 1;
}

void update_channel_freq(ym2610_model* m, int ch) {
    ym2610_fm_channel& c = m->fm[ch];
    for (int op = 0; op < 4; op++) {
        bool own = ch == 2 && m->ch3_mode && op < 3;
        uint16_t fnum = own ? m->ch3_fnum[op] : c.fnum;
        uint8_t block = own ? m->ch3_block[op] : c.block;
        update_operator_freq(c.op[op], fnum, block, pm_offset(fnum, c.pms, c.pm_pos));
    }
}

// The attenuation the operator's envelope sounds at (with SSG-EG inversion)
// plus its total level; amplitude modulation is added per sample.
void update_attenuation(ym2610_operator& op) {
    int32_t env = op.env;
    if ((op.ssg_eg & 8) && op.eg_state != EG_RELEASE && (op.ssg_inverted ^ ((op.ssg_eg >> 2) & 1)))
        env = (0x200 - env) & 0x3FF;
    op.att_base = env + (op.tl << 3);
    op.am_mask = op.am_on ? -1 : 0;
}

// Starts the attack; the two highest attack rates reach full level at once.
void start_attack(ym2610_operator& op) {
    op.eg_state = EG_ATTACK;
    if (op.rate[EG_ATTACK] >= 62) op.env = 0;
}

// SSG-EG, checked every frame: at or past half level the envelope repeats,
// alternates or holds.
void ssg_eg_check(ym2610_operator& op) {
    if (op.env < 0x200 || op.eg_state == EG_ATTACK) return;
    if (op.eg_state == EG_RELEASE) {
        // A released SSG-EG envelope falls silent at half level.
        if (op.env < kEnvMax) {
            op.env = kEnvMax;
            update_attenuation(op);
        }
        return;
    }
    bool alternate = op.ssg_eg & 2, hold = op.ssg_eg & 1;
    if (hold) {
        // Held at full level when the output ends inverted, else silent.
        if (alternate) op.ssg_inverted = 1;
        op.env = (op.ssg_inverted ^ ((op.ssg_eg >> 2) & 1)) ? 0x200 : kEnvMax;
    } else {
        // Repeat: a new attack from here, alternating the direction or
        // restarting the phase.
        if (alternate) op.ssg_inverted ^= 1;
        else op.phase = 0;
        start_attack(op);
    }
    update_attenuation(op);
}

void key_on(ym2610_operator& op) {
    if (op.key) return;
    op.key = 1;
    op.phase = 0;
    op.ssg_inverted = 0;
    start_attack(op);
    update_attenuation(op);
}

void key_off(ym2610_operator& op) {
    if (!op.key) return;
    op.key = 0;
    // An inverted SSG-EG output carries its inverted level into the release.
    if ((op.ssg_eg & 8) && (op.ssg_inverted ^ ((op.ssg_eg >> 2) & 1)))
        op.env = (0x200 - op.env) & 0x3FF;
    op.ssg_inverted = 0;
    op.eg_state = EG_RELEASE;
    update_attenuation(op);
}

inline uint32_t eg_increment(int rate, uint32_t counter) {
    uint32_t shift = eg_shift[rate];
    if (counter & ((1u << shift) - 1)) return 0;
    return eg_pattern[rate][(counter >> shift) & 7];
}

void eg_tick(ym2610_operator& op, uint32_t counter) {
    if (op.eg_state == EG_RELEASE && op.env >= kEnvMax) return;  // fully released: nothing moves
    // Nothing moves between the ticks on which the current rate updates.
    const uint32_t shift = eg_shift[op.rate[op.eg_state]];
    if (counter & ((1u << shift) - 1)) return;
    switch (op.eg_state) {
    case EG_ATTACK: {
        int rate = op.rate[EG_ATTACK];
        if (rate >= 62) {
            op.env = 0;
        } else {
            uint32_t inc = eg_increment(rate, counter);
            if (inc) op.env += ((~op.env) * static_cast<int32_t>(inc)) >> 4;
        }
        if (op.env <= 0) {
            op.env = 0;
            op.eg_state = (op.sl == 0) ? EG_SUSTAIN : EG_DECAY;
        }
        break;
    }
    case EG_DECAY: {
        int32_t sl = op.sl == 15 ? 0x3E0 : op.sl << 5;
        if (op.env >= sl) {
            op.eg_state = EG_SUSTAIN;
            break;
        }
        uint32_t inc = eg_increment(op.rate[EG_DECAY], counter);
        if ((op.ssg_eg & 8)) inc = op.env < 0x200 ? inc * 4 : 0;
        op.env += static_cast<int32_t>(inc);
        if (op.env >= sl) op.eg_state = EG_SUSTAIN;
        break;
    }
    case EG_SUSTAIN: {
        uint32_t inc = eg_increment(op.rate[EG_SUSTAIN], counter);
        if ((op.ssg_eg & 8)) inc = op.env < 0x200 ? inc * 4 : 0;
        op.env += static_cast<int32_t>(inc);
        break;
    }
    default: {
        uint32_t inc = eg_increment(op.rate[EG_RELEASE], counter);
        if ((op.ssg_eg & 8) && op.env < 0x200) inc *= 4;
        op.env += static_cast<int32_t>(inc);
        break;
    }
    }
    if (op.env > kEnvMax) op.env = kEnvMax;
    update_attenuation(op);
}

// One operator output, 14-bit signed, from a 10-bit phase index and attenuation.
inline int32_t operator_output(uint32_t index, int32_t att) {
    uint32_t entry = logsin_table[index];
    uint32_t level = (entry & 0x7FFF) + (static_cast<uint32_t>(att) << 2);
    uint32_t shift = level >> 8;
    int32_t v = shift < 16 ? exp_table[level & 0xFF] >> shift : 0;
    int32_t neg = -static_cast<int32_t>(entry >> 15);  // 0 or -1
    return (v ^ neg) - neg;
}

inline int32_t run_op(ym2610_operator& op, int32_t mod, int32_t am) {
    // Attenuations past 1023 need no clamp: they shift the exponent out.
    int32_t att = op.att_base + (am & op.am_mask);
    op.phase = (op.phase + op.phase_step) & 0xFFFFF;
    return operator_output(((op.phase >> 10) + static_cast<uint32_t>(mod)) & 0x3FF, att);
}

int32_t fm_channel_output(ym2610_model* m, ym2610_fm_channel& c, uint32_t lfo_pos) {
    int32_t am = lfo_am_table[c.ams][lfo_pos];
    if ((lfo_pos >> 2) != c.pm_pos && c.pms) {
        c.pm_pos = static_cast<uint8_t>(lfo_pos >> 2);
        update_channel_freq(m, static_cast<int>(&c - m->fm));
    }
    ym2610_operator* op = c.op;
    int32_t fb = c.feedback ? (c.fb_out[0] + c.fb_out[1]) >> (10 - c.feedback) : 0;
    int32_t o1 = run_op(op[0], fb, am);
    c.fb_out[0] = c.fb_out[1];
    c.fb_out[1] = o1;
    int32_t o2, o3, o4, out;
    switch (c.algorithm) {
    case 0:  // 1 -> 2 -> 3 -> 4
        o2 = run_op(op[1], o1 >> 1, am);
        o3 = run_op(op[2], o2 >> 1, am);
        out = run_op(op[3], o3 >> 1, am) >> 1;
        break;
    case 1:  // (1 + 2) -> 3 -> 4
        o2 = run_op(op[1], 0, am);
        o3 = run_op(op[2], (o1 + o2) >> 1, am);
        out = run_op(op[3], o3 >> 1, am) >> 1;
        break;
    case 2:  // (1 + (2 -> 3)) -> 4
        o2 = run_op(op[1], 0, am);
        o3 = run_op(op[2], o2 >> 1, am);
        out = run_op(op[3], (o1 + o3) >> 1, am) >> 1;
        break;
    case 3:  // ((1 -> 2) + 3) -> 4
        o2 = run_op(op[1], o1 >> 1, am);
        o3 = run_op(op[2], 0, am);
        out = run_op(op[3], (o2 + o3) >> 1, am) >> 1;
        break;
    case 4:  // (1 -> 2) + (3 -> 4)
        o2 = run_op(op[1], o1 >> 1, am);
        o3 = run_op(op[2], 0, am);
        o4 = run_op(op[3], o3 >> 1, am);
        out = (o2 >> 1) + (o4 >> 1);
        break;
    case 5:  // 1 -> 2, 1 -> 3, 1 -> 4
        o2 = run_op(op[1], o1 >> 1, am);
        o3 = run_op(op[2], o1 >> 1, am);
        o4 = run_op(op[3], o1 >> 1, am);
        out = (o2 >> 1) + (o3 >> 1) + (o4 >> 1);
        break;
    case 6:  // (1 -> 2) + 3 + 4
        o2 = run_op(op[1], o1 >> 1, am);
        o3 = run_op(op[2], 0, am);
        o4 = run_op(op[3], 0, am);
        out = (o2 >> 1) + (o3 >> 1) + (o4 >> 1);
        break;
    default:  // 1 + 2 + 3 + 4
        o2 = run_op(op[1], 0, am);
        o3 = run_op(op[2], 0, am);
        o4 = run_op(op[3], 0, am);
        out = (o1 >> 1) + (o2 >> 1) + (o3 >> 1) + (o4 >> 1);
        break;
    }
    if (out > 8191) out = 8191;
    if (out < -8192) out = -8192;
    return out;
}

void write_fm(ym2610_model* m, int bank, uint8_t reg, uint8_t v) {
    int chb = reg & 3;
    if (chb == 3) return;
    int ch = bank * 3 + chb;
    ym2610_fm_channel& c = m->fm[ch];
    if (reg < 0xA0) {
        ym2610_operator& op = c.op[slot_to_op[(reg >> 2) & 3]];
        switch (reg & 0xF0) {
        case 0x30:
            op.dt = (v >> 4) & 7;
            op.mul = v & 15;
            update_channel_freq(m, ch);
            break;
        case 0x40:
            op.tl = v & 0x7F;
            update_attenuation(op);
            break;
        case 0x50:
            op.ks = v >> 6;
            op.ar = v & 31;
            update_rates(op);
            break;
        case 0x60:
            op.am_on = v >> 7;
            op.dr = v & 31;
            update_rates(op);
            update_attenuation(op);
            break;
        case 0x70:
            op.sr = v & 31;
            update_rates(op);
            break;
        case 0x80:
            op.sl = v >> 4;
            op.rr = v & 15;
            update_rates(op);
            break;
        case 0x90:
            op.ssg_eg = v & 15;
            update_attenuation(op);
            m->ssg_eg_ops = 0;
            for (const auto& chan : m->fm)
                for (const auto& o : chan.op) m->ssg_eg_ops += (o.ssg_eg >> 3) & 1;
            break;
        }
        return;
    }
    switch (reg & 0xFC) {
    case 0xA0:
        c.fnum = static_cast<uint16_t>(((m->fnum_latch[bank] & 7) << 8) | v);
        c.block = (m->fnum_latch[bank] >> 3) & 7;
        update_channel_freq(m, ch);
        break;
    case 0xA4: m->fnum_latch[bank] = v; break;
    case 0xA8:
        if (bank == 0) {
            // A9: operator 1, AA: operator 2, A8: operator 3.
            static constexpr int reg_to_op[3] = {2, 0, 1};
            int op = reg_to_op[chb];
            m->ch3_fnum[op] = static_cast<uint16_t>(((m->fnum3_latch & 7) << 8) | v);
            m->ch3_block[op] = (m->fnum3_latch >> 3) & 7;
            update_channel_freq(m, 2);
        }
        break;
    case 0xAC:
        if (bank == 0) m->fnum3_latch = v;
        break;
    case 0xB0:
        c.feedback = (v >> 3) & 7;
        c.algorithm = v & 7;
        break;
    case 0xB4:
        c.pan = v >> 6;
        c.ams = (v >> 4) & 3;
        c.pms = v & 7;
        update_channel_freq(m, ch);
        break;
    }
}

// ---------------------------------------------------------------------------
// SSG
// ---------------------------------------------------------------------------

inline uint32_t ssg_tone_period(const ym2610_ssg& s, int ch) {
    uint32_t tp = s.regs[ch * 2] | ((s.regs[ch * 2 + 1] & 0x0F) << 8);
    return tp ? tp : 1;
}

inline uint32_t ssg_env_level(const ym2610_ssg& s) {
    if (s.env_holding) return s.env_attack ? 31 : 0;
    return s.env_attack ? s.env_step : 31u - s.env_step;
}

// A shape write starts the shape over; the period counter runs on.
void ssg_env_restart(ym2610_ssg& s) {
    s.env_step = 0;
    s.env_holding = 0;
    s.env_attack = (s.regs[13] >> 2) & 1;
}

void ssg_env_advance(ym2610_ssg& s) {
    if (s.env_holding) return;
    if (++s.env_step < 32) return;
    uint8_t shape = s.regs[13];
    bool cont = shape & 8, att = shape & 4, alt = shape & 2, hold = shape & 1;
    if (!cont) {
        // One cycle, then silence.
        s.env_holding = 1;
        s.env_attack = 0;
    } else if (hold) {
        s.env_holding = 1;
        s.env_attack = (att ^ alt) ? 1 : 0;
    } else {
        s.env_step = 0;
        if (alt) s.env_attack ^= 1;
    }
}

// Ticks until a counter of the given period next fires (at least 1).
inline uint32_t ticks_to_event(uint32_t count, uint32_t period) { return count + 1 >= period ? 1 : period - count; }

// Runs the SSG for the given number of samples (ticks) and returns the sum of
// its output (the three channels, unipolar, in thirds) after each tick. Each
// tick advances the tone, noise and envelope counters; the ticks are walked
// from one counter event to the next.
int32_t ssg_run(ym2610_model* m, uint32_t ticks) {
    ym2610_ssg& s = m->ssg;
    const uint32_t* tp = s.tone_period;
    const uint32_t np = s.noise_period;
    const uint32_t ep = s.env_period;
    const uint8_t mixer = s.regs[7];
    const int32_t* fixed = s.fixed_level;
    const uint8_t* use_env = s.use_env;
    auto level = [&]() {
        int32_t env = ssg_level[ssg_env_level(s)];
        int32_t v = 0;
        for (int ch = 0; ch < 3; ch++) {
            bool on = (s.tone_out[ch] | ((mixer >> ch) & 1)) & (s.noise_out | ((mixer >> (ch + 3)) & 1));
            if (on) v += use_env[ch] ? env : fixed[ch];
        }
        return v;
    };
    if (!s.audible) {
        // Silent: only the counters move.
        for (int ch = 0; ch < 3; ch++) {
            uint32_t first = ticks_to_event(s.tone_count[ch], tp[ch]);
            if (first > ticks) {
                s.tone_count[ch] += ticks;
            } else {
                uint32_t fires = 1 + (ticks - first) / tp[ch];
                s.tone_count[ch] = (ticks - first) % tp[ch];
                s.tone_out[ch] ^= fires & 1;
            }
        }
        for (uint32_t left = ticks; left;) {
            uint32_t first = ticks_to_event(s.noise_count, np);
            if (first > left) {
                s.noise_count += left;
                break;
            }
            left -= first;
            s.noise_count = 0;
            uint32_t bit = (s.noise_lfsr ^ (s.noise_lfsr >> 3)) & 1;
            s.noise_lfsr = (s.noise_lfsr >> 1) | (bit << 16);
            s.noise_out = s.noise_lfsr & 1;
        }
        for (uint32_t left = ticks; left;) {
            uint32_t first = ticks_to_event(s.env_count, ep);
            if (first > left) {
                s.env_count += left;
                break;
            }
            left -= first;
            s.env_count = 0;
            ssg_env_advance(s);
        }
        s.level_dirty = 1;
        s.level_now = 0;
        return 0;
    }
    int32_t sum = 0;
    int32_t current = s.level_dirty ? level() : s.level_now;
    uint32_t t = 0;
    while (t < ticks) {
        uint32_t dt = ticks - t;
        uint32_t d;
        for (int ch = 0; ch < 3; ch++)
            if ((d = ticks_to_event(s.tone_count[ch], tp[ch])) < dt) dt = d;
        if ((d = ticks_to_event(s.noise_count, np)) < dt) dt = d;
        if ((d = ticks_to_event(s.env_count, ep)) < dt) dt = d;
        bool changed = false;
        for (int ch = 0; ch < 3; ch++) {
            s.tone_count[ch] += dt;
            if (s.tone_count[ch] >= tp[ch]) {
                s.tone_count[ch] = 0;
                s.tone_out[ch] ^= 1;
                changed = true;
            }
        }
        s.noise_count += dt;
        if (s.noise_count >= np) {
            s.noise_count = 0;
            uint32_t bit = (s.noise_lfsr ^ (s.noise_lfsr >> 3)) & 1;
            s.noise_lfsr = (s.noise_lfsr >> 1) | (bit << 16);
            s.noise_out = s.noise_lfsr & 1;
            changed = true;
        }
        s.env_count += dt;
        if (s.env_count >= ep) {
            s.env_count = 0;
            ssg_env_advance(s);
            changed = true;
        }
        // Ticks t+1 .. t+dt-1 held the old output; tick t+dt the new one.
        int32_t next = changed ? level() : current;
        sum += current * static_cast<int32_t>(dt - 1) + next;
        current = next;
        t += dt;
    }
    s.level_now = current;
    s.level_dirty = 0;
    return sum;
}

// The SSG's output for one frame. Its samples come every 32 master clocks,
// four and a half to a frame. At the highest fidelity a pair of frames shares
// nine samples: the first frame hears samples 0-3 and half of sample 4, the
// second the other half of sample 4 (made before the writes that precede the
// frame) and samples 5-8; each frame is their mean. Lower settings take the
// output after the frame's last sample.
int32_t ssg_frame(ym2610_model* m) {
    ym2610_ssg& s = m->ssg;
    const uint32_t whole = m->ssg_pair_samples / 2;  // whole samples in each frame of the pair
    if (m->fidelity < YM2610_FIDELITY_MAX) {
        ssg_run(m, (s.odd_frame ^= 1) ? whole + 1 : whole);
        return s.audible ? s.level_now / kSsgLevelScale : 0;
    }
    int32_t sum;
    if (!s.odd_frame) {
        // Samples 0-4 at full weight less half of sample 4, the last one.
        sum = 2 * ssg_run(m, whole + 1);
        s.carry = s.level_now;
        sum -= s.carry;
    } else {
        sum = s.carry + 2 * ssg_run(m, whole);
    }
    s.odd_frame ^= 1;
    return sum / static_cast<int32_t>(m->ssg_pair_samples * kSsgLevelScale);
}

// ---------------------------------------------------------------------------
// ADPCM
// ---------------------------------------------------------------------------

void set_end_flag(ym2610_model* m, uint8_t bit) {
    m->end_flags |= bit;
}

void adpcm_a_step(ym2610_model* m, int ch) {
    ym2610_adpcm_a_channel& c = m->pa[ch];
    if (c.dumping) {
        c.dumping = 0;
        c.playing = 0;
        c.acc = 0;
        return;
    }
    if (c.past_end) {
        c.playing = 0;
        c.acc = 0;
        set_end_flag(m, static_cast<uint8_t>(1u << ch));
        return;
    }
    uint32_t nib;
    if (c.nibble_hi) {
        c.cur_byte = m->intf->host_external_read(YM2610_ACCESS_ADPCM_A, c.addr);
        nib = c.cur_byte >> 4;
        c.nibble_hi = 0;
    } else {
        nib = c.cur_byte & 15;
        c.nibble_hi = 1;
        // The end is where the low 20 bits of the address meet the end
        // address's: a sample may run on past a 1 MB line until they do.
        c.past_end = (c.addr & 0xFFFFF) == (c.end & 0xFFFFF);
        c.addr = (c.addr + 1) & 0xFFFFFF;
    }
    // diff = step * (2 * magnitude + 1) / 8, bit 3 the sign; the 12-bit
    // accumulator wraps.
    c.acc += adpcm_a_diff[c.step_index][nib];
    c.acc = ((c.acc + 2048) & 0xFFF) - 2048;
    c.step_index = adpcm_a_next[c.step_index][nib];
}

void adpcm_b_restart(ym2610_adpcm_b& b) {
    b.addr = b.start;
    b.nibble_hi = 1;
    b.acc = 0;
    b.prev = 0;
    b.step = 127;
}

// Decodes the next ADPCM-B nibble; returns false when the sample ended.
bool adpcm_b_step(ym2610_model* m) {
    ym2610_adpcm_b& b = m->pb;
    const bool repeat = b.ctrl1 & 0x10;
    uint32_t nib;
    bool end_byte_done = false;
    if (b.nibble_hi) {
        b.cur_byte = m->intf->host_external_read(YM2610_ACCESS_ADPCM_B, b.addr);
        nib = b.cur_byte >> 4;
        b.nibble_hi = 0;
    } else {
        nib = b.cur_byte & 15;
        b.nibble_hi = 1;
        end_byte_done = b.addr == b.end;
        if (end_byte_done && repeat) {
            // Repeat: the end byte's low nibble is the first of the new pass,
            // decoded from silence.
            b.acc = 0;
            b.step = 127;
            b.addr = b.start;
        } else {
            b.addr = (b.addr + 1) & 0xFFFFFF;
        }
    }
    b.prev = b.acc;
    int32_t diff = ((2 * static_cast<int32_t>(nib & 7) + 1) * b.step) >> 3;
    b.acc += (nib & 8) ? -diff : diff;
    if (b.acc > 32767) b.acc = 32767;
    if (b.acc < -32768) b.acc = -32768;
    b.step = (b.step * adpcm_b_scale[nib & 7]) >> 6;
    if (b.step < 127) b.step = 127;
    if (b.step > 24576) b.step = 24576;
    if (end_byte_done && !repeat) {
        // Without repeat it stops as soon as the end byte is done.
        b.playing = 0;
        b.acc = b.prev = 0;
        set_end_flag(m, 0x80);
        return false;
    }
    return true;
}

// Total level and instrument level, each in 0.75 dB steps of attenuation.
void update_adpcm_a_gain(const ym2610_model* m, ym2610_adpcm_a_channel& c) {
    // From 63 steps (47 dB) of attenuation on the channel is silent.
    const int32_t att = (63 - m->pa_total_level) + (31 - c.level);
    c.gain = att >= 63 ? 0 : 15 - (att & 7);
    c.shift = static_cast<uint8_t>(3 + (att >> 3));
}

void write_adpcm_a(ym2610_model* m, uint8_t reg, uint8_t v) {
    if (reg == 0x00) {
        for (int ch = 0; ch < 6; ch++) {
            if (!(v & (1u << ch))) continue;
            ym2610_adpcm_a_channel& c = m->pa[ch];
            if (v & 0x80) {
                // A dump stops the channel at its next decoding step.
                c.dumping = 1;
            } else {
                c.dumping = 0;
                c.past_end = 0;
                c.playing = 1;
                c.addr = c.start;
                c.nibble_hi = 1;
                c.acc = 0;
                c.step_index = 0;
            }
        }
        return;
    }
    if (reg == 0x01) {
        m->pa_total_level = v & 63;
        for (auto& c : m->pa) update_adpcm_a_gain(m, c);
        return;
    }
    int ch = reg & 7;
    if (ch > 5) return;
    ym2610_adpcm_a_channel& c = m->pa[ch];
    const uint8_t* r = m->regs[1];
    switch (reg & 0xF8) {
    case 0x08:
        c.pan = v >> 6;
        c.level = v & 31;
        update_adpcm_a_gain(m, c);
        break;
    case 0x10:
    case 0x18: c.start = static_cast<uint32_t>((r[0x18 + ch] << 8) | r[0x10 + ch]) << 8; break;
    case 0x20:
    case 0x28: c.end = (static_cast<uint32_t>((r[0x28 + ch] << 8) | r[0x20 + ch]) << 8) | 0xFF; break;
    }
}

void write_adpcm_b(ym2610_model* m, uint8_t reg, uint8_t v) {
    ym2610_adpcm_b& b = m->pb;
    const uint8_t* r = m->regs[0];
    switch (reg) {
    case 0x10:
        b.ctrl1 = v;
        if (v & 0x01) {
            b.playing = 0;
        } else if (v & 0x80) {
            b.playing = 1;
            b.pos = 0;
            adpcm_b_restart(b);
        } else {
            b.playing = 0;
        }
        if (!b.playing) b.acc = b.prev = 0;
        break;
    case 0x11: b.ctrl2 = v; break;
    case 0x12:
    case 0x13: b.start = static_cast<uint32_t>((r[0x13] << 8) | r[0x12]) << 8; break;
    case 0x14:
    case 0x15: b.end = (static_cast<uint32_t>((r[0x15] << 8) | r[0x14]) << 8) | 0xFF; break;
    case 0x19:
    case 0x1A: b.delta_n = static_cast<uint16_t>((r[0x1A] << 8) | r[0x19]); break;
    case 0x1B: b.level = v; break;
    case 0x1C:
        // Set bits clear their flags and hide them from reads; a flag raised
        // while hidden shows once its bit is written 0 again.
        m->flag_mask = v & 0xBF;
        m->end_flags &= static_cast<uint8_t>(~m->flag_mask);
        break;
    }
}

void update_ssg_derived(ym2610_ssg& s) {
    for (int ch = 0; ch < 3; ch++) {
        s.tone_period[ch] = ssg_tone_period(s, ch);
        uint8_t a = s.regs[8 + ch];
        s.use_env[ch] = (a >> 4) & 1;
        // Fixed levels map onto the odd steps of the 32-step scale.
        s.fixed_level[ch] = (a & 15) ? ssg_level[2 * (a & 15) + 1] : 0;
    }
    s.noise_period = 2 * ((s.regs[6] & 31) ? (s.regs[6] & 31) : 1u);
    uint32_t ep = s.regs[11] | (s.regs[12] << 8);
    s.env_period = ep ? ep : 1;
    s.level_dirty = 1;
    s.audible = (s.use_env[0] | s.use_env[1] | s.use_env[2]) ||
                (s.fixed_level[0] | s.fixed_level[1] | s.fixed_level[2]);
}

void write_ssg(ym2610_model* m, uint8_t reg, uint8_t v) {
    m->ssg.regs[reg] = v;
    if (reg == 13) ssg_env_restart(m->ssg);
    update_ssg_derived(m->ssg);
}

void write_low(ym2610_model* m, uint8_t reg, uint8_t v) {
    if (reg < 0x10) {
        write_ssg(m, reg, v);
    } else if (reg < 0x20) {
        write_adpcm_b(m, reg, v);
    } else if (reg < 0x30) {
        switch (reg) {
        case 0x22:
            m->lfo_enable = (v >> 3) & 1;
            m->lfo_rate = v & 7;
            if (!m->lfo_enable) {
                m->lfo_counter = kLfoHold;
                m->lfo_step = 0;
            }
            break;
        case 0x27: {
            uint8_t mode = v & 0xC0;
            if (mode != m->ch3_mode) {
                m->ch3_mode = mode;
                update_channel_freq(m, 2);
            }
            break;
        }
        case 0x28: {
            int code = v & 7;
            if ((code & 3) == 3) break;
            int ch = (code & 4) ? 3 + (code & 3) : code;
            if (!(m->channel_mask & (1u << ch))) break;
            for (int op = 0; op < 4; op++) {
                if (v & (0x10u << op))
                    key_on(m->fm[ch].op[op]);
                else
                    key_off(m->fm[ch].op[op]);
            }
            break;
        }
        default: break;  // timer registers: kept by the host
        }
    } else if (reg < 0xB8) {
        write_fm(m, 0, reg, v);
    }
}

void write_high(ym2610_model* m, uint8_t reg, uint8_t v) {
    if (reg < 0x30)
        write_adpcm_a(m, reg, v);
    else if (reg < 0xB8)
        write_fm(m, 1, reg, v);
}

}  // namespace

// ---------------------------------------------------------------------------
// Public operations
// ---------------------------------------------------------------------------

void ym2610_construct(ym2610_model* model, ym2610_interface* intf, uint8_t channel_mask) {
    build_tables();
    std::memset(static_cast<void*>(model), 0, sizeof(*model));
    model->intf = intf;
    model->channel_mask = channel_mask & 0x3F;
    model->fidelity = YM2610_FIDELITY_MAX;
    ym2610_update_prescale(model);
    ym2610_reset(model);
}

void ym2610_set_fidelity(ym2610_model* model, int fidelity) {
    if (fidelity < YM2610_FIDELITY_MIN) fidelity = YM2610_FIDELITY_MIN;
    if (fidelity > YM2610_FIDELITY_MAX) fidelity = YM2610_FIDELITY_MAX;
    model->fidelity = fidelity;
}

void ym2610_update_prescale(ym2610_model* model) {
    // The chip divides its master clock by 144 per FM sample and by 32 per SSG
    // sample: nine SSG samples to two frames. One output frame is one FM sample
    // at every fidelity.
    model->ssg_pair_samples = 2 * kClocksPerFrame / kClocksPerSsgSample;
}

void ym2610_reset(ym2610_model* m) {
    ym2610_interface* intf = m->intf;
    uint8_t mask = m->channel_mask;
    int fidelity = m->fidelity;
    uint32_t pair_samples = m->ssg_pair_samples;
    std::memset(static_cast<void*>(m), 0, sizeof(*m));
    m->intf = intf;
    m->channel_mask = mask;
    m->fidelity = fidelity;
    m->ssg_pair_samples = pair_samples;
    for (auto& c : m->fm) {
        c.pan = 3;
        for (auto& op : c.op) {
            op.env = kEnvMax;
            op.eg_state = EG_RELEASE;
            update_attenuation(op);
        }
    }
    for (int ch = 0; ch < 6; ch++) update_channel_freq(m, ch);
    m->ssg.noise_lfsr = 1;
    m->ssg.noise_out = 1;
    update_ssg_derived(m->ssg);
    // Address registers at 0: start 0x000000, end 0x0000FF.
    for (auto& c : m->pa) {
        c.end = 0xFF;
        update_adpcm_a_gain(m, c);
    }
    m->pb.end = 0xFF;
    m->pb.step = 127;
    m->lfo_counter = kLfoHold;
}

void ym2610_write(ym2610_model* m, uint32_t port, uint8_t data) {
    int bank = (port >> 1) & 1;
    if ((port & 1) == 0) {
        m->address[bank] = data;
        return;
    }
    uint8_t reg = m->address[bank];
    m->regs[bank][reg] = data;
    if (bank == 0)
        write_low(m, reg, data);
    else
        write_high(m, reg, data);
}

uint8_t ym2610_read(ym2610_model* m, uint32_t port) {
    switch (port & 3) {
    case 0: return 0;  // not busy; the timer flags are kept by the host
    case 1:
        if (m->address[0] < 0x10) return m->ssg.regs[m->address[0]];
        if (m->address[0] == 0xFF) return 0x01;  // chip identification
        return 0;
    case 2: return m->end_flags & static_cast<uint8_t>(~m->flag_mask);
    default: return 0;
    }
}

void ym2610_generate(ym2610_model* m, ym2610_output* out, uint32_t n) {
    for (uint32_t i = 0; i < n; i++) {
        // LFO
        // LFO: the modulation of this frame comes from the step before the
        // LFO advances.
        if (m->lfo_enable) {
            if (++m->lfo_counter >= static_cast<int32_t>(lfo_period[m->lfo_rate])) {
                m->lfo_counter = 0;
                m->lfo_step = (m->lfo_step + 1) & 127;
            }
        }
        const uint32_t lfo_pos = m->lfo_step;
        {
        }
        // Envelope generator: one tick every three samples.
        // SSG-EG checks every frame, before the envelope moves.
        for (int ch = 0; m->ssg_eg_ops && ch < 6; ch++) {
            if (!(m->channel_mask & (1u << ch))) continue;
            for (auto& op : m->fm[ch].op)
                if (op.ssg_eg & 8) ssg_eg_check(op);
        }
        if (m->eg_divider == 2) {
            m->eg_counter = (m->eg_counter + 1) & 0xFFF;  // 12 bits
            for (int ch = 0; ch < 6; ch++) {
                if (!(m->channel_mask & (1u << ch))) continue;
                for (auto& op : m->fm[ch].op) eg_tick(op, m->eg_counter);
            }
        }
        if (++m->eg_divider >= 3) m->eg_divider = 0;
        int32_t left = 0, right = 0;
        for (int ch = 0; ch < 6; ch++) {
            if (!(m->channel_mask & (1u << ch))) continue;
            ym2610_fm_channel& c = m->fm[ch];
            // A channel whose four operators have fully released is silent
            // until its next key-on, which restarts the phases anyway.
            if (c.op[0].env >= kEnvMax && c.op[1].env >= kEnvMax && c.op[2].env >= kEnvMax &&
                c.op[3].env >= kEnvMax && !(c.op[0].key | c.op[1].key | c.op[2].key | c.op[3].key)) {
                c.fb_out[0] = c.fb_out[1] = 0;
                continue;
            }
            int32_t v = fm_channel_output(m, c, lfo_pos);
            if (c.pan & 2) left += v;
            if (c.pan & 1) right += v;
        }
        // ADPCM-A: one nibble per channel every third sample (master / 432).
        bool pa_step = false;
        if (++m->pa_divider >= 3) {
            m->pa_divider = 0;
            pa_step = true;
        }
        for (int ch = 0; ch < 6; ch++) {
            ym2610_adpcm_a_channel& c = m->pa[ch];
            if (!c.playing) continue;
            if (pa_step) adpcm_a_step(m, ch);
            if (!c.playing) continue;
            // Each 0.75 dB of attenuation takes a sixteenth off the 4-bit
            // multiplier, each 6 dB a bit of shift; at 0 dB the 12-bit value
            // comes out times 7.5.
            int32_t v = ((c.acc * c.gain) >> c.shift) * 4;
            if (c.pan & 2) left += v;
            if (c.pan & 1) right += v;
        }
        // ADPCM-B: delta-N / 65536 samples per output frame, interpolated.
        ym2610_adpcm_b& b = m->pb;
        if (b.playing) {
            b.pos += b.delta_n;
            while (b.pos >= 65536) {
                b.pos -= 65536;
                if (!adpcm_b_step(m)) break;
            }
            if (b.playing) {
                int32_t v = b.prev + static_cast<int32_t>((static_cast<int64_t>(b.acc - b.prev) * b.pos) >> 16);
                v = (v * b.level) >> 9;
                if (b.ctrl2 & 0x80) left += v;
                if (b.ctrl2 & 0x40) right += v;
            }
        }
        // The FM and ADPCM mix is clamped to 16 bits.
        out[i].data[0] = left > 32767 ? 32767 : left < -32768 ? -32768 : left;
        out[i].data[1] = right > 32767 ? 32767 : right < -32768 ? -32768 : right;
        out[i].data[2] = ssg_frame(m);
    }
}
