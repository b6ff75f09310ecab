// Z80 interpreter: state, stepping, interrupts and the four instruction maps
// (unprefixed, CB, ED, DD/FD with DD CB/FD CB).
#include "sound/z80.h"

#include <bit>
#include <cstddef>
#include <cstdio>
#include <cstring>

#define Z80_INLINE __attribute__((always_inline)) inline

// One switch case per opcode value, each calling BODY with its opcode as a
// constant so that the body's selectors fold away.
#define Z80_CASE(BODY, n) \
    case n: BODY(n); break;
#define Z80_CASES4(BODY, n) Z80_CASE(BODY, n) Z80_CASE(BODY, n + 1) Z80_CASE(BODY, n + 2) Z80_CASE(BODY, n + 3)
#define Z80_CASES16(BODY, n) \
    Z80_CASES4(BODY, n) Z80_CASES4(BODY, n + 4) Z80_CASES4(BODY, n + 8) Z80_CASES4(BODY, n + 12)
#define Z80_CASES64(BODY, n) \
    Z80_CASES16(BODY, n) Z80_CASES16(BODY, n + 16) Z80_CASES16(BODY, n + 32) Z80_CASES16(BODY, n + 48)
#define Z80_CASES256(BODY) \
    Z80_CASES64(BODY, 0) Z80_CASES64(BODY, 64) Z80_CASES64(BODY, 128) Z80_CASES64(BODY, 192)

