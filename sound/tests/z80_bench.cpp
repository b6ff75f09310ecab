// Speed of the Z80 core on an instruction mix, in millions of instructions
// per second, with 64 KB of memory behind the callbacks.
//
// Three ways of driving the core over the same program:
// - z80_step per instruction with every access through the callbacks;
// - z80_execute with every access through the callbacks;
// - z80_execute with the memory map wired as the sound system wires it: read
//   pages over the whole space, write pages only for the RAM at F800-FFFF
//   (other writes reach the callback), and port callbacks that end the run as
//   the sound system's do.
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
uint8_t port_read_stop(z80_state* s, uint8_t port) {
    s->run_stop = 1;
    return port;
}
void port_write_stop(z80_state* s, uint8_t, uint8_t) { s->run_stop = 1; }

enum class drive { step, run, paged };

void run(benchmark::State& st, drive how) {
    z80_state cpu;
    z80_init(&cpu);
    cpu.mem_read = mem_read;
    cpu.mem_write = mem_write;
    cpu.port_read = port_read;
    cpu.port_write = port_write;
    if (how == drive::paged) {
        for (int k = 0; k < kZ80Pages; k++) cpu.read_pages[k] = ram + k * kZ80PageSize;
        for (int k = 0xF800 / kZ80PageSize; k < kZ80Pages; k++) cpu.write_pages[k] = ram + k * kZ80PageSize;
        cpu.port_read = port_read_stop;
        cpu.port_write = port_write_stop;
    }
    const uint64_t kBatch = 10000;
    for (auto _ : st) {
        if (how == drive::step) {
            for (uint64_t k = 0; k < kBatch; k++) z80_step(&cpu);
        } else {
            // About 11 T-states an instruction; runs may end early at ports.
            const uint64_t until = cpu.steps + kBatch;
            while (cpu.steps < until) z80_execute(&cpu, (until - cpu.steps) * 11);
        }
    }
    benchmark::DoNotOptimize(cpu.t_states);
    st.counters["Minsn/s"] = benchmark::Counter(double(cpu.steps) / 1e6, benchmark::Counter::kIsRate);
    st.counters["MHz"] = benchmark::Counter(double(cpu.t_states) / 1e6, benchmark::Counter::kIsRate);
}

bool load_mix(benchmark::State& st) {
    std::memset(ram, 0, sizeof ram);
    FILE* f = std::fopen(Z80_MIX_IMAGE, "rb");
    size_t n = f ? std::fread(ram, 1, 0xF000, f) : 0;
    if (f) std::fclose(f);
    if (n == 0) st.SkipWithError("mix image missing or empty");
    return n != 0;
}

void BM_Z80Mix(benchmark::State& st) {
    if (load_mix(st)) run(st, drive::step);
}
BENCHMARK(BM_Z80Mix);

void BM_Z80MixRun(benchmark::State& st) {
    if (load_mix(st)) run(st, drive::run);
}
BENCHMARK(BM_Z80MixRun);

void BM_Z80MixPaged(benchmark::State& st) {
    if (load_mix(st)) run(st, drive::paged);
}
BENCHMARK(BM_Z80MixPaged);

// The floor: NOPs and a jump back, one fetch per step.
void load_nops() {
    std::memset(ram, 0, sizeof ram);
    ram[0x100] = 0xC3;  // JP 0
}

void BM_Z80Nops(benchmark::State& st) {
    load_nops();
    run(st, drive::step);
}
BENCHMARK(BM_Z80Nops);

void BM_Z80NopsPaged(benchmark::State& st) {
    load_nops();
    run(st, drive::paged);
}
BENCHMARK(BM_Z80NopsPaged);

}  // namespace

BENCHMARK_MAIN();
