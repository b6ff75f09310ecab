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
// Code is read only through interp_dasm_read16. The text, with its terminating
// zero, takes at most 80 bytes.
#include <cstdio>
#include <cstring>
#include "m68k/ea.h"
#include "m68k/interp.h"

namespace {


struct decoder {
    uint32_t pos;       // address of the next extension word
    uint16_t op;
};

const char* const kSize[4] = {".b", ".w", ".l", ""};
const char* const kCond[16] = {"t", "f", "hi", "ls", "cc", "cs", "ne", "eq",
                               "vc", "vs", "pl", "mi", "ge", "lt", "gt", "le"};

uint32_t next16(decoder& d) {
    uint32_t v = interp_dasm_read16(d.pos) & 0xFFFF;
    d.pos += 2;
    return v;
}

uint32_t next32(decoder& d) {
    uint32_t hi = next16(d);
    return (hi << 16) | next16(d);
}

bool ea_ok(unsigned ea6, unsigned allowed) { return ea_in(ea_kind_of((ea6 >> 3) & 7, ea6 & 7), allowed); }

void signed_hex(char* out, size_t n, int32_t v) {
    if (v < 0)
        std::snprintf(out, n, "-$%X", unsigned(-int64_t(v)));
    else
        std::snprintf(out, n, "$%X", unsigned(v));
}

// Formats an already validated effective address, reading its extension words.
// size: 0 byte, 1 word, 2 long (used for immediates).
void format_ea(decoder& d, char* out, size_t n, unsigned ea6, int size) {
    unsigned mode = (ea6 >> 3) & 7, reg = ea6 & 7;
    char disp[16];
    switch (mode) {
    case 0: std::snprintf(out, n, "d%u", reg); return;
    case 1: std::snprintf(out, n, "a%u", reg); return;
    case 2: std::snprintf(out, n, "(a%u)", reg); return;
    case 3: std::snprintf(out, n, "(a%u)+", reg); return;
    case 4: std::snprintf(out, n, "-(a%u)", reg); return;
    case 5:
        signed_hex(disp, sizeof disp, int16_t(next16(d)));
        std::snprintf(out, n, "%s(a%u)", disp, reg);
        return;
    case 6: {
        uint32_t ext = next16(d);
        signed_hex(disp, sizeof disp, int8_t(ext & 0xFF));
        std::snprintf(out, n, "%s(a%u,%c%u.%c)", disp, reg, (ext & 0x8000) ? 'a' : 'd', (ext >> 12) & 7,
                      (ext & 0x800) ? 'l' : 'w');
        return;
    }
    default: break;
    }
    switch (reg) {
    case 0: std::snprintf(out, n, "$%04X.w", next16(d)); return;
    case 1: std::snprintf(out, n, "$%06X.l", next32(d)); return;
    case 2: {
        uint32_t base = d.pos;
        uint32_t target = (base + int16_t(next16(d))) & 0xFFFFFF;
        std::snprintf(out, n, "$%06X(pc)", target);
        return;
    }
    case 3: {
        uint32_t base = d.pos;
        uint32_t ext = next16(d);
        uint32_t target = (base + int8_t(ext & 0xFF)) & 0xFFFFFF;
        std::snprintf(out, n, "$%06X(pc,%c%u.%c)", target, (ext & 0x8000) ? 'a' : 'd', (ext >> 12) & 7,
                      (ext & 0x800) ? 'l' : 'w');
        return;
    }
    default:
        if (size == 0)
            std::snprintf(out, n, "#$%X", next16(d) & 0xFF);
        else if (size == 1)
            std::snprintf(out, n, "#$%X", next16(d));
        else
            std::snprintf(out, n, "#$%X", next32(d));
        return;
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
    char mnem[16];
    char ops[128];
};

void set(text& t, const char* mnem, const char* ops = "") {
    std::snprintf(t.mnem, sizeof t.mnem, "%s", mnem);
    std::snprintf(t.ops, sizeof t.ops, "%s", ops);
}

void set_sized(text& t, const char* base, int size, const char* ops) {
    char m[16];
    std::snprintf(m, sizeof m, "%s%s", base, kSize[size]);
    set(t, m, ops);
}

// "<ea>" or "<a>, <b>" helpers.
void two(char* out, size_t n, const char* a, const char* b) { std::snprintf(out, n, "%s, %s", a, b); }

bool decode_line0(decoder& d, text& t) {
    const unsigned op = d.op, ea = op & 0x3F, mode = (ea >> 3) & 7, reg = ea & 7;
    char a[40], b[40], ops[96];
    if (op & 0x100) {
        const unsigned dn = (op >> 9) & 7, type = (op >> 6) & 3;
        if (mode == 1) {   // movep
            const char* m = (type & 1) ? "movep.l" : "movep.w";
            signed_hex(b, sizeof b, int16_t(next16(d)));
            if (type & 2)
                std::snprintf(ops, sizeof ops, "d%u, %s(a%u)", dn, b, reg);
            else
                std::snprintf(ops, sizeof ops, "%s(a%u), d%u", b, reg, dn);
            set(t, m, ops);
            return true;
        }
        static const char* const names[4] = {"btst", "bchg", "bclr", "bset"};
        if (!ea_ok(ea, type == 0 ? EA_DATA : EA_DATA_ALT)) return false;
        format_ea(d, b, sizeof b, ea, 0);
        std::snprintf(ops, sizeof ops, "d%u, %s", dn, b);
        set(t, names[type], ops);
        return true;
    }
    const unsigned kind = (op >> 9) & 7, size = (op >> 6) & 3;
    if (kind == 4) {   // static bit operations
        static const char* const names[4] = {"btst", "bchg", "bclr", "bset"};
        if (!ea_ok(ea, size == 0 ? (EA_DATA & ~ea_bit(EA_IMM)) : EA_DATA_ALT)) return false;
        unsigned bit = next16(d) & 0xFF;
        format_ea(d, b, sizeof b, ea, 0);
        std::snprintf(ops, sizeof ops, "#%u, %s", bit, b);
        set(t, names[size], ops);
        return true;
    }
    static const char* const names[8] = {"ori", "andi", "subi", "addi", nullptr, "eori", "cmpi", nullptr};
    if (!names[kind]) return false;
    if ((kind == 0 || kind == 1 || kind == 5) && ea == 0x3C && size < 2) {   // to ccr / sr
        if (size == 0)
            std::snprintf(ops, sizeof ops, "#$%X, ccr", next16(d) & 0xFF);
        else
            std::snprintf(ops, sizeof ops, "#$%X, sr", next16(d));
        set_sized(t, names[kind], size, ops);
        return true;
    }
    if (size == 3 || !ea_ok(ea, EA_DATA_ALT)) return false;
    format_ea(d, a, sizeof a, 0x3C, size);
    format_ea(d, b, sizeof b, ea, size);
    two(ops, sizeof ops, a, b);
    set_sized(t, names[kind], size, ops);
    return true;
}

bool decode_move(decoder& d, text& t) {
    const unsigned op = d.op, line = op >> 12;
    const int size = line == 1 ? 0 : line == 3 ? 1 : 2;
    const unsigned src = op & 0x3F, dmode = (op >> 6) & 7, dreg = (op >> 9) & 7;
    const unsigned dst = (dmode << 3) | dreg;
    if (!ea_ok(src, size == 0 ? EA_DATA : EA_ALL)) return false;
    if (dmode == 1) {
        if (size == 0) return false;
    } else if (!ea_ok(dst, EA_DATA_ALT)) {
        return false;
    }
    char a[40], b[40], ops[96];
    format_ea(d, a, sizeof a, src, size);
    format_ea(d, b, sizeof b, dst, size);
    two(ops, sizeof ops, a, b);
    set_sized(t, dmode == 1 ? "movea" : "move", size, ops);
    return true;
}

bool decode_line4(decoder& d, text& t) {
    const unsigned op = d.op, ea = op & 0x3F, mode = (ea >> 3) & 7, reg = ea & 7;
    const unsigned size = (op >> 6) & 3;
    char a[40], b[64], ops[128];
    if (op & 0x100) {
        const unsigned r = (op >> 9) & 7;
        if (size == 2) {   // chk.w
            if (!ea_ok(ea, EA_DATA)) return false;
            format_ea(d, a, sizeof a, ea, 1);
            std::snprintf(ops, sizeof ops, "%s, d%u", a, r);
            set(t, "chk.w", ops);
            return true;
        }
        if (size == 3) {   // lea
            if (!ea_ok(ea, EA_CONTROL)) return false;
            format_ea(d, a, sizeof a, ea, 2);
            std::snprintf(ops, sizeof ops, "%s, a%u", a, r);
            set(t, "lea", ops);
            return true;
        }
        return false;
    }
    switch ((op >> 9) & 7) {
    case 0:   // negx, move from sr
    case 1:   // clr
    case 2:   // neg, move to ccr
    case 3: { // not, move to sr
        const unsigned k = (op >> 9) & 7;
        if (size == 3) {
            if (k == 0) {
                if (!ea_ok(ea, EA_DATA_ALT)) return false;
                format_ea(d, a, sizeof a, ea, 1);
                std::snprintf(ops, sizeof ops, "sr, %s", a);
                set(t, "move.w", ops);
                return true;
            }
            if (k == 1) return false;
            if (!ea_ok(ea, EA_DATA)) return false;
            format_ea(d, a, sizeof a, ea, 1);
            std::snprintf(ops, sizeof ops, "%s, %s", a, k == 2 ? "ccr" : "sr");
            set(t, "move.w", ops);
            return true;
        }
        static const char* const names[4] = {"negx", "clr", "neg", "not"};
        if (!ea_ok(ea, EA_DATA_ALT)) return false;
        format_ea(d, a, sizeof a, ea, size);
        set_sized(t, names[k], size, a);
        return true;
    }
    case 4:
        if (size == 0) {
            if (!ea_ok(ea, EA_DATA_ALT)) return false;
            format_ea(d, a, sizeof a, ea, 0);
            set(t, "nbcd", a);
            return true;
        }
        if (size == 1) {
            if (mode == 0) {
                std::snprintf(ops, sizeof ops, "d%u", reg);
                set(t, "swap", ops);
                return true;
            }
            if (!ea_ok(ea, EA_CONTROL)) return false;
            format_ea(d, a, sizeof a, ea, 2);
            set(t, "pea", a);
            return true;
        }
        if (mode == 0) {
            std::snprintf(ops, sizeof ops, "d%u", reg);
            set(t, size == 2 ? "ext.w" : "ext.l", ops);
            return true;
        }
        if (!ea_ok(ea, EA_CONTROL_ALT | ea_bit(EA_PD))) return false;
        {
            uint32_t mask = next16(d);
            format_reglist(b, sizeof b, mode == 4 ? reverse16(mask) : mask);
            format_ea(d, a, sizeof a, ea, 2);
            std::snprintf(ops, sizeof ops, "%s, %s", b, a);
            set(t, size == 2 ? "movem.w" : "movem.l", ops);
        }
        return true;
    case 5:
        if (op == 0x4AFC) {
            set(t, "illegal");
            return true;
        }
        if (!ea_ok(ea, EA_DATA_ALT)) return false;
        format_ea(d, a, sizeof a, ea, size == 3 ? 0 : size);
        if (size == 3)
            set(t, "tas", a);
        else
            set_sized(t, "tst", size, a);
        return true;
    case 6:
        if (size < 2 || !ea_ok(ea, EA_CONTROL | ea_bit(EA_PI))) return false;
        {
            uint32_t mask = next16(d);
            format_reglist(b, sizeof b, mask);
            format_ea(d, a, sizeof a, ea, 2);
            std::snprintf(ops, sizeof ops, "%s, %s", a, b);
            set(t, size == 2 ? "movem.w" : "movem.l", ops);
        }
        return true;
    default:
        break;
    }
    // 0x4Exx
    if (size == 2 || size == 3) {
        if (!ea_ok(ea, EA_CONTROL)) return false;
        format_ea(d, a, sizeof a, ea, 2);
        set(t, size == 2 ? "jsr" : "jmp", a);
        return true;
    }
    if (size == 0) return false;
    switch ((op >> 3) & 7) {
    case 0:
    case 1:
        std::snprintf(ops, sizeof ops, "#%u", op & 15);
        set(t, "trap", ops);
        return true;
    case 2:
        signed_hex(a, sizeof a, int16_t(next16(d)));
        std::snprintf(ops, sizeof ops, "a%u, #%s", reg, a);
        set(t, "link", ops);
        return true;
    case 3:
        std::snprintf(ops, sizeof ops, "a%u", reg);
        set(t, "unlk", ops);
        return true;
    case 4:
        std::snprintf(ops, sizeof ops, "a%u, usp", reg);
        set(t, "move.l", ops);
        return true;
    case 5:
        std::snprintf(ops, sizeof ops, "usp, a%u", reg);
        set(t, "move.l", ops);
        return true;
    case 6:
        switch (reg) {
        case 0: set(t, "reset"); return true;
        case 1: set(t, "nop"); return true;
        case 2:
            std::snprintf(ops, sizeof ops, "#$%X", next16(d));
            set(t, "stop", ops);
            return true;
        case 3: set(t, "rte"); return true;
        case 5: set(t, "rts"); return true;
        case 6: set(t, "trapv"); return true;
        case 7: set(t, "rtr"); return true;
        default: return false;
        }
    default:
        return false;
    }
}

bool decode_line5(decoder& d, text& t) {
    const unsigned op = d.op, ea = op & 0x3F, size = (op >> 6) & 3;
    char a[40], m[16], ops[64];
    if (size == 3) {
        const unsigned cond = (op >> 8) & 15;
        if (((ea >> 3) & 7) == 1) {
            uint32_t base = d.pos;
            uint32_t target = (base + int16_t(next16(d))) & 0xFFFFFF;
            std::snprintf(m, sizeof m, "db%s", kCond[cond]);
            std::snprintf(ops, sizeof ops, "d%u, $%06X", ea & 7, target);
            set(t, m, ops);
            return true;
        }
        if (!ea_ok(ea, EA_DATA_ALT)) return false;
        format_ea(d, a, sizeof a, ea, 0);
        std::snprintf(m, sizeof m, "s%s", kCond[cond]);
        set(t, m, a);
        return true;
    }
    if (!ea_ok(ea, size == 0 ? EA_DATA_ALT : EA_ALTERABLE)) return false;
    unsigned data = (op >> 9) & 7;
    if (data == 0) data = 8;
    format_ea(d, a, sizeof a, ea, size);
    std::snprintf(ops, sizeof ops, "#%u, %s", data, a);
    set_sized(t, (op & 0x100) ? "subq" : "addq", size, ops);
    return true;
}

bool decode_branch(decoder& d, text& t) {
    const unsigned op = d.op, cond = (op >> 8) & 15;
    uint32_t base = d.pos;
    int32_t disp = int8_t(op & 0xFF);
    if (disp == 0) disp = int16_t(next16(d));
    char m[16], ops[32];
    if (cond == 0)
        std::snprintf(m, sizeof m, "bra");
    else if (cond == 1)
        std::snprintf(m, sizeof m, "bsr");
    else
        std::snprintf(m, sizeof m, "b%s", kCond[cond]);
    std::snprintf(ops, sizeof ops, "$%06X", (base + disp) & 0xFFFFFF);
    set(t, m, ops);
    return true;
}

// or/and/sub/add/cmp/eor families and their special encodings (lines 8, 9, B, C, D).
bool decode_arith(decoder& d, text& t) {
    const unsigned op = d.op, line = op >> 12, r = (op >> 9) & 7, opmode = (op >> 6) & 7;
    const unsigned ea = op & 0x3F, mode = (ea >> 3) & 7, reg = ea & 7;
    const unsigned size = opmode & 3;
    char a[40], ops[64], m[16];
    const char* base = line == 8 ? "or" : line == 0xC ? "and" : line == 9 ? "sub" : line == 0xD ? "add" : "cmp";

    if (opmode == 3 || opmode == 7) {
        if (line == 8 || line == 0xC) {   // divide / multiply
            if (!ea_ok(ea, EA_DATA)) return false;
            format_ea(d, a, sizeof a, ea, 1);
            static const char* const n8[2] = {"divu.w", "divs.w"};
            static const char* const nc[2] = {"mulu.w", "muls.w"};
            std::snprintf(ops, sizeof ops, "%s, d%u", a, r);
            set(t, (line == 8 ? n8 : nc)[opmode == 7], ops);
            return true;
        }
        // suba / adda / cmpa
        const int s = opmode == 3 ? 1 : 2;
        if (!ea_ok(ea, EA_ALL)) return false;
        format_ea(d, a, sizeof a, ea, s);
        std::snprintf(ops, sizeof ops, "%s, a%u", a, r);
        std::snprintf(m, sizeof m, "%sa", base);
        set_sized(t, m, s, ops);
        return true;
    }
    if (opmode < 3) {   // <ea>, Dn
        unsigned allowed = (line == 8 || line == 0xC) ? EA_DATA : (size == 0 ? EA_DATA : EA_ALL);
        if (!ea_ok(ea, allowed)) return false;
        format_ea(d, a, sizeof a, ea, size);
        std::snprintf(ops, sizeof ops, "%s, d%u", a, r);
        set_sized(t, base, size, ops);
        return true;
    }
    // opmode 4-6: Dn, <ea> and the register-pair forms
    if (line == 0xB) {
        if (mode == 1) {
            std::snprintf(ops, sizeof ops, "(a%u)+, (a%u)+", reg, r);
            set_sized(t, "cmpm", size, ops);
            return true;
        }
        if (!ea_ok(ea, EA_DATA_ALT)) return false;
        format_ea(d, a, sizeof a, ea, size);
        std::snprintf(ops, sizeof ops, "d%u, %s", r, a);
        set_sized(t, "eor", size, ops);
        return true;
    }
    if (mode <= 1) {
        if (line == 8 || line == 0xC) {
            if (size == 0) {
                if (mode == 0)
                    std::snprintf(ops, sizeof ops, "d%u, d%u", reg, r);
                else
                    std::snprintf(ops, sizeof ops, "-(a%u), -(a%u)", reg, r);
                set(t, line == 8 ? "sbcd" : "abcd", ops);
                return true;
            }
            if (line == 8) return false;
            if (size == 1) {   // exg dx,dy / ax,ay
                if (mode == 0)
                    std::snprintf(ops, sizeof ops, "d%u, d%u", r, reg);
                else
                    std::snprintf(ops, sizeof ops, "a%u, a%u", r, reg);
                set(t, "exg", ops);
                return true;
            }
            if (mode == 0) return false;
            std::snprintf(ops, sizeof ops, "d%u, a%u", r, reg);
            set(t, "exg", ops);
            return true;
        }
        // subx / addx
        if (mode == 0)
            std::snprintf(ops, sizeof ops, "d%u, d%u", reg, r);
        else
            std::snprintf(ops, sizeof ops, "-(a%u), -(a%u)", reg, r);
        std::snprintf(m, sizeof m, "%sx", base);
        set_sized(t, m, size, ops);
        return true;
    }
    if (!ea_ok(ea, EA_MEM_ALT)) return false;
    format_ea(d, a, sizeof a, ea, size);
    std::snprintf(ops, sizeof ops, "d%u, %s", r, a);
    set_sized(t, base, size, ops);
    return true;
}

bool decode_shift(decoder& d, text& t) {
    const unsigned op = d.op, size = (op >> 6) & 3;
    static const char* const names[4] = {"as", "ls", "rox", "ro"};
    char m[16], a[40], ops[64];
    const char dir = (op & 0x100) ? 'l' : 'r';
    if (size == 3) {
        if (op & 0x800) return false;
        const unsigned ea = op & 0x3F;
        if (!ea_ok(ea, EA_MEM_ALT)) return false;
        format_ea(d, a, sizeof a, ea, 1);
        std::snprintf(m, sizeof m, "%s%c.w", names[(op >> 9) & 3], dir);
        set(t, m, a);
        return true;
    }
    const unsigned count = (op >> 9) & 7, reg = op & 7;
    if (op & 0x20)
        std::snprintf(ops, sizeof ops, "d%u, d%u", count, reg);
    else
        std::snprintf(ops, sizeof ops, "#%u, d%u", count ? count : 8, reg);
    std::snprintf(m, sizeof m, "%s%c", names[(op >> 3) & 3], dir);
    set_sized(t, m, size, ops);
    return true;
}

bool decode(decoder& d, text& t) {
    switch (d.op >> 12) {
    case 0x0: return decode_line0(d, t);
    case 0x1:
    case 0x2:
    case 0x3: return decode_move(d, t);
    case 0x4: return decode_line4(d, t);
    case 0x5: return decode_line5(d, t);
    case 0x6: return decode_branch(d, t);
    case 0x7: {
        if (d.op & 0x100) return false;
        char ops[32];
        std::snprintf(ops, sizeof ops, "#%d, d%u", int(int8_t(d.op & 0xFF)), (d.op >> 9) & 7);
        set(t, "moveq", ops);
        return true;
    }
    case 0x8:
    case 0x9:
    case 0xB:
    case 0xC:
    case 0xD: return decode_arith(d, t);
    case 0xE: return decode_shift(d, t);
    default: return false;   // line A and line F emulator words
    }
}

}  // namespace

int interp_disassemble(char* buffer, uint32_t address, int) {
    decoder d;
    d.op = static_cast<uint16_t>(interp_dasm_read16(address));
    d.pos = address + 2;
    text t;
    t.mnem[0] = t.ops[0] = 0;
    if (!decode(d, t)) {
        std::snprintf(buffer, 80, "dc.w    $%04X", unsigned(d.op));
        return 2;
    }
    if (t.ops[0])
        std::snprintf(buffer, 80, "%-8s%.71s", t.mnem, t.ops);
    else
        std::snprintf(buffer, 80, "%s", t.mnem);
    return int(d.pos - address);
}
