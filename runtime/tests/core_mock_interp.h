// A scripted stand-in for the 68000 interpreter kit, for testing the dispatcher
// and the bridge without running real 68000 code. Each executed instruction
// calls `step` (default: advance pc by 2, cost 4 cycles); interp_run_watched
// makes the kit's checks after each one.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

namespace mock_kit {
struct state {
    uint32_t d[8];
    uint32_t a[8];          // a[7] is the active stack pointer
    uint32_t inactive_sp;   // user SP in supervisor state, supervisor SP in user state
    uint32_t pc;
    uint16_t sr;
    bool stopped;
    int irq_level;
    bool end_slice;
    int init_calls;
    int cpu_type;
    int end_slice_calls;
    int watched_runs;                    // interp_run_watched calls
    std::vector<int> budgets;            // every interp_execute budget
    std::vector<uint32_t> executed;      // pc of every instruction run
    std::vector<int> irq_levels;         // every interp_set_irq level
    std::function<int()> step;           // runs one instruction, returns its cycles
};
extern state kit;
void reset();
}  // namespace mock_kit