namespace {

// Packed F byte bits.
constexpr uint8_t FC = 0x01, FN = 0x02, FPV = 0x04, FX = 0x08, FH = 0x10, FY = 0x20, FZ = 0x40, FS = 0x80;

struct tables {
    uint8_t rev[256];    // bit reversal: the flags record holds F with its bit order reversed
    uint8_t sz53[256];   // S, Z, Y, X of a result
    uint8_t sz53p[256];  // the same plus parity
    uint8_t base_t[256]; // T-states of unprefixed opcodes
    uint8_t ed_t[256];   // T-states of ED opcodes
    uint8_t idx_t[256];  // T-states of DD/FD opcodes (0 = prefix plus unprefixed opcode)
    uint8_t ed_known[256];
    uint8_t next_r[256];  // R after one more fetch: bit 7 kept, the low 7 bits counting
};

constexpr tables make_tables() {
    tables t{};
    for (int v = 0; v < 256; v++) {
        int r = 0;
        for (int b = 0; b < 8; b++)
            if (v & (1 << b)) r |= 0x80 >> b;
        t.rev[v] = uint8_t(r);
        uint8_t f = uint8_t(v & (FS | FY | FX));
        if (v == 0) f |= FZ;
        t.sz53[v] = f;
        int ones = 0;
        for (int b = 0; b < 8; b++) ones += (v >> b) & 1;
        t.sz53p[v] = uint8_t(f | ((ones & 1) ? 0 : FPV));
        t.next_r[v] = uint8_t((v & 0x80) | ((v + 1) & 0x7F));
    }
    const uint8_t base[256] = {
        4, 10, 7, 6, 4, 4, 7, 4, 4, 11, 7, 6, 4, 4, 7, 4,
        8, 10, 7, 6, 4, 4, 7, 4, 12, 11, 7, 6, 4, 4, 7, 4,
        7, 10, 16, 6, 4, 4, 7, 4, 7, 11, 16, 6, 4, 4, 7, 4,
        7, 10, 13, 6, 11, 11, 10, 4, 7, 11, 13, 6, 4, 4, 7, 4,
        4, 4, 4, 4, 4, 4, 7, 4, 4, 4, 4, 4, 4, 4, 7, 4,
        4, 4, 4, 4, 4, 4, 7, 4, 4, 4, 4, 4, 4, 4, 7, 4,
        4, 4, 4, 4, 4, 4, 7, 4, 4, 4, 4, 4, 4, 4, 7, 4,
        7, 7, 7, 7, 7, 7, 4, 7, 4, 4, 4, 4, 4, 4, 7, 4,
        4, 4, 4, 4, 4, 4, 7, 4, 4, 4, 4, 4, 4, 4, 7, 4,
        4, 4, 4, 4, 4, 4, 7, 4, 4, 4, 4, 4, 4, 4, 7, 4,
        4, 4, 4, 4, 4, 4, 7, 4, 4, 4, 4, 4, 4, 4, 7, 4,
        4, 4, 4, 4, 4, 4, 7, 4, 4, 4, 4, 4, 4, 4, 7, 4,
        5, 10, 10, 10, 10, 11, 7, 11, 5, 10, 10, 0, 10, 17, 7, 11,
        5, 10, 10, 11, 10, 11, 7, 11, 5, 4, 10, 11, 10, 0, 7, 11,
        5, 10, 10, 19, 10, 11, 7, 11, 5, 4, 10, 4, 10, 0, 7, 11,
        5, 10, 10, 4, 10, 11, 7, 11, 5, 6, 10, 4, 10, 0, 7, 11,
    };
    for (int i = 0; i < 256; i++) t.base_t[i] = base[i];

    for (int op = 0; op < 256; op++) {
        uint8_t c = 8;
        bool known = false;
        if (op >= 0x40 && op <= 0x7F) {
            known = true;
            switch (op & 7) {
            case 0: case 1: c = 12; break;
            case 2: c = 15; break;
            case 3: c = 20; break;
            case 4: c = 8; break;
            case 5: c = 14; break;
            case 6: c = 8; break;
            case 7: c = 9; break;
            }
            if (op == 0x67 || op == 0x6F) c = 18;
            if (op == 0x77 || op == 0x7F) { c = 8; known = false; }
            if (op == 0x4E || op == 0x6E) known = false;
        } else if ((op >= 0xA0 && op <= 0xA3) || (op >= 0xA8 && op <= 0xAB) ||
                   (op >= 0xB0 && op <= 0xB3) || (op >= 0xB8 && op <= 0xBB)) {
            c = 16;
            known = true;
        }
        t.ed_t[op] = c;
        t.ed_known[op] = known;
    }

    for (int op = 0; op < 256; op++) t.idx_t[op] = 0;
    t.idx_t[0x09] = t.idx_t[0x19] = t.idx_t[0x29] = t.idx_t[0x39] = 15;
    t.idx_t[0x21] = t.idx_t[0xE1] = 14;
    t.idx_t[0x22] = t.idx_t[0x2A] = 20;
    t.idx_t[0x23] = t.idx_t[0x2B] = t.idx_t[0xF9] = 10;
    t.idx_t[0x26] = t.idx_t[0x2E] = 11;
    t.idx_t[0x34] = t.idx_t[0x35] = t.idx_t[0xE3] = 23;
    const uint8_t disp19[] = {0x36, 0x46, 0x4E, 0x56, 0x5E, 0x66, 0x6E, 0x70, 0x71, 0x72, 0x73, 0x74,
                              0x75, 0x77, 0x7E, 0x86, 0x8E, 0x96, 0x9E, 0xA6, 0xAE, 0xB6, 0xBE};
    for (uint8_t op : disp19) t.idx_t[op] = 19;
    t.idx_t[0xE5] = 15;
    t.idx_t[0xE9] = 8;
    const uint8_t halves[] = {0x24, 0x25, 0x2C, 0x2D, 0x44, 0x45, 0x4C, 0x4D, 0x54, 0x55, 0x5C, 0x5D,
                              0x60, 0x61, 0x62, 0x63, 0x64, 0x65, 0x67, 0x68, 0x69, 0x6A, 0x6B, 0x6C,
                              0x6D, 0x6F, 0x7C, 0x7D, 0x84, 0x85, 0x8C, 0x8D, 0x94, 0x95, 0x9C, 0x9D,
                              0xA4, 0xA5, 0xAC, 0xAD, 0xB4, 0xB5, 0xBC, 0xBD};
    for (uint8_t op : halves) t.idx_t[op] = 8;
    return t;
}

constexpr tables T = make_tables();

Z80_INLINE uint8_t getf(const z80_state* __restrict s) {
    uint8_t raw;
    std::memcpy(&raw, &s->flags, 1);
    return T.rev[raw];
}
Z80_INLINE void setf(z80_state* __restrict s, uint8_t f) {
    uint8_t raw = T.rev[f];
    std::memcpy(&s->flags, &raw, 1);
}

Z80_INLINE uint8_t rd(z80_state* __restrict s, uint16_t a) {
    const uint8_t* page = s->read_pages[a >> kZ80PageShift];
    if (__builtin_expect(page != nullptr, 1)) return page[a & (kZ80PageSize - 1)];
    uint8_t v = s->mem_read(s->context, a);
    s->run_check = 1;
    return v;
}
Z80_INLINE void wr(z80_state* __restrict s, uint16_t a, uint8_t v) {
    uint8_t* page = s->write_pages[a >> kZ80PageShift];
    if (__builtin_expect(page != nullptr, 1)) page[a & (kZ80PageSize - 1)] = v;
    else {
        s->mem_write(s->context, a, v);
        s->run_check = 1;
    }
}
// Port accesses; like the memory callbacks above they may change the
// interrupt requests or ask the run to end.
Z80_INLINE uint8_t port_in(z80_state* __restrict s, uint8_t port) {
    uint8_t v = s->port_read(s, port);
    s->run_check = 1;
    return v;
}
Z80_INLINE void port_out(z80_state* __restrict s, uint8_t port, uint8_t v) {
    s->port_write(s, port, v);
    s->run_check = 1;
}
Z80_INLINE uint8_t fetch8(z80_state* __restrict s) { return rd(s, s->pc++); }
Z80_INLINE uint16_t fetch16(z80_state* __restrict s) {
    uint8_t lo = rd(s, s->pc++);
    uint8_t hi = rd(s, s->pc++);
    return uint16_t(lo | (hi << 8));
}
Z80_INLINE uint16_t rd16(z80_state* __restrict s, uint16_t a) { return uint16_t(rd(s, a) | (rd(s, uint16_t(a + 1)) << 8)); }
Z80_INLINE void wr16(z80_state* __restrict s, uint16_t a, uint16_t v) {
    wr(s, a, uint8_t(v));
    wr(s, uint16_t(a + 1), uint8_t(v >> 8));
}
Z80_INLINE void push16(z80_state* __restrict s, uint16_t v) {
    s->sp = uint16_t(s->sp - 2);
    wr(s, s->sp, uint8_t(v));
    wr(s, uint16_t(s->sp + 1), uint8_t(v >> 8));
}
Z80_INLINE uint16_t pop16(z80_state* __restrict s) {
    uint16_t v = rd16(s, s->sp);
    s->sp = uint16_t(s->sp + 2);
    return v;
}
Z80_INLINE void inc_r(z80_state* __restrict s) { s->r = T.next_r[s->r]; }

Z80_INLINE uint16_t bc(const z80_state* __restrict s) { return uint16_t(s->b << 8 | s->c); }
Z80_INLINE uint16_t de(const z80_state* __restrict s) { return uint16_t(s->d << 8 | s->e); }
Z80_INLINE uint16_t hl(const z80_state* __restrict s) { return uint16_t(s->h << 8 | s->l); }
Z80_INLINE void set_bc(z80_state* __restrict s, uint16_t v) { s->b = uint8_t(v >> 8); s->c = uint8_t(v); }
Z80_INLINE void set_de(z80_state* __restrict s, uint16_t v) { s->d = uint8_t(v >> 8); s->e = uint8_t(v); }
Z80_INLINE void set_hl(z80_state* __restrict s, uint16_t v) { s->h = uint8_t(v >> 8); s->l = uint8_t(v); }

// rr by bits 4-5: BC, DE, HL, SP.
Z80_INLINE uint16_t get_rr(const z80_state* __restrict s, int p) {
    switch (p) {
    case 0: return bc(s);
    case 1: return de(s);
    case 2: return hl(s);
    default: return s->sp;
    }
}
Z80_INLINE void set_rr(z80_state* __restrict s, int p, uint16_t v) {
    switch (p) {
    case 0: set_bc(s, v); break;
    case 1: set_de(s, v); break;
    case 2: set_hl(s, v); break;
    default: s->sp = v; break;
    }
}

// 8-bit registers by code (B, C, D, E, H, L, -, A); code 6 is handled by callers.
Z80_INLINE uint8_t& reg8(z80_state* __restrict s, int code) {
    switch (code) {
    case 0: return s->b;
    case 1: return s->c;
    case 2: return s->d;
    case 3: return s->e;
    case 4: return s->h;
    case 5: return s->l;
    default: return s->a;
    }
}

// ---- ALU ----

Z80_INLINE void alu_add(z80_state* __restrict s, uint8_t v, int carry) {
    unsigned a = s->a;
    unsigned sum = a + v + unsigned(carry);
    uint8_t r = uint8_t(sum);
    setf(s, uint8_t(T.sz53[r] | ((a ^ v ^ sum) & FH) | (((a ^ sum) & (v ^ sum) & 0x80) >> 5) | ((sum >> 8) & FC)));
    s->a = r;
}
Z80_INLINE uint8_t sub_flags(unsigned a, unsigned v, unsigned diff) {
    uint8_t r = uint8_t(diff);
    return uint8_t(T.sz53[r] | ((a ^ v ^ diff) & FH) | (((a ^ v) & (a ^ diff) & 0x80) >> 5) | FN | ((diff >> 8) & FC));
}
Z80_INLINE void alu_sub(z80_state* __restrict s, uint8_t v, int borrow) {
    unsigned a = s->a;
    unsigned diff = a - v - unsigned(borrow);
    setf(s, sub_flags(a, v, diff));
    s->a = uint8_t(diff);
}
Z80_INLINE void alu_cp(z80_state* __restrict s, uint8_t v) {
    unsigned a = s->a;
    unsigned diff = a - v;
    setf(s, uint8_t((sub_flags(a, v, diff) & ~(FX | FY)) | (v & (FX | FY))));
}
Z80_INLINE void alu_and(z80_state* __restrict s, uint8_t v) { s->a &= v; setf(s, uint8_t(T.sz53p[s->a] | FH)); }
Z80_INLINE void alu_xor(z80_state* __restrict s, uint8_t v) { s->a ^= v; setf(s, T.sz53p[s->a]); }
Z80_INLINE void alu_or(z80_state* __restrict s, uint8_t v) { s->a |= v; setf(s, T.sz53p[s->a]); }

Z80_INLINE void alu_op(z80_state* __restrict s, int y, uint8_t v) {
    switch (y) {
    case 0: alu_add(s, v, 0); break;
    case 1: alu_add(s, v, s->flags.c); break;
    case 2: alu_sub(s, v, 0); break;
    case 3: alu_sub(s, v, s->flags.c); break;
    case 4: alu_and(s, v); break;
    case 5: alu_xor(s, v); break;
    case 6: alu_or(s, v); break;
    default: alu_cp(s, v); break;
    }
}

Z80_INLINE uint8_t inc8(z80_state* __restrict s, uint8_t v) {
    uint8_t r = uint8_t(v + 1);
    setf(s, uint8_t((getf(s) & FC) | T.sz53[r] | ((r & 0x0F) == 0 ? FH : 0) | (v == 0x7F ? FPV : 0)));
    return r;
}
Z80_INLINE uint8_t dec8(z80_state* __restrict s, uint8_t v) {
    uint8_t r = uint8_t(v - 1);
    setf(s, uint8_t((getf(s) & FC) | FN | T.sz53[r] | ((v & 0x0F) == 0 ? FH : 0) | (v == 0x80 ? FPV : 0)));
    return r;
}

Z80_INLINE uint16_t add16(z80_state* __restrict s, uint16_t a, uint16_t v) {
    unsigned sum = unsigned(a) + v;
    s->memptr = uint16_t(a + 1);
    setf(s, uint8_t((getf(s) & (FS | FZ | FPV)) | ((sum >> 8) & (FX | FY)) | (((a ^ v ^ sum) >> 8) & FH) |
                    ((sum >> 16) & FC)));
    return uint16_t(sum);
}
Z80_INLINE void adc16(z80_state* __restrict s, uint16_t v) {
    unsigned a = hl(s);
    unsigned sum = a + v + s->flags.c;
    s->memptr = uint16_t(a + 1);
    uint16_t r = uint16_t(sum);
    setf(s, uint8_t(((r >> 8) & (FS | FX | FY)) | (r == 0 ? FZ : 0) | (((a ^ v ^ sum) >> 8) & FH) |
                    (((~(a ^ v)) & (a ^ sum) & 0x8000) >> 13) | ((sum >> 16) & FC)));
    set_hl(s, r);
}
Z80_INLINE void sbc16(z80_state* __restrict s, uint16_t v) {
    unsigned a = hl(s);
    unsigned diff = a - v - s->flags.c;
    s->memptr = uint16_t(a + 1);
    uint16_t r = uint16_t(diff);
    setf(s, uint8_t(((r >> 8) & (FS | FX | FY)) | (r == 0 ? FZ : 0) | (((a ^ v ^ diff) >> 8) & FH) |
                    (((a ^ v) & (a ^ diff) & 0x8000) >> 13) | FN | ((diff >> 16) & FC)));
    set_hl(s, r);
}

// CB rotate/shift y on v, with flags.
Z80_INLINE uint8_t rot(z80_state* __restrict s, int y, uint8_t v) {
    uint8_t r, c;
    switch (y) {
    case 0: c = v >> 7; r = uint8_t(v << 1 | c); break;                    // RLC
    case 1: c = v & 1; r = uint8_t(v >> 1 | c << 7); break;                // RRC
    case 2: c = v >> 7; r = uint8_t(v << 1 | s->flags.c); break;           // RL
    case 3: c = v & 1; r = uint8_t(v >> 1 | s->flags.c << 7); break;       // RR
    case 4: c = v >> 7; r = uint8_t(v << 1); break;                        // SLA
    case 5: c = v & 1; r = uint8_t((v >> 1) | (v & 0x80)); break;          // SRA
    case 6: c = v >> 7; r = uint8_t(v << 1 | 1); break;                    // SLL
    default: c = v & 1; r = uint8_t(v >> 1); break;                        // SRL
    }
    setf(s, uint8_t(T.sz53p[r] | c));
    return r;
}

// BIT y: xy supplies the X and Y bits.
Z80_INLINE void bit_test(z80_state* __restrict s, int y, uint8_t v, uint8_t xy) {
    uint8_t t = uint8_t(v & (1 << y));
    setf(s, uint8_t((getf(s) & FC) | FH | (t & FS) | (t == 0 ? (FZ | FPV) : 0) | (xy & (FX | FY))));
}

Z80_INLINE bool cond(const z80_state* __restrict s, int y) {
    switch (y) {
    case 0: return !s->flags.z;
    case 1: return s->flags.z;
    case 2: return !s->flags.c;
    case 3: return s->flags.c;
    case 4: return !s->flags.pv;
    case 5: return s->flags.pv;
    case 6: return !s->flags.s;
    default: return s->flags.s;
    }
}

// Compile-time forms of the register, condition and ALU selectors, for the
// hot opcode blocks.
template <int C>
Z80_INLINE uint8_t& R(z80_state* __restrict s) {
    if constexpr (C == 0) return s->b;
    else if constexpr (C == 1) return s->c;
    else if constexpr (C == 2) return s->d;
    else if constexpr (C == 3) return s->e;
    else if constexpr (C == 4) return s->h;
    else if constexpr (C == 5) return s->l;
    else return s->a;
}

template <int Y>
Z80_INLINE bool cond_t(const z80_state* __restrict s) {
    if constexpr (Y == 0) return !s->flags.z;
    else if constexpr (Y == 1) return s->flags.z;
    else if constexpr (Y == 2) return !s->flags.c;
    else if constexpr (Y == 3) return s->flags.c;
    else if constexpr (Y == 4) return !s->flags.pv;
    else if constexpr (Y == 5) return s->flags.pv;
    else if constexpr (Y == 6) return !s->flags.s;
    else return s->flags.s;
}

template <int Y>
Z80_INLINE void alu_t(z80_state* __restrict s, uint8_t v) {
    if constexpr (Y == 0) alu_add(s, v, 0);
    else if constexpr (Y == 1) alu_add(s, v, s->flags.c);
    else if constexpr (Y == 2) alu_sub(s, v, 0);
    else if constexpr (Y == 3) alu_sub(s, v, s->flags.c);
    else if constexpr (Y == 4) alu_and(s, v);
    else if constexpr (Y == 5) alu_xor(s, v);
    else if constexpr (Y == 6) alu_or(s, v);
    else alu_cp(s, v);
}

template <int Y, int Z>
Z80_INLINE void ld_r_r(z80_state* __restrict s) {
    if constexpr (Z == 6) R<Y>(s) = rd(s, hl(s));
    else if constexpr (Y == 6) wr(s, hl(s), R<Z>(s));
    else R<Y>(s) = R<Z>(s);
}

template <int Y, int Z>
Z80_INLINE void alu_r(z80_state* __restrict s) {
    if constexpr (Z == 6) alu_t<Y>(s, rd(s, hl(s)));
    else alu_t<Y>(s, R<Z>(s));
}

void daa(z80_state* __restrict s) {
    uint8_t a = s->a;
    uint8_t corr = 0;
    int carry = s->flags.c;
    int lo = a & 0x0F;
    if (s->flags.h || lo > 9) corr = 0x06;
    if (s->flags.c || a > 0x99) {
        corr |= 0x60;
        carry = 1;
    }
    int h;
    if (s->flags.n) {
        h = s->flags.h && lo <= 5;
        a = uint8_t(a - corr);
    } else {
        h = lo > 9;
        a = uint8_t(a + corr);
    }
    s->a = a;
    setf(s, uint8_t(T.sz53p[a] | (h ? FH : 0) | (s->flags.n ? FN : 0) | (carry ? FC : 0)));
}

// DD CB d op / FD CB d op after the displacement and the final byte.
Z80_INLINE void dd_cb_body(z80_state* __restrict s, uint8_t op, uint16_t ea) {
    int x = op >> 6, y = (op >> 3) & 7, z = op & 7;
    uint8_t v = rd(s, ea);
    if (x == 1) {
        s->t_states += 20;
        bit_test(s, y, v, uint8_t(ea >> 8));
        return;
    }
    s->t_states += 23;
    uint8_t r;
    if (x == 0) r = rot(s, y, v);
    else if (x == 2) r = uint8_t(v & ~(1 << y));
    else r = uint8_t(v | (1 << y));
    wr(s, ea, r);
    if (z != 6) reg8(s, z) = r;
}

void exec_dd_cb(z80_state* __restrict s, uint16_t index) {
    int8_t d = int8_t(fetch8(s));
    uint16_t ea = uint16_t(index + d);
    s->memptr = ea;
    uint8_t op = fetch8(s);
#define Z80_DD_CB_BODY(n) dd_cb_body(s, uint8_t(n), ea)
    switch (op) { Z80_CASES256(Z80_DD_CB_BODY) }
#undef Z80_DD_CB_BODY
}

// 8-bit operand of the index map: H and L become the index halves.
Z80_INLINE uint8_t idx_reg(z80_state* __restrict s, int code, uint16_t idx) {
    if (code == 4) return uint8_t(idx >> 8);
    if (code == 5) return uint8_t(idx);
    return reg8(s, code);
}
Z80_INLINE void set_idx_reg(z80_state* __restrict s, int code, uint16_t* idx, uint8_t v) {
    if (code == 4) *idx = uint16_t((*idx & 0x00FF) | (v << 8));
    else if (code == 5) *idx = uint16_t((*idx & 0xFF00) | v);
    else reg8(s, code) = v;
}

}  // namespace

