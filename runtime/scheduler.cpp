// The scheduler: runs the machine to an absolute cycle time, cut at the raster
// timer's events and the watchdog deadline; the watchdog and the machine resets.
#include "runtime/cpu.h"
#include "runtime/machine.h"
#include "runtime/memory.h"
#include "runtime/runtime.h"
#include "sound/sound.h"
#include "video/video.h"


// The part of the reset common to power-on and the watchdog.
static void reset_machine() {
    memory_reset();
    video_chip_reset();
    palette_bank_select(0);
    fix_source_select(1);
    sound_select_rom(1);
    sound_reset();
    cpu_reset();
}

void power_on_reset() {
    cycles = 0;
    frame_start = 0;
    reset_machine();
    irq_pending = 0x04;
    watchdog_deadline = cycles + kWatchdogPeriod;
}

static void watchdog_reset() {
    irq_pending = 0x04;
    reset_machine();
    watchdog_deadline = cycles + kWatchdogPeriod;
}

void watchdog_kick() { watchdog_deadline = cycles + kWatchdogPeriod; }

void run_until(int64_t t) {
    while (cycles < t) {
        int64_t d = t;
        if (watchdog_deadline < d) d = watchdog_deadline;
        int64_t next = timer_next_event();
        if (next < d) d = next;
        if (cycles < d) run_cpu(d);
        if (timer_next_event() <= cycles) timer_fire();
        if (cycles >= watchdog_deadline) watchdog_reset();
    }
}
