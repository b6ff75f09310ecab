// What the runtime stand-ins observed.
#pragma once
#include <cstdint>

extern int64_t fake_slice_limit;   // lowest time handed to limit_timeslice
extern int fake_limit_calls;
extern int fake_irq_updates;       // calls of update_interp_irq
void fake_runtime_reset();
