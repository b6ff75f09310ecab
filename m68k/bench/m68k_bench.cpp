// Interpreter speed on the shared 68000 workload (1,854,000 iterations,
// 198,380,963 instructions), in slices of 768 cycles and in watched runs to the
// same slice ends (the kit's checks after every instruction, with an empty stop
// map and a jump hook that marks each target in a bitmap, as a host recording
// misses would). Reports millions of 68000 instructions per second and emulated
// cycles per second.
#include <benchmark/benchmark.h>

#include <vector>

#include "m68k/tests/flat_host.h"

#include "m68k/interp.h"

// Runs the workload once per iteration through `run` and reports its speed.
template <typename Run> static void measure_workload(benchmark::State& state, Run run) {
    workload_result r{};
    for (auto _ : state) {
        r = run();
        if (r.status != 1 || r.checksum != 0xEBA0EB27u || r.insns != 198380963u) {
            state.SkipWithError("workload did not finish with the expected checksum and count");
            return;
        }
    }
    state.counters["MIPS"] = benchmark::Counter((double)r.insns * state.iterations() / 1e6,
                                                benchmark::Counter::kIsRate);
    state.counters["Mcycles/s"] = benchmark::Counter((double)r.cycles * state.iterations() / 1e6,
                                                     benchmark::Counter::kIsRate);
}

static void BM_InterpreterWorkload(benchmark::State& state) {
    measure_workload(state, [] { return flat_run_workload(BENCH_IMAGE); });
}
BENCHMARK(BM_InterpreterWorkload)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)
    ->ReportAggregatesOnly(true);

static std::vector<uint8_t> jump_targets(1 << 20);
static void mark_jump(uint32_t pc) {
    const uint32_t word = (pc & 0xFFFFFF) >> 1;
    jump_targets[word >> 3] |= (uint8_t)(1u << (word & 7));
}

static void BM_WatchedWorkload(benchmark::State& state) {
    const std::vector<uint8_t> stop_map(kInterpStopMapBytes);
    measure_workload(state, [&] { return flat_run_workload_watched(BENCH_IMAGE, stop_map.data(), mark_jump); });
}
BENCHMARK(BM_WatchedWorkload)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)
    ->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