uint8_t z80_get_f(const z80_state* state) { return getf(state); }
void z80_set_f(z80_state* state, uint8_t f) { setf(state, f); }

void z80_init(z80_state* __restrict s) {
    std::memset(s, 0, sizeof *s);
    s->sp = 0xFFFF;
    s->a = 0xFF;
    setf(s, 0xFF);
}

uint16_t z80_fetch16(z80_state* __restrict s) { return fetch16(s); }

void z80_request_nmi(z80_state* __restrict s) { s->nmi_pending = 1; }

void z80_request_irq(z80_state* __restrict s, uint8_t data) {
    s->int_line = 1;
    s->int_vector = data;
}

void z80_dump_registers(z80_state* __restrict s) {
    std::printf("PC: %04X, AF: %04X, BC: %04X, DE: %04X, HL: %04X, SP: %04X, IX: %04X, IY: %04X, I: %02X, R: %02X",
                s->pc, (s->a << 8) | getf(s), bc(s), de(s), hl(s), s->sp, s->ix, s->iy, s->i, s->r);
    std::printf("\t(%02X %02X %02X %02X), cyc: %lu\n", rd(s, s->pc), rd(s, uint16_t(s->pc + 1)),
                rd(s, uint16_t(s->pc + 2)), rd(s, uint16_t(s->pc + 3)), (unsigned long)s->t_states);
}

