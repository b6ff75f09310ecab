// The 68000 arithmetic and flag core, shared by the interpreter and by the
// helper set of the translated code, so that both compute the very same
// results and condition codes (undefined flags included).
//
// Every function works on any record F with byte fields flag_x, flag_n,
// flag_z, flag_v and flag_c (0 or 1); the status-register functions also use
// flag_s, flag_t and int_mask. `size` is the operand size in bytes (1, 2 or 4);
// operands may carry garbage above that size, results are returned masked to
// it. Calls with a constant size fold to straight-line code.
//
// The helper set of the translated code maps onto this core:
//   sr_pack / ccr_unpack            -> alu_sr_pack / alu_ccr_unpack
//   flags_add8/16/32                -> alu_add(f, 1/2/4, src, dst)
//   flags_sub8/16/32                -> alu_sub
//   flags_cmp8/16/32                -> alu_cmp
//   flags_subx16                    -> alu_subx(f, 2, src, dst)
//   flags_abcd8 / flags_sbcd8       -> alu_abcd / alu_sbcd
//   shift_asr8/16/32                -> alu_asr(f, size, value, count)
//   shift_lsl16/32, shift_lsr16     -> alu_lsl / alu_lsr
//   shift_roxr8/32                  -> alu_roxr
//   divide_u16 / divide_s16         -> alu_divu / alu_divs
// Shift and rotate counts are taken modulo 64, as the 68000 does for a count
// register; immediate counts (1 to 8) pass unchanged.
#pragma once
#include <cstdint>

#define M68K_ALU_INLINE [[gnu::always_inline]] inline

M68K_ALU_INLINE constexpr uint32_t alu_mask(int size) {
    return size == 1 ? 0xFFu : size == 2 ? 0xFFFFu : 0xFFFFFFFFu;
}
M68K_ALU_INLINE constexpr uint32_t alu_msb(int size) {
    return size == 1 ? 0x80u : size == 2 ? 0x8000u : 0x80000000u;
}
M68K_ALU_INLINE constexpr uint32_t alu_sext(int size, uint32_t v) {
    return size == 1 ? (uint32_t)(int32_t)(int8_t)v : size == 2 ? (uint32_t)(int32_t)(int16_t)v : v;
}

// ---- status register --------------------------------------------------------

template <class F> M68K_ALU_INLINE uint32_t alu_ccr_pack(const F& f) {
    return (uint32_t)f.flag_x << 4 | (uint32_t)f.flag_n << 3 | (uint32_t)f.flag_z << 2 |
           (uint32_t)f.flag_v << 1 | (uint32_t)f.flag_c;
}
// T15 S13 I10-8 X4 N3 Z2 V1 C0; bits 14, 12, 11 and 7-5 are always 0.
template <class F> M68K_ALU_INLINE uint32_t alu_sr_pack(const F& f) {
    return (uint32_t)f.flag_t << 15 | (uint32_t)f.flag_s << 13 | (uint32_t)(f.int_mask & 7) << 8 |
           alu_ccr_pack(f);
}
template <class F> M68K_ALU_INLINE void alu_ccr_unpack(F& f, uint32_t v) {
    f.flag_x = (v >> 4) & 1;
    f.flag_n = (v >> 3) & 1;
    f.flag_z = (v >> 2) & 1;
    f.flag_v = (v >> 1) & 1;
    f.flag_c = v & 1;
}

// ---- conditions ---------------------------------------------------------------

// The 68000 condition codes 0-15 (T, F, HI, LS, CC, CS, NE, EQ, VC, VS, PL, MI,
// GE, LT, GT, LE).
template <class F> M68K_ALU_INLINE bool alu_condition(const F& f, int cc) {
    switch (cc & 15) {
    case 0: return true;
    case 1: return false;
    case 2: return !f.flag_c && !f.flag_z;
    case 3: return f.flag_c || f.flag_z;
    case 4: return !f.flag_c;
    case 5: return f.flag_c;
    case 6: return !f.flag_z;
    case 7: return f.flag_z;
    case 8: return !f.flag_v;
    case 9: return f.flag_v;
    case 10: return !f.flag_n;
    case 11: return f.flag_n;
    case 12: return f.flag_n == f.flag_v;
    case 13: return f.flag_n != f.flag_v;
    case 14: return !f.flag_z && f.flag_n == f.flag_v;
    default: return f.flag_z || f.flag_n != f.flag_v;
    }
}

