// The translator's 68000 decoder and the C++ it emits for each instruction.
//
// The emitted statements follow the routine contract: the instruction's cost is
// added to `cycles` and one to `native_insn_count` before its first bus access;
// flags are written at once through the helper set (or, for the forms the
// helper set has no function for, through the shared flag core directly);
// every memory access goes through the page tables; control leaves the routine
// by setting `pc` and returning. Operand order and bus-access order are those
// of the 68000 kit's interpreter, which verification compares against.
#include "translator/decode.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "m68k/interp.h"

namespace {

enum form {
    F_MOVE, F_MOVEA, F_MOVEQ, F_ALU_ER, F_ALU_RE, F_ALU_IMM, F_QUICK, F_ALU_A, F_X_REG, F_X_MEM, F_CMPM,
    F_UNARY, F_SHIFT_REG, F_SHIFT_MEM, F_MUL, F_DIV, F_CHK, F_BIT, F_MOVEP, F_SCC, F_DBCC, F_BCC, F_BSR,
    F_JMP, F_JSR, F_LEA, F_PEA, F_RTS, F_RTR, F_RTE, F_LINK, F_UNLK, F_MOVEM_ST, F_MOVEM_LD, F_SWAP, F_EXT,
    F_EXG, F_FROM_SR, F_TO_CCR, F_TO_SR, F_LOGIC_CCR, F_LOGIC_SR, F_TO_USP, F_FROM_USP, F_NOP, F_UNDEF, F_END,
};
enum alu_op { OP_ADD, OP_SUB, OP_AND, OP_OR, OP_EOR, OP_CMP };
enum x_op { X_ADDX, X_SUBX, X_ABCD, X_SBCD };
enum u_op { U_NEGX, U_CLR, U_NEG, U_NOT, U_TST, U_NBCD };
enum b_op { B_TST, B_CHG, B_CLR, B_SET };

struct reader {
    uint32_t pos;
    uint32_t next16() {
        uint32_t v = image_read16(pos);
        pos += 2;
        return v;
    }
    uint32_t next32() {
        uint32_t hi = next16();
        return hi << 16 | next16();
    }
};

int size_of(int bits) { return bits == 0 ? 1 : bits == 1 ? 2 : bits == 2 ? 4 : 0; }

ea decode_ea(reader& r, int mode, int reg, int size) {
    ea e;
    e.reg = reg;
    switch (mode) {
    case 0: e.kind = EA_DN; return e;
    case 1: e.kind = EA_AN; return e;
    case 2: e.kind = EA_AI; return e;
    case 3: e.kind = EA_PI; return e;
    case 4: e.kind = EA_PD; return e;
    case 5: e.kind = EA_DI; e.value = (uint32_t)(int32_t)(int16_t)r.next16(); return e;
    case 6: {
        e.kind = EA_IX;
        uint32_t x = r.next16();
        e.xreg = (x >> 12) & 15;
        e.xlong = x & 0x800;
        e.value = (uint32_t)(int32_t)(int8_t)x;
        return e;
    }
    default: break;
    }
    switch (reg) {
    case 0: e.kind = EA_AW; e.value = (uint32_t)(int32_t)(int16_t)r.next16(); return e;
    case 1: e.kind = EA_AL; e.value = r.next32(); return e;
    case 2: {
        e.kind = EA_PCDI;
        uint32_t base = r.pos;
        e.value = base + (uint32_t)(int32_t)(int16_t)r.next16();
        return e;
    }
    case 3: {
        e.kind = EA_PCIX;
        uint32_t base = r.pos;
        uint32_t x = r.next16();
        e.xreg = (x >> 12) & 15;
        e.xlong = x & 0x800;
        e.value = base + (uint32_t)(int32_t)(int8_t)x;
        return e;
    }
    default:
        e.kind = EA_IMM;
        e.value = size == 1 ? (r.next16() & 0xFF) : size == 2 ? r.next16() : r.next32();
        return e;
    }
}

// The fields of the opcode word that most forms read.
struct opcode_fields {
    uint32_t op;
    int mode, reg, reg9, szbits;
};
opcode_fields fields_of(uint32_t op) {
    return {op, (int)(op >> 3) & 7, (int)(op & 7), (int)(op >> 9) & 7, (int)(op >> 6) & 3};
}

// Line 0: immediates to CCR/SR, MOVEP, bit operations, the immediate arithmetic.
void decode_line0(reader& r, insn& in) {
    const auto [op, mode, reg, reg9, szbits] = fields_of(in.op);
    switch (op) {
    case 0x003C: case 0x023C: case 0x0A3C:
        in.form = F_LOGIC_CCR;
        in.sub = op == 0x003C ? OP_OR : op == 0x023C ? OP_AND : OP_EOR;
        in.immediate = r.next16();
        return;
    case 0x007C: case 0x027C: case 0x0A7C:
        in.form = F_LOGIC_SR;
        in.sub = op == 0x007C ? OP_OR : op == 0x027C ? OP_AND : OP_EOR;
        in.immediate = r.next16();
        in.flow = flow_sr;
        in.falls_through = false;
        return;
    default: break;
    }
    if (op & 0x100) {
        if (mode == 1) {
            in.form = F_MOVEP;
            in.sub = szbits;  // 0 w to reg, 1 l to reg, 2 w to mem, 3 l to mem
            in.src.reg = reg;
            in.src.value = (uint32_t)(int32_t)(int16_t)r.next16();
            in.dst.reg = reg9;
            return;
        }
        in.form = F_BIT;
        in.sub = szbits;
        in.count_in_register = true;
        in.count = reg9;
        in.dst = decode_ea(r, mode, reg, 1);
        return;
    }
    const int which = (op >> 9) & 7;
    if (which == 4) {
        in.form = F_BIT;
        in.sub = szbits;
        in.count_in_register = false;
        in.count = r.next16();
        in.dst = decode_ea(r, mode, reg, 1);
        return;
    }
    in.form = F_ALU_IMM;
    in.size = size_of(szbits);
    static const int ops[8] = {OP_OR, OP_AND, OP_SUB, OP_ADD, 0, OP_EOR, OP_CMP, 0};
    in.sub = ops[which];
    in.src = decode_ea(r, 7, 4, in.size);
    in.dst = decode_ea(r, mode, reg, in.size);
    return;
}

// Lines 1-3: MOVE and MOVEA.
void decode_move(reader& r, insn& in) {
    const auto [op, mode, reg, reg9, szbits] = fields_of(in.op);
    const int line = op >> 12;
    in.size = line == 1 ? 1 : line == 3 ? 2 : 4;
    in.src = decode_ea(r, mode, reg, in.size);
    const int dmode = (op >> 6) & 7;
    in.dst = decode_ea(r, dmode, reg9, in.size);
    in.form = dmode == 1 ? F_MOVEA : F_MOVE;
    return;
}

// Line 4: the miscellaneous group.
void decode_line4(reader& r, insn& in) {
    const auto [op, mode, reg, reg9, szbits] = fields_of(in.op);
    switch (op) {
    case 0x4E71: in.form = F_NOP; return;
    case 0x4AFC: in.form = F_UNDEF; in.flow = flow_exception; in.falls_through = false; return;
    case 0x4E73: in.form = F_RTE; in.flow = flow_return; in.falls_through = false; return;
    case 0x4E75: in.form = F_RTS; in.flow = flow_return; in.falls_through = false; return;
    case 0x4E77: in.form = F_RTR; in.flow = flow_return; in.falls_through = false; return;
    case 0x4E72:  // STOP #imm
        in.immediate = r.next16();
        in.form = F_END; in.flow = flow_end; in.falls_through = false; return;
    case 0x4E70: case 0x4E76:
        in.form = F_END; in.flow = flow_end; in.falls_through = false; return;
    default: break;
    }
    if ((op & 0xFFF0) == 0x4E40) { in.form = F_END; in.flow = flow_end; in.falls_through = false; return; }
    if ((op & 0xFFF8) == 0x4E50) {
        in.form = F_LINK;
        in.src.reg = reg;
        in.displacement = (uint32_t)(int32_t)(int16_t)r.next16();
        return;
    }
    if ((op & 0xFFF8) == 0x4E58) { in.form = F_UNLK; in.src.reg = reg; return; }
    if ((op & 0xFFF8) == 0x4E60) { in.form = F_TO_USP; in.src.reg = reg; return; }
    if ((op & 0xFFF8) == 0x4E68) { in.form = F_FROM_USP; in.src.reg = reg; return; }
    if ((op & 0x1C0) == 0x1C0) {
        in.form = F_LEA;
        in.src = decode_ea(r, mode, reg, 4);
        in.dst.reg = reg9;
        return;
    }
    if ((op & 0x1C0) == 0x180) {
        in.form = F_CHK;
        in.size = 2;
        in.src = decode_ea(r, mode, reg, 2);
        in.dst.reg = reg9;
        return;
    }
    const int sub = (op >> 8) & 0xF;
    const int sz = size_of(szbits);
    switch (sub) {
    case 0x0:
        if (!sz) { in.form = F_FROM_SR; in.size = 2; in.dst = decode_ea(r, mode, reg, 2); return; }
        in.form = F_UNARY; in.sub = U_NEGX; in.size = sz; in.dst = decode_ea(r, mode, reg, sz); return;
    case 0x2: in.form = F_UNARY; in.sub = U_CLR; in.size = sz; in.dst = decode_ea(r, mode, reg, sz); return;
    case 0x4:
        if (!sz) { in.form = F_TO_CCR; in.size = 2; in.src = decode_ea(r, mode, reg, 2); return; }
        in.form = F_UNARY; in.sub = U_NEG; in.size = sz; in.dst = decode_ea(r, mode, reg, sz); return;
    case 0x6:
        if (!sz) {
            in.form = F_TO_SR; in.size = 2; in.src = decode_ea(r, mode, reg, 2);
            in.flow = flow_sr; in.falls_through = false;
            return;
        }
        in.form = F_UNARY; in.sub = U_NOT; in.size = sz; in.dst = decode_ea(r, mode, reg, sz); return;
    case 0x8:
        if (szbits == 0) { in.form = F_UNARY; in.sub = U_NBCD; in.size = 1; in.dst = decode_ea(r, mode, reg, 1); return; }
        if (szbits == 1) {
            if (mode == 0) { in.form = F_SWAP; in.dst.reg = reg; return; }
            in.form = F_PEA; in.src = decode_ea(r, mode, reg, 4); return;
        }
        if (mode == 0) { in.form = F_EXT; in.size = szbits == 2 ? 2 : 4; in.dst.reg = reg; return; }
        in.form = F_MOVEM_ST; in.size = szbits == 2 ? 2 : 4; in.register_mask = r.next16();
        in.dst = decode_ea(r, mode, reg, in.size);
        return;
    case 0xA:
        if (szbits == 3) {  // TAS
            in.dst = decode_ea(r, mode, reg, 1);
            in.form = F_END; in.flow = flow_end; in.falls_through = false; return;
        }
        in.form = F_UNARY; in.sub = U_TST; in.size = sz; in.dst = decode_ea(r, mode, reg, sz); return;
    case 0xC:
        in.form = F_MOVEM_LD; in.size = szbits == 2 ? 2 : 4; in.register_mask = r.next16();
        in.src = decode_ea(r, mode, reg, in.size);
        return;
    case 0xE:
        in.form = szbits == 2 ? F_JSR : F_JMP;
        in.src = decode_ea(r, mode, reg, 4);
        in.flow = szbits == 2 ? flow_call : flow_jump;
        in.falls_through = false;
        if (in.src.kind == EA_AW || in.src.kind == EA_AL || in.src.kind == EA_PCDI) {
            in.has_target = true;
            in.target = in.src.value;
        }
        return;
    default: break;
    }
    in.form = F_END; in.flow = flow_end; in.falls_through = false;
    return;
}

// Line 5: ADDQ, SUBQ, Scc, DBcc.
void decode_line5(reader& r, insn& in) {
    const auto [op, mode, reg, reg9, szbits] = fields_of(in.op);
    if (szbits == 3) {
        in.condition = (op >> 8) & 15;
        if (mode == 1) {
            in.form = F_DBCC;
            in.dst.reg = reg;
            uint32_t base = r.pos;
            in.target = base + (uint32_t)(int32_t)(int16_t)r.next16();
            in.has_target = true;
            in.flow = flow_branch;
            return;
        }
        in.form = F_SCC;
        in.size = 1;
        in.dst = decode_ea(r, mode, reg, 1);
        return;
    }
    in.form = F_QUICK;
    in.sub = (op & 0x100) ? OP_SUB : OP_ADD;
    in.size = size_of(szbits);
    in.immediate = reg9 ? reg9 : 8;
    in.dst = decode_ea(r, mode, reg, in.size);
    return;
}

// Line 6: BRA, BSR, Bcc.
void decode_branch(reader& r, insn& in) {
    const auto [op, mode, reg, reg9, szbits] = fields_of(in.op);
    in.condition = (op >> 8) & 15;
    uint32_t base = r.pos;
    int32_t disp = (int8_t)(op & 0xFF);
    in.wide_displacement = disp == 0;
    if (disp == 0) disp = (int16_t)r.next16();
    in.target = base + (uint32_t)disp;
    in.has_target = true;
    if (in.condition == 1) {
        in.form = F_BSR;
        in.flow = flow_call;
        in.falls_through = false;
    } else {
        in.form = F_BCC;
        in.flow = flow_branch;
        in.falls_through = in.condition != 0;
    }
    return;
}

// Lines 8, 9, B, C, D: OR, SUB, CMP/EOR, AND, ADD and their neighbours.
void decode_arith(reader& r, insn& in) {
    const auto [op, mode, reg, reg9, szbits] = fields_of(in.op);
    const int line = op >> 12;
    const int opmode = (op >> 6) & 7;
    if (opmode == 3 || opmode == 7) {
        if (line == 0x8 || line == 0xC) {
            in.size = 2;
            in.form = line == 0x8 ? F_DIV : F_MUL;
            in.sub = opmode == 7;  // signed
            in.src = decode_ea(r, mode, reg, 2);
            in.dst.reg = reg9;
            return;
        }
        in.form = F_ALU_A;
        in.size = opmode == 3 ? 2 : 4;
        in.sub = line == 0x9 ? OP_SUB : line == 0xD ? OP_ADD : OP_CMP;
        in.src = decode_ea(r, mode, reg, in.size);
        in.dst.reg = reg9;
        return;
    }
    const bool to_ea = opmode & 4;
    in.size = size_of(opmode & 3);
    if (to_ea && mode < 2) {
        if (line == 0x8 || line == 0xC) {
            if (szbits == 0) {
                in.form = mode == 1 ? F_X_MEM : F_X_REG;
                in.sub = line == 0x8 ? X_SBCD : X_ABCD;
                in.size = 1;
                in.src.reg = reg;
                in.dst.reg = reg9;
                return;
            }
            in.form = F_EXG;
            in.sub = szbits == 1 && mode == 0 ? 8 : szbits == 1 ? 9 : 17;
            in.src.reg = reg9;
            in.dst.reg = reg;
            return;
        }
        if (line == 0x9 || line == 0xD) {
            in.form = mode == 1 ? F_X_MEM : F_X_REG;
            in.sub = line == 0xD ? X_ADDX : X_SUBX;
            in.src.reg = reg;
            in.dst.reg = reg9;
            return;
        }
        if (mode == 1) {
            in.form = F_CMPM;
            in.src.reg = reg;
            in.dst.reg = reg9;
            return;
        }
        in.form = F_ALU_RE;
        in.sub = OP_EOR;
        in.src.reg = reg9;
        in.dst = decode_ea(r, mode, reg, in.size);
        return;
    }
    const int aop = line == 0x8 ? OP_OR : line == 0x9 ? OP_SUB : line == 0xB ? (to_ea ? OP_EOR : OP_CMP)
                    : line == 0xC ? OP_AND : OP_ADD;
    in.sub = aop;
    if (to_ea) {
        in.form = F_ALU_RE;
        in.src.reg = reg9;
        in.dst = decode_ea(r, mode, reg, in.size);
    } else {
        in.form = F_ALU_ER;
        in.src = decode_ea(r, mode, reg, in.size);
        in.dst.reg = reg9;
    }
    return;
}

// Line E: shifts and rotates.
void decode_shift(reader& r, insn& in) {
    const auto [op, mode, reg, reg9, szbits] = fields_of(in.op);
    const bool left = op & 0x100;
    if (szbits == 3) {
        in.form = F_SHIFT_MEM;
        in.size = 2;
        in.sub = ((op >> 9) & 3) * 2 + left;
        in.dst = decode_ea(r, mode, reg, 2);
        return;
    }
    in.form = F_SHIFT_REG;
    in.size = size_of(szbits);
    in.sub = ((op >> 3) & 3) * 2 + left;
    in.count_in_register = op & 0x20;
    in.count = (op & 0x20) ? reg9 : (reg9 ? reg9 : 8);
    in.dst.reg = reg;
    return;
}

// Line 7: MOVEQ.
void decode_moveq(insn& in) {
    in.form = F_MOVEQ;
    in.size = 4;
    in.dst.reg = (in.op >> 9) & 7;
    in.immediate = (uint32_t)(int32_t)(int8_t)in.op;
}

// Fills in the form and operands; the opcode is known to be a 68000 instruction
// (the disassembler accepted it).
void decode_valid(reader& r, insn& in) {
    switch (in.op >> 12) {
    case 0x0: decode_line0(r, in); return;
    case 0x1: case 0x2: case 0x3: decode_move(r, in); return;
    case 0x4: decode_line4(r, in); return;
    case 0x5: decode_line5(r, in); return;
    case 0x6: decode_branch(r, in); return;
    case 0x7: decode_moveq(in); return;
    case 0x8: case 0x9: case 0xB: case 0xC: case 0xD: decode_arith(r, in); return;
    case 0xE: decode_shift(r, in); return;
    default: in.form = F_UNDEF; return;
    }
}

}  // namespace

