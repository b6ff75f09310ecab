// The 68000 opcode decoder: which words are instructions, their forms and
// operands, lengths and base costs.
//
// Base costs are the 68000's figures for the opcode alone; the interpreter
// adds the data-dependent terms (taken branches, register shift counts, MOVEM's
// registers) and exception processing when it runs the instruction (see
// interp.cpp for the instructions that translated code never contains).
#include "m68k/decode.h"

namespace {

// Effective-address time, .B/.W and .L columns.
constexpr int ea_time_bw[EA_KINDS] = {0, 0, 4, 4, 6, 8, 10, 8, 12, 8, 10, 4};
constexpr int ea_time_l[EA_KINDS] = {0, 0, 8, 8, 10, 12, 14, 12, 16, 12, 14, 8};
int ea_time(int k, int sz) { return sz == 4 ? ea_time_l[k] : ea_time_bw[k]; }

int size_of(int bits) { return bits == 0 ? 1 : bits == 1 ? 2 : bits == 2 ? 4 : 0; }

// Costs of the jump-like control forms by kind: JMP, JSR, LEA, PEA.
int control_cost(const int (&t)[4], int k) {
    switch (k) {
    case EA_AI: return t[0];
    case EA_DI: case EA_AW: case EA_PCDI: return t[1];
    case EA_IX: case EA_PCIX: return t[2];
    default: return t[3];  // EA_AL
    }
}

// The opcode fields most forms read.
struct fields {
    int mode, reg, reg9, szbits, kind;
};
fields fields_of(uint16_t w) {
    const int mode = (w >> 3) & 7, reg = w & 7;
    return {mode, reg, (w >> 9) & 7, (w >> 6) & 3, ea_kind_of(mode, reg)};
}

// The record under construction; each line's decoder returns false for a word
// that is no instruction.
struct builder {
    m68k_opcode& o;
    bool is(int form, int sub, int size, int cost) {
        o.form = (uint8_t)form;
        o.sub = (uint8_t)sub;
        o.size = (uint8_t)size;
        o.cost = (uint8_t)cost;
        return true;
    }
    builder& src(int kind, int reg) {
        o.src = (int8_t)kind;
        o.src_reg = (uint8_t)reg;
        return *this;
    }
    builder& dst(int kind, int reg) {
        o.dst = (int8_t)kind;
        o.dst_reg = (uint8_t)reg;
        return *this;
    }
    builder& extension() {
        o.extension_word = true;
        return *this;
    }
};

// Line 0: immediates to CCR/SR, MOVEP, bit operations, the immediate arithmetic.
bool decode_line0(uint16_t w, builder b) {
    const auto [mode, reg, reg9, szbits, k] = fields_of(w);
    switch (w) {
    case 0x003C: return b.extension().is(M68K_LOGIC_CCR, ALU_OR, 1, 20);
    case 0x007C: return b.extension().is(M68K_LOGIC_SR, ALU_OR, 2, 20);
    case 0x023C: return b.extension().is(M68K_LOGIC_CCR, ALU_AND, 1, 20);
    case 0x027C: return b.extension().is(M68K_LOGIC_SR, ALU_AND, 2, 20);
    case 0x0A3C: return b.extension().is(M68K_LOGIC_CCR, ALU_EOR, 1, 20);
    case 0x0A7C: return b.extension().is(M68K_LOGIC_SR, ALU_EOR, 2, 20);
    default: break;
    }
    if (w & 0x100) {
        if (mode == 1) {
            const bool lng = szbits & 1;
            return b.src(EA_DI, reg).dst(EA_DN, reg9).is(M68K_MOVEP, szbits, lng ? 4 : 2, lng ? 24 : 16);
        }
        // the bit number in Dn
        if (szbits == B_TST ? !ea_in(k, EA_DATA) : !ea_in(k, EA_DATA_ALT)) return false;
        static const int reg_cost[4] = {6, 8, 10, 8};
        static const int mem_cost[4] = {4, 8, 8, 8};
        const int cost = k == EA_DN ? reg_cost[szbits] : mem_cost[szbits] + ea_time(k, 1);
        return b.src(EA_DN, reg9).dst(k, reg).is(M68K_BIT, szbits, k == EA_DN ? 4 : 1, cost);
    }
    const int which = reg9;
    if (which == 4) {  // the bit number in the extension word
        if (szbits == B_TST ? !ea_in(k, EA_DATA & ~ea_bit(EA_IMM)) : !ea_in(k, EA_DATA_ALT)) return false;
        static const int reg_cost[4] = {10, 12, 14, 12};
        static const int mem_cost[4] = {8, 12, 12, 12};
        const int cost = k == EA_DN ? reg_cost[szbits] : mem_cost[szbits] + ea_time(k, 1);
        return b.extension().dst(k, reg).is(M68K_BIT, szbits, k == EA_DN ? 4 : 1, cost);
    }
    const int sz = size_of(szbits);
    if (!sz || which == 7 || !ea_in(k, EA_DATA_ALT)) return false;
    static const int ops[8] = {ALU_OR, ALU_AND, ALU_SUB, ALU_ADD, 0, ALU_EOR, ALU_CMP, 0};
    const int op = ops[which];
    int cost;
    if (op == ALU_CMP) cost = sz == 4 ? (k == EA_DN ? 14 : 12 + ea_time(k, 4)) : (k == EA_DN ? 8 : 8 + ea_time(k, sz));
    else if (sz == 4) cost = k == EA_DN ? (op == ALU_AND ? 14 : 16) : 20 + ea_time(k, 4);
    else cost = k == EA_DN ? 8 : 12 + ea_time(k, sz);
    return b.src(EA_IMM, 4).dst(k, reg).is(M68K_ALU_IMM, op, sz, cost);
}

// Lines 1-3: MOVE and MOVEA.
bool decode_move(uint16_t w, builder b) {
    const int line = w >> 12;
    const int sz = line == 1 ? 1 : line == 3 ? 2 : 4;
    const auto [mode, reg, reg9, szbits, sk] = fields_of(w);
    const int dk = ea_kind_of((w >> 6) & 7, reg9);
    if (sk < 0 || (sk == EA_AN && sz == 1)) return false;
    if (dk < 0 || !ea_in(dk, EA_ALTERABLE) || (dk == EA_AN && sz == 1)) return false;
    const int cost = 4 + ea_time(sk, sz) + ea_time(dk == EA_PD ? EA_AI : dk, sz);
    return b.src(sk, reg).dst(dk, reg9).is(dk == EA_AN ? M68K_MOVEA : M68K_MOVE, 0, sz, cost);
}

// Line 4: the miscellaneous group.
bool decode_line4(uint16_t w, builder b) {
    const auto [mode, reg, reg9, szbits, k] = fields_of(w);
    const int sz = size_of(szbits);
    switch (w) {
    case 0x4AFC: return b.is(M68K_ILLEGAL, 4, 0, 4);
    case 0x4E70: return b.is(M68K_RESET, 0, 0, 132);
    case 0x4E71: return b.is(M68K_NOP, 0, 0, 4);
    case 0x4E72: return b.extension().is(M68K_STOP, 0, 2, 4);
    case 0x4E73: return b.is(M68K_RTE, 0, 0, 20);
    case 0x4E75: return b.is(M68K_RTS, 0, 0, 16);
    case 0x4E76: return b.is(M68K_TRAPV, 0, 0, 4);
    case 0x4E77: return b.is(M68K_RTR, 0, 0, 20);
    default: break;
    }
    if ((w & 0xFFF0) == 0x4E40) return b.is(M68K_TRAP, w & 15, 0, 0);
    if ((w & 0xFFF8) == 0x4E50) return b.extension().src(EA_AN, reg).is(M68K_LINK, 0, 0, 16);
    if ((w & 0xFFF8) == 0x4E58) return b.src(EA_AN, reg).is(M68K_UNLK, 0, 0, 12);
    if ((w & 0xFFF8) == 0x4E60) return b.src(EA_AN, reg).is(M68K_TO_USP, 0, 4, 4);
    if ((w & 0xFFF8) == 0x4E68) return b.src(EA_AN, reg).is(M68K_FROM_USP, 0, 4, 4);
    if ((w & 0x1C0) == 0x1C0) {
        if (!ea_in(k, EA_CONTROL)) return false;
        static const int t[4] = {4, 8, 12, 12};
        return b.src(k, reg).dst(EA_AN, reg9).is(M68K_LEA, 0, 4, control_cost(t, k));
    }
    if ((w & 0x1C0) == 0x180) {
        if (!ea_in(k, EA_DATA)) return false;
        return b.src(k, reg).dst(EA_DN, reg9).is(M68K_CHK, 0, 2, 10 + ea_time(k, 2));
    }
    if (w & 0x100) return false;
    // NEGX, CLR, NEG and NOT: Dn, or 8 (12 for .L) + EA for memory
    const int unary_cost = k == EA_DN ? (sz == 4 ? 6 : 4) : (sz == 4 ? 12 : 8) + (k >= 0 && sz ? ea_time(k, sz) : 0);
    switch ((w >> 8) & 0xF) {
    case 0x0:
        if (!ea_in(k, EA_DATA_ALT)) return false;
        if (!sz) return b.dst(k, reg).is(M68K_FROM_SR, 0, 2, k == EA_DN ? 6 : 8 + ea_time(k, 2));
        return b.dst(k, reg).is(M68K_UNARY, U_NEGX, sz, unary_cost);
    case 0x2:
        if (!sz || !ea_in(k, EA_DATA_ALT)) return false;
        return b.dst(k, reg).is(M68K_UNARY, U_CLR, sz, unary_cost);
    case 0x4:
        if (!sz) {
            if (!ea_in(k, EA_DATA)) return false;
            return b.src(k, reg).is(M68K_TO_CCR, 0, 2, 12 + ea_time(k, 2));
        }
        if (!ea_in(k, EA_DATA_ALT)) return false;
        return b.dst(k, reg).is(M68K_UNARY, U_NEG, sz, unary_cost);
    case 0x6:
        if (!sz) {
            if (!ea_in(k, EA_DATA)) return false;
            return b.src(k, reg).is(M68K_TO_SR, 0, 2, k == EA_IMM ? 16 : 12 + ea_time(k, 2));
        }
        if (!ea_in(k, EA_DATA_ALT)) return false;
        return b.dst(k, reg).is(M68K_UNARY, U_NOT, sz, unary_cost);
    case 0x8: {
        if (szbits == 0) {
            if (!ea_in(k, EA_DATA_ALT)) return false;
            return b.dst(k, reg).is(M68K_UNARY, U_NBCD, 1, k == EA_DN ? 6 : 8 + ea_time(k, 1));
        }
        if (szbits == 1) {
            if (mode == 0) return b.dst(EA_DN, reg).is(M68K_SWAP, 0, 4, 4);
            if (!ea_in(k, EA_CONTROL)) return false;
            static const int t[4] = {12, 16, 20, 20};
            return b.src(k, reg).is(M68K_PEA, 0, 4, control_cost(t, k));
        }
        const int wl = szbits == 2 ? 2 : 4;  // EXT and MOVEM: .W or .L
        if (mode == 0) return b.dst(EA_DN, reg).is(M68K_EXT, 0, wl, 4);
        // MOVEM registers to memory
        if (!ea_in(k, EA_CONTROL_ALT) && k != EA_PD) return false;
        int base;
        switch (k) {
        case EA_AI: case EA_PD: base = 8; break;
        case EA_DI: case EA_AW: base = 12; break;
        case EA_IX: base = 14; break;
        default: base = 16; break;
        }
        return b.extension().dst(k, reg).is(M68K_MOVEM_ST, 0, wl, base);
    }
    case 0xA:
        if (!ea_in(k, EA_DATA_ALT)) return false;
        if (szbits == 3) return b.dst(k, reg).is(M68K_TAS, 0, 1, k == EA_DN ? 4 : 10 + ea_time(k, 1));
        return b.dst(k, reg).is(M68K_UNARY, U_TST, sz, k == EA_DN ? 4 : 4 + ea_time(k, sz));
    case 0xC: {  // MOVEM memory to registers
        if (szbits < 2) return false;
        if (!ea_in(k, EA_CONTROL) && k != EA_PI) return false;
        int base;
        switch (k) {
        case EA_AI: case EA_PI: base = 12; break;
        case EA_DI: case EA_AW: case EA_PCDI: base = 16; break;
        case EA_IX: case EA_PCIX: base = 18; break;
        default: base = 20; break;
        }
        return b.extension().src(k, reg).is(M68K_MOVEM_LD, 0, szbits == 2 ? 2 : 4, base);
    }
    case 0xE:
        if (szbits < 2 || !ea_in(k, EA_CONTROL)) return false;
        if (szbits == 2) {
            static const int t[4] = {16, 18, 22, 20};
            return b.src(k, reg).is(M68K_JSR, 0, 0, control_cost(t, k));
        } else {
            static const int t[4] = {8, 10, 14, 12};
            return b.src(k, reg).is(M68K_JMP, 0, 0, control_cost(t, k));
        }
    default:
        return false;
    }
}

// Line 5: ADDQ, SUBQ, Scc, DBcc.
bool decode_line5(uint16_t w, builder b) {
    const auto [mode, reg, reg9, szbits, k] = fields_of(w);
    const int cc = (w >> 8) & 15;
    b.o.condition = (uint8_t)cc;
    if (szbits == 3) {
        if (mode == 1) return b.dst(EA_DN, reg).is(M68K_DBCC, 0, 2, 12);
        if (!ea_in(k, EA_DATA_ALT)) return false;
        return b.dst(k, reg).is(M68K_SCC, 0, 1, k == EA_DN ? (cc == 0 ? 6 : 4) : 8 + ea_time(k, 1));
    }
    b.o.condition = 0;
    const int sz = size_of(szbits);
    if (!ea_in(k, EA_ALTERABLE) || (k == EA_AN && sz == 1)) return false;
    const bool sub = w & 0x100;
    int cost;
    if (k == EA_DN) cost = sz == 4 ? 8 : 4;
    else if (k == EA_AN) cost = sz == 4 ? 8 : (sub ? 8 : 4);
    else cost = (sz == 4 ? 12 : 8) + ea_time(k, sz);
    b.o.quick = (uint8_t)(reg9 ? reg9 : 8);
    return b.dst(k, reg).is(M68K_QUICK, sub ? ALU_SUB : ALU_ADD, sz, cost);
}

// Line 6: BRA, BSR, Bcc.
bool decode_branch(uint16_t w, builder b) {
    const int cc = (w >> 8) & 15;
    b.o.condition = (uint8_t)cc;
    return b.is(cc == 1 ? M68K_BSR : M68K_BCC, 0, 0, cc == 1 ? 18 : 10);
}

// Lines 8, 9, B, C, D: OR, SUB, CMP/EOR, AND, ADD and their neighbours.
bool decode_arith(uint16_t w, builder b) {
    const int line = w >> 12;
    const auto [mode, reg, reg9, szbits, k] = fields_of(w);
    const int opmode = (w >> 6) & 7;
    const int sz = size_of(szbits);
    const bool to_ea = opmode & 4;

    if (szbits == 3) {  // word-sized specials: DIVU/DIVS, SUBA/CMPA/ADDA, MULU/MULS
        if (line == 0x8 || line == 0xC) {
            if (!ea_in(k, EA_DATA)) return false;
            b.src(k, reg).dst(EA_DN, reg9);
            if (line == 0x8) return b.is(M68K_DIV, to_ea, 2, (to_ea ? 158 : 140) + ea_time(k, 2));
            return b.is(M68K_MUL, to_ea, 2, 38 + ea_time(k, 2));
        }
        if (k < 0) return false;
        const int asz = to_ea ? 4 : 2;
        int cost;
        if (line == 0xB) cost = 6 + ea_time(k, asz);
        else if (asz == 2) cost = k == EA_IMM ? 14 : 8 + ea_time(k, 2);
        else cost = k == EA_IMM ? 16 : 6 + ea_time(k, 4);
        const int op = line == 0x9 ? ALU_SUB : line == 0xD ? ALU_ADD : ALU_CMP;
        return b.src(k, reg).dst(EA_AN, reg9).is(M68K_ALU_A, op, asz, cost);
    }

    if (to_ea && mode < 2) {  // register pair forms
        const bool memf = mode == 1;
        const int pair = memf ? EA_PD : EA_DN;
        if (line == 0x8 || line == 0xC) {
            if (szbits == 0)
                return b.src(pair, reg).dst(pair, reg9).is(memf ? M68K_X_MEM : M68K_X_REG,
                                                          line == 0x8 ? X_SBCD : X_ABCD, 1, memf ? 18 : 6);
            if (line == 0xC) {  // EXG
                if (szbits == 1 && mode == 0) return b.src(EA_DN, reg9).dst(EA_DN, reg).is(M68K_EXG, 8, 4, 6);
                if (szbits == 1 && mode == 1) return b.src(EA_AN, reg9).dst(EA_AN, reg).is(M68K_EXG, 9, 4, 6);
                if (szbits == 2 && mode == 1) return b.src(EA_DN, reg9).dst(EA_AN, reg).is(M68K_EXG, 17, 4, 6);
            }
            return false;
        }
        if (line == 0x9 || line == 0xD) {  // SUBX / ADDX
            const int cost = memf ? (sz == 4 ? 30 : 18) : (sz == 4 ? 8 : 4);
            return b.src(pair, reg).dst(pair, reg9).is(memf ? M68K_X_MEM : M68K_X_REG,
                                                      line == 0xD ? X_ADDX : X_SUBX, sz, cost);
        }
        // line B: CMPM (mode 1) or EOR Dn,Dn (mode 0)
        if (memf) return b.src(EA_PI, reg).dst(EA_PI, reg9).is(M68K_CMPM, 0, sz, sz == 4 ? 20 : 12);
        return b.src(EA_DN, reg9).dst(EA_DN, reg).is(M68K_ALU_RE, ALU_EOR, sz, sz == 4 ? 8 : 4);
    }

    int op;
    switch (line) {
    case 0x8: op = ALU_OR; break;
    case 0x9: op = ALU_SUB; break;
    case 0xC: op = ALU_AND; break;
    case 0xD: op = ALU_ADD; break;
    default: op = to_ea ? ALU_EOR : ALU_CMP; break;
    }
    if (to_ea) {  // Dn,<ea> to memory (EOR Dn,Dn is above)
        if (!ea_in(k, EA_MEM_ALT)) return false;
        return b.src(EA_DN, reg9).dst(k, reg).is(M68K_ALU_RE, op, sz, (sz == 4 ? 12 : 8) + ea_time(k, sz));
    }
    // <ea>,Dn
    const bool an_ok = (op == ALU_ADD || op == ALU_SUB || op == ALU_CMP) && sz != 1;
    if (k < 0 || (k == EA_AN && !an_ok)) return false;
    int cost;
    if (op == ALU_CMP) cost = (sz == 4 ? 6 : 4) + ea_time(k, sz);
    else if (k == EA_IMM) cost = sz == 4 ? 16 : 10;
    else cost = (sz == 4 ? 6 : 4) + ea_time(k, sz);
    return b.src(k, reg).dst(EA_DN, reg9).is(M68K_ALU_ER, op, sz, cost);
}

// Line E: shifts and rotates.
bool decode_shift(uint16_t w, builder b) {
    const auto [mode, reg, reg9, szbits, k] = fields_of(w);
    const bool left = w & 0x100;
    if (szbits == 3) {
        if (w & 0x800) return false;
        if (!ea_in(k, EA_MEM_ALT)) return false;
        return b.dst(k, reg).is(M68K_SHIFT_MEM, ((w >> 9) & 3) * 2 + left, 2, 8 + ea_time(k, 2));
    }
    const int sz = size_of(szbits);
    if (w & 0x20) b.src(EA_DN, reg9);
    else b.o.quick = (uint8_t)(reg9 ? reg9 : 8);
    return b.dst(EA_DN, reg).is(M68K_SHIFT_REG, ((w >> 3) & 3) * 2 + left, sz, sz == 4 ? 8 : 6);
}

bool decode_line(uint16_t w, builder b) {
    switch (w >> 12) {
    case 0x0: return decode_line0(w, b);
    case 0x1: case 0x2: case 0x3: return decode_move(w, b);
    case 0x4: return decode_line4(w, b);
    case 0x5: return decode_line5(w, b);
    case 0x6: return decode_branch(w, b);
    case 0x7:
        if (w & 0x100) return false;
        return b.dst(EA_DN, (w >> 9) & 7).is(M68K_MOVEQ, 0, 4, 4);
    case 0x8: case 0x9: case 0xB: case 0xC: case 0xD: return decode_arith(w, b);
    case 0xE: return decode_shift(w, b);
    default: return false;  // lines A and F
    }
}

// The words the 68000 has no instruction for: the illegal-instruction
// exception, or line A or line F, with their costs.
m68k_opcode undefined(uint16_t w) {
    m68k_opcode o;
    o.word = w;
    o.form = M68K_UNDEFINED;
    if ((w & 0xF000) == 0xA000) {
        o.sub = 10;
        o.cost = 4;
    } else if ((w & 0xF000) == 0xF000) {
        const int hi = (w >> 8) & 0xF;
        o.sub = 11;
        if (hi == 5) o.cost = w == 0xF518 ? 0 : 4;
        else o.cost = (hi & 1) && hi >= 7 ? 4 : 0;
    } else {
        o.sub = 4;
        o.cost = 0;
    }
    return o;
}

// Bytes of extension words an operand of this kind takes.
int extension_bytes(int kind, int size) {
    switch (kind) {
    case EA_DI: case EA_IX: case EA_AW: case EA_PCDI: case EA_PCIX: return 2;
    case EA_AL: return 4;
    case EA_IMM: return size == 4 ? 4 : 2;
    default: return 0;
    }
}

// Whether a branch displacement word follows the operands.
bool has_displacement_word(const m68k_opcode& o) {
    return o.form == M68K_DBCC || ((o.form == M68K_BCC || o.form == M68K_BSR) && (o.word & 0xFF) == 0);
}

}  // namespace

