// Speed of the YM2610 model: one second of output (55,555 frames) with every
// unit busy: four FM channels with LFO, three SSG tones with noise and the
// envelope, six ADPCM-A channels and the ADPCM-B channel.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "ym2610/ym2610.h"

namespace {

class bench_memory : public ym2610_interface {
public:
    std::vector<uint8_t> bytes = std::vector<uint8_t>(1u << 20);
    bench_memory() {
        uint32_t x = 12345;
        for (auto& b : bytes) {
            x = x * 1103515245u + 12345u;
            b = static_cast<uint8_t>(x >> 16);
        }
    }
    uint8_t host_external_read(int, uint32_t address) override { return bytes[address & (bytes.size() - 1)]; }
};

void write(ym2610_model* m, int bank, int reg, int v) {
    ym2610_write(m, static_cast<uint32_t>(bank * 2), static_cast<uint8_t>(reg));
    ym2610_write(m, static_cast<uint32_t>(bank * 2 + 1), static_cast<uint8_t>(v));
}

void all_units_busy(ym2610_model* m) {
    write(m, 0, 0x22, 0x08 | 3);  // LFO on
    for (int bank = 0; bank < 2; bank++) {
        for (int ch = 1; ch < 3; ch++) {
            for (int slot = 0; slot < 16; slot += 4) {
                write(m, bank, 0x30 + slot + ch, 0x10 | (slot / 4 + 1));
                write(m, bank, 0x40 + slot + ch, slot == 12 ? 0 : 20);
                write(m, bank, 0x50 + slot + ch, 0x5F);
                write(m, bank, 0x60 + slot + ch, 0x85);
                write(m, bank, 0x70 + slot + ch, 0x02);
                write(m, bank, 0x80 + slot + ch, 0x27);
            }
            write(m, bank, 0xB0 + ch, (5 << 3) | (bank * 2 + ch) % 8);
            write(m, bank, 0xB4 + ch, 0xC0 | 0x33);
            write(m, bank, 0xA4 + ch, (4 << 3) | 4);
            write(m, bank, 0xA0 + ch, 0x10 * ch);
            write(m, 0, 0x28, 0xF0 | (bank * 4 + ch));
        }
    }
    for (int ch = 0; ch < 3; ch++) {
        write(m, 0, ch * 2, 100 + 50 * ch);
        write(m, 0, 8 + ch, ch == 2 ? 0x10 : 12);
    }
    write(m, 0, 6, 10);
    write(m, 0, 7, 0x30);  // tones on, noise on channel A
    write(m, 0, 11, 200);
    write(m, 0, 13, 0x0E);
    write(m, 1, 0x01, 0x3F);
    for (int ch = 0; ch < 6; ch++) {
        write(m, 1, 0x08 + ch, 0xDF);
        write(m, 1, 0x10 + ch, 0x00);
        write(m, 1, 0x18 + ch, ch * 8);
        write(m, 1, 0x20 + ch, 0xFF);
        write(m, 1, 0x28 + ch, ch * 8 + 7);
    }
    write(m, 1, 0x00, 0x3F);
    write(m, 0, 0x12, 0), write(m, 0, 0x13, 0);
    write(m, 0, 0x14, 0xFF), write(m, 0, 0x15, 0x0F);
    write(m, 0, 0x19, 0x00), write(m, 0, 0x1A, 0x60);
    write(m, 0, 0x1B, 0xC0);
    write(m, 0, 0x11, 0xC0);
    write(m, 0, 0x10, 0x90);
}

void BM_OneSecondAllUnits(benchmark::State& state) {
    bench_memory mem;
    ym2610_model model;
    std::vector<ym2610_output> out(55555);
    for (auto _ : state) {
        state.PauseTiming();
        ym2610_construct(&model, &mem, 0x36);
        ym2610_set_fidelity(&model, YM2610_FIDELITY_MAX);
        ym2610_update_prescale(&model);
        ym2610_reset(&model);
        all_units_busy(&model);
        state.ResumeTiming();
        ym2610_generate(&model, out.data(), static_cast<uint32_t>(out.size()));
        benchmark::DoNotOptimize(out.data());
    }
    // Real-time factor: seconds of output per second of work.
    state.counters["x_realtime"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_OneSecondAllUnits)->Unit(benchmark::kMillisecond);

// The same, one frame per call, as the sound system asks for them.
void BM_OneSecondAllUnitsFrameByFrame(benchmark::State& state) {
    bench_memory mem;
    ym2610_model model;
    std::vector<ym2610_output> out(55555);
    for (auto _ : state) {
        state.PauseTiming();
        ym2610_construct(&model, &mem, 0x36);
        ym2610_set_fidelity(&model, YM2610_FIDELITY_MAX);
        ym2610_update_prescale(&model);
        ym2610_reset(&model);
        all_units_busy(&model);
        state.ResumeTiming();
        for (auto& frame : out) ym2610_generate(&model, &frame, 1);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["x_realtime"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_OneSecondAllUnitsFrameByFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
