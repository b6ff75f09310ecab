// The YM2610 model measured from its output: pitch, envelope times, the
// algorithms' carriers, SSG tone/noise/envelope rates, ADPCM decoding, sample
// rates and the end flags.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "ym2610/ym2610.h"

namespace {

constexpr double kRate = 8000000.0 / 144.0;  // output frames per second
const double kPi = std::acos(-1.0);

// Sample memory behind the ADPCM units, recording which kinds were read.
class test_memory : public ym2610_interface {
public:
    std::vector<uint8_t> bytes;
    int reads_a = 0, reads_b = 0;
    uint8_t host_external_read(int kind, uint32_t address) override {
        (kind == YM2610_ACCESS_ADPCM_A ? reads_a : reads_b)++;
        return address < bytes.size() ? bytes[address] : 0;
    }
};

class Chip : public ::testing::Test {
protected:
    test_memory mem;
    ym2610_model chip;

    void SetUp() override {
        ym2610_construct(&chip, &mem, 0x36);
        ym2610_set_fidelity(&chip, YM2610_FIDELITY_MAX);
        ym2610_update_prescale(&chip);
        ym2610_reset(&chip);
    }
    void lo(uint8_t reg, uint8_t v) {
        ym2610_write(&chip, 0, reg);
        ym2610_write(&chip, 1, v);
    }
    void hi(uint8_t reg, uint8_t v) {
        ym2610_write(&chip, 2, reg);
        ym2610_write(&chip, 3, v);
    }
    // Frames of one output: 0 left, 1 right, 2 SSG.
    std::vector<double> run(size_t n, int which = 0) {
        std::vector<double> v(n);
        for (size_t i = 0; i < n; i++) {
            ym2610_output o;
            ym2610_generate(&chip, &o, 1);
            v[i] = o.data[which];
        }
        return v;
    }

