// Stand-ins for the few runtime symbols the video chip uses, so that its
// tests and benchmark run without the rest of the machine.
#include <cstdint>
#include "video/tests/fake_runtime.h"

int64_t cycles;
int64_t frame_start;
int64_t fake_slice_limit = INT64_MAX;
int fake_limit_calls;
int fake_irq_updates;

void limit_timeslice(int64_t t) {
    fake_limit_calls++;
    if (t < fake_slice_limit) fake_slice_limit = t;
}

void update_interp_irq() { fake_irq_updates++; }

void fake_runtime_reset() {
    cycles = 0;
    frame_start = 0;
    fake_slice_limit = INT64_MAX;
    fake_limit_calls = 0;
    fake_irq_updates = 0;
}