namespace {

Z80_INLINE void exec_cb(z80_state* __restrict s, uint8_t op);
template <bool IY>
Z80_INLINE void exec_index(z80_state* __restrict s, uint8_t op);

// The opcode groups that share code, each called with its opcode fixed so
// that its register, pair, condition and operation selectors fold away (the
// switch (0) lets the case bodies end with break as in the main map).
Z80_INLINE void op_ld_rr_nn(z80_state* __restrict s, uint8_t op) {
    switch (0) {
    default:
        // LD rr,nn
        set_rr(s, op >> 4, fetch16(s));
        break;
    }
}

Z80_INLINE void op_inc_rr(z80_state* __restrict s, uint8_t op) {
    switch (0) {
    default:
        // INC rr
        set_rr(s, op >> 4, uint16_t(get_rr(s, op >> 4) + 1));
        break;
    }
}

Z80_INLINE void op_dec_rr(z80_state* __restrict s, uint8_t op) {
    switch (0) {
    default:
        // DEC rr
        set_rr(s, op >> 4, uint16_t(get_rr(s, op >> 4) - 1));
        break;
    }
}

Z80_INLINE void op_inc_r(z80_state* __restrict s, uint8_t op) {
    switch (0) {
    default:
        {
        uint8_t& r = reg8(s, op >> 3);
        r = inc8(s, r);
        break;
    }
    }
}

Z80_INLINE void op_dec_r(z80_state* __restrict s, uint8_t op) {
    switch (0) {
    default:
        {
        uint8_t& r = reg8(s, op >> 3);
        r = dec8(s, r);
        break;
    }
    }
}

Z80_INLINE void op_ld_r_n(z80_state* __restrict s, uint8_t op) {
    switch (0) {
    default:
        reg8(s, op >> 3) = fetch8(s);
        break;
    }
}

Z80_INLINE void op_add_hl_rr(z80_state* __restrict s, uint8_t op) {
    switch (0) {
    default:
        // ADD HL,rr
        set_hl(s, add16(s, hl(s), get_rr(s, op >> 4)));
        break;
    }
}

Z80_INLINE void op_jr_cc(z80_state* __restrict s, uint8_t op) {
    switch (0) {
    default:
        {                   // JR cc,e
        int8_t e = int8_t(fetch8(s));
        bool taken = op == 0x20 ? cond_t<0>(s) : op == 0x28 ? cond_t<1>(s) : op == 0x30 ? cond_t<2>(s) : cond_t<3>(s);
        if (taken) {
            s->t_states += 5;
            s->pc = uint16_t(s->pc + e);
            s->memptr = s->pc;
        }
        break;
    }
    }
}

Z80_INLINE void op_ret_cc(z80_state* __restrict s, uint8_t op) {
    switch (0) {
    default:
        if (cond(s, (op >> 3) & 7)) {
            s->t_states += 6;
            s->pc = s->memptr = pop16(s);
        }
        break;
    }
}

Z80_INLINE void op_jp_cc(z80_state* __restrict s, uint8_t op) {
    switch (0) {
    default:
        {
        uint16_t a = fetch16(s);
        s->memptr = a;
        if (cond(s, (op >> 3) & 7)) s->pc = a;
        break;
    }
    }
}

Z80_INLINE void op_call_cc(z80_state* __restrict s, uint8_t op) {
    switch (0) {
    default:
        {
        uint16_t a = fetch16(s);
        s->memptr = a;
        if (cond(s, (op >> 3) & 7)) {
            s->t_states += 7;
            push16(s, s->pc);
            s->pc = a;
        }
        break;
    }
    }
}

Z80_INLINE void op_alu_n(z80_state* __restrict s, uint8_t op) {
    switch (0) {
    default:
        alu_op(s, (op >> 3) & 7, fetch8(s));
        break;
    }
}

Z80_INLINE void op_rst(z80_state* __restrict s, uint8_t op) {
    switch (0) {
    default:
        push16(s, s->pc);
        s->pc = s->memptr = uint16_t(op & 0x38);
        break;
    }
}

__attribute__((always_inline)) inline void exec_main(z80_state* __restrict s, uint8_t op) {
    s->t_states += T.base_t[op];
    inc_r(s);
    switch (op) {
    case 0x00: break;                                               // NOP
    case 0x01: op_ld_rr_nn(s, 0x01); break; case 0x11: op_ld_rr_nn(s, 0x11); break; case 0x21: op_ld_rr_nn(s, 0x21); break;
    case 0x31: op_ld_rr_nn(s, 0x31); break;
    case 0x02: {                                                    // LD (BC),A
        uint16_t a = bc(s);
        wr(s, a, s->a);
        s->memptr = uint16_t(s->a << 8 | ((a + 1) & 0xFF));
        break;
    }
    case 0x12: {                                                    // LD (DE),A
        uint16_t a = de(s);
        wr(s, a, s->a);
        s->memptr = uint16_t(s->a << 8 | ((a + 1) & 0xFF));
        break;
    }
    case 0x0A: s->a = rd(s, bc(s)); s->memptr = uint16_t(bc(s) + 1); break;
    case 0x1A: s->a = rd(s, de(s)); s->memptr = uint16_t(de(s) + 1); break;
    case 0x03: op_inc_rr(s, 0x03); break; case 0x13: op_inc_rr(s, 0x13); break; case 0x23: op_inc_rr(s, 0x23); break;
    case 0x33: op_inc_rr(s, 0x33); break;
    case 0x0B: op_dec_rr(s, 0x0B); break; case 0x1B: op_dec_rr(s, 0x1B); break; case 0x2B: op_dec_rr(s, 0x2B); break;
    case 0x3B: op_dec_rr(s, 0x3B); break;
    case 0x04: op_inc_r(s, 0x04); break; case 0x0C: op_inc_r(s, 0x0C); break; case 0x14: op_inc_r(s, 0x14); break;
    case 0x1C: op_inc_r(s, 0x1C); break; case 0x24: op_inc_r(s, 0x24); break; case 0x2C: op_inc_r(s, 0x2C); break;
    case 0x3C: op_inc_r(s, 0x3C); break;
    case 0x05: op_dec_r(s, 0x05); break; case 0x0D: op_dec_r(s, 0x0D); break; case 0x15: op_dec_r(s, 0x15); break;
    case 0x1D: op_dec_r(s, 0x1D); break; case 0x25: op_dec_r(s, 0x25); break; case 0x2D: op_dec_r(s, 0x2D); break;
    case 0x3D: op_dec_r(s, 0x3D); break;
    case 0x34: { uint16_t a = hl(s); wr(s, a, inc8(s, rd(s, a))); break; }
    case 0x35: { uint16_t a = hl(s); wr(s, a, dec8(s, rd(s, a))); break; }
    case 0x06: op_ld_r_n(s, 0x06); break; case 0x0E: op_ld_r_n(s, 0x0E); break; case 0x16: op_ld_r_n(s, 0x16); break;
    case 0x1E: op_ld_r_n(s, 0x1E); break; case 0x26: op_ld_r_n(s, 0x26); break; case 0x2E: op_ld_r_n(s, 0x2E); break;
    case 0x3E: op_ld_r_n(s, 0x3E); break;
    case 0x36: { uint8_t n = fetch8(s); wr(s, hl(s), n); break; }
    case 0x07: {                                                    // RLCA
        uint8_t c = s->a >> 7;
        s->a = uint8_t(s->a << 1 | c);
        setf(s, uint8_t((getf(s) & (FS | FZ | FPV)) | (s->a & (FX | FY)) | c));
        break;
    }
    case 0x0F: {                                                    // RRCA
        uint8_t c = s->a & 1;
        s->a = uint8_t(s->a >> 1 | c << 7);
        setf(s, uint8_t((getf(s) & (FS | FZ | FPV)) | (s->a & (FX | FY)) | c));
        break;
    }
    case 0x17: {                                                    // RLA
        uint8_t c = s->a >> 7;
        s->a = uint8_t(s->a << 1 | s->flags.c);
        setf(s, uint8_t((getf(s) & (FS | FZ | FPV)) | (s->a & (FX | FY)) | c));
        break;
    }
    case 0x1F: {                                                    // RRA
        uint8_t c = s->a & 1;
        s->a = uint8_t(s->a >> 1 | s->flags.c << 7);
        setf(s, uint8_t((getf(s) & (FS | FZ | FPV)) | (s->a & (FX | FY)) | c));
        break;
    }
    case 0x08: {                                                    // EX AF,AF'
        uint8_t t = s->a; s->a = s->alt_a; s->alt_a = t;
        uint8_t f = getf(s); setf(s, s->alt_f); s->alt_f = f;
        break;
    }
    case 0x09: op_add_hl_rr(s, 0x09); break; case 0x19: op_add_hl_rr(s, 0x19); break; case 0x29: op_add_hl_rr(s, 0x29); break;
    case 0x39: op_add_hl_rr(s, 0x39); break;
    case 0x10: {                                                    // DJNZ
        int8_t e = int8_t(fetch8(s));
        s->b--;
        if (s->b) {
            s->t_states += 5;
            s->pc = uint16_t(s->pc + e);
            s->memptr = s->pc;
        }
        break;
    }
    case 0x18: {                                                    // JR e
        int8_t e = int8_t(fetch8(s));
        s->pc = uint16_t(s->pc + e);
        break;
    }
    case 0x20: op_jr_cc(s, 0x20); break; case 0x28: op_jr_cc(s, 0x28); break; case 0x30: op_jr_cc(s, 0x30); break;
    case 0x38: op_jr_cc(s, 0x38); break;
    case 0x22: { uint16_t a = fetch16(s); wr16(s, a, hl(s)); s->memptr = uint16_t(a + 1); break; }
    case 0x2A: { uint16_t a = fetch16(s); set_hl(s, rd16(s, a)); s->memptr = uint16_t(a + 1); break; }
    case 0x32: {
        uint16_t a = fetch16(s);
        wr(s, a, s->a);
        s->memptr = uint16_t(s->a << 8 | ((a + 1) & 0xFF));
        break;
    }
    case 0x3A: { uint16_t a = fetch16(s); s->a = rd(s, a); s->memptr = uint16_t(a + 1); break; }
    case 0x27: daa(s); break;
    case 0x2F:                                                      // CPL
        s->a = uint8_t(~s->a);
        setf(s, uint8_t((getf(s) & (FS | FZ | FPV | FC)) | FH | FN | (s->a & (FX | FY))));
        break;
    case 0x37:                                                      // SCF
        setf(s, uint8_t((getf(s) & (FS | FZ | FPV)) | (s->a & (FX | FY)) | FC));
        break;
    case 0x3F: {                                                    // CCF
        uint8_t c = s->flags.c;
        setf(s, uint8_t((getf(s) & (FS | FZ | FPV)) | (s->a & (FX | FY)) | (c ? FH : 0) | (c ^ 1)));
        break;
    }
    case 0x76: s->halted = 1; break;                                // HALT
    case 0xC0: op_ret_cc(s, 0xC0); break; case 0xC8: op_ret_cc(s, 0xC8); break; case 0xD0: op_ret_cc(s, 0xD0); break;
    case 0xD8: op_ret_cc(s, 0xD8); break; case 0xE0: op_ret_cc(s, 0xE0); break; case 0xE8: op_ret_cc(s, 0xE8); break;
    case 0xF0: op_ret_cc(s, 0xF0); break; case 0xF8: op_ret_cc(s, 0xF8); break;
    case 0xC1: set_bc(s, pop16(s)); break;
    case 0xD1: set_de(s, pop16(s)); break;
    case 0xE1: set_hl(s, pop16(s)); break;
    case 0xF1: { uint16_t v = pop16(s); s->a = uint8_t(v >> 8); setf(s, uint8_t(v)); break; }
    case 0xC2: op_jp_cc(s, 0xC2); break; case 0xCA: op_jp_cc(s, 0xCA); break; case 0xD2: op_jp_cc(s, 0xD2); break;
    case 0xDA: op_jp_cc(s, 0xDA); break; case 0xE2: op_jp_cc(s, 0xE2); break; case 0xEA: op_jp_cc(s, 0xEA); break;
    case 0xF2: op_jp_cc(s, 0xF2); break; case 0xFA: op_jp_cc(s, 0xFA); break;
    case 0xC3: { uint16_t a = fetch16(s); s->memptr = a; s->pc = a; break; }
    case 0xC4: op_call_cc(s, 0xC4); break; case 0xCC: op_call_cc(s, 0xCC); break; case 0xD4: op_call_cc(s, 0xD4); break;
    case 0xDC: op_call_cc(s, 0xDC); break; case 0xE4: op_call_cc(s, 0xE4); break; case 0xEC: op_call_cc(s, 0xEC); break;
    case 0xF4: op_call_cc(s, 0xF4); break; case 0xFC: op_call_cc(s, 0xFC); break;
    case 0xCD: { uint16_t a = fetch16(s); s->memptr = a; push16(s, s->pc); s->pc = a; break; }
    case 0xC5: push16(s, bc(s)); break;
    case 0xD5: push16(s, de(s)); break;
    case 0xE5: push16(s, hl(s)); break;
    case 0xF5: push16(s, uint16_t(s->a << 8 | getf(s))); break;
    case 0xC6: op_alu_n(s, 0xC6); break; case 0xCE: op_alu_n(s, 0xCE); break; case 0xD6: op_alu_n(s, 0xD6); break;
    case 0xDE: op_alu_n(s, 0xDE); break; case 0xE6: op_alu_n(s, 0xE6); break; case 0xEE: op_alu_n(s, 0xEE); break;
    case 0xF6: op_alu_n(s, 0xF6); break; case 0xFE: op_alu_n(s, 0xFE); break;
    case 0xC7: op_rst(s, 0xC7); break; case 0xCF: op_rst(s, 0xCF); break; case 0xD7: op_rst(s, 0xD7); break;
    case 0xDF: op_rst(s, 0xDF); break; case 0xE7: op_rst(s, 0xE7); break; case 0xEF: op_rst(s, 0xEF); break;
    case 0xF7: op_rst(s, 0xF7); break; case 0xFF: op_rst(s, 0xFF); break;
    case 0xC9: s->pc = s->memptr = pop16(s); break;                 // RET
    case 0xCB: exec_cb(s, fetch8(s)); break;
    case 0xD3: {                                                    // OUT (n),A
        uint8_t n = fetch8(s);
        port_out(s, n, s->a);
        s->memptr = uint16_t((s->a << 8) | (n + 1));
        break;
    }
    case 0xDB: {                                                    // IN A,(n)
        uint8_t n = fetch8(s);
        uint16_t mp = uint16_t((s->a << 8) | (n + 1));
        s->a = port_in(s, n);
        s->memptr = mp;
        break;
    }
    case 0xD9: {                                                    // EXX
        uint8_t t;
        t = s->b; s->b = s->alt_b; s->alt_b = t;
        t = s->c; s->c = s->alt_c; s->alt_c = t;
        t = s->d; s->d = s->alt_d; s->alt_d = t;
        t = s->e; s->e = s->alt_e; s->alt_e = t;
        t = s->h; s->h = s->alt_h; s->alt_h = t;
        t = s->l; s->l = s->alt_l; s->alt_l = t;
        break;
    }
    case 0xDD: exec_index<false>(s, fetch8(s)); break;
    case 0xFD: exec_index<true>(s, fetch8(s)); break;
    case 0xED: z80_exec_ed(s, fetch8(s)); break;
    case 0xE3: {                                                    // EX (SP),HL
        uint16_t v = rd16(s, s->sp);
        wr(s, s->sp, s->l);
        wr(s, uint16_t(s->sp + 1), s->h);
        set_hl(s, v);
        s->memptr = v;
        break;
    }
    case 0xE9: s->pc = hl(s); break;                                // JP (HL)
    case 0xEB: {                                                    // EX DE,HL
        uint8_t t;
        t = s->d; s->d = s->h; s->h = t;
        t = s->e; s->e = s->l; s->l = t;
        break;
    }
    case 0xF3: s->iff1 = s->iff2 = 0; break;                        // DI
    case 0xFB: s->ei_delay = 1; s->run_check = 1; break;          // EI
    case 0xF9: s->sp = hl(s); break;                                // LD SP,HL
    // LD r,r' and ALU A,r
    case 0x40: ld_r_r<0, 0>(s); break;
    case 0x41: ld_r_r<0, 1>(s); break;
    case 0x42: ld_r_r<0, 2>(s); break;
    case 0x43: ld_r_r<0, 3>(s); break;
    case 0x44: ld_r_r<0, 4>(s); break;
    case 0x45: ld_r_r<0, 5>(s); break;
    case 0x46: ld_r_r<0, 6>(s); break;
    case 0x47: ld_r_r<0, 7>(s); break;
    case 0x48: ld_r_r<1, 0>(s); break;
    case 0x49: ld_r_r<1, 1>(s); break;
    case 0x4A: ld_r_r<1, 2>(s); break;
    case 0x4B: ld_r_r<1, 3>(s); break;
    case 0x4C: ld_r_r<1, 4>(s); break;
    case 0x4D: ld_r_r<1, 5>(s); break;
    case 0x4E: ld_r_r<1, 6>(s); break;
    case 0x4F: ld_r_r<1, 7>(s); break;
    case 0x50: ld_r_r<2, 0>(s); break;
    case 0x51: ld_r_r<2, 1>(s); break;
    case 0x52: ld_r_r<2, 2>(s); break;
    case 0x53: ld_r_r<2, 3>(s); break;
    case 0x54: ld_r_r<2, 4>(s); break;
    case 0x55: ld_r_r<2, 5>(s); break;
    case 0x56: ld_r_r<2, 6>(s); break;
    case 0x57: ld_r_r<2, 7>(s); break;
    case 0x58: ld_r_r<3, 0>(s); break;
    case 0x59: ld_r_r<3, 1>(s); break;
    case 0x5A: ld_r_r<3, 2>(s); break;
    case 0x5B: ld_r_r<3, 3>(s); break;
    case 0x5C: ld_r_r<3, 4>(s); break;
    case 0x5D: ld_r_r<3, 5>(s); break;
    case 0x5E: ld_r_r<3, 6>(s); break;
    case 0x5F: ld_r_r<3, 7>(s); break;
    case 0x60: ld_r_r<4, 0>(s); break;
    case 0x61: ld_r_r<4, 1>(s); break;
    case 0x62: ld_r_r<4, 2>(s); break;
    case 0x63: ld_r_r<4, 3>(s); break;
    case 0x64: ld_r_r<4, 4>(s); break;
    case 0x65: ld_r_r<4, 5>(s); break;
    case 0x66: ld_r_r<4, 6>(s); break;
    case 0x67: ld_r_r<4, 7>(s); break;
    case 0x68: ld_r_r<5, 0>(s); break;
    case 0x69: ld_r_r<5, 1>(s); break;
    case 0x6A: ld_r_r<5, 2>(s); break;
    case 0x6B: ld_r_r<5, 3>(s); break;
    case 0x6C: ld_r_r<5, 4>(s); break;
    case 0x6D: ld_r_r<5, 5>(s); break;
    case 0x6E: ld_r_r<5, 6>(s); break;
    case 0x6F: ld_r_r<5, 7>(s); break;
    case 0x70: ld_r_r<6, 0>(s); break;
    case 0x71: ld_r_r<6, 1>(s); break;
    case 0x72: ld_r_r<6, 2>(s); break;
    case 0x73: ld_r_r<6, 3>(s); break;
    case 0x74: ld_r_r<6, 4>(s); break;
    case 0x75: ld_r_r<6, 5>(s); break;
    case 0x77: ld_r_r<6, 7>(s); break;
    case 0x78: ld_r_r<7, 0>(s); break;
    case 0x79: ld_r_r<7, 1>(s); break;
    case 0x7A: ld_r_r<7, 2>(s); break;
    case 0x7B: ld_r_r<7, 3>(s); break;
    case 0x7C: ld_r_r<7, 4>(s); break;
    case 0x7D: ld_r_r<7, 5>(s); break;
    case 0x7E: ld_r_r<7, 6>(s); break;
    case 0x7F: ld_r_r<7, 7>(s); break;
    case 0x80: alu_r<0, 0>(s); break;
    case 0x81: alu_r<0, 1>(s); break;
    case 0x82: alu_r<0, 2>(s); break;
    case 0x83: alu_r<0, 3>(s); break;
    case 0x84: alu_r<0, 4>(s); break;
    case 0x85: alu_r<0, 5>(s); break;
    case 0x86: alu_r<0, 6>(s); break;
    case 0x87: alu_r<0, 7>(s); break;
    case 0x88: alu_r<1, 0>(s); break;
    case 0x89: alu_r<1, 1>(s); break;
    case 0x8A: alu_r<1, 2>(s); break;
    case 0x8B: alu_r<1, 3>(s); break;
    case 0x8C: alu_r<1, 4>(s); break;
    case 0x8D: alu_r<1, 5>(s); break;
    case 0x8E: alu_r<1, 6>(s); break;
    case 0x8F: alu_r<1, 7>(s); break;
    case 0x90: alu_r<2, 0>(s); break;
    case 0x91: alu_r<2, 1>(s); break;
    case 0x92: alu_r<2, 2>(s); break;
    case 0x93: alu_r<2, 3>(s); break;
    case 0x94: alu_r<2, 4>(s); break;
    case 0x95: alu_r<2, 5>(s); break;
    case 0x96: alu_r<2, 6>(s); break;
    case 0x97: alu_r<2, 7>(s); break;
    case 0x98: alu_r<3, 0>(s); break;
    case 0x99: alu_r<3, 1>(s); break;
    case 0x9A: alu_r<3, 2>(s); break;
    case 0x9B: alu_r<3, 3>(s); break;
    case 0x9C: alu_r<3, 4>(s); break;
    case 0x9D: alu_r<3, 5>(s); break;
    case 0x9E: alu_r<3, 6>(s); break;
    case 0x9F: alu_r<3, 7>(s); break;
    case 0xA0: alu_r<4, 0>(s); break;
    case 0xA1: alu_r<4, 1>(s); break;
    case 0xA2: alu_r<4, 2>(s); break;
    case 0xA3: alu_r<4, 3>(s); break;
    case 0xA4: alu_r<4, 4>(s); break;
    case 0xA5: alu_r<4, 5>(s); break;
    case 0xA6: alu_r<4, 6>(s); break;
    case 0xA7: alu_r<4, 7>(s); break;
    case 0xA8: alu_r<5, 0>(s); break;
    case 0xA9: alu_r<5, 1>(s); break;
    case 0xAA: alu_r<5, 2>(s); break;
    case 0xAB: alu_r<5, 3>(s); break;
    case 0xAC: alu_r<5, 4>(s); break;
    case 0xAD: alu_r<5, 5>(s); break;
    case 0xAE: alu_r<5, 6>(s); break;
    case 0xAF: alu_r<5, 7>(s); break;
    case 0xB0: alu_r<6, 0>(s); break;
    case 0xB1: alu_r<6, 1>(s); break;
    case 0xB2: alu_r<6, 2>(s); break;
    case 0xB3: alu_r<6, 3>(s); break;
    case 0xB4: alu_r<6, 4>(s); break;
    case 0xB5: alu_r<6, 5>(s); break;
    case 0xB6: alu_r<6, 6>(s); break;
    case 0xB7: alu_r<6, 7>(s); break;
    case 0xB8: alu_r<7, 0>(s); break;
    case 0xB9: alu_r<7, 1>(s); break;
    case 0xBA: alu_r<7, 2>(s); break;
    case 0xBB: alu_r<7, 3>(s); break;
    case 0xBC: alu_r<7, 4>(s); break;
    case 0xBD: alu_r<7, 5>(s); break;
    case 0xBE: alu_r<7, 6>(s); break;
    case 0xBF: alu_r<7, 7>(s); break;
    }
}

}  // namespace