// ---- add, subtract, compare, negate -----------------------------------------

template <class F> M68K_ALU_INLINE void alu_set_nz(F& f, int size, uint32_t r) {
    f.flag_n = (r & alu_msb(size)) != 0;
    f.flag_z = (r & alu_mask(size)) == 0;
}

// Logical results (MOVE, AND, OR, EOR, NOT, CLR, TST, ...): N and Z from the
// result, V and C cleared, X unchanged.
template <class F> M68K_ALU_INLINE uint32_t alu_logic(F& f, int size, uint32_t r) {
    r &= alu_mask(size);
    alu_set_nz(f, size, r);
    f.flag_v = 0;
    f.flag_c = 0;
    return r;
}

// dst + src. C = X = carry out, V = signed overflow. ADD, ADDI, ADDQ.
template <class F> M68K_ALU_INLINE uint32_t alu_add(F& f, int size, uint32_t src, uint32_t dst) {
    const uint32_t m = alu_mask(size);
    src &= m;
    dst &= m;
    const uint64_t t = (uint64_t)src + dst;
    const uint32_t r = (uint32_t)t & m;
    f.flag_c = f.flag_x = (t >> (size * 8)) & 1;
    f.flag_v = (((src ^ r) & (dst ^ r)) & alu_msb(size)) != 0;
    alu_set_nz(f, size, r);
    return r;
}

// dst - src. C = X = borrow, V = signed overflow. SUB, SUBI, SUBQ.
template <class F> M68K_ALU_INLINE uint32_t alu_sub(F& f, int size, uint32_t src, uint32_t dst) {
    const uint32_t m = alu_mask(size);
    src &= m;
    dst &= m;
    const uint32_t r = (dst - src) & m;
    f.flag_c = f.flag_x = src > dst;
    f.flag_v = (((src ^ dst) & (dst ^ r)) & alu_msb(size)) != 0;
    alu_set_nz(f, size, r);
    return r;
}

// Flags of dst - src with X unchanged. CMP, CMPI, CMPA, CMPM.
template <class F> M68K_ALU_INLINE void alu_cmp(F& f, int size, uint32_t src, uint32_t dst) {
    const uint32_t m = alu_mask(size);
    src &= m;
    dst &= m;
    const uint32_t r = (dst - src) & m;
    f.flag_c = src > dst;
    f.flag_v = (((src ^ dst) & (dst ^ r)) & alu_msb(size)) != 0;
    alu_set_nz(f, size, r);
}

// dst + src + X. Z is only ever cleared (a zero result keeps it), so a
// multi-precision chain ends with Z set only when every part was zero.
template <class F> M68K_ALU_INLINE uint32_t alu_addx(F& f, int size, uint32_t src, uint32_t dst) {
    const uint32_t m = alu_mask(size);
    src &= m;
    dst &= m;
    const uint64_t t = (uint64_t)src + dst + (f.flag_x & 1);
    const uint32_t r = (uint32_t)t & m;
    f.flag_c = f.flag_x = (t >> (size * 8)) & 1;
    f.flag_v = (((src ^ r) & (dst ^ r)) & alu_msb(size)) != 0;
    f.flag_n = (r & alu_msb(size)) != 0;
    if (r) f.flag_z = 0;
    return r;
}

// dst - src - X, Z kept on a zero result. SUBX.
template <class F> M68K_ALU_INLINE uint32_t alu_subx(F& f, int size, uint32_t src, uint32_t dst) {
    const uint32_t m = alu_mask(size);
    src &= m;
    dst &= m;
    const uint32_t x = f.flag_x & 1;
    const uint32_t r = (dst - src - x) & m;
    f.flag_c = f.flag_x = (uint64_t)src + x > dst;
    f.flag_v = (((src ^ dst) & (dst ^ r)) & alu_msb(size)) != 0;
    f.flag_n = (r & alu_msb(size)) != 0;
    if (r) f.flag_z = 0;
    return r;
}

