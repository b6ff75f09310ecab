// Machine-wide timing and interrupt-request state shared between subsystems:
// the lowest layer of the machine, below the chips (runtime/machine.cpp).
#pragma once
#include <cstdint>

extern int64_t cycles;             // 68000 cycles since power-on
extern int64_t slice_end;          // generated code returns once cycles >= slice_end
extern int64_t frame_start;        // cycle time of the current frame's line -16
extern int64_t timer_next;         // next raster-timer event, INT64_MAX when off (video chip)
extern int64_t watchdog_deadline;  // watchdog expiry (scheduler)
extern uint8_t irq_pending;        // bit 0 vblank (level 1), bit 1 timer (2), bit 2 reset (3)
extern int interp_active;          // set while the interpreter kit holds the 68000 context

// Ends the running slice at time t at the latest: slice_end := t when that is
// earlier, and the interpreter, when it runs, returns after its instruction.
void limit_timeslice(int64_t t);
// Hands the interpreter, when it runs, the level of irq_pending.
void update_interp_irq();

constexpr int64_t kLineCycles = 768;
constexpr int64_t kFrameCycles = 202752;
constexpr int64_t kWatchdogPeriod = 1622015;

// The interrupt level of irq_pending: 3, 2, 1 by the highest bit set, else 0.
inline int irq_level(uint8_t pending) {
    return (pending & 4) ? 3 : (pending & 2) ? 2 : (pending & 1) ? 1 : 0;
}

// input_state: one frame's controls.
struct input_state_t {
    uint8_t p1, p2;          // bit 0 up, 1 down, 2 left, 3 right, 4 A, 5 B, 6 C, 7 D
    uint8_t start, start2, select, select2, coin, coin2, service, test;
};
static_assert(sizeof(input_state_t) == 10);