    // FM channel 2 (low bank, register offset 1): operator op (1-4) set up.
    int ch_off = 1;
    uint8_t op_reg(uint8_t base, int op) const {
        static constexpr uint8_t slot[4] = {0, 8, 4, 12};  // operators 1, 2, 3, 4
        return static_cast<uint8_t>(base + slot[op - 1] + ch_off);
    }
    void fm_operator(int op, int mul, int tl, int ar = 31, int rr = 15, int dt = 0) {
        lo(op_reg(0x30, op), static_cast<uint8_t>((dt << 4) | mul));
        lo(op_reg(0x40, op), static_cast<uint8_t>(tl));
        lo(op_reg(0x50, op), static_cast<uint8_t>(ar));
        lo(op_reg(0x60, op), 0);
        lo(op_reg(0x70, op), 0);
        lo(op_reg(0x80, op), static_cast<uint8_t>(rr));
    }
    void fm_channel(int algorithm, int feedback, uint16_t fnum, int block) {
        lo(static_cast<uint8_t>(0xB0 + ch_off), static_cast<uint8_t>((feedback << 3) | algorithm));
        lo(static_cast<uint8_t>(0xB4 + ch_off), 0xC0);
        lo(static_cast<uint8_t>(0xA4 + ch_off), static_cast<uint8_t>((block << 3) | (fnum >> 8)));
        lo(static_cast<uint8_t>(0xA0 + ch_off), static_cast<uint8_t>(fnum & 0xFF));
    }
    void key(uint8_t ops) { lo(0x28, static_cast<uint8_t>((ops << 4) | 1)); }
};

// Frequency from rising zero crossings (first to last, interpolated).
double zero_crossing_hz(const std::vector<double>& x, size_t from = 0) {
    double mean = 0;
    for (size_t i = from; i < x.size(); i++) mean += x[i];
    mean /= static_cast<double>(x.size() - from);
    double first = -1, last = -1;
    int count = 0;
    for (size_t i = from + 1; i < x.size(); i++) {
        double a = x[i - 1] - mean, b = x[i] - mean;
        if (a < 0 && b >= 0) {
            double t = static_cast<double>(i - 1) + a / (a - b);
            if (first < 0) first = t;
            last = t;
            count++;
        }
    }
    if (count < 2) return 0;
    return (count - 1) / ((last - first) / kRate);
}

// Amplitude of the component at hz (Goertzel over the whole span).
double amplitude_at(const std::vector<double>& x, double hz, size_t from = 0) {
    double re = 0, im = 0;
    for (size_t i = from; i < x.size(); i++) {
        double ph = 2 * kPi * hz * static_cast<double>(i) / kRate;
        re += x[i] * std::cos(ph);
        im -= x[i] * std::sin(ph);
    }
    return 2 * std::hypot(re, im) / static_cast<double>(x.size() - from);
}

// Peak absolute value in each window of w frames.
std::vector<double> peaks(const std::vector<double>& x, size_t w) {
    std::vector<double> p;
    for (size_t i = 0; i + w <= x.size(); i += w) {
        double m = 0;
        for (size_t j = i; j < i + w; j++) m = std::max(m, std::fabs(x[j]));
        p.push_back(m);
    }
    return p;
}

// ---------------------------------------------------------------------------
// FM
// ---------------------------------------------------------------------------

TEST_F(Chip, FmPitchFollowsFnumberBlockAndMultiple) {
    struct Case { uint16_t fnum; int block; int mul; };
    // note = fnum * 2^(block-1) * rate / 2^20, times the multiple (0 = one half)
    const Case cases[] = {{1038, 4, 1}, {617, 2, 1}, {617, 5, 1}, {1200, 3, 3}, {800, 4, 0}, {0x7FF, 6, 1}};
    for (const Case& c : cases) {
        SetUp();
        fm_operator(4, c.mul, 0);
        for (int op = 1; op <= 3; op++) fm_operator(op, 1, 127);
        fm_channel(7, 0, c.fnum, c.block);
        key(0x8);
        std::vector<double> x = run(20000);
        double expect = c.fnum * std::pow(2.0, c.block - 1) * kRate / 1048576.0 * (c.mul ? c.mul : 0.5);
        EXPECT_NEAR(zero_crossing_hz(x, 100), expect, expect * 0.003)
            << "fnum " << c.fnum << " block " << c.block << " mul " << c.mul;
    }
}

TEST_F(Chip, FmDetuneRaisesAndLowersPitch) {
    // Detune 3 at key code 22 (block 5, F-number 1024) adds 13 units of the
    // phase increment; detune 7 takes the same away.
    double hz[2];
    for (int i = 0; i < 2; i++) {
        SetUp();
        fm_operator(4, 1, 0, 31, 15, i ? 7 : 3);
        for (int op = 1; op <= 3; op++) fm_operator(op, 1, 127);
        fm_channel(7, 0, 1024, 5);
        key(0x8);
        hz[i] = zero_crossing_hz(run(20000), 100);
    }
    double unit = kRate / 1048576.0;  // one phase-increment unit in Hz
    double base = 1024 * 16 * unit;
    EXPECT_NEAR(hz[0] - base, 13 * unit, 1.5 * unit);
    EXPECT_NEAR(base - hz[1], 13 * unit, 1.5 * unit);
}

TEST_F(Chip, FmReleaseTimeHalvesEveryFourRateSteps) {
    // Release from full level to -48 dB (512 envelope steps of 0.09375 dB).
    // The release rate is 4*RR+2 plus key code/8 (2 here, key scaling 0); the
    // envelope ticks every third sample. Rate 44 moves one step on every
    // second tick, and each four rates lower take twice as long.
    struct Case { int rr; double expect_ms; };
    const Case cases[] = {{10, 512 / 0.5 * 3 / kRate * 1000},
                          {8, 512 / 0.125 * 3 / kRate * 1000},
                          {6, 512 / 0.03125 * 3 / kRate * 1000}};
    for (const Case& c : cases) {
        SetUp();
        fm_operator(4, 1, 0, 31, c.rr);
        for (int op = 1; op <= 3; op++) fm_operator(op, 1, 127);
        fm_channel(7, 0, 1038, 4);  // 440 Hz: a window of 128 frames holds a peak
        key(0x8);
        run(1000);
        key(0);
        size_t n = static_cast<size_t>(c.expect_ms * 2 / 1000 * kRate) + 2000;
        std::vector<double> p = peaks(run(n), 128);
        double full = p[0];
        size_t k = 0;
        while (k < p.size() && p[k] > full / 251.2) k++;  // -48 dB
        double ms = (k * 128.0) / kRate * 1000;
        EXPECT_NEAR(ms, c.expect_ms, c.expect_ms * 0.1 + 128 / kRate * 1000) << "RR " << c.rr;
    }
}

TEST_F(Chip, FmAttackTimes) {
    // Time from key-on to within 1 dB of full level.
    auto attack_ms = [&](int ar) {
        SetUp();
        fm_operator(4, 1, 0, ar, 15);
        for (int op = 1; op <= 3; op++) fm_operator(op, 1, 127);
        fm_channel(7, 0, 1038, 4);
        key(0x8);
        std::vector<double> p = peaks(run(40000), 64);
        double full = p.back();
        size_t k = 0;
        while (k < p.size() && p[k] < full * 0.891) k++;
        return k * 64.0 / kRate * 1000;
    };
    EXPECT_LT(attack_ms(31), 2.5);  // the top rates reach full level at once
    double a16 = attack_ms(16), a18 = attack_ms(18), a20 = attack_ms(20);
    // Attack rate 34: six updates in eight every 8 envelope ticks, the
    // attenuation shrinking by a sixteenth per update: about 40 ms.
    EXPECT_GT(a16, 25.0);
    EXPECT_LT(a16, 60.0);
    EXPECT_NEAR(a16 / a18, 2.0, 0.3);
    EXPECT_NEAR(a18 / a20, 2.0, 0.3);
}

TEST_F(Chip, AlgorithmsSoundTheirCarriers) {
    // Quiet operators at distinct multiples: each carrier shows up at its
    // own frequency, modulators do not (their tiny modulation adds nothing).
    const uint8_t carriers[8] = {0x8, 0x8, 0x8, 0x8, 0xA, 0xE, 0xE, 0xF};  // bit k-1 = operator k
    const int mul[4] = {1, 3, 5, 7};
    const double base = 1038 * 8 * kRate / 1048576.0;
    for (int alg = 0; alg < 8; alg++) {
        SetUp();
        for (int op = 1; op <= 4; op++) fm_operator(op, mul[op - 1], 64);  // -48 dB
        fm_channel(alg, 0, 1038, 4);
        key(0xF);
        std::vector<double> x = run(11111);
        for (int op = 1; op <= 4; op++) {
            double a = amplitude_at(x, base * mul[op - 1], 200);
            if (carriers[alg] & (1 << (op - 1)))
                EXPECT_NEAR(a, 4095 / 251.2, 2.0) << "algorithm " << alg << " operator " << op;
            else
                EXPECT_LT(a, 3.0) << "algorithm " << alg << " operator " << op;
        }
    }
}

TEST_F(Chip, Algorithm7SumsFourCarriers) {
    // Each operator alone, then all four: the sum's components match the
    // single operators and its peak is the sum of the peaks (same phase).
    const double base = 1038 * 8 * kRate / 1048576.0;
    double solo[4];
    for (int k = 0; k < 4; k++) {
        SetUp();
        for (int op = 1; op <= 4; op++) fm_operator(op, 1, op == k + 1 ? 24 : 127);
        fm_channel(7, 0, 1038, 4);
        key(0xF);
        solo[k] = amplitude_at(run(11111), base, 200);
    }
    SetUp();
    for (int op = 1; op <= 4; op++) fm_operator(op, 1, 24);
    fm_channel(7, 0, 1038, 4);
    key(0xF);
    std::vector<double> x = run(11111);
    double all = amplitude_at(x, base, 200);
    EXPECT_NEAR(all, solo[0] + solo[1] + solo[2] + solo[3], all * 0.02);
    EXPECT_NEAR(all, 4 * 4095 / 8.0, 100);  // 18 dB down (a carrier peaks at 4095), four times over
}

TEST_F(Chip, ModulationAndFeedbackAddHarmonics) {
    const double base = 1038 * 8 * kRate / 1048576.0;
    // Algorithm 7 with operator 1 alone (feedback), or algorithm 4 with
    // operator 1 modulating operator 2.
    auto second_harmonic = [&](int alg, int fb, int mod_tl) {
        SetUp();
        fm_operator(1, 1, alg == 7 ? 0 : mod_tl);
        fm_operator(2, 1, alg == 7 ? 127 : 0);
        fm_operator(3, 1, 127);
        fm_operator(4, 1, 127);
        fm_channel(alg, fb, 1038, 4);
        key(0xF);
        std::vector<double> x = run(11111);
        return amplitude_at(x, 2 * base, 200) / amplitude_at(x, base, 200);
    };
    EXPECT_LT(second_harmonic(7, 0, 0), 0.01);  // a plain sine
    EXPECT_GT(second_harmonic(7, 6, 0), 0.2);   // strong feedback
    EXPECT_LT(second_harmonic(4, 0, 127), 0.01);
    EXPECT_GT(second_harmonic(4, 0, 20), 0.2);  // operator 1 modulates operator 2
}

TEST_F(Chip, LfoVibratoAndTremolo) {
    // PM depth 7 (80 cents) and AM depth 3 (11.8 dB) at 6.02 Hz.
    fm_operator(4, 1, 0);
    for (int op = 1; op <= 3; op++) fm_operator(op, 1, 127);
    lo(op_reg(0x60, 4), 0x80);
    fm_channel(7, 0, 1038, 4);
    lo(0xB5, 0xC0 | (3 << 4) | 7);
    lo(0x22, 0x08 | 2);
    key(0x8);
    std::vector<double> x = run(static_cast<size_t>(kRate));
    // Local pitch over windows of 1/60 s.
    double lo_hz = 1e9, hi_hz = 0;
    size_t w = static_cast<size_t>(kRate / 60);
    for (size_t i = 0; i + w <= x.size(); i += w) {
        std::vector<double> part(x.begin() + static_cast<long>(i), x.begin() + static_cast<long>(i + w));
        double hz = zero_crossing_hz(part);
        lo_hz = std::min(lo_hz, hz);
        hi_hz = std::max(hi_hz, hz);
    }
    double cents = 1200 * std::log2(hi_hz / lo_hz);
    EXPECT_GT(cents, 110.0);  // +-80 cents peak to peak, measured over windows
    EXPECT_LT(cents, 170.0);
    std::vector<double> p = peaks(x, 256);
    double pmax = 0, pmin = 1e9;
    for (double v : p) pmax = std::max(pmax, v), pmin = std::min(pmin, v);
    EXPECT_NEAR(20 * std::log10(pmax / pmin), 11.8, 1.5);
}

TEST_F(Chip, SsgEnvelopeModesRepeatAndHold) {
    // Operator envelope shapes with a fast decay: 8 repeats the fall, 9 and
    // 15 end silent, 11 and 13 end at full level.
    struct Case { uint8_t shape; bool repeats; bool ends_loud; };
    const Case cases[] = {{0x8, true, false}, {0x9, false, false}, {0xB, false, true},
                          {0xD, false, true}, {0xF, false, false}};
    for (const Case& c : cases) {
        SetUp();
        fm_operator(4, 1, 0, 31, 15);
        lo(op_reg(0x60, 4), 20);    // decay rate 20, four times faster under SSG-EG: about 20 ms to -48 dB
        lo(op_reg(0x80, 4), 0xFF);  // sustain level at the bottom
        lo(op_reg(0x90, 4), c.shape);
        for (int op = 1; op <= 3; op++) fm_operator(op, 1, 127);
        fm_channel(7, 0, 1038, 4);
        key(0x8);
        std::vector<double> p = peaks(run(static_cast<size_t>(kRate / 2)), 128);
        int rises = 0;
        for (size_t i = 1; i < p.size(); i++)
            if (p[i] > p[i - 1] * 4 && p[i] > 1000) rises++;
        EXPECT_EQ(rises > 3, c.repeats) << "shape " << int(c.shape);
        if (!c.repeats) {
            EXPECT_EQ(p.back() > 4000, c.ends_loud) << "shape " << int(c.shape);
        }
    }
}

TEST_F(Chip, KeyOnlyReachesExistingChannels) {
    // Channel 1 (register offset 0, key code 0) does not exist on this chip;
    // channel 2 (offset 1, key code 1) does.
    ch_off = 0;
    fm_operator(4, 1, 0);
    for (int op = 1; op <= 3; op++) fm_operator(op, 1, 127);
    fm_channel(7, 0, 1038, 4);
    lo(0x28, 0x80);
    std::vector<double> x = run(2000);
    for (double v : x) ASSERT_EQ(v, 0.0);
    ch_off = 1;
    fm_operator(4, 1, 0);
    for (int op = 1; op <= 3; op++) fm_operator(op, 1, 127);
    fm_channel(7, 0, 1038, 4);
    lo(0x28, 0x81);
    x = run(2000);
    double m = 0;
    for (double v : x) m = std::max(m, std::fabs(v));
    EXPECT_GT(m, 4000.0);
}

TEST_F(Chip, Channel3SpecialModeGivesOperatorsTheirOwnPitch) {
    // Channel 3 in special mode: operator 1 takes its frequency from 0xA9/0xAD,
    // operator 4 from the channel's own 0xA2/0xA6.
    ch_off = 2;
    fm_operator(1, 1, 0);
    fm_operator(4, 1, 0);
    fm_operator(2, 1, 127);
    fm_operator(3, 1, 127);
    fm_channel(7, 0, 1038, 4);  // 440 Hz
    lo(0xAD, (3 << 3) | 4);
    lo(0xA9, 0x0E);             // 1038 at block 3: 220 Hz
    lo(0x27, 0x40);
    lo(0x28, 0x12);             // operator 1 alone
    const double a4 = 1038 * 8 * kRate / 1048576.0;
    EXPECT_NEAR(zero_crossing_hz(run(11111), 100), a4 / 2, 0.5);
    lo(0x28, 0x82);             // operator 4 alone
    EXPECT_NEAR(zero_crossing_hz(run(11111), 1000), a4, 0.5);
    lo(0x27, 0x00);             // normal mode: operator 1 follows the channel
    lo(0x28, 0x02);
    run(500);
    lo(0x28, 0x12);
    EXPECT_NEAR(zero_crossing_hz(run(11111), 100), a4, 0.5);
}

TEST_F(Chip, PanRoutesChannelsLeftAndRight) {
    fm_operator(4, 1, 0);
    for (int op = 1; op <= 3; op++) fm_operator(op, 1, 127);
    fm_channel(7, 0, 1038, 4);
    lo(0xB5, 0x80);  // left only
    key(0x8);
    std::vector<double> l = run(2000, 0);
    double ml = 0;
    for (double v : l) ml = std::max(ml, std::fabs(v));
    lo(0xB5, 0x40);  // right only
    ym2610_output o;
    double left_after = 0;
    for (int i = 0; i < 2000; i++) {
        ym2610_generate(&chip, &o, 1);
        left_after = std::max(left_after, std::fabs(static_cast<double>(o.data[0])));
    }
    EXPECT_GT(ml, 4000.0);
    EXPECT_EQ(left_after, 0.0);
}

// ---------------------------------------------------------------------------
// SSG
// ---------------------------------------------------------------------------

TEST_F(Chip, SsgToneFrequency) {
    // tone = 8 MHz / (64 * TP)
    for (int tp : {284, 1000, 50, 4095}) {
        SetUp();
        lo(0, static_cast<uint8_t>(tp & 0xFF));
        lo(1, static_cast<uint8_t>(tp >> 8));
        lo(7, 0x3E);  // tone A only
        lo(8, 15);
        std::vector<double> x = run(static_cast<size_t>(kRate), 2);
        double expect = 125000.0 / tp;
        EXPECT_NEAR(zero_crossing_hz(x), expect, expect * 0.003) << "TP " << tp;
    }
}

TEST_F(Chip, SsgNoiseRate) {
    // The noise shifts at 8 MHz / (64 * NP); a random bit changes on half the
    // shifts.
    for (int np : {31, 8, 16}) {
        SetUp();
        lo(6, static_cast<uint8_t>(np));
        lo(7, 0x37);  // noise A only
        lo(8, 15);
        std::vector<double> x = run(static_cast<size_t>(kRate), 2);
        double top = 0;
        for (double v : x) top = std::max(top, v);
        int changes = 0;
        for (size_t i = 1; i < x.size(); i++)
            if ((x[i - 1] > top / 2) != (x[i] > top / 2)) changes++;
        double expect = 125000.0 / np / 2;
        EXPECT_NEAR(changes, expect, expect * 0.05) << "NP " << np;
    }
}

TEST_F(Chip, SsgVolumeStepsAndEnvelope) {
    // Fixed volume: about 3 dB a step.
    lo(7, 0x3F);  // tone and noise off: the level sounds as a constant
    lo(8, 15);
    double v15 = run(10, 2)[9];
    lo(8, 13);
    double v13 = run(10, 2)[9];
    EXPECT_NEAR(20 * std::log10(v15 / v13), 6.0, 0.1);
    lo(8, 0);
    EXPECT_EQ(run(10, 2)[9], 0.0);

    // Envelope shape 8 (repeated fall) with period EP: 8 MHz / (1024 * EP) Hz.
    SetUp();
    lo(7, 0x3F);
    lo(8, 0x10);
    lo(11, 100);
    lo(12, 0);
    lo(13, 0x08);
    std::vector<double> x = run(static_cast<size_t>(kRate / 2), 2);
    int jumps = 0;  // upward crossings of half the full level: one per restart
    for (size_t i = 1; i < x.size(); i++)
        if (x[i] > 5460 && x[i - 1] <= 5460) jumps++;
    EXPECT_NEAR(jumps, 78.125 / 2, 1.5);

    // Shape 0 (one fall, then silence) ends at 0 and stays there.
    SetUp();
    lo(7, 0x3F);
    lo(8, 0x10);
    lo(11, 10);
    lo(13, 0x00);
    x = run(2000, 2);
    EXPECT_GT(x[1], 3000.0);
    EXPECT_EQ(x.back(), 0.0);
    // Shape 13 (rise, then hold high).
    lo(13, 0x0D);
    x = run(2000, 2);
    EXPECT_LT(x[1], 100.0);
    EXPECT_NEAR(x.back(), 10921.0, 1.0);  // the loudest level
}

TEST_F(Chip, SsgRegistersReadBack) {
    lo(3, 0x0A);
    ym2610_write(&chip, 0, 3);
    EXPECT_EQ(ym2610_read(&chip, 1), 0x0A);
}

// ---------------------------------------------------------------------------
// ADPCM
// ---------------------------------------------------------------------------

// Frames of output with repeated values collapsed.
std::vector<int> distinct_values(const std::vector<double>& x) {
    std::vector<int> v;
    for (double s : x)
        if (v.empty() || v.back() != static_cast<int>(s)) v.push_back(static_cast<int>(s));
    return v;
}

TEST_F(Chip, AdpcmADecodesKnownNibbles) {
    // Nibbles 7 7 0 8 F 3 from address 0x100, worked out by the decoding rule:
    // diff = step * (2 * magnitude + 1) / 8, sign in b3, step index moved by
    // -1 -1 -1 -1 2 5 7 9.
    //  7: step 16 -> diff 30,  acc 30,  index 9 (37)
    //  7: step 37 -> diff 69,  acc 99,  index 18 (88)
    //  0: step 88 -> diff 11,  acc 110, index 17 (80)
    //  8: step 80 -> diff 10,  acc 100, index 16 (73)
    //  F: step 73 -> diff 136, acc -36, index 25 (173)
    //  3: step 173 -> diff 151, acc 115
    mem.bytes.assign(0x200, 0x80);  // nibble pairs 8 0: small steps around the last value
    mem.bytes[0x100] = 0x77;
    mem.bytes[0x101] = 0x08;
    mem.bytes[0x102] = 0xF3;
    hi(0x01, 63);            // total level: 0 dB
    hi(0x08, 0x80 | 31);     // channel 1: left, 0 dB
    hi(0x10, 0x01);          // start 0x000100
    hi(0x18, 0x00);
    hi(0x20, 0x01);          // end 0x0001FF
    hi(0x28, 0x00);
    hi(0x00, 0x01);          // key on
    std::vector<int> v = distinct_values(run(20));
    // One nibble every third frame; at 0 dB each output is acc * 15 / 8
    // (rounded down) times 4.
    std::vector<int> expect = {0, 224, 740, 824, 748, -272, 860};
    ASSERT_GE(v.size(), expect.size());
    v.resize(expect.size());
    EXPECT_EQ(v, expect);
}

TEST_F(Chip, AdpcmAWrapsAndFlagsTheEnd) {
    mem.bytes.assign(0x100, 0x77);  // keeps climbing
    hi(0x01, 63);
    hi(0x0A, 0xC0 | 31);  // channel 3, both sides
    hi(0x12, 0x00);
    hi(0x1A, 0x00);
    hi(0x22, 0x00);       // end 0x0000FF: 512 nibbles, 1536 frames
    hi(0x2A, 0x00);
    hi(0x00, 0x04);
    std::vector<double> x = run(1530);
    // Every nibble adds: the 12-bit accumulator climbs to the top (2047:
    // output 15352) and wraps round to negative values instead of holding.
    double top = 0;
    int wraps = 0;
    for (size_t i = 0; i < x.size(); i++) {
        top = std::max(top, x[i]);
        if (i && x[i] < x[i - 1] - 8000) wraps++;
    }
    EXPECT_LE(top, 15352.0);
    EXPECT_GT(top, 14000.0);
    EXPECT_GT(wraps, 0);
    EXPECT_EQ(ym2610_read(&chip, 2), 0);
    run(10);
    EXPECT_EQ(ym2610_read(&chip, 2), 0x04);
    EXPECT_EQ(run(5).back(), 0.0);  // the channel stopped
}

TEST_F(Chip, AdpcmAEndTestUsesTheLow20AddressBits) {
    // Start 0x0FFF00, end register 0x0000 (end byte 0x0000FF): the low 20
    // bits of the address meet 0x000FF only after the 1 MB line, at 0x1000FF:
    // 512 bytes, 1024 nibbles, 3072 frames.
    mem.bytes.assign(0x100200, 0x17);
    hi(0x01, 63);
    hi(0x08, 0xC0 | 31);
    hi(0x10, 0xFF);
    hi(0x18, 0x0F);
    hi(0x20, 0x00);
    hi(0x28, 0x00);
    hi(0x00, 0x01);
    run(3000);
    EXPECT_EQ(ym2610_read(&chip, 2), 0);
    run(100);
    EXPECT_EQ(ym2610_read(&chip, 2), 0x01);
}

TEST_F(Chip, AdpcmALevelsAttenuate) {
    // Total level and instrument level each in 0.75 dB steps.
    mem.bytes.assign(0x100, 0x77);
    hi(0x10, 0x00);
    hi(0x20, 0x00);
    hi(0x08, 0x80 | 31);
    hi(0x01, 63);
    hi(0x00, 0x01);
    double full = run(600).back();
    hi(0x01, 55);  // 6 dB down
    double total = run(1).back();
    hi(0x01, 63);
    hi(0x08, 0x80 | 23);
    double inst = run(1).back();
    EXPECT_NEAR(20 * std::log10(full / total), 6.0, 0.1);
    EXPECT_NEAR(20 * std::log10(full / inst), 6.0, 0.1);
    hi(0x00, 0x81);  // dump: the channel stops at its next decoding step
    EXPECT_EQ(run(3).back(), 0.0);
}

TEST_F(Chip, AdpcmBPlaybackRateFollowsDeltaN) {
    // 256 bytes = 512 nibbles; at delta-N d each nibble lasts 65536 / d
    // frames, and the end shows as soon as the last nibble is decoded.
    for (int dn : {0x4000, 0x8000, 0xC000, 0x2000}) {
        SetUp();
        mem.bytes.assign(0x200, 0x17);
        lo(0x12, 0x01);  // start 0x000100
        lo(0x13, 0x00);
        lo(0x14, 0x01);  // end 0x0001FF
        lo(0x15, 0x00);
        lo(0x19, static_cast<uint8_t>(dn & 0xFF));
        lo(0x1A, static_cast<uint8_t>(dn >> 8));
        lo(0x1B, 0xFF);
        lo(0x11, 0xC0);
        lo(0x10, 0x80);
        double expect = 512.0 * 65536 / dn;
        size_t frames = 0;
        while (!(ym2610_read(&chip, 2) & 0x80) && frames < 100000) {
            run(1);
            frames++;
        }
        EXPECT_NEAR(static_cast<double>(frames), expect, 2.0) << "delta-N " << dn;
        EXPECT_EQ(mem.reads_a, 0);
    }
}

TEST_F(Chip, AdpcmBDecodesAndRepeats) {
    // First nibble 7 from rest: diff = (2*7+1) * 127 / 8 = 238; then the step
    // grows to 127 * 153 / 64 = 303 and nibble 0 adds 303 / 8 = 37.
    mem.bytes.assign(0x200, 0x00);
    mem.bytes[0] = 0x70;
    lo(0x12, 0x00);
    lo(0x14, 0x00);
    lo(0x19, 0xFF);
    lo(0x1A, 0xFF);  // nearly one nibble per frame
    lo(0x1B, 0xFF);
    lo(0x11, 0x80);
    lo(0x10, 0x90);  // start, repeat
    std::vector<double> x = run(4);
    // Output level 255/512 of the value, interpolated within the period.
    EXPECT_NEAR(x[1], 238 * 255 / 512.0, 2.0);
    EXPECT_NEAR(x[2], 275 * 255 / 512.0, 2.0);
    run(3000);
    EXPECT_EQ(ym2610_read(&chip, 2) & 0x80, 0);  // repeating: no end
    lo(0x10, 0x01);                               // reset stops it
    EXPECT_EQ(run(1)[0], 0.0);
}

TEST_F(Chip, EndFlagsAreMaskedAndClearedByFlagControl) {
    mem.bytes.assign(0x100, 0x08);
    hi(0x01, 63);
    for (int ch = 0; ch < 2; ch++) {
        hi(static_cast<uint8_t>(0x08 + ch), 0xC0 | 31);
        hi(static_cast<uint8_t>(0x10 + ch), 0);
        hi(static_cast<uint8_t>(0x20 + ch), 0);
    }
    lo(0x1C, 0x02);  // channel 2's flag hidden
    hi(0x00, 0x03);
    run(1600);
    EXPECT_EQ(ym2610_read(&chip, 2), 0x01);
    lo(0x1C, 0x01);  // clears and hides channel 1's flag; channel 2's, raised while hidden, shows
    EXPECT_EQ(ym2610_read(&chip, 2), 0x02);
    lo(0x1C, 0x00);
    EXPECT_EQ(ym2610_read(&chip, 2), 0x02);
    hi(0x00, 0x03);
    run(1600);
    EXPECT_EQ(ym2610_read(&chip, 2), 0x03);
    // The status port carries no timer flags: the host keeps the timers.
    lo(0x24, 0xFF);
    lo(0x25, 0x03);
    lo(0x27, 0x05);
    run(100);
    EXPECT_EQ(ym2610_read(&chip, 0), 0);
}

TEST_F(Chip, ResetSilencesEverything) {
    fm_operator(4, 1, 0);
    fm_channel(7, 0, 1038, 4);
    key(0x8);
    lo(7, 0x3E);
    lo(8, 15);
    run(100);
    ym2610_reset(&chip);
    ym2610_output o;
    for (int i = 0; i < 100; i++) {
        ym2610_generate(&chip, &o, 1);
        ASSERT_EQ(o.data[0], 0);
        ASSERT_EQ(o.data[1], 0);
        ASSERT_EQ(o.data[2], 0);
    }
}

}  // namespace