// 0 - value. NEG.
template <class F> M68K_ALU_INLINE uint32_t alu_neg(F& f, int size, uint32_t v) { return alu_sub(f, size, v, 0); }
// 0 - value - X, Z kept on a zero result. NEGX.
template <class F> M68K_ALU_INLINE uint32_t alu_negx(F& f, int size, uint32_t v) { return alu_subx(f, size, v, 0); }

// ---- decimal -------------------------------------------------------------------

// dst + src + X in packed decimal. Z kept on a zero result; V and N follow
// these steps also for operands that are not decimal digits.
template <class F> M68K_ALU_INLINE uint32_t alu_abcd(F& f, uint32_t src, uint32_t dst) {
    src &= 0xFF;
    dst &= 0xFF;
    uint32_t lo = (src & 0x0F) + (dst & 0x0F) + (f.flag_x & 1);
    const uint32_t v = ~lo;
    if (lo > 9) lo += 6;
    uint32_t r = (src & 0xF0) + (dst & 0xF0) + lo;
    f.flag_c = f.flag_x = r > 0x99;
    if (r > 0x99) r -= 0xA0;
    f.flag_v = ((v & r) & 0x80) != 0;
    f.flag_n = (r & 0x80) != 0;
    if (r & 0xFF) f.flag_z = 0;
    return r & 0xFF;
}

// dst - src - X in packed decimal. Z kept on a zero result.
template <class F> M68K_ALU_INLINE uint32_t alu_sbcd(F& f, uint32_t src, uint32_t dst) {
    src &= 0xFF;
    dst &= 0xFF;
    uint32_t lo = (dst & 0x0F) - (src & 0x0F) - (f.flag_x & 1);
    const uint32_t v = ~lo;
    if (lo > 9) lo -= 6;
    uint32_t r = lo + (dst & 0xF0) - (src & 0xF0);
    f.flag_c = f.flag_x = r > 0x99;
    if (r > 0x99) r += 0xA0;
    r &= 0xFF;
    f.flag_v = ((v & r) & 0x80) != 0;
    f.flag_n = (r & 0x80) != 0;
    if (r) f.flag_z = 0;
    return r;
}

// 0 - value - X in packed decimal. NBCD.
template <class F> M68K_ALU_INLINE uint32_t alu_nbcd(F& f, uint32_t v) { return alu_sbcd(f, v, 0); }

// ---- shifts and rotates --------------------------------------------------------
// All end with N and Z from the result; V is 0 except for ASL.

template <class F> M68K_ALU_INLINE uint32_t alu_shift_done(F& f, int size, uint32_t r) {
    r &= alu_mask(size);
    alu_set_nz(f, size, r);
    return r;
}

template <class F> M68K_ALU_INLINE uint32_t alu_lsl(F& f, int size, uint32_t value, uint32_t count) {
    const int w = size * 8;
    const uint32_t c = count & 63;
    value &= alu_mask(size);
    f.flag_v = 0;
    if (c == 0) {
        f.flag_c = 0;
        return alu_shift_done(f, size, value);
    }
    if (c > (uint32_t)w) {
        f.flag_c = f.flag_x = 0;
        return alu_shift_done(f, size, 0);
    }
    const uint64_t t = (uint64_t)value << c;
    f.flag_c = f.flag_x = (t >> w) & 1;
    return alu_shift_done(f, size, (uint32_t)t);
}

