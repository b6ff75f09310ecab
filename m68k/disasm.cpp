// 68000 disassembler, Motorola syntax.
//
// House format: the mnemonic with its size suffix padded to 8 columns, then the
// operands separated by ", ", registers in lower case (d0-d7, a0-a7, sp is a7):
//
//   move.l  (a0)+, d1          addq.w  #1, a0          bra     $001234
//   lea     $10(a2,d0.w), a3   movem.l d0-d3/a6, -(a7) dc.w    $4AFC
//
// Immediates are "#$hex", except the small counts (moveq, addq/subq, shift
// counts, bit numbers, trap vectors) which are decimal. Absolute addresses are
// "$1234.w" and "$001234.l". Branch and PC-relative operands show the target
// address as "$%06X" (for PC-relative: "$001234(pc)", "$001234(pc,d0.w)").
// Every word that is no 68000 instruction (or one with an addressing mode the
// instruction does not allow) is shown as "dc.w    $XXXX" with length 2.
//
// The words and their operands come from the kit's opcode decoder (decode.h);
// code is read only through the reader it is given. The text, with its terminating
// zero, takes at most 80 bytes.
#include <cstdio>
#include "m68k/decode.h"
#include "m68k/disasm.h"

namespace {

const char* const kCond[16] = {"t", "f", "hi", "ls", "cc", "cs", "ne", "eq",
                               "vc", "vs", "pl", "mi", "ge", "lt", "gt", "le"};
// By m68k_alu, m68k_unary, m68k_bit and m68k_shift.
const char* const kAlu[6] = {"add", "sub", "and", "or", "eor", "cmp"};
const char* const kUnary[6] = {"negx", "clr", "neg", "not", "tst", "nbcd"};
const char* const kBit[4] = {"btst", "bchg", "bclr", "bset"};
const char* const kShift[4] = {"as", "ls", "rox", "ro"};

const char* size_suffix(int size) { return size == 1 ? ".b" : size == 2 ? ".w" : ".l"; }

void signed_hex(char* out, size_t n, int32_t v) {
    if (v < 0)
        std::snprintf(out, n, "-$%X", unsigned(-int64_t(v)));
    else
        std::snprintf(out, n, "$%X", unsigned(v));
}

// Formats an effective address with the values of its extension words.
void format_ea(char* out, size_t n, const m68k_ea& e) {
    char disp[16];
    const char xkind = e.xreg >= 8 ? 'a' : 'd';
    const int xreg = e.xreg & 7;
    const char xsize = e.xlong ? 'l' : 'w';
    switch (e.kind) {
    case EA_DN: std::snprintf(out, n, "d%d", e.reg); return;
    case EA_AN: std::snprintf(out, n, "a%d", e.reg); return;
    case EA_AI: std::snprintf(out, n, "(a%d)", e.reg); return;
    case EA_PI: std::snprintf(out, n, "(a%d)+", e.reg); return;
    case EA_PD: std::snprintf(out, n, "-(a%d)", e.reg); return;
    case EA_DI:
        signed_hex(disp, sizeof disp, int16_t(e.value));
        std::snprintf(out, n, "%s(a%d)", disp, e.reg);
        return;
    case EA_IX:
        signed_hex(disp, sizeof disp, int8_t(e.value));
        std::snprintf(out, n, "%s(a%d,%c%d.%c)", disp, e.reg, xkind, xreg, xsize);
        return;
    case EA_AW: std::snprintf(out, n, "$%04X.w", e.value & 0xFFFF); return;
    case EA_AL: std::snprintf(out, n, "$%06X.l", e.value); return;
    case EA_PCDI: std::snprintf(out, n, "$%06X(pc)", e.value & 0xFFFFFF); return;
    case EA_PCIX: std::snprintf(out, n, "$%06X(pc,%c%d.%c)", e.value & 0xFFFFFF, xkind, xreg, xsize); return;
    default: std::snprintf(out, n, "#$%X", e.value); return;
    }
}

// movem register list; bit 0 = d0 ... bit 15 = a7 (callers reverse for -(An)).
void format_reglist(char* out, size_t n, uint32_t mask) {
    size_t len = 0;
    out[0] = 0;
    for (int group = 0; group < 2; group++) {
        char kind = group ? 'a' : 'd';
        int r = 0;
        while (r < 8) {
            if (!(mask >> (group * 8 + r) & 1)) {
                r++;
                continue;
            }
            int end = r;
            while (end + 1 < 8 && (mask >> (group * 8 + end + 1) & 1)) end++;
            if (end > r)
                len += std::snprintf(out + len, n - len, "%s%c%d-%c%d", len ? "/" : "", kind, r, kind, end);
            else
                len += std::snprintf(out + len, n - len, "%s%c%d", len ? "/" : "", kind, r);
            r = end + 1;
        }
    }
    if (len == 0) std::snprintf(out, n, "#0");
}

uint32_t reverse16(uint32_t m) {
    uint32_t r = 0;
    for (int i = 0; i < 16; i++)
        if (m >> i & 1) r |= 1u << (15 - i);
    return r;
}

// One decoded instruction: mnemonic and operand text.
struct text {
    char mnem[24];
    char ops[128];
};

void set(text& t, const char* mnem, const char* ops = "") {
    std::snprintf(t.mnem, sizeof t.mnem, "%s", mnem);
    std::snprintf(t.ops, sizeof t.ops, "%s", ops);
}

void set_sized(text& t, const char* base, int size, const char* ops) {
    char m[24];
    std::snprintf(m, sizeof m, "%s%s", base, size_suffix(size));
    set(t, m, ops);
}

// "<ea>" or "<a>, <b>" helpers.
void two(char* out, size_t n, const char* a, const char* b) { std::snprintf(out, n, "%s, %s", a, b); }

// The mnemonic and operands of an instruction (or of ILLEGAL).
void describe(const m68k_opcode& o, const m68k_operands& x, text& t) {
    char src[40], dst[40], list[64], m[16], ops[128];
    format_ea(src, sizeof src, x.src);
    format_ea(dst, sizeof dst, x.dst);
    switch (o.form) {
    case M68K_MOVE:
    case M68K_MOVEA:
        two(ops, sizeof ops, src, dst);
        set_sized(t, o.form == M68K_MOVEA ? "movea" : "move", o.size, ops);
        return;
    case M68K_MOVEQ:
        std::snprintf(ops, sizeof ops, "#%d, %s", int(int8_t(o.word & 0xFF)), dst);
        set(t, "moveq", ops);
        return;
    case M68K_ALU_ER:
    case M68K_ALU_RE:
    case M68K_ALU_A:
    case M68K_X_REG:
    case M68K_X_MEM:
    case M68K_EXG:
    case M68K_CMPM:
    case M68K_MUL:
    case M68K_DIV:
    case M68K_CHK:
        two(ops, sizeof ops, src, dst);
        switch (o.form) {
        case M68K_ALU_ER: case M68K_ALU_RE: set_sized(t, kAlu[o.sub], o.size, ops); return;
        case M68K_ALU_A:
            std::snprintf(m, sizeof m, "%sa", kAlu[o.sub]);
            set_sized(t, m, o.size, ops);
            return;
        case M68K_X_REG:
        case M68K_X_MEM:
            if (o.sub == X_ABCD || o.sub == X_SBCD) set(t, o.sub == X_ABCD ? "abcd" : "sbcd", ops);
            else set_sized(t, o.sub == X_ADDX ? "addx" : "subx", o.size, ops);
            return;
        case M68K_EXG: set(t, "exg", ops); return;
        case M68K_CMPM: set_sized(t, "cmpm", o.size, ops); return;
        case M68K_MUL: set(t, o.sub ? "muls.w" : "mulu.w", ops); return;
        case M68K_DIV: set(t, o.sub ? "divs.w" : "divu.w", ops); return;
        default: set(t, "chk.w", ops); return;
        }
    case M68K_ALU_IMM:
        two(ops, sizeof ops, src, dst);
        std::snprintf(m, sizeof m, "%si", kAlu[o.sub]);
        set_sized(t, m, o.size, ops);
        return;
    case M68K_LOGIC_CCR:
    case M68K_LOGIC_SR:
        if (o.form == M68K_LOGIC_CCR) std::snprintf(ops, sizeof ops, "#$%X, ccr", x.extension & 0xFF);
        else std::snprintf(ops, sizeof ops, "#$%X, sr", x.extension);
        std::snprintf(m, sizeof m, "%si", kAlu[o.sub]);
        set_sized(t, m, o.size, ops);
        return;
    case M68K_QUICK:
        std::snprintf(ops, sizeof ops, "#%u, %s", unsigned(o.quick), dst);
        set_sized(t, o.sub == ALU_SUB ? "subq" : "addq", o.size, ops);
        return;
    case M68K_UNARY:
        if (o.sub == U_NBCD) set(t, "nbcd", dst);
        else set_sized(t, kUnary[o.sub], o.size, dst);
        return;
    case M68K_TAS: set(t, "tas", dst); return;
    case M68K_SHIFT_REG:
    case M68K_SHIFT_MEM:
        std::snprintf(m, sizeof m, "%s%c", kShift[o.sub >> 1], (o.sub & 1) ? 'l' : 'r');
        if (o.form == M68K_SHIFT_MEM) {
            set_sized(t, m, 2, dst);
            return;
        }
        if (o.src == EA_DN) two(ops, sizeof ops, src, dst);
        else std::snprintf(ops, sizeof ops, "#%u, %s", unsigned(o.quick), dst);
        set_sized(t, m, o.size, ops);
        return;
    case M68K_BIT:
        if (o.src == EA_DN) two(ops, sizeof ops, src, dst);
        else std::snprintf(ops, sizeof ops, "#%u, %s", x.extension & 0xFF, dst);
        set(t, kBit[o.sub], ops);
        return;
    case M68K_MOVEP:  // src is the memory operand
        if (o.sub & 2) two(ops, sizeof ops, dst, src);
        else two(ops, sizeof ops, src, dst);
        set(t, (o.sub & 1) ? "movep.l" : "movep.w", ops);
        return;
    case M68K_SCC:
        std::snprintf(m, sizeof m, "s%s", kCond[o.condition]);
        set(t, m, dst);
        return;
    case M68K_DBCC:
        std::snprintf(m, sizeof m, "db%s", kCond[o.condition]);
        std::snprintf(ops, sizeof ops, "%s, $%06X", dst, x.target & 0xFFFFFF);
        set(t, m, ops);
        return;
    case M68K_BCC:
    case M68K_BSR:
        if (o.form == M68K_BSR) std::snprintf(m, sizeof m, "bsr");
        else if (o.condition == 0) std::snprintf(m, sizeof m, "bra");
        else std::snprintf(m, sizeof m, "b%s", kCond[o.condition]);
        std::snprintf(ops, sizeof ops, "$%06X", x.target & 0xFFFFFF);
        set(t, m, ops);
        return;
    case M68K_JMP: set(t, "jmp", src); return;
    case M68K_JSR: set(t, "jsr", src); return;
    case M68K_PEA: set(t, "pea", src); return;
    case M68K_LEA:
        two(ops, sizeof ops, src, dst);
        set(t, "lea", ops);
        return;
    case M68K_RTS: set(t, "rts"); return;
    case M68K_RTR: set(t, "rtr"); return;
    case M68K_RTE: set(t, "rte"); return;
    case M68K_NOP: set(t, "nop"); return;
    case M68K_RESET: set(t, "reset"); return;
    case M68K_TRAPV: set(t, "trapv"); return;
    case M68K_ILLEGAL: set(t, "illegal"); return;
    case M68K_STOP:
        std::snprintf(ops, sizeof ops, "#$%X", x.extension);
        set(t, "stop", ops);
        return;
    case M68K_TRAP:
        std::snprintf(ops, sizeof ops, "#%u", unsigned(o.sub));
        set(t, "trap", ops);
        return;
    case M68K_LINK: {
        char disp[16];
        signed_hex(disp, sizeof disp, int16_t(x.extension));
        std::snprintf(ops, sizeof ops, "%s, #%s", src, disp);
        set(t, "link", ops);
        return;
    }
    case M68K_UNLK: set(t, "unlk", src); return;
    case M68K_TO_USP:
        std::snprintf(ops, sizeof ops, "%s, usp", src);
        set(t, "move.l", ops);
        return;
    case M68K_FROM_USP:
        std::snprintf(ops, sizeof ops, "usp, %s", src);
        set(t, "move.l", ops);
        return;
    case M68K_SWAP: set(t, "swap", dst); return;
    case M68K_EXT: set_sized(t, "ext", o.size, dst); return;
    case M68K_MOVEM_ST:
        format_reglist(list, sizeof list, o.dst == EA_PD ? reverse16(x.extension) : x.extension);
        two(ops, sizeof ops, list, dst);
        set_sized(t, "movem", o.size, ops);
        return;
    case M68K_MOVEM_LD:
        format_reglist(list, sizeof list, x.extension);
        two(ops, sizeof ops, src, list);
        set_sized(t, "movem", o.size, ops);
        return;
    case M68K_FROM_SR:
        std::snprintf(ops, sizeof ops, "sr, %s", dst);
        set(t, "move.w", ops);
        return;
    case M68K_TO_CCR:
    case M68K_TO_SR:
        std::snprintf(ops, sizeof ops, "%s, %s", src, o.form == M68K_TO_CCR ? "ccr" : "sr");
        set(t, "move.w", ops);
        return;
    default: return;
    }
}

}  // namespace

int m68k_disassemble(char* buffer, uint32_t address, uint32_t (*read16)(uint32_t)) {
    const m68k_opcode o = m68k_decode(static_cast<uint16_t>(read16(address)));
    if (!m68k_defined(o) && o.form != M68K_ILLEGAL) {
        std::snprintf(buffer, 80, "dc.w    $%04X", unsigned(o.word));
        return 2;
    }
    text t;
    t.mnem[0] = t.ops[0] = 0;
    describe(o, m68k_read_operands(o, address, read16), t);
    if (t.ops[0])
        std::snprintf(buffer, 80, "%-8s%.71s", t.mnem, t.ops);
    else
        std::snprintf(buffer, 80, "%s", t.mnem);
    return o.length;
}