void z80_exec_opcode(z80_state* __restrict s, uint8_t op) { exec_main(s, op); }

namespace {
Z80_INLINE void cb_body(z80_state* __restrict s, uint8_t op) {
    int x = op >> 6, y = (op >> 3) & 7, z = op & 7;
    if (z == 6) {
        uint16_t a = hl(s);
        uint8_t v = rd(s, a);
        if (x == 1) {
            s->t_states += 4;
            bit_test(s, y, v, uint8_t(s->memptr >> 8));
            return;
        }
        s->t_states += 7;
        uint8_t r = x == 0 ? rot(s, y, v) : x == 2 ? uint8_t(v & ~(1 << y)) : uint8_t(v | (1 << y));
        wr(s, a, r);
        return;
    }
    uint8_t& r = reg8(s, z);
    switch (x) {
    case 0: r = rot(s, y, r); break;
    case 1: bit_test(s, y, r, r); break;
    case 2: r = uint8_t(r & ~(1 << y)); break;
    default: r = uint8_t(r | (1 << y)); break;
    }
}
Z80_INLINE void exec_cb(z80_state* __restrict s, uint8_t op) {
    s->t_states += 8;
    inc_r(s);
#define Z80_CB_BODY(n) cb_body(s, uint8_t(n))
    switch (op) { Z80_CASES256(Z80_CB_BODY) }
#undef Z80_CB_BODY
}
}  // namespace

