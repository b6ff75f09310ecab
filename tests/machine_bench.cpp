// Whole-machine speed, each figure measured beside the one it is compared with:
//   - the test ROM set run headless (68000, video chip and line renderer, Z80
//     and the sound chip) with its native routines and in the interpreter only,
//     in emulated frames per second of host time;
//   - the shared 68000 workload run by the dispatcher on a flat 16 MB memory
//     with no routines, so that every instruction takes the miss path, and in
//     the interpreter-only path's slices, in millions of instructions per second.
// Each benchmark alternates the two runs several times and reports the median
// of each and the median of the ratios of neighbouring runs, which a host whose
// speed drifts (shared with other work) affects least; a summary follows.
#include <benchmark/benchmark.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>
#include "generated/descriptor.h"
#include "m68k/interp.h"
#include "runtime/cpu.h"
#include "runtime/machine.h"
#include "runtime/memory.h"
#include "runtime/runtime.h"

#ifndef TESTROM_DIR
#error TESTROM_DIR must name the built test ROM set
#endif
#ifndef BENCH_IMAGE
#error BENCH_IMAGE must name the full 68000 workload image
#endif

namespace {

constexpr int kPairs = 7;

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

double seconds_since(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// The figures of one benchmark: per run of each side, and their ratios.
struct pair_figures {
    std::vector<double> first, second, ratio;
    void add(double a, double b) {
        first.push_back(a);
        second.push_back(b);
        ratio.push_back(a / b);
    }
};
std::map<std::string, pair_figures> summary;

// Alternates speed(false) and speed(true) kPairs times, keeps the
// figures under `name` and reports their medians as counters `first` and
// `second` and the ratio's as `ratio`. A speed of 0 is a failed run.
template <typename Speed>
void measure_pairs(benchmark::State& state, const char* name, Speed speed, const char* first, const char* second,
                   const char* ratio) {
    pair_figures& f = summary[name];
    for (auto _ : state) {
        for (int i = 0; i < kPairs; i++) {
            const double a = speed(false), b = speed(true);
            if (a == 0 || b == 0) {
                state.SkipWithError("a run failed");
                return;
            }
            f.add(a, b);
        }
    }
    state.counters[first] = median(f.first);
    state.counters[second] = median(f.second);
    state.counters[ratio] = median(f.ratio);
}

// ---- test ROM set ----------------------------------------------------------------

constexpr long kFrames = 3000;

// Frames per second of one headless run of the test ROM set, or 0 when it failed.
double test_rom_set_speed(bool interp_only) {
    std::vector<std::string> args = {"dunvel", "--rom-path", TESTROM_DIR, "--headless", "--frames",
                                     std::to_string(kFrames)};
    if (interp_only) args.push_back("--interp");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const auto t0 = std::chrono::steady_clock::now();
    const int status = runtime_main((int)args.size(), argv.data(), game_descriptor, entry_table, entry_table_count);
    const double t = seconds_since(t0);
    return status == 0 ? kFrames / t : 0;
}

void BM_TestRomSetNativeAndInterpreted(benchmark::State& state) {
    measure_pairs(state, "test ROM set", test_rom_set_speed, "native_frames_per_second", "interp_frames_per_second",
                  "native_over_interp");
}
BENCHMARK(BM_TestRomSetNativeAndInterpreted)->Unit(benchmark::kMillisecond)->Iterations(1);

// ---- 68000 workload ------------------------------------------------------------

std::vector<uint8_t> flat_memory(1u << 24);

uint32_t flat_long(uint32_t a) {
    return (uint32_t)flat_memory[a] << 24 | flat_memory[a + 1] << 16 | flat_memory[a + 2] << 8 | flat_memory[a + 3];
}

// Loads the workload at $1000 on a flat memory that every page of both tables
// maps, and sets the processor to start it (supervisor, mask 7, SSP $FF8000).
bool load_workload(int interp_only) {
    std::fill(flat_memory.begin(), flat_memory.end(), 0);
    FILE* f = std::fopen(BENCH_IMAGE, "rb");
    if (!f) return false;
    const size_t n = std::fread(flat_memory.data() + 0x1000, 1, flat_memory.size() - 0x1000, f);
    std::fclose(f);
    if (n == 0) return false;
    for (int p = 0; p < 256; p++) read_page_table[p] = write_page_table[p] = flat_memory.data() + p * 0x10000;
    build_dispatch_tables(nullptr, 0, interp_only);
    cpu_state = cpu_context{};
    cpu_state.flag_s = 1;
    cpu_state.int_mask = 7;
    cpu_state.a[7] = 0xFF8000;
    cpu_state.pc = 0x1000;
    cycles = 0;
    irq_pending = 0;
    return true;
}

// Instructions per second of one run of the workload, or 0 when it did not
// finish with the expected checksum.
double workload_speed(bool interp_only) {
    if (!load_workload(interp_only)) return 0;
    const auto t0 = std::chrono::steady_clock::now();
    while (flat_long(0x400) == 0) run_cpu(cycles + 768);
    const double t = seconds_since(t0);
    if (flat_long(0x400) != 1 || flat_long(0x404) != 0xEBA0EB27u) return 0;
    return (double)interp_instruction_count() / t;
}

void BM_WorkloadMissPathAndSlices(benchmark::State& state) {
    measure_pairs(state, "68000 workload", [](bool interp_only) { return workload_speed(interp_only) / 1e6; },
                  "miss_path_MIPS", "slices_MIPS", "miss_path_over_slices");
}
BENCHMARK(BM_WorkloadMissPathAndSlices)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (const auto& [name, f] : summary) {
        if (name == "test ROM set")
            std::printf("test ROM set: native %.0f frames/s, interpreter only %.0f frames/s; native at %.2fx\n",
                        median(f.first), median(f.second), median(f.ratio));
        else
            std::printf("68000 workload: miss path %.1f MIPS, interpreter slices %.1f MIPS; miss path at %.0f%%\n",
                        median(f.first), median(f.second), 100 * median(f.ratio));
    }
    return 0;
}
