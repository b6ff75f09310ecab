// Whole-machine speed: the test ROM set run headless in the interpreter
// (68000, video chip and line renderer, Z80 and the sound chip), reported in
// emulated frames per second of host time.
#include <benchmark/benchmark.h>
#include <string>
#include <vector>
#include "generated/descriptor.h"

#ifndef TESTROM_DIR
#error TESTROM_DIR must name the built test ROM set
#endif

static void BM_HeadlessTestRomSet(benchmark::State& state) {
    const long frames = state.range(0);
    for (auto _ : state) {
        std::string frames_text = std::to_string(frames);
        std::vector<std::string> args = {"dunvel", "--rom-path", TESTROM_DIR, "--headless",
                                         "--interp", "--frames", frames_text};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        int status = runtime_main((int)args.size(), argv.data(), game_descriptor, entry_table,
                                  entry_table_count);
        if (status != 0) state.SkipWithError("the run failed");
    }
    state.counters["frames_per_second"] =
        benchmark::Counter((double)frames * (double)state.iterations(), benchmark::Counter::kIsRate);
    state.counters["times_real_time"] = benchmark::Counter(
        (double)frames * (double)state.iterations() / 59.185606, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HeadlessTestRomSet)->Arg(3000)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

BENCHMARK_MAIN();
