// The machine's clock and interrupt lines, shared by the processor, the chips
// and the scheduler.
#include "runtime/machine.h"

#include <climits>

#include "m68k/interp.h"

int64_t cycles;
int64_t slice_end;
int64_t frame_start;
int64_t timer_next = INT64_MAX;
int64_t watchdog_deadline;
uint8_t irq_pending;
int interp_active;

void limit_timeslice(int64_t t) {
    if (t < slice_end) {
        slice_end = t;
        if (interp_active) interp_end_timeslice();
    }
}

void update_interp_irq() {
    if (interp_active) interp_set_irq(irq_level(irq_pending));
}