void z80_exec_cb(z80_state* __restrict s, uint8_t op) { exec_cb(s, op); }

void z80_ind_step(z80_state* __restrict s) {
    uint8_t v = port_in(s, s->c);
    wr(s, hl(s), v);
    set_hl(s, uint16_t(hl(s) - 1));
    s->b--;
    setf(s, uint8_t((getf(s) & ~FZ) | FN | (s->b == 0 ? FZ : 0)));
    s->memptr = uint16_t(bc(s) - 2);
}

void z80_outd_step(z80_state* __restrict s) {
    uint8_t v = rd(s, hl(s));
    port_out(s, s->c, v);
    set_hl(s, uint16_t(hl(s) - 1));
    s->b--;
    setf(s, uint8_t((getf(s) & ~FZ) | FN | (s->b == 0 ? FZ : 0)));
    s->memptr = uint16_t(bc(s) - 2);
}

namespace {

void ini_step(z80_state* __restrict s) {
    uint8_t v = port_in(s, s->c);
    wr(s, hl(s), v);
    set_hl(s, uint16_t(hl(s) + 1));
    s->b--;
    setf(s, uint8_t((getf(s) & ~FZ) | FN | (s->b == 0 ? FZ : 0)));
    s->memptr = uint16_t(bc(s) + 1);
}

void outi_step(z80_state* __restrict s) {
    uint8_t v = rd(s, hl(s));
    port_out(s, s->c, v);
    set_hl(s, uint16_t(hl(s) + 1));
    s->b--;
    setf(s, uint8_t((getf(s) & ~FZ) | FN | (s->b == 0 ? FZ : 0)));
    s->memptr = uint16_t(bc(s) + 1);
}

// LDI (dir 1) or LDD (dir -1).
void ld_block(z80_state* __restrict s, int dir) {
    uint8_t v = rd(s, hl(s));
    wr(s, de(s), v);
    set_hl(s, uint16_t(hl(s) + dir));
    set_de(s, uint16_t(de(s) + dir));
    uint16_t count = uint16_t(bc(s) - 1);
    set_bc(s, count);
    uint8_t n = uint8_t(v + s->a);
    setf(s, uint8_t((getf(s) & (FS | FZ | FC)) | ((n & 0x08) ? FX : 0) | ((n & 0x02) ? FY : 0) |
                    (count ? FPV : 0)));
}

// CPI (dir 1) or CPD (dir -1).
void cp_block(z80_state* __restrict s, int dir) {
    uint8_t v = rd(s, hl(s));
    unsigned a = s->a;
    unsigned d = a - v;
    uint8_t r = uint8_t(d);
    uint8_t h = uint8_t((a ^ v ^ d) & FH);
    set_hl(s, uint16_t(hl(s) + dir));
    uint16_t count = uint16_t(bc(s) - 1);
    set_bc(s, count);
    uint8_t n = uint8_t(r - (h ? 1 : 0));
    setf(s, uint8_t((getf(s) & FC) | FN | (r & FS) | (r == 0 ? FZ : 0) | h | (count ? FPV : 0) |
                    ((n & 0x08) ? FX : 0) | ((n & 0x02) ? FY : 0)));
    s->memptr = uint16_t(s->memptr + dir);
}

inline void repeat(z80_state* __restrict s) {
    s->pc = uint16_t(s->pc - 2);
    s->t_states += 5;
}

}  // namespace

