// What every generated routine file includes: the processor context, the clock,
// the page tables and bus slow paths, and the file's private copy of the helper
// set (condition-code arithmetic, shifts, division, status-register packing,
// big-endian memory access, long stack push and pop).
//
// The arithmetic and flag rules come from the 68000 kit's shared core
// (m68k/alu.h), the same code the interpreter runs, so translated and
// interpreted instructions compute identical results and condition codes.
//
// The helpers are `static inline`: every generated source file gets its own
// copies, reached by direct calls only.
#pragma once
#include <cstdint>

#include "m68k/alu.h"
#include "runtime/cpu.h"
#include "runtime/memory.h"
#include "runtime/runtime.h"

// ---- status register -------------------------------------------------------------

static inline uint32_t sr_pack() { return alu_sr_pack(cpu_state) & 0xFFFF; }
static inline void ccr_unpack(uint32_t value) { alu_ccr_unpack(cpu_state, value); }

// ---- add, subtract, compare (src, dst) ---------------------------------------------

static inline uint32_t flags_add8(uint32_t src, uint32_t dst) { return alu_add(cpu_state, 1, src, dst); }
static inline uint32_t flags_add16(uint32_t src, uint32_t dst) { return alu_add(cpu_state, 2, src, dst); }
static inline uint32_t flags_add32(uint32_t src, uint32_t dst) { return alu_add(cpu_state, 4, src, dst); }
static inline uint32_t flags_sub8(uint32_t src, uint32_t dst) { return alu_sub(cpu_state, 1, src, dst); }
static inline uint32_t flags_sub16(uint32_t src, uint32_t dst) { return alu_sub(cpu_state, 2, src, dst); }
static inline uint32_t flags_sub32(uint32_t src, uint32_t dst) { return alu_sub(cpu_state, 4, src, dst); }
static inline void flags_cmp8(uint32_t src, uint32_t dst) { alu_cmp(cpu_state, 1, src, dst); }
static inline void flags_cmp16(uint32_t src, uint32_t dst) { alu_cmp(cpu_state, 2, src, dst); }
static inline void flags_cmp32(uint32_t src, uint32_t dst) { alu_cmp(cpu_state, 4, src, dst); }
static inline uint32_t flags_subx16(uint32_t src, uint32_t dst) { return alu_subx(cpu_state, 2, src, dst); }

// ---- decimal -------------------------------------------------------------------------

static inline uint32_t flags_abcd8(uint32_t src, uint32_t dst) { return alu_abcd(cpu_state, src, dst); }
static inline uint32_t flags_sbcd8(uint32_t src, uint32_t dst) { return alu_sbcd(cpu_state, src, dst); }

// ---- shifts and rotates by a count (value, count) ------------------------------------

static inline uint32_t shift_asr8(uint32_t v, uint32_t n) { return alu_asr(cpu_state, 1, v, n); }
static inline uint32_t shift_asr16(uint32_t v, uint32_t n) { return alu_asr(cpu_state, 2, v, n); }
static inline uint32_t shift_asr32(uint32_t v, uint32_t n) { return alu_asr(cpu_state, 4, v, n); }
static inline uint32_t shift_lsl16(uint32_t v, uint32_t n) { return alu_lsl(cpu_state, 2, v, n); }
static inline uint32_t shift_lsl32(uint32_t v, uint32_t n) { return alu_lsl(cpu_state, 4, v, n); }
static inline uint32_t shift_lsr16(uint32_t v, uint32_t n) { return alu_lsr(cpu_state, 2, v, n); }
static inline uint32_t shift_roxr8(uint32_t v, uint32_t n) { return alu_roxr(cpu_state, 1, v, n); }
static inline uint32_t shift_roxr32(uint32_t v, uint32_t n) { return alu_roxr(cpu_state, 4, v, n); }

// ---- division: 0 for a zero divisor (nothing changed), else 1 -------------------------

static inline int divide_u16(uint32_t divisor, uint32_t* dn) { return alu_divu(cpu_state, divisor, dn); }
static inline int divide_s16(uint32_t divisor, uint32_t* dn) { return alu_divs(cpu_state, divisor, dn); }

// ---- memory through the page tables; null pages take the bus slow paths --------------
// bus_read8/16/32 and bus_write8/16/32 come from runtime/page_access.h, the one
// definition of page-table access, as static inline functions of this file too.
#include "runtime/page_access.h"

// ---- the active stack ------------------------------------------------------------------

static inline void stack_push32(uint32_t value) {
    const uint32_t old = cpu_state.a[7];
    cpu_state.a[7] = old - 4;
    bus_write16(old - 4, value >> 16);
    bus_write16(old - 2, value & 0xFFFF);
}
static inline uint32_t stack_pop32() {
    const uint32_t hi = bus_read16(cpu_state.a[7]);
    const uint32_t lo = bus_read16(cpu_state.a[7] + 2);
    cpu_state.a[7] += 4;
    return hi << 16 | lo;
}