bool decode_insn(uint32_t address, insn& in) {
    in = insn{};
    in.address = address;
    char text[128];
    const int dlen = interp_disassemble(text, address, 1);
    in.text = text;
    in.op = (uint16_t)image_read16(address);
    reader r{address + 2};
    if (std::strncmp(text, "dc.w", 4) == 0) {
        in.form = F_UNDEF;
        in.flow = flow_exception;
        in.falls_through = false;
    } else {
        decode_valid(r, in);
    }
    in.length = r.pos - address;
    in.cost = interp_opcode_cycles(in.op);
    if (in.form == F_SHIFT_REG && !in.count_in_register) in.cost += 2 * (int)in.count;
    if (in.form == F_MOVEM_ST || in.form == F_MOVEM_LD)
        in.cost += __builtin_popcount(in.register_mask & 0xFFFF) * (in.size == 4 ? 8 : 4);
    if (in.form == F_UNDEF) {
        in.flow = flow_exception;
        in.falls_through = false;
    }
    return (int)in.length == dlen;
}

// ---- emission ---------------------------------------------------------------------------

namespace {

const char* const kMask[5] = {"", "0xFFu", "0xFFFFu", "", "0xFFFFFFFFu"};

std::string fmt(const char* f, ...) __attribute__((format(printf, 1, 2)));
std::string fmt(const char* f, ...) {
    char buf[1024];
    va_list ap;
    va_start(ap, f);
    std::vsnprintf(buf, sizeof buf, f, ap);
    va_end(ap);
    return buf;
}

struct gen {
    std::string code;
    int tmp = 0;
    void line(const std::string& s) { code += "        " + s + "\n"; }
    std::string var() { return fmt("t%d", tmp++); }

