// The status register's effect on the processor state, for the kit's context
// and the runtime's alike: any context F with flag_t, flag_s, int_mask, the
// condition flags and other_sp (the inactive stack pointer), given together
// with its active stack pointer a7.
#pragma once
#include <cstdint>

#include "m68k/alu.h"

// Entering or leaving supervisor state exchanges the two stack pointers.
template <class F> M68K_ALU_INLINE void status_set_supervisor(F& f, uint32_t& a7, uint8_t s) {
    if (s != f.flag_s) {
        const uint32_t t = a7;
        a7 = f.other_sp;
        f.other_sp = t;
        f.flag_s = s;
    }
}

// A load of the whole status register (MOVE to SR, RTE, ANDI/ORI/EORI to SR, STOP).
template <class F> M68K_ALU_INLINE void status_load(F& f, uint32_t& a7, uint32_t v) {
    status_set_supervisor(f, a7, (uint8_t)((v >> 13) & 1));
    f.flag_t = (v >> 15) & 1;
    f.int_mask = (v >> 8) & 7;
    alu_ccr_unpack(f, v);
}

// The start of exception processing, before the frame is pushed: supervisor
// state, trace off.
template <class F> M68K_ALU_INLINE void status_enter_exception(F& f, uint32_t& a7) {
    status_set_supervisor(f, a7, 1);
    f.flag_t = 0;
}

// The status register an autovectored interrupt of the given level loads:
// supervisor state, trace off, the mask raised to the level.
constexpr uint32_t status_for_interrupt(uint32_t old_sr, int level) {
    return ((old_sr | 0x2000) & 0x78FF) | ((uint32_t)level << 8);
}