m68k_opcode m68k_decode(uint16_t word) {
    m68k_opcode o;
    o.word = word;
    if (!decode_line(word, builder{o})) return undefined(word);
    o.length = (uint8_t)(2 + (o.extension_word ? 2 : 0) + extension_bytes(o.src, o.size) +
                         extension_bytes(o.dst, o.size) + (has_displacement_word(o) ? 2 : 0));
    return o;
}

namespace {

struct word_reader {
    uint32_t pos;
    uint32_t (*read16)(uint32_t);
    uint32_t next16() {
        const uint32_t v = read16(pos) & 0xFFFF;
        pos += 2;
        return v;
    }
    uint32_t next32() {
        const uint32_t hi = next16();
        return hi << 16 | next16();
    }
};

constexpr uint32_t sext16(uint32_t v) { return (uint32_t)(int32_t)(int16_t)v; }
constexpr uint32_t sext8(uint32_t v) { return (uint32_t)(int32_t)(int8_t)v; }

m68k_ea read_ea(word_reader& r, int kind, int reg, int size) {
    m68k_ea e;
    e.kind = kind;
    e.reg = reg;
    const uint32_t base = r.pos;  // the PC-relative modes' base
    switch (kind) {
    case EA_DI: case EA_AW: e.value = sext16(r.next16()); break;
    case EA_PCDI: e.value = base + sext16(r.next16()); break;
    case EA_AL: e.value = r.next32(); break;
    case EA_IX: case EA_PCIX: {
        const uint32_t x = r.next16();
        e.xreg = (x >> 12) & 15;
        e.xlong = x & 0x800;
        e.value = (kind == EA_PCIX ? base : 0) + sext8(x);
        break;
    }
    case EA_IMM: e.value = size == 1 ? (r.next16() & 0xFF) : size == 2 ? r.next16() : r.next32(); break;
    default: break;
    }
    return e;
}

}  // namespace

m68k_operands m68k_read_operands(const m68k_opcode& o, uint32_t address, uint32_t (*read16)(uint32_t)) {
    word_reader r{address + 2, read16};
    m68k_operands ops;
    if (o.extension_word) ops.extension = r.next16();
    if (o.src >= 0) ops.src = read_ea(r, o.src, o.src_reg, o.size);
    if (o.dst >= 0) ops.dst = read_ea(r, o.dst, o.dst_reg, o.size);
    if (o.form == M68K_DBCC || o.form == M68K_BCC || o.form == M68K_BSR) {
        const uint32_t base = r.pos;
        const uint32_t disp = has_displacement_word(o) ? sext16(r.next16()) : sext8(o.word);
        ops.target = base + disp;
    }
    return ops;
}