    static std::string reg(int r) { return r < 8 ? fmt("s.d[%d]", r) : fmt("s.a[%d]", r - 8); }
    static uint32_t step(int size, int r) { return (size == 1 && r == 7) ? 2 : (uint32_t)size; }

    // The operand's address; (An)+ and -(An) update An as the interpreter does.
    std::string addr(const ea& e, int size) {
        std::string v = var();
        switch (e.kind) {
        case EA_AI: line(fmt("const uint32_t %s = s.a[%d];", v.c_str(), e.reg)); break;
        case EA_PI:
            line(fmt("const uint32_t %s = s.a[%d];", v.c_str(), e.reg));
            line(fmt("s.a[%d] = %s + %uu;", e.reg, v.c_str(), step(size, e.reg)));
            break;
        case EA_PD:
            line(fmt("s.a[%d] -= %uu;", e.reg, step(size, e.reg)));
            line(fmt("const uint32_t %s = s.a[%d];", v.c_str(), e.reg));
            break;
        case EA_DI: line(fmt("const uint32_t %s = s.a[%d] + 0x%Xu;", v.c_str(), e.reg, e.value)); break;
        case EA_IX:
        case EA_PCIX: {
            std::string base = e.kind == EA_IX ? fmt("s.a[%d]", e.reg) : fmt("0x%Xu", e.value);
            std::string x = e.xlong ? reg(e.xreg) : fmt("(uint32_t)(int32_t)(int16_t)%s", reg(e.xreg).c_str());
            if (e.kind == EA_IX)
                line(fmt("const uint32_t %s = %s + %s + 0x%Xu;", v.c_str(), base.c_str(), x.c_str(), e.value));
            else
                line(fmt("const uint32_t %s = %s + %s;", v.c_str(), base.c_str(), x.c_str()));
            break;
        }
        default: line(fmt("const uint32_t %s = 0x%Xu;", v.c_str(), e.value)); break;
        }
        return v;
    }
    std::string rd(int size, const std::string& a) {
        std::string v = var();
        line(fmt("const uint32_t %s = bus_read%d(%s);", v.c_str(), size * 8, a.c_str()));
        return v;
    }
    void wr(int size, const std::string& a, const std::string& val) {
        line(fmt("bus_write%d(%s, %s);", size * 8, a.c_str(), val.c_str()));
    }
    // The operand's value, masked to its size.
    std::string read(const ea& e, int size) {
        switch (e.kind) {
        case EA_DN: return size == 4 ? fmt("s.d[%d]", e.reg) : fmt("(s.d[%d] & %s)", e.reg, kMask[size]);
        case EA_AN: return size == 4 ? fmt("s.a[%d]", e.reg) : fmt("(s.a[%d] & %s)", e.reg, kMask[size]);
        case EA_IMM: return fmt("0x%Xu", e.value);
        default: return rd(size, addr(e, size));
        }
    }
    void set_d(int r, int size, const std::string& val) {
        if (size == 4) line(fmt("s.d[%d] = %s;", r, val.c_str()));
        else if (size == 2) line(fmt("s.d[%d] = (s.d[%d] & 0xFFFF0000u) | ((%s) & 0xFFFFu);", r, r, val.c_str()));
        else line(fmt("s.d[%d] = (s.d[%d] & 0xFFFFFF00u) | ((%s) & 0xFFu);", r, r, val.c_str()));
    }
    void exit_to(uint32_t pc) {
        line(fmt("s.pc = 0x%06Xu;", pc));
        line("return;");
    }
};

std::string sized_call(const char* helper, const char* core, int size, const std::string& args, bool helper_here) {
    if (helper_here) return fmt("%s%d(%s)", helper, size * 8, args.c_str());
    return fmt("%s(s, %d, %s)", core, size, args.c_str());
}

// dst OP src with the flags; returns the result expression (held in a variable).
std::string alu(gen& g, int op, int size, const std::string& src, const std::string& dst) {
    std::string v = g.var();
    const std::string args = src + ", " + dst;
    switch (op) {
    case OP_ADD: g.line(fmt("const uint32_t %s = flags_add%d(%s);", v.c_str(), size * 8, args.c_str())); break;
    case OP_SUB: g.line(fmt("const uint32_t %s = flags_sub%d(%s);", v.c_str(), size * 8, args.c_str())); break;
    case OP_AND: g.line(fmt("const uint32_t %s = alu_logic(s, %d, (%s) & (%s));", v.c_str(), size, src.c_str(), dst.c_str())); break;
    case OP_OR: g.line(fmt("const uint32_t %s = alu_logic(s, %d, (%s) | (%s));", v.c_str(), size, src.c_str(), dst.c_str())); break;
    case OP_EOR: g.line(fmt("const uint32_t %s = alu_logic(s, %d, (%s) ^ (%s));", v.c_str(), size, src.c_str(), dst.c_str())); break;
    default:
        g.line(fmt("flags_cmp%d(%s);", size * 8, args.c_str()));
        return "";
    }
    return v;
}

// The shift or rotate of value by count; t = 0 AS, 1 LS, 2 ROX, 3 RO; left in bit 0 of sub.
std::string shift_expr(int sub, int size, const std::string& value, const std::string& count) {
    const int t = sub >> 1;
    const bool left = sub & 1;
    const std::string args = value + ", " + count;
    switch (t) {
    case 0:
        if (left) return fmt("alu_asl(s, %d, %s)", size, args.c_str());
        return fmt("shift_asr%d(%s)", size * 8, args.c_str());
    case 1:
        if (left) return size == 1 ? fmt("alu_lsl(s, 1, %s)", args.c_str()) : fmt("shift_lsl%d(%s)", size * 8, args.c_str());
        return size == 2 ? fmt("shift_lsr16(%s)", args.c_str()) : fmt("alu_lsr(s, %d, %s)", size, args.c_str());
    case 2:
        if (left) return fmt("alu_roxl(s, %d, %s)", size, args.c_str());
        return size == 2 ? fmt("alu_roxr(s, 2, %s)", args.c_str()) : fmt("shift_roxr%d(%s)", size * 8, args.c_str());
    default:
        return fmt("%s(s, %d, %s)", left ? "alu_rol" : "alu_ror", size, args.c_str());
    }
}

void branch_to(gen& g, const insn& in, uint32_t target, const std::function<bool(uint32_t)>& followed) {
    if (followed(target)) {
        if (target <= in.address) {
            g.line(fmt("if (cycles >= slice_end) {"));
            g.line(fmt("    s.pc = 0x%06Xu;", target));
            g.line("    return;");
            g.line("}");
        }
        g.line(fmt("goto L_%06X;", target));
    } else {
        g.exit_to(target);
    }
}

// MOVE, MOVEA, MOVEQ
void emit_move(gen& g, const insn& in) {
    const int sz = in.size;
    switch (in.form) {
    case F_MOVE: {
        const std::string v = g.read(in.src, sz);
        if (in.dst.kind == EA_DN) {
            g.line(fmt("alu_logic(s, %d, %s);", sz, v.c_str()));
            g.set_d(in.dst.reg, sz, v);
        } else if (in.dst.kind == EA_PD && sz == 4) {
            g.line(fmt("alu_logic(s, 4, %s);", v.c_str()));
            g.line(fmt("s.a[%d] -= 4u;", in.dst.reg));
            g.line(fmt("bus_write16(s.a[%d] + 2u, %s & 0xFFFFu);", in.dst.reg, v.c_str()));
            g.line(fmt("bus_write16(s.a[%d], %s >> 16);", in.dst.reg, v.c_str()));
        } else {
            // the source value is held before the destination's address is formed
            std::string held = g.var();
            g.line(fmt("const uint32_t %s = %s;", held.c_str(), v.c_str()));
            const std::string a = g.addr(in.dst, sz);
            g.line(fmt("alu_logic(s, %d, %s);", sz, held.c_str()));
            g.wr(sz, a, held);
        }
        break;
    }
    case F_MOVEA: {
        const std::string v = g.read(in.src, sz);
        g.line(fmt("s.a[%d] = %s;", in.dst.reg, sz == 2 ? fmt("(uint32_t)(int32_t)(int16_t)%s", v.c_str()).c_str() : v.c_str()));
        break;
    }
    case F_MOVEQ:
        g.line(fmt("s.d[%d] = 0x%Xu;", in.dst.reg, in.immediate));
        g.line(fmt("alu_logic(s, 4, 0x%Xu);", in.immediate));
        break;
    default: break;
    }
}

// Two-operand arithmetic and logic, with extend, CMPM
void emit_arithmetic(gen& g, const insn& in) {
    const int sz = in.size;
    switch (in.form) {
    case F_ALU_ER: {
        std::string v = g.read(in.src, sz);
        std::string held = g.var();
        g.line(fmt("const uint32_t %s = %s;", held.c_str(), v.c_str()));
        const std::string r = alu(g, in.sub, sz, held, g.read(ea{EA_DN, in.dst.reg}, sz));
        if (in.sub != OP_CMP) g.set_d(in.dst.reg, sz, r);
        break;
    }
    case F_ALU_RE:
    case F_ALU_IMM:
    case F_QUICK: {
        std::string src;
        if (in.form == F_ALU_RE) {
            src = g.var();
            g.line(fmt("const uint32_t %s = s.d[%d]%s;", src.c_str(), in.src.reg,
                       sz == 4 ? "" : fmt(" & %s", kMask[sz]).c_str()));
        } else if (in.form == F_ALU_IMM) {
            src = fmt("0x%Xu", in.src.value);
        } else {
            src = fmt("%uu", in.immediate);
        }
        if (in.form == F_QUICK && in.dst.kind == EA_AN) {
            g.line(fmt("s.a[%d] %s= %s;", in.dst.reg, in.sub == OP_ADD ? "+" : "-", src.c_str()));
            break;
        }
        if (in.dst.kind == EA_DN) {
            const std::string r = alu(g, in.sub, sz, src, g.read(in.dst, sz));
            if (in.sub != OP_CMP) g.set_d(in.dst.reg, sz, r);
        } else {
            const std::string a = g.addr(in.dst, sz);
            const std::string d = g.rd(sz, a);
            const std::string r = alu(g, in.sub, sz, src, d);
            if (in.sub != OP_CMP) g.wr(sz, a, r);
        }
        break;
    }
    case F_ALU_A: {
        std::string v = g.read(in.src, sz);
        std::string src = g.var();
        g.line(fmt("const uint32_t %s = %s;", src.c_str(),
                   sz == 2 ? fmt("(uint32_t)(int32_t)(int16_t)%s", v.c_str()).c_str() : v.c_str()));
        if (in.sub == OP_ADD) g.line(fmt("s.a[%d] += %s;", in.dst.reg, src.c_str()));
        else if (in.sub == OP_SUB) g.line(fmt("s.a[%d] -= %s;", in.dst.reg, src.c_str()));
        else g.line(fmt("flags_cmp32(%s, s.a[%d]);", src.c_str(), in.dst.reg));
        break;
    }
    case F_X_REG:
    case F_X_MEM: {
        std::string src, dst, a;
        if (in.form == F_X_REG) {
            src = fmt("s.d[%d]", in.src.reg);
            dst = fmt("s.d[%d]", in.dst.reg);
        } else {
            src = g.rd(sz, g.addr(ea{EA_PD, in.src.reg}, sz));
            a = g.addr(ea{EA_PD, in.dst.reg}, sz);
            dst = g.rd(sz, a);
        }
        std::string r = g.var();
        const std::string args = src + ", " + dst;
        switch (in.sub) {
        case X_ADDX: g.line(fmt("const uint32_t %s = alu_addx(s, %d, %s);", r.c_str(), sz, args.c_str())); break;
        case X_SUBX:
            g.line(fmt("const uint32_t %s = %s;", r.c_str(),
                       sized_call("flags_subx", "alu_subx", sz, args, sz == 2).c_str()));
            break;
        case X_ABCD: g.line(fmt("const uint32_t %s = flags_abcd8(%s);", r.c_str(), args.c_str())); break;
        default: g.line(fmt("const uint32_t %s = flags_sbcd8(%s);", r.c_str(), args.c_str())); break;
        }
        if (in.form == F_X_REG) g.set_d(in.dst.reg, sz, r);
        else g.wr(sz, a, r);
        break;
    }
    case F_CMPM: {
        const std::string src = g.rd(sz, g.addr(ea{EA_PI, in.src.reg}, sz));
        const std::string dst = g.rd(sz, g.addr(ea{EA_PI, in.dst.reg}, sz));
        g.line(fmt("flags_cmp%d(%s, %s);", sz * 8, src.c_str(), dst.c_str()));
        break;
    }
    default: break;
    }
}

// NEG, NEGX, NOT, CLR, TST, NBCD
void emit_unary(gen& g, const insn& in) {
    const int sz = in.size;
    switch (in.form) {
    case F_UNARY: {
        if (in.sub == U_CLR) {
            if (in.dst.kind == EA_DN) g.set_d(in.dst.reg, sz, "0u");
            else g.wr(sz, g.addr(in.dst, sz), "0u");
            g.line(fmt("alu_logic(s, %d, 0u);", sz));
            break;
        }
        if (in.sub == U_TST) {
            g.line(fmt("alu_logic(s, %d, %s);", sz, g.read(in.dst, sz).c_str()));
            break;
        }
        std::string a, v;
        if (in.dst.kind == EA_DN) {
            v = g.read(in.dst, sz);
        } else {
            a = g.addr(in.dst, sz);
            v = g.rd(sz, a);
        }
        std::string r = g.var();
        switch (in.sub) {
        case U_NEG: g.line(fmt("const uint32_t %s = alu_neg(s, %d, %s);", r.c_str(), sz, v.c_str())); break;
        case U_NEGX: g.line(fmt("const uint32_t %s = alu_negx(s, %d, %s);", r.c_str(), sz, v.c_str())); break;
        case U_NOT: g.line(fmt("const uint32_t %s = alu_logic(s, %d, ~%s);", r.c_str(), sz, v.c_str())); break;
        default: g.line(fmt("const uint32_t %s = alu_nbcd(s, %s);", r.c_str(), v.c_str())); break;
        }
        if (in.dst.kind == EA_DN) g.set_d(in.dst.reg, sz, r);
        else g.wr(sz, a, r);
        break;
    }
    default: break;
    }
}

// Shifts and rotates of a register or a memory word
void emit_shift(gen& g, const insn& in) {
    const int sz = in.size;
    switch (in.form) {
    case F_SHIFT_REG: {
        std::string count;
        if (in.count_in_register) {
            count = g.var();
            g.line(fmt("const uint32_t %s = s.d[%u] & 63u;", count.c_str(), in.count));
            g.line(fmt("cycles += 2 * %s;", count.c_str()));
        } else {
            count = fmt("%uu", in.count);
        }
        std::string r = g.var();
        g.line(fmt("const uint32_t %s = %s;", r.c_str(),
                   shift_expr(in.sub, sz, g.read(ea{EA_DN, in.dst.reg}, sz), count).c_str()));
        g.set_d(in.dst.reg, sz, r);
        break;
    }
    case F_SHIFT_MEM: {
        const std::string a = g.addr(in.dst, 2);
        const std::string v = g.rd(2, a);
        std::string r = g.var();
        g.line(fmt("const uint32_t %s = %s;", r.c_str(), shift_expr(in.sub, 2, v, "1u").c_str()));
        g.wr(2, a, r);
        break;
    }
    default: break;
    }
}

// MULU/MULS, DIVU/DIVS, CHK
void emit_multiply_divide(gen& g, const insn& in) {
    const uint32_t next = in.address + in.length;
    switch (in.form) {
    case F_MUL: {
        const std::string v = g.read(in.src, 2);
        g.line(fmt("s.d[%d] = %s(s, %s, s.d[%d]);", in.dst.reg, in.sub ? "alu_muls" : "alu_mulu", v.c_str(), in.dst.reg));
        break;
    }
    case F_DIV: {
        const std::string v = g.read(in.src, 2);
        g.line(fmt("if (!%s(%s, &s.d[%d])) {", in.sub ? "divide_s16" : "divide_u16", v.c_str(), in.dst.reg));
        g.line(fmt("    cpu_take_exception(5u, 0x%06Xu);", next));
        g.line("    return;");
        g.line("}");
        break;
    }
    case F_CHK: {
        const std::string v = g.read(in.src, 2);
        g.line(fmt("if (alu_chk(s, %s, s.d[%d])) {", v.c_str(), in.dst.reg));
        g.line(fmt("    cpu_take_exception(6u, 0x%06Xu);", next));
        g.line("    return;");
        g.line("}");
        break;
    }
    default: break;
    }
}

// BTST, BCHG, BCLR, BSET, MOVEP
void emit_bit(gen& g, const insn& in) {
    switch (in.form) {
    case F_BIT: {
        std::string bit = in.count_in_register ? fmt("s.d[%u]", in.count) : fmt("0x%Xu", in.count);
        if (in.dst.kind == EA_DN) {
            std::string m = g.var();
            g.line(fmt("const uint32_t %s = 1u << (%s & 31u);", m.c_str(), bit.c_str()));
            g.line(fmt("s.flag_z = (s.d[%d] & %s) == 0;", in.dst.reg, m.c_str()));
            if (in.sub == B_CHG) g.line(fmt("s.d[%d] ^= %s;", in.dst.reg, m.c_str()));
            if (in.sub == B_CLR) g.line(fmt("s.d[%d] &= ~%s;", in.dst.reg, m.c_str()));
            if (in.sub == B_SET) g.line(fmt("s.d[%d] |= %s;", in.dst.reg, m.c_str()));
            break;
        }
        std::string m = g.var();
        g.line(fmt("const uint32_t %s = 1u << (%s & 7u);", m.c_str(), bit.c_str()));
        if (in.sub == B_TST) {
            g.line(fmt("s.flag_z = (%s & %s) == 0;", g.read(in.dst, 1).c_str(), m.c_str()));
            break;
        }
        const std::string a = g.addr(in.dst, 1);
        const std::string v = g.rd(1, a);
        g.line(fmt("s.flag_z = (%s & %s) == 0;", v.c_str(), m.c_str()));
        if (in.sub == B_CHG) g.wr(1, a, v + " ^ " + m);
        if (in.sub == B_CLR) g.wr(1, a, v + " & ~" + m);
        if (in.sub == B_SET) g.wr(1, a, v + " | " + m);
        break;
    }
    case F_MOVEP: {
        std::string a = g.var();
        g.line(fmt("const uint32_t %s = s.a[%d] + 0x%Xu;", a.c_str(), in.src.reg, in.src.value));
        const int d = in.dst.reg;
        const bool lng = in.sub & 1;
        if (in.sub & 2) {
            if (lng) {
                g.line(fmt("bus_write8(%s, (s.d[%d] >> 24) & 0xFFu);", a.c_str(), d));
                g.line(fmt("bus_write8(%s + 2u, (s.d[%d] >> 16) & 0xFFu);", a.c_str(), d));
                g.line(fmt("bus_write8(%s + 4u, (s.d[%d] >> 8) & 0xFFu);", a.c_str(), d));
                g.line(fmt("bus_write8(%s + 6u, s.d[%d] & 0xFFu);", a.c_str(), d));
            } else {
                g.line(fmt("bus_write8(%s, (s.d[%d] >> 8) & 0xFFu);", a.c_str(), d));
                g.line(fmt("bus_write8(%s + 2u, s.d[%d] & 0xFFu);", a.c_str(), d));
            }
        } else {
            std::string v = g.var();
            if (lng) {
                g.line(fmt("uint32_t %s = bus_read8(%s) << 24;", v.c_str(), a.c_str()));
                g.line(fmt("%s |= bus_read8(%s + 2u) << 16;", v.c_str(), a.c_str()));
                g.line(fmt("%s |= bus_read8(%s + 4u) << 8;", v.c_str(), a.c_str()));
                g.line(fmt("%s |= bus_read8(%s + 6u);", v.c_str(), a.c_str()));
                g.line(fmt("s.d[%d] = %s;", d, v.c_str()));
            } else {
                g.line(fmt("uint32_t %s = bus_read8(%s) << 8;", v.c_str(), a.c_str()));
                g.line(fmt("%s |= bus_read8(%s + 2u);", v.c_str(), a.c_str()));
                g.set_d(d, 2, v);
            }
        }
        break;
    }
    default: break;
    }
}

// Scc, DBcc, Bcc, BSR, JMP, JSR, RTS, RTR, RTE
void emit_flow(gen& g, const insn& in, const std::function<bool(uint32_t)>& followed) {
    const uint32_t next = in.address + in.length;
    switch (in.form) {
    case F_SCC: {
        const std::string v = fmt("(alu_condition(s, %d) ? 0xFFu : 0u)", in.condition);
        if (in.dst.kind == EA_DN) {
            g.set_d(in.dst.reg, 1, v);
        } else {
            const std::string a = g.addr(in.dst, 1);
            g.wr(1, a, v);
        }
        break;
    }
    case F_DBCC: {
        g.line(fmt("if (!alu_condition(s, %d)) {", in.condition));
        g.line(fmt("    const uint32_t w = (s.d[%d] - 1u) & 0xFFFFu;", in.dst.reg));
        g.line(fmt("    s.d[%d] = (s.d[%d] & 0xFFFF0000u) | w;", in.dst.reg, in.dst.reg));
        g.line("    if (w != 0xFFFFu) {");
        g.line("        cycles -= 2;");
        gen inner;
        branch_to(inner, in, in.target, followed);
        for (const std::string& l : {inner.code}) {
            size_t p = 0;
            while (p < l.size()) {
                size_t e = l.find('\n', p);
                g.code += "        " + l.substr(p, e - p) + "\n";
                p = e + 1;
            }
        }
        g.line("    }");
        g.line("    cycles += 2;");
        g.line("}");
        break;
    }
    case F_BCC: {
        if (in.condition == 0) {
            branch_to(g, in, in.target, followed);
            break;
        }
        g.line(fmt("if (alu_condition(s, %d)) {", in.condition));
        gen inner;
        branch_to(inner, in, in.target, followed);
        size_t p = 0;
        while (p < inner.code.size()) {
            size_t e = inner.code.find('\n', p);
            g.code += "    " + inner.code.substr(p, e - p) + "\n";
            p = e + 1;
        }
        g.line("}");
        g.line(in.wide_displacement ? "cycles += 2;" : "cycles -= 2;");
        break;
    }
    case F_BSR:
        g.line(fmt("stack_push32(0x%06Xu);", next));
        g.exit_to(in.target);
        break;
    case F_JMP:
    case F_JSR: {
        const std::string a = g.addr(in.src, 4);
        if (in.form == F_JSR) g.line(fmt("stack_push32(0x%06Xu);", next));
        g.line(fmt("s.pc = %s;", a.c_str()));
        g.line("return;");
        break;
    }
    case F_RTS:
        g.line("s.pc = stack_pop32();");
        g.line("return;");
        break;
    case F_RTR:
        g.line("{");
        g.line("    const uint32_t ccr = bus_read16(s.a[7]);");
        g.line("    s.a[7] += 2u;");
        g.line("    s.pc = stack_pop32();");
        g.line("    ccr_unpack(ccr);");
        g.line("}");
        g.line("return;");
        break;
    case F_RTE:
        g.line("{");
        g.line("    const uint32_t sr = bus_read16(s.a[7]);");
        g.line("    s.a[7] += 2u;");
        g.line("    s.pc = stack_pop32();");
        g.line("    cpu_set_sr(sr);");
        g.line("}");
        g.line("return;");
        break;
    default: break;
    }
}

// LEA, PEA, LINK, UNLK, MOVEM
void emit_address(gen& g, const insn& in) {
    const int sz = in.size;
    switch (in.form) {
    case F_LEA: {
        const std::string a = g.addr(in.src, 4);
        g.line(fmt("s.a[%d] = %s;", in.dst.reg, a.c_str()));
        break;
    }
    case F_PEA: {
        const std::string a = g.addr(in.src, 4);
        g.line(fmt("stack_push32(%s);", a.c_str()));
        break;
    }
    case F_LINK: {
        const int r = in.src.reg;
        g.line(fmt("const uint32_t old = s.a[%d];", r));
        g.line("s.a[7] -= 4u;");
        g.line("bus_write32(s.a[7], old);");
        g.line(fmt("s.a[%d] = s.a[7];", r));
        g.line(fmt("s.a[7] += 0x%Xu;", in.displacement));
        break;
    }
    case F_UNLK: {
        const int r = in.src.reg;
        g.line(fmt("s.a[7] = s.a[%d];", r));
        g.line("const uint32_t v = bus_read32(s.a[7]);");
        g.line("s.a[7] += 4u;");
        g.line(fmt("s.a[%d] = v;", r));
        break;
    }
    case F_MOVEM_ST: {
        const uint32_t mask = in.register_mask;
        if (in.dst.kind == EA_PD) {
            const int r = in.dst.reg;
            g.line(fmt("uint32_t a = s.a[%d];", r));
            for (int i = 0; i < 16; i++) {
                if (!(mask & (1u << i))) continue;
                const std::string v = gen::reg(15 - i);
                g.line(fmt("a -= %du;", sz));
                if (sz == 4) {
                    g.line(fmt("bus_write16(a + 2u, %s & 0xFFFFu);", v.c_str()));
                    g.line(fmt("bus_write16(a, %s >> 16);", v.c_str()));
                } else {
                    g.line(fmt("bus_write16(a, %s & 0xFFFFu);", v.c_str()));
                }
            }
            g.line(fmt("s.a[%d] = a;", r));
        } else {
            const std::string a0 = g.addr(in.dst, sz);
            g.line(fmt("uint32_t a = %s;", a0.c_str()));
            for (int i = 0; i < 16; i++) {
                if (!(mask & (1u << i))) continue;
                g.wr(sz, "a", gen::reg(i));
                g.line(fmt("a += %du;", sz));
            }
            g.line("(void)a;");
        }
        break;
    }
    case F_MOVEM_LD: {
        const uint32_t mask = in.register_mask;
        if (in.src.kind == EA_PI) {
            g.line(fmt("uint32_t a = s.a[%d];", in.src.reg));
        } else {
            const std::string a0 = g.addr(in.src, sz);
            g.line(fmt("uint32_t a = %s;", a0.c_str()));
        }
        for (int i = 0; i < 16; i++) {
            if (!(mask & (1u << i))) continue;
            if (sz == 4) g.line(fmt("%s = bus_read32(a);", gen::reg(i).c_str()));
            else g.line(fmt("%s = (uint32_t)(int32_t)(int16_t)bus_read16(a);", gen::reg(i).c_str()));
            g.line(fmt("a += %du;", sz));
        }
        if (in.src.kind == EA_PI) g.line(fmt("s.a[%d] = a;", in.src.reg));
        else g.line("(void)a;");
        break;
    }
    default: break;
    }
}

// SWAP, EXT, EXG
void emit_register(gen& g, const insn& in) {
    const int sz = in.size;
    switch (in.form) {
    case F_SWAP:
        g.line(fmt("s.d[%d] = (s.d[%d] >> 16) | (s.d[%d] << 16);", in.dst.reg, in.dst.reg, in.dst.reg));
        g.line(fmt("alu_logic(s, 4, s.d[%d]);", in.dst.reg));
        break;
    case F_EXT:
        if (sz == 2) {
            g.line(fmt("s.d[%d] = (s.d[%d] & 0xFFFF0000u) | ((uint32_t)(int32_t)(int8_t)s.d[%d] & 0xFFFFu);",
                       in.dst.reg, in.dst.reg, in.dst.reg));
            g.line(fmt("alu_logic(s, 2, s.d[%d]);", in.dst.reg));
        } else {
            g.line(fmt("s.d[%d] = (uint32_t)(int32_t)(int16_t)s.d[%d];", in.dst.reg, in.dst.reg));
            g.line(fmt("alu_logic(s, 4, s.d[%d]);", in.dst.reg));
        }
        break;
    case F_EXG: {
        const int x = (in.sub == 9 ? 8 : 0) + in.src.reg;
        const int y = (in.sub == 8 ? 0 : 8) + in.dst.reg;
        g.line(fmt("const uint32_t t = %s;", gen::reg(x).c_str()));
        g.line(fmt("%s = %s;", gen::reg(x).c_str(), gen::reg(y).c_str()));
        g.line(fmt("%s = t;", gen::reg(y).c_str()));
        break;
    }
    default: break;
    }
}

// The status register, the CCR and the user stack pointer
void emit_status(gen& g, const insn& in) {
    const uint32_t next = in.address + in.length;
    switch (in.form) {
    case F_FROM_SR:
        if (in.dst.kind == EA_DN) g.set_d(in.dst.reg, 2, "sr_pack()");
        else g.wr(2, g.addr(in.dst, 2), "sr_pack()");
        break;
    case F_TO_CCR:
        g.line(fmt("ccr_unpack(%s);", g.read(in.src, 2).c_str()));
        break;
    case F_TO_SR:
        g.line(fmt("cpu_set_sr(%s);", g.read(in.src, 2).c_str()));
        g.exit_to(next);
        break;
    case F_LOGIC_CCR: {
        const char* o = in.sub == OP_AND ? "&" : in.sub == OP_OR ? "|" : "^";
        g.line(fmt("ccr_unpack(alu_ccr_pack(s) %s 0x%Xu);", o, in.immediate));
        break;
    }
    case F_LOGIC_SR: {
        const char* o = in.sub == OP_AND ? "&" : in.sub == OP_OR ? "|" : "^";
        g.line(fmt("cpu_set_sr((sr_pack() %s 0x%Xu) & 0xFFFFu);", o, in.immediate));
        g.exit_to(next);
        break;
    }
    case F_TO_USP:
        g.line(fmt("if (s.flag_s) s.other_sp = s.a[%d]; else s.a[7] = s.a[%d];", in.src.reg, in.src.reg));
        break;
    case F_FROM_USP:
        g.line(fmt("s.a[%d] = s.flag_s ? s.other_sp : s.a[7];", in.src.reg));
        break;
    default: break;
    }
}

}  // namespace

