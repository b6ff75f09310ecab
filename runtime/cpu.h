// The one native 68000 context, the machine clock and the operations that
// change the context as a whole.
#pragma once
#include <cstdint>

#include "runtime/machine.h"

struct cpu_context {
    uint32_t d[8];
    uint32_t a[8];        // a[7] is always the active stack pointer
    uint32_t other_sp;    // the inactive stack pointer
    uint32_t pc;
    uint8_t flag_x, flag_n, flag_z, flag_v, flag_c;
    uint8_t flag_s, flag_t;
    uint8_t int_mask;
    uint8_t stopped;
};

extern cpu_context cpu_state;
extern uint64_t native_insn_count;  // instructions run by generated routines

// Status register packing: T15 S13 I10-8 X4 N3 Z2 V1 C0.
uint16_t cpu_pack_sr();
void cpu_reset();
void cpu_set_sr(uint32_t value);
void cpu_take_exception(uint32_t vector, uint32_t return_pc);
