// What the video chip's tests watch of the machine state below the chip.
#include "video/tests/machine_state_reset.h"

#include <climits>

#include "m68k/interp.h"
#include "runtime/machine.h"

void machine_state_reset() {
    cycles = 0;
    frame_start = 0;
    slice_end = INT64_MAX;
    irq_pending = 0;
    interp_active = 0;
}
