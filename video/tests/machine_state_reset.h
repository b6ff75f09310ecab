// The machine state the video chip's tests start from: clock at 0, no slice
// limit, no interrupt request, the interpreter not running.
#pragma once

void machine_state_reset();