template <class F> M68K_ALU_INLINE uint32_t alu_asl(F& f, int size, uint32_t value, uint32_t count) {
    const int w = size * 8;
    const uint32_t c = count & 63;
    value &= alu_mask(size);
    if (c == 0) {
        f.flag_v = 0;
        f.flag_c = 0;
        return alu_shift_done(f, size, value);
    }
    if (c >= (uint32_t)w) {
        // every bit passes through the sign position
        f.flag_v = value != 0;
        f.flag_c = f.flag_x = c == (uint32_t)w ? (value & 1) : 0;
        return alu_shift_done(f, size, 0);
    }
    // V: the top c + 1 bits were not all equal
    const uint32_t top = (uint32_t)(((uint64_t)value << (64 - w)) >> (64 - c - 1)) ;
    const uint32_t all = (uint32_t)((1ull << (c + 1)) - 1);
    f.flag_v = top != 0 && top != all;
    const uint64_t t = (uint64_t)value << c;
    f.flag_c = f.flag_x = (t >> w) & 1;
    return alu_shift_done(f, size, (uint32_t)t);
}

template <class F> M68K_ALU_INLINE uint32_t alu_lsr(F& f, int size, uint32_t value, uint32_t count) {
    const int w = size * 8;
    const uint32_t c = count & 63;
    value &= alu_mask(size);
    f.flag_v = 0;
    if (c == 0) {
        f.flag_c = 0;
        return alu_shift_done(f, size, value);
    }
    if (c > (uint32_t)w) {
        f.flag_c = f.flag_x = 0;
        return alu_shift_done(f, size, 0);
    }
    f.flag_c = f.flag_x = (uint32_t)((uint64_t)value >> (c - 1)) & 1;
    return alu_shift_done(f, size, (uint32_t)((uint64_t)value >> c));
}

template <class F> M68K_ALU_INLINE uint32_t alu_asr(F& f, int size, uint32_t value, uint32_t count) {
    const int w = size * 8;
    const uint32_t c = count & 63;
    const int32_t s = (int32_t)alu_sext(size, value);
    f.flag_v = 0;
    if (c == 0) {
        f.flag_c = 0;
        return alu_shift_done(f, size, (uint32_t)s);
    }
    if (c >= (uint32_t)w) {
        f.flag_c = f.flag_x = s < 0;
        return alu_shift_done(f, size, s < 0 ? 0xFFFFFFFFu : 0);
    }
    f.flag_c = f.flag_x = ((uint32_t)s >> (c - 1)) & 1;
    return alu_shift_done(f, size, (uint32_t)(s >> c));
}

template <class F> M68K_ALU_INLINE uint32_t alu_rol(F& f, int size, uint32_t value, uint32_t count) {
    const int w = size * 8;
    const uint32_t c = count & 63;
    value &= alu_mask(size);
    f.flag_v = 0;
    if (c == 0) {
        f.flag_c = 0;
        return alu_shift_done(f, size, value);
    }
    const uint32_t k = c & (w - 1);
    const uint32_t r = k ? ((value << k) | (value >> (w - k))) & alu_mask(size) : value;
    f.flag_c = r & 1;
    return alu_shift_done(f, size, r);
}

template <class F> M68K_ALU_INLINE uint32_t alu_ror(F& f, int size, uint32_t value, uint32_t count) {
    const int w = size * 8;
    const uint32_t c = count & 63;
    value &= alu_mask(size);
    f.flag_v = 0;
    if (c == 0) {
        f.flag_c = 0;
        return alu_shift_done(f, size, value);
    }
    const uint32_t k = c & (w - 1);
    const uint32_t r = k ? ((value >> k) | (value << (w - k))) & alu_mask(size) : value;
    f.flag_c = (r & alu_msb(size)) != 0;
    return alu_shift_done(f, size, r);
}

// Rotations through X over size * 8 + 1 bits. A count that is 0 modulo
// (size * 8 + 1) leaves value and X alone; C is X afterwards in every case.
// A rotation right by k is the rotation left by size * 8 + 1 - k.
template <class F>
M68K_ALU_INLINE uint32_t alu_rox(F& f, int size, uint32_t value, uint32_t count, bool right) {
    const int w = size * 8;
    const uint32_t c = count & 63;
    value &= alu_mask(size);
    f.flag_v = 0;
    uint32_t k = c % (uint32_t)(w + 1);
    if (k != 0) {
        if (right) k = (uint32_t)(w + 1) - k;
        const uint64_t m = (2ull << w) - 1;
        uint64_t d = (uint64_t)(f.flag_x & 1) << w | value;
        d = ((d << k) | (d >> (w + 1 - k))) & m;
        f.flag_x = (d >> w) & 1;
        value = (uint32_t)d & alu_mask(size);
    }
    f.flag_c = f.flag_x;
    return alu_shift_done(f, size, value);
}