std::string emit_insn(const insn& in, const std::function<bool(uint32_t)>& followed) {
    gen g;
    if (in.form == F_END) {
        g.line("// routines do not contain this instruction: the stretch ends before it");
        g.exit_to(in.address);
        return "    {\n" + g.code + "    }\n";
    }
    g.line(fmt("cycles += %d;", in.cost));
    g.line("native_insn_count += 1;");
    switch (in.form) {
    case F_MOVE:
    case F_MOVEA:
    case F_MOVEQ:
        emit_move(g, in);
        break;
    case F_ALU_ER:
    case F_ALU_RE:
    case F_ALU_IMM:
    case F_QUICK:
    case F_ALU_A:
    case F_X_REG:
    case F_X_MEM:
    case F_CMPM:
        emit_arithmetic(g, in);
        break;
    case F_UNARY:
        emit_unary(g, in);
        break;
    case F_SHIFT_REG:
    case F_SHIFT_MEM:
        emit_shift(g, in);
        break;
    case F_MUL:
    case F_DIV:
    case F_CHK:
        emit_multiply_divide(g, in);
        break;
    case F_BIT:
    case F_MOVEP:
        emit_bit(g, in);
        break;
    case F_SCC:
    case F_DBCC:
    case F_BCC:
    case F_BSR:
    case F_JMP:
    case F_JSR:
    case F_RTS:
    case F_RTR:
    case F_RTE:
        emit_flow(g, in, followed);
        break;
    case F_LEA:
    case F_PEA:
    case F_LINK:
    case F_UNLK:
    case F_MOVEM_ST:
    case F_MOVEM_LD:
        emit_address(g, in);
        break;
    case F_SWAP:
    case F_EXT:
    case F_EXG:
        emit_register(g, in);
        break;
    case F_FROM_SR:
    case F_TO_CCR:
    case F_TO_SR:
    case F_LOGIC_CCR:
    case F_LOGIC_SR:
    case F_TO_USP:
    case F_FROM_USP:
        emit_status(g, in);
        break;
    case F_NOP:
        break;
    default: {  // undefined opcodes
        const uint32_t line = in.op >> 12;
        const int vec = line == 0xA ? 10 : line == 0xF ? 11 : 4;
        g.line(fmt("cpu_take_exception(%du, 0x%06Xu);", vec, in.address));
        g.line("return;");
        break;
    }
    }
    return "    {\n" + g.code + "    }\n";
}