void z80_exec_ed(z80_state* __restrict s, uint8_t op) {
    s->t_states += T.ed_t[op];
    inc_r(s);
    if (!T.ed_known[op]) {
        std::fprintf(stderr, "unknown ED opcode: %02X\n", op);
        return;
    }
    if (op < 0x80) {
        int y = (op >> 3) & 7, p = (op >> 4) & 3;
        switch (op & 7) {
        case 0: {                                                   // IN r,(C) / IN (C)
            uint8_t v = port_in(s, s->c);
            if (y != 6) reg8(s, y) = v;
            setf(s, uint8_t((getf(s) & (FC | FX | FY)) | (T.sz53p[v] & ~(FX | FY))));
            return;
        }
        case 1:                                                     // OUT (C),r / OUT (C),0
            port_out(s, s->c, y == 6 ? 0 : reg8(s, y));
            return;
        case 2:
            if (op & 8) adc16(s, get_rr(s, p));
            else sbc16(s, get_rr(s, p));
            return;
        case 3: {
            uint16_t a = fetch16(s);
            if (op & 8) set_rr(s, p, rd16(s, a));
            else wr16(s, a, get_rr(s, p));
            s->memptr = uint16_t(a + 1);
            return;
        }
        case 4: {                                                   // NEG
            uint8_t v = s->a;
            s->a = 0;
            alu_sub(s, v, 0);
            return;
        }
        case 5:                                                     // RETN / RETI
            if (op != 0x4D) {
                s->iff1 = s->iff2;
                s->run_check = 1;
            }
            s->pc = s->memptr = pop16(s);
            return;
        case 6:                                                     // IM
            s->im = (y & 3) == 2 ? 1 : (y & 3) == 3 ? 2 : 0;
            return;
        default:
            switch (op) {
            case 0x47: s->i = s->a; return;
            case 0x4F: s->r = s->a; return;
            case 0x57:
            case 0x5F:
                s->a = op == 0x57 ? s->i : s->r;
                setf(s, uint8_t((getf(s) & (FC | FX | FY)) | (s->a & FS) | (s->a == 0 ? FZ : 0) |
                                (s->iff2 ? FPV : 0)));
                return;
            case 0x67: {                                            // RRD
                uint16_t a = hl(s);
                uint8_t v = rd(s, a);
                wr(s, a, uint8_t(s->a << 4 | v >> 4));
                s->a = uint8_t((s->a & 0xF0) | (v & 0x0F));
                setf(s, uint8_t((getf(s) & FC) | T.sz53p[s->a]));
                s->memptr = uint16_t(a + 1);
                return;
            }
            case 0x6F: {                                            // RLD
                uint16_t a = hl(s);
                uint8_t v = rd(s, a);
                wr(s, a, uint8_t(v << 4 | (s->a & 0x0F)));
                s->a = uint8_t((s->a & 0xF0) | (v >> 4));
                setf(s, uint8_t((getf(s) & FC) | T.sz53p[s->a]));
                s->memptr = uint16_t(a + 1);
                return;
            }
            }
            return;
        }
    }
    switch (op) {
    case 0xA0: ld_block(s, 1); break;
    case 0xA8: ld_block(s, -1); break;
    case 0xB0:
    case 0xB8:
        ld_block(s, op == 0xB0 ? 1 : -1);
        if (bc(s)) {
            repeat(s);
            s->memptr = uint16_t(s->pc + 1);
        }
        break;
    case 0xA1: cp_block(s, 1); break;
    case 0xA9: cp_block(s, -1); break;
    case 0xB1: {
        uint16_t before = s->memptr;
        cp_block(s, 1);
        if (bc(s) && !s->flags.z) {
            repeat(s);
            s->memptr = uint16_t(s->pc + 1);
        } else {
            s->memptr = uint16_t(before + 2);
        }
        break;
    }
    case 0xB9: {
        uint16_t before = s->memptr;
        cp_block(s, -1);
        if (bc(s) && !s->flags.z) {
            repeat(s);
            s->memptr = uint16_t(before - 1);
        } else {
            s->memptr = before;
        }
        break;
    }
    case 0xA2: ini_step(s); break;
    case 0xAA: z80_ind_step(s); break;
    case 0xB2: ini_step(s); if (s->b) repeat(s); break;
    case 0xBA: z80_ind_step(s); if (s->b) repeat(s); break;
    case 0xA3: outi_step(s); break;
    case 0xAB: z80_outd_step(s); break;
    case 0xB3: outi_step(s); if (s->b) repeat(s); break;
    case 0xBB: z80_outd_step(s); if (s->b) repeat(s); break;
    }
}

