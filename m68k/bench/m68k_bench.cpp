// Interpreter speed on the shared 68000 workload (1,854,000 iterations,
// 198,380,963 instructions). Reports millions of 68000 instructions per second
// and emulated cycles per second.
#include <benchmark/benchmark.h>

#include "m68k/tests/flat_host.h"

static void BM_InterpreterWorkload(benchmark::State& state) {
    workload_result r{};
    for (auto _ : state) {
        r = flat_run_workload(BENCH_IMAGE);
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
BENCHMARK(BM_InterpreterWorkload)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)
    ->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