template <class F> M68K_ALU_INLINE uint32_t alu_roxl(F& f, int size, uint32_t value, uint32_t count) {
    return alu_rox(f, size, value, count, false);
}

template <class F> M68K_ALU_INLINE uint32_t alu_roxr(F& f, int size, uint32_t value, uint32_t count) {
    return alu_rox(f, size, value, count, true);
}

// ---- multiply and divide ------------------------------------------------------

template <class F> M68K_ALU_INLINE uint32_t alu_mulu(F& f, uint32_t src, uint32_t dst) {
    const uint32_t r = (src & 0xFFFF) * (dst & 0xFFFF);
    f.flag_n = r >> 31;
    f.flag_z = r == 0;
    f.flag_v = 0;
    f.flag_c = 0;
    return r;
}

template <class F> M68K_ALU_INLINE uint32_t alu_muls(F& f, uint32_t src, uint32_t dst) {
    const uint32_t r = (uint32_t)((int32_t)(int16_t)src * (int32_t)(int16_t)dst);
    f.flag_n = r >> 31;
    f.flag_z = r == 0;
    f.flag_v = 0;
    f.flag_c = 0;
    return r;
}

// DIVU.W: *dn / divisor. Returns 0 for a zero divisor (nothing changes; the
// caller raises the zero-divide exception), else 1. On overflow (quotient above
// 16 bits) only V is set; Dn, N, Z and C stay.
template <class F> M68K_ALU_INLINE int alu_divu(F& f, uint32_t divisor, uint32_t* dn) {
    divisor &= 0xFFFF;
    if (divisor == 0) return 0;
    const uint32_t q = *dn / divisor;
    const uint32_t m = *dn % divisor;
    if (q > 0xFFFF) {
        f.flag_v = 1;
        return 1;
    }
    f.flag_z = q == 0;
    f.flag_n = (q >> 15) & 1;
    f.flag_v = 0;
    f.flag_c = 0;
    *dn = m << 16 | q;
    return 1;
}

// DIVS.W: signed, quotient truncated toward zero, remainder with the sign of
// the dividend. Overflow (quotient outside -32768..32767, which includes
// $80000000 / -1) sets V only and leaves Dn, N, Z and C alone.
template <class F> M68K_ALU_INLINE int alu_divs(F& f, uint32_t divisor, uint32_t* dn) {
    const int32_t s = (int16_t)divisor;
    if (s == 0) return 0;
    const int64_t dividend = (int32_t)*dn;
    const int64_t q = dividend / s;
    const int64_t m = dividend % s;
    if (q < -32768 || q > 32767) {
        f.flag_v = 1;
        return 1;
    }
    f.flag_z = q == 0;
    f.flag_n = ((uint32_t)q >> 15) & 1;
    f.flag_v = 0;
    f.flag_c = 0;
    *dn = ((uint32_t)m & 0xFFFF) << 16 | ((uint32_t)q & 0xFFFF);
    return 1;
}

// CHK.W: Z from Dn.W, V and C cleared every time; N is set only when the
// check fails (1 for Dn.W < 0, 0 for Dn.W > bound). Returns 1 when it traps.
template <class F> M68K_ALU_INLINE int alu_chk(F& f, uint32_t bound, uint32_t dn) {
    const int32_t v = (int16_t)dn;
    const int32_t b = (int16_t)bound;
    f.flag_z = v == 0;
    f.flag_v = 0;
    f.flag_c = 0;
    if (v < 0) {
        f.flag_n = 1;
        return 1;
    }
    if (v > b) {
        f.flag_n = 0;
        return 1;
    }
    return 0;
}
