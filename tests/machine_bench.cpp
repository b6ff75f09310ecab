// Whole-machine speed, each figure beside the one it is compared with, the
// repetitions of the two interleaved:
//   - the test ROM set run headless (68000, video chip and line renderer, Z80
//     and the sound chip) with its native routines and in the interpreter only,
//     in emulated frames per second of host time;
//   - the shared 68000 workload run by the dispatcher on a flat 16 MB memory
//     with no routines, so that every instruction takes the miss path, and in
//     the interpreter-only path's slices, in millions of instructions per second.
// After the runs it prints the medians and their ratios.
#include <benchmark/benchmark.h>
#include <algorithm>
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

std::map<std::string, std::vector<double>> figures;   // per benchmark, one per repetition

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

void BM_TestRomSet(benchmark::State& state, bool interp_only) {
    const long frames = 3000;
    for (auto _ : state) {
        std::string frames_text = std::to_string(frames);
        std::vector<std::string> args = {"dunvel", "--rom-path", TESTROM_DIR, "--headless", "--frames", frames_text};
        if (interp_only) args.push_back("--interp");
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        int status = runtime_main((int)args.size(), argv.data(), game_descriptor, entry_table, entry_table_count);
        if (status != 0) state.SkipWithError("the run failed");
    }
    state.counters["frames_per_second"] =
        benchmark::Counter((double)frames * (double)state.iterations(), benchmark::Counter::kIsRate);
    state.counters["times_real_time"] = benchmark::Counter(
        (double)frames * (double)state.iterations() / 59.185606, benchmark::Counter::kIsRate);
}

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

void BM_Workload(benchmark::State& state, bool interp_only) {
    uint64_t insns = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (!load_workload(interp_only)) {
            state.SkipWithError("the workload image cannot be read");
            return;
        }
        state.ResumeTiming();
        while (flat_long(0x400) == 0) run_cpu(cycles + 768);
        insns = interp_instruction_count();
    }
    if (flat_long(0x400) != 1 || flat_long(0x404) != 0xEBA0EB27u) {
        state.SkipWithError("the workload did not finish with the expected checksum");
        return;
    }
    state.counters["MIPS"] = benchmark::Counter((double)insns * state.iterations() / 1e6, benchmark::Counter::kIsRate);
}

// Keeps every repetition's figure for the summary.
class FigureKeeper : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            if (r.run_type != Run::RT_Iteration || r.error_occurred) continue;
            for (const char* name : {"frames_per_second", "MIPS"}) {
                auto it = r.counters.find(name);
                if (it != r.counters.end()) figures[r.run_name.function_name].push_back(it->second.value);
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

BENCHMARK_CAPTURE(BM_TestRomSet, native, false)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);
BENCHMARK_CAPTURE(BM_TestRomSet, interp, true)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);
BENCHMARK_CAPTURE(BM_Workload, miss_path, false)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);
BENCHMARK_CAPTURE(BM_Workload, interp_slices, true)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

int main(int argc, char** argv) {
    std::vector<char*> args(argv, argv + argc);
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave.data());
    int n = (int)args.size();
    benchmark::Initialize(&n, args.data());
    if (benchmark::ReportUnrecognizedArguments(n, args.data())) return 1;
    FigureKeeper reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const double native = median(figures["BM_TestRomSet/native"]), interp = median(figures["BM_TestRomSet/interp"]);
    const double miss = median(figures["BM_Workload/miss_path"]), slices = median(figures["BM_Workload/interp_slices"]);
    if (native > 0 && interp > 0)
        std::printf("test ROM set: native %.0f frames/s, interpreter only %.0f frames/s: native at %.2fx\n", native,
                    interp, native / interp);
    if (miss > 0 && slices > 0)
        std::printf("68000 workload: miss path %.1f MIPS, interpreter slices %.1f MIPS: miss path at %.0f%%\n", miss,
                    slices, 100 * miss / slices);
    return 0;
}
