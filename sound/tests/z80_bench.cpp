// Speed of the Z80 core on an instruction mix, in millions of instructions
// per second, with flat 64 KB memory behind the callbacks.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>

#include "sound/z80.h"

namespace {

uint8_t ram[65536];

uint8_t mem_read(void*, uint16_t a) { return ram[a]; }
void mem_write(void*, uint16_t a, uint8_t v) { ram[a] = v; }
uint8_t port_read(z80_state*, uint8_t port) { return port; }
void port_write(z80_state*, uint8_t, uint8_t) {}

void run(benchmark::State& st) {
    z80_state cpu;
    z80_init(&cpu);
    cpu.mem_read = mem_read;
    cpu.mem_write = mem_write;
    cpu.port_read = port_read;
    cpu.port_write = port_write;
    const int kBatch = 10000;
    int64_t steps = 0;
    for (auto _ : st) {
        for (int k = 0; k < kBatch; k++) z80_step(&cpu);
        steps += kBatch;
    }
    benchmark::DoNotOptimize(cpu.t_states);
    st.counters["Minsn/s"] = benchmark::Counter(double(steps) / 1e6, benchmark::Counter::kIsRate);
    st.counters["MHz"] = benchmark::Counter(double(cpu.t_states) / 1e6, benchmark::Counter::kIsRate);
}

void BM_Z80Mix(benchmark::State& st) {
    std::memset(ram, 0, sizeof ram);
    FILE* f = std::fopen(Z80_MIX_IMAGE, "rb");
    size_t n = f ? std::fread(ram, 1, 0xF000, f) : 0;
    if (f) std::fclose(f);
    if (n == 0) {
        st.SkipWithError("mix image missing or empty");
        return;
    }
    run(st);
}
BENCHMARK(BM_Z80Mix);

// The floor: NOPs and a jump back, one fetch per step.
void BM_Z80Nops(benchmark::State& st) {
    std::memset(ram, 0, sizeof ram);
    ram[0x100] = 0xC3;  // JP 0
    run(st);
}
BENCHMARK(BM_Z80Nops);

}  // namespace

BENCHMARK_MAIN();