namespace {
template <bool IY>
Z80_INLINE void index_body(z80_state* __restrict s, uint8_t op) {
    uint8_t cost = T.idx_t[op];
    if (op == 0xDD || op == 0xFD) {
        // A prefix after a prefix: the first one is spent (4 T-states, its own
        // R step already counted) and the next step starts at the second, so a
        // run of prefixes is a run of short steps rather than one long one.
        s->t_states += 4;
        s->pc = uint16_t(s->pc - 1);
        return;
    }
    if (cost == 0 && op != 0xCB) {
        // Not an index form: the prefix costs 4 and the opcode runs as unprefixed.
        s->t_states += 4;
        inc_r(s);
        z80_exec_opcode(s, op);
        s->r = uint8_t((s->r & 0x80) | ((s->r - 1) & 0x7F));
        return;
    }
    s->t_states += cost;
    inc_r(s);
    uint16_t& ix = IY ? s->iy : s->ix;
    switch (op) {
    case 0x09: case 0x19: case 0x29: case 0x39: {
        int p = op >> 4;
        uint16_t v = p == 2 ? ix : get_rr(s, p);
        ix = add16(s, ix, v);
        return;
    }
    case 0x21: ix = fetch16(s); return;
    case 0x22: { uint16_t a = fetch16(s); wr16(s, a, ix); s->memptr = uint16_t(a + 1); return; }
    case 0x2A: { uint16_t a = fetch16(s); ix = rd16(s, a); s->memptr = uint16_t(a + 1); return; }
    case 0x23: ix = uint16_t(ix + 1); return;
    case 0x2B: ix = uint16_t(ix - 1); return;
    case 0x24: ix = uint16_t((ix & 0xFF) | inc8(s, uint8_t(ix >> 8)) << 8); return;
    case 0x25: ix = uint16_t((ix & 0xFF) | dec8(s, uint8_t(ix >> 8)) << 8); return;
    case 0x2C: ix = uint16_t((ix & 0xFF00) | inc8(s, uint8_t(ix))); return;
    case 0x2D: ix = uint16_t((ix & 0xFF00) | dec8(s, uint8_t(ix))); return;
    case 0x26: ix = uint16_t((ix & 0xFF) | fetch8(s) << 8); return;
    case 0x2E: ix = uint16_t((ix & 0xFF00) | fetch8(s)); return;
    case 0x34: case 0x35: {
        uint16_t ea = uint16_t(ix + int8_t(fetch8(s)));
        s->memptr = ea;
        uint8_t v = rd(s, ea);
        wr(s, ea, op == 0x34 ? inc8(s, v) : dec8(s, v));
        return;
    }
    case 0x36: {
        uint16_t ea = uint16_t(ix + int8_t(fetch8(s)));
        uint8_t n = fetch8(s);
        s->memptr = ea;
        wr(s, ea, n);
        return;
    }
    case 0xCB: exec_dd_cb(s, ix); return;
    case 0xE1: ix = pop16(s); return;
    case 0xE3: {
        uint16_t v = rd16(s, s->sp);
        wr16(s, s->sp, ix);
        ix = v;
        s->memptr = v;
        return;
    }
    case 0xE5: push16(s, ix); return;
    case 0xE9: s->pc = ix; return;
    case 0xF9: s->sp = ix; return;
    }
    if (op >= 0x40 && op < 0x80) {
        int y = (op >> 3) & 7, z = op & 7;
        if (z == 6) {
            uint16_t ea = uint16_t(ix + int8_t(fetch8(s)));
            s->memptr = ea;
            reg8(s, y) = rd(s, ea);
        } else if (y == 6) {
            uint16_t ea = uint16_t(ix + int8_t(fetch8(s)));
            s->memptr = ea;
            wr(s, ea, reg8(s, z));
        } else {
            set_idx_reg(s, y, &ix, idx_reg(s, z, ix));
        }
        return;
    }
    // 0x80-0xBF: ALU with an index half or (IX+d).
    int z = op & 7;
    uint8_t v;
    if (z == 6) {
        uint16_t ea = uint16_t(ix + int8_t(fetch8(s)));
        s->memptr = ea;
        v = rd(s, ea);
    } else {
        v = idx_reg(s, z, ix);
    }
    alu_op(s, (op >> 3) & 7, v);
}
template <bool IY>
Z80_INLINE void exec_index(z80_state* __restrict s, uint8_t op) {
#define Z80_INDEX_BODY(n) index_body<IY>(s, uint8_t(n))
    switch (op) { Z80_CASES256(Z80_INDEX_BODY) }
#undef Z80_INDEX_BODY
}
}  // namespace

void z80_exec_index(z80_state* __restrict s, uint8_t op, uint16_t* index) {
    if (index == &s->iy) exec_index<true>(s, op);
    else exec_index<false>(s, op);
}

namespace {

// After an instruction: the EI delay, then an NMI, then a maskable interrupt.
// Returns true when an interrupt or NMI was accepted (or a maskable one
// consumed in an unsupported mode).
Z80_INLINE bool after_step(z80_state* __restrict s) {
    if (s->ei_delay) {
        if (--s->ei_delay == 0) s->iff1 = s->iff2 = 1;
        return false;
    }
    if (s->nmi_pending) {
        s->iff1 = 0;
        s->halted = 0;
        s->nmi_pending = 0;
        inc_r(s);
        s->t_states += 11;
        push16(s, s->pc);
        s->pc = s->memptr = 0x0066;
        return true;
    }
    if (s->int_line && s->iff1) {
        s->iff1 = s->iff2 = 0;
        s->halted = 0;
        s->int_line = 0;
        inc_r(s);
        switch (s->im) {
        case 1:
            s->t_states += 13;
            push16(s, s->pc);
            s->pc = s->memptr = 0x0038;
            break;
        case 2: {
            s->t_states += 19;
            uint16_t v = uint16_t(s->i << 8 | s->int_vector);
            uint8_t lo = rd(s, v);
            uint8_t hi = rd(s, uint16_t(v + 1));
            push16(s, s->pc);
            s->pc = s->memptr = uint16_t(hi << 8 | lo);
            break;
        }
        case 0:
            s->t_states += 11;
            z80_exec_opcode(s, s->int_vector);
            break;
        default:
            std::fprintf(stderr, "unsupported interrupt mode %d\n", s->im);
            break;
        }
        return true;
    }
    return false;
}

// One instruction (a NOP without a fetch while halted).
// The byte that holds iff1, iff2, halted, int_line and nmi_pending, read
// whole so that the run loop tests "an NMI or an interrupt request" at once;
// the mask is found by setting the two bits in a probe record, and if that
// byte does not hold them both the run loop tests the fields one by one.
Z80_INLINE uint8_t flip_flop_byte(const z80_state* __restrict s) {
    uint8_t bits;
    std::memcpy(&bits, reinterpret_cast<const uint8_t*>(s) + offsetof(z80_state, int_vector) + 1, 1);
    return bits;
}
uint8_t request_bit(bool int_line) {
    z80_state probe;
    std::memset(&probe, 0, sizeof probe);
    if (int_line) probe.int_line = 1;
    else probe.nmi_pending = 1;
    return flip_flop_byte(&probe);
}
const uint8_t kIntLineBit = request_bit(true), kNmiBit = request_bit(false);
const bool kRequestByte = kIntLineBit != 0 && kNmiBit != 0 && !(kIntLineBit & kNmiBit);
const uint8_t kRequestBits = uint8_t(kIntLineBit | kNmiBit);

Z80_INLINE bool requests(const z80_state* __restrict s) {
    if (kRequestByte) return (s->ei_delay | (flip_flop_byte(s) & kRequestBits)) != 0;
    return (s->ei_delay | s->nmi_pending | s->int_line) != 0;
}

__attribute__((always_inline)) inline void exec_next(z80_state* __restrict s) {
    s->step_t_states = s->t_states;
    s->steps++;
    if (__builtin_expect(s->halted, 0)) {
        exec_main(s, 0x00);
    } else {
        uint8_t op = rd(s, s->pc);
        s->pc++;
        exec_main(s, op);
    }
}

}  // namespace

void z80_step(z80_state* __restrict s) {
    s->step_pc = s->pc;
    exec_next(s);
    after_step(s);
}

uint64_t z80_execute(z80_state* __restrict s, uint64_t t_states) {
    const uint64_t start = s->t_states;
    const uint64_t end = t_states > ~start ? ~uint64_t(0) : start + t_states;
    s->run_stop = 0;
    s->run_check = requests(s);
    uint16_t step_pc;
    do {
        step_pc = s->pc;
        exec_next(s);
        // Requests and the EI delay are looked at only after steps that may
        // have changed them, and for as long as one is pending.
        if (__builtin_expect(s->run_check, 0)) {
            if (requests(s) && after_step(s)) break;
            if (s->run_stop) break;
            s->run_check = requests(s);
        }
        if (__builtin_expect(s->pc <= 0x0066, 0) && (s->pc == 0x0038 || s->pc == 0x0066)) break;
    } while (s->t_states < end);
    s->step_pc = step_pc;
    return s->t_states - start;
}
