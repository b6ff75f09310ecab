// The translator's reading of a 68000 instruction (the kit's decoder, with what
// the routine builder needs about control flow) and the C++ it emits for it.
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
#include <string>

#include "m68k/bus_order.h"
#include "m68k/decode.h"
#include "m68k/disasm.h"

namespace {

// How control goes on after an instruction of each form.
void set_flow(insn& in) {
    in.falls_through = false;
    switch (in.form) {
    case M68K_LOGIC_SR: case M68K_TO_SR: in.flow = flow_sr; break;
    case M68K_ILLEGAL: case M68K_UNDEFINED: in.flow = flow_exception; break;
    case M68K_RTE: case M68K_RTS: case M68K_RTR: in.flow = flow_return; break;
    case M68K_RESET: case M68K_STOP: case M68K_TRAPV: case M68K_TRAP: case M68K_TAS: in.flow = flow_end; break;
    case M68K_JSR: case M68K_BSR: in.flow = flow_call; break;
    case M68K_JMP: in.flow = flow_jump; break;
    case M68K_DBCC:
        in.flow = flow_branch;
        in.falls_through = true;
        break;
    case M68K_BCC:
        in.flow = flow_branch;
        in.falls_through = in.condition != 0;
        break;
    default:
        in.flow = flow_none;
        in.falls_through = true;
        break;
    }
}

}  // namespace

void decode_insn(uint32_t address, insn& in) {
    in = insn{};
    in.address = address;
    char text[128];
    m68k_disassemble(text, address, image_read16);
    in.text = text;
    in.op = (uint16_t)image_read16(address);
    const m68k_opcode o = m68k_decode(in.op);
    const m68k_operands ops = m68k_read_operands(o, address, image_read16);
    in.length = o.length;
    in.form = o.form;
    in.sub = o.sub;
    in.size = o.size;
    in.src = ops.src;
    in.dst = ops.dst;
    in.condition = o.condition;
    set_flow(in);
    switch (o.form) {
    case M68K_BIT:
    case M68K_SHIFT_REG:
        in.count_in_register = o.src == EA_DN;
        in.count = in.count_in_register ? o.src_reg : o.form == M68K_BIT ? ops.extension : o.quick;
        break;
    case M68K_MOVEQ: in.immediate = (uint32_t)(int32_t)(int8_t)o.word; break;
    case M68K_QUICK: in.immediate = o.quick; break;
    case M68K_LOGIC_CCR: case M68K_LOGIC_SR: case M68K_STOP: in.immediate = ops.extension; break;
    case M68K_MOVEM_ST: case M68K_MOVEM_LD: in.register_mask = ops.extension; break;
    case M68K_LINK: in.displacement = (uint32_t)(int32_t)(int16_t)ops.extension; break;
    case M68K_BCC: case M68K_BSR: case M68K_DBCC:
        in.target = ops.target;
        in.has_target = true;
        in.wide_displacement = o.form != M68K_DBCC && (o.word & 0xFF) == 0;
        break;
    case M68K_JMP: case M68K_JSR:
        if (in.src.kind == EA_AW || in.src.kind == EA_AL || in.src.kind == EA_PCDI) {
            in.has_target = true;
            in.target = in.src.value;
        }
        break;
    default: break;
    }
    in.cost = o.cost;
    if (in.form == M68K_SHIFT_REG && !in.count_in_register) in.cost += 2 * (int)in.count;
    if (in.form == M68K_MOVEM_ST || in.form == M68K_MOVEM_LD)
        in.cost += __builtin_popcount(in.register_mask & 0xFFFF) * (in.size == 4 ? 8 : 4);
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

// MOVE.L and MOVEM.L to -(An): the long value written at address as two words
// in the kit's order.
void write_long_predecrement(gen& g, const std::string& address, const std::string& value) {
    for (const m68k_word_write& w : kPredecrementLongWrites) {
        const std::string at = w.offset ? fmt("%s + %uu", address.c_str(), w.offset) : address;
        const std::string word = w.shift ? fmt("%s >> %d", value.c_str(), w.shift) : value + " & 0xFFFFu";
        g.line(fmt("bus_write16(%s, %s);", at.c_str(), word.c_str()));
    }
}

std::string sized_call(const char* helper, const char* core, int size, const std::string& args, bool helper_here) {
    if (helper_here) return fmt("%s%d(%s)", helper, size * 8, args.c_str());
    return fmt("%s(s, %d, %s)", core, size, args.c_str());
}

// dst OP src with the flags; returns the result expression (held in a variable).
std::string alu(gen& g, int op, int size, const std::string& src, const std::string& dst) {
    std::string v = g.var();
    const std::string args = src + ", " + dst;
    switch (op) {
    case ALU_ADD: g.line(fmt("const uint32_t %s = flags_add%d(%s);", v.c_str(), size * 8, args.c_str())); break;
    case ALU_SUB: g.line(fmt("const uint32_t %s = flags_sub%d(%s);", v.c_str(), size * 8, args.c_str())); break;
    case ALU_AND: g.line(fmt("const uint32_t %s = alu_logic(s, %d, (%s) & (%s));", v.c_str(), size, src.c_str(), dst.c_str())); break;
    case ALU_OR: g.line(fmt("const uint32_t %s = alu_logic(s, %d, (%s) | (%s));", v.c_str(), size, src.c_str(), dst.c_str())); break;
    case ALU_EOR: g.line(fmt("const uint32_t %s = alu_logic(s, %d, (%s) ^ (%s));", v.c_str(), size, src.c_str(), dst.c_str())); break;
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
    case M68K_MOVE: {
        const std::string v = g.read(in.src, sz);
        if (in.dst.kind == EA_DN) {
            g.line(fmt("alu_logic(s, %d, %s);", sz, v.c_str()));
            g.set_d(in.dst.reg, sz, v);
        } else if (in.dst.kind == EA_PD && sz == 4) {
            g.line(fmt("alu_logic(s, 4, %s);", v.c_str()));
            g.line(fmt("s.a[%d] -= 4u;", in.dst.reg));
            write_long_predecrement(g, fmt("s.a[%d]", in.dst.reg), v);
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
    case M68K_MOVEA: {
        const std::string v = g.read(in.src, sz);
        g.line(fmt("s.a[%d] = %s;", in.dst.reg, sz == 2 ? fmt("(uint32_t)(int32_t)(int16_t)%s", v.c_str()).c_str() : v.c_str()));
        break;
    }
    case M68K_MOVEQ:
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
    case M68K_ALU_ER: {
        std::string v = g.read(in.src, sz);
        std::string held = g.var();
        g.line(fmt("const uint32_t %s = %s;", held.c_str(), v.c_str()));
        const std::string r = alu(g, in.sub, sz, held, g.read(ea{EA_DN, in.dst.reg}, sz));
        if (in.sub != ALU_CMP) g.set_d(in.dst.reg, sz, r);
        break;
    }
    case M68K_ALU_RE:
    case M68K_ALU_IMM:
    case M68K_QUICK: {
        std::string src;
        if (in.form == M68K_ALU_RE) {
            src = g.var();
            g.line(fmt("const uint32_t %s = s.d[%d]%s;", src.c_str(), in.src.reg,
                       sz == 4 ? "" : fmt(" & %s", kMask[sz]).c_str()));
        } else if (in.form == M68K_ALU_IMM) {
            src = fmt("0x%Xu", in.src.value);
        } else {
            src = fmt("%uu", in.immediate);
        }
        if (in.form == M68K_QUICK && in.dst.kind == EA_AN) {
            g.line(fmt("s.a[%d] %s= %s;", in.dst.reg, in.sub == ALU_ADD ? "+" : "-", src.c_str()));
            break;
        }
        if (in.dst.kind == EA_DN) {
            const std::string r = alu(g, in.sub, sz, src, g.read(in.dst, sz));
            if (in.sub != ALU_CMP) g.set_d(in.dst.reg, sz, r);
        } else {
            const std::string a = g.addr(in.dst, sz);
            const std::string d = g.rd(sz, a);
            const std::string r = alu(g, in.sub, sz, src, d);
            if (in.sub != ALU_CMP) g.wr(sz, a, r);
        }
        break;
    }
    case M68K_ALU_A: {
        std::string v = g.read(in.src, sz);
        std::string src = g.var();
        g.line(fmt("const uint32_t %s = %s;", src.c_str(),
                   sz == 2 ? fmt("(uint32_t)(int32_t)(int16_t)%s", v.c_str()).c_str() : v.c_str()));
        if (in.sub == ALU_ADD) g.line(fmt("s.a[%d] += %s;", in.dst.reg, src.c_str()));
        else if (in.sub == ALU_SUB) g.line(fmt("s.a[%d] -= %s;", in.dst.reg, src.c_str()));
        else g.line(fmt("flags_cmp32(%s, s.a[%d]);", src.c_str(), in.dst.reg));
        break;
    }
    case M68K_X_REG:
    case M68K_X_MEM: {
        std::string src, dst, a;
        if (in.form == M68K_X_REG) {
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
        if (in.form == M68K_X_REG) g.set_d(in.dst.reg, sz, r);
        else g.wr(sz, a, r);
        break;
    }
    case M68K_CMPM: {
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
    case M68K_UNARY: {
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
    case M68K_SHIFT_REG: {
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
    case M68K_SHIFT_MEM: {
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
    case M68K_MUL: {
        const std::string v = g.read(in.src, 2);
        g.line(fmt("s.d[%d] = %s(s, %s, s.d[%d]);", in.dst.reg, in.sub ? "alu_muls" : "alu_mulu", v.c_str(), in.dst.reg));
        break;
    }
    case M68K_DIV: {
        const std::string v = g.read(in.src, 2);
        g.line(fmt("if (!%s(%s, &s.d[%d])) {", in.sub ? "divide_s16" : "divide_u16", v.c_str(), in.dst.reg));
        g.line(fmt("    cpu_take_exception(5u, 0x%06Xu);", next));
        g.line("    return;");
        g.line("}");
        break;
    }
    case M68K_CHK: {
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
    case M68K_BIT: {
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
    case M68K_MOVEP: {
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
    case M68K_SCC: {
        const std::string v = fmt("(alu_condition(s, %d) ? 0xFFu : 0u)", in.condition);
        if (in.dst.kind == EA_DN) {
            g.set_d(in.dst.reg, 1, v);
        } else {
            const std::string a = g.addr(in.dst, 1);
            g.wr(1, a, v);
        }
        break;
    }
    case M68K_DBCC: {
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
    case M68K_BCC: {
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
    case M68K_BSR:
        g.line(fmt("stack_push32(0x%06Xu);", next));
        g.exit_to(in.target);
        break;
    case M68K_JMP:
    case M68K_JSR: {
        const std::string a = g.addr(in.src, 4);
        if (in.form == M68K_JSR) g.line(fmt("stack_push32(0x%06Xu);", next));
        g.line(fmt("s.pc = %s;", a.c_str()));
        g.line("return;");
        break;
    }
    case M68K_RTS:
        g.line("s.pc = stack_pop32();");
        g.line("return;");
        break;
    case M68K_RTR:
        g.line("{");
        g.line("    const uint32_t ccr = bus_read16(s.a[7]);");
        g.line("    s.a[7] += 2u;");
        g.line("    s.pc = stack_pop32();");
        g.line("    ccr_unpack(ccr);");
        g.line("}");
        g.line("return;");
        break;
    case M68K_RTE:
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
    case M68K_LEA: {
        const std::string a = g.addr(in.src, 4);
        g.line(fmt("s.a[%d] = %s;", in.dst.reg, a.c_str()));
        break;
    }
    case M68K_PEA: {
        const std::string a = g.addr(in.src, 4);
        g.line(fmt("stack_push32(%s);", a.c_str()));
        break;
    }
    case M68K_LINK: {
        const int r = in.src.reg;
        g.line(fmt("const uint32_t old = s.a[%d];", r));
        g.line("s.a[7] -= 4u;");
        g.line("bus_write32(s.a[7], old);");
        g.line(fmt("s.a[%d] = s.a[7];", r));
        g.line(fmt("s.a[7] += 0x%Xu;", in.displacement));
        break;
    }
    case M68K_UNLK: {
        const int r = in.src.reg;
        g.line(fmt("s.a[7] = s.a[%d];", r));
        g.line("const uint32_t v = bus_read32(s.a[7]);");
        g.line("s.a[7] += 4u;");
        g.line(fmt("s.a[%d] = v;", r));
        break;
    }
    case M68K_MOVEM_ST: {
        const uint32_t mask = in.register_mask;
        if (in.dst.kind == EA_PD) {
            const int r = in.dst.reg;
            g.line(fmt("uint32_t a = s.a[%d];", r));
            for (int i = 0; i < 16; i++) {
                if (!(mask & (1u << i))) continue;
                const std::string v = gen::reg(15 - i);
                g.line(fmt("a -= %du;", sz));
                if (sz == 4) {
                    write_long_predecrement(g, "a", v);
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
    case M68K_MOVEM_LD: {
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
    case M68K_SWAP:
        g.line(fmt("s.d[%d] = (s.d[%d] >> 16) | (s.d[%d] << 16);", in.dst.reg, in.dst.reg, in.dst.reg));
        g.line(fmt("alu_logic(s, 4, s.d[%d]);", in.dst.reg));
        break;
    case M68K_EXT:
        if (sz == 2) {
            g.line(fmt("s.d[%d] = (s.d[%d] & 0xFFFF0000u) | ((uint32_t)(int32_t)(int8_t)s.d[%d] & 0xFFFFu);",
                       in.dst.reg, in.dst.reg, in.dst.reg));
            g.line(fmt("alu_logic(s, 2, s.d[%d]);", in.dst.reg));
        } else {
            g.line(fmt("s.d[%d] = (uint32_t)(int32_t)(int16_t)s.d[%d];", in.dst.reg, in.dst.reg));
            g.line(fmt("alu_logic(s, 4, s.d[%d]);", in.dst.reg));
        }
        break;
    case M68K_EXG: {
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
    case M68K_FROM_SR:
        if (in.dst.kind == EA_DN) g.set_d(in.dst.reg, 2, "sr_pack()");
        else g.wr(2, g.addr(in.dst, 2), "sr_pack()");
        break;
    case M68K_TO_CCR:
        g.line(fmt("ccr_unpack(%s);", g.read(in.src, 2).c_str()));
        break;
    case M68K_TO_SR:
        g.line(fmt("cpu_set_sr(%s);", g.read(in.src, 2).c_str()));
        g.exit_to(next);
        break;
    case M68K_LOGIC_CCR: {
        const char* o = in.sub == ALU_AND ? "&" : in.sub == ALU_OR ? "|" : "^";
        g.line(fmt("ccr_unpack(alu_ccr_pack(s) %s 0x%Xu);", o, in.immediate));
        break;
    }
    case M68K_LOGIC_SR: {
        const char* o = in.sub == ALU_AND ? "&" : in.sub == ALU_OR ? "|" : "^";
        g.line(fmt("cpu_set_sr((sr_pack() %s 0x%Xu) & 0xFFFFu);", o, in.immediate));
        g.exit_to(next);
        break;
    }
    case M68K_TO_USP:
        g.line(fmt("if (s.flag_s) s.other_sp = s.a[%d]; else s.a[7] = s.a[%d];", in.src.reg, in.src.reg));
        break;
    case M68K_FROM_USP:
        g.line(fmt("s.a[%d] = s.flag_s ? s.other_sp : s.a[7];", in.src.reg));
        break;
    default: break;
    }
}

}  // namespace

std::string emit_insn(const insn& in, const std::function<bool(uint32_t)>& followed) {
    gen g;
    if (in.flow == flow_end) {
        g.line("// routines do not contain this instruction: the stretch ends before it");
        g.exit_to(in.address);
        return "    {\n" + g.code + "    }\n";
    }
    g.line(fmt("cycles += %d;", in.cost));
    g.line("native_insn_count += 1;");
    switch (in.form) {
    case M68K_MOVE:
    case M68K_MOVEA:
    case M68K_MOVEQ:
        emit_move(g, in);
        break;
    case M68K_ALU_ER:
    case M68K_ALU_RE:
    case M68K_ALU_IMM:
    case M68K_QUICK:
    case M68K_ALU_A:
    case M68K_X_REG:
    case M68K_X_MEM:
    case M68K_CMPM:
        emit_arithmetic(g, in);
        break;
    case M68K_UNARY:
        emit_unary(g, in);
        break;
    case M68K_SHIFT_REG:
    case M68K_SHIFT_MEM:
        emit_shift(g, in);
        break;
    case M68K_MUL:
    case M68K_DIV:
    case M68K_CHK:
        emit_multiply_divide(g, in);
        break;
    case M68K_BIT:
    case M68K_MOVEP:
        emit_bit(g, in);
        break;
    case M68K_SCC:
    case M68K_DBCC:
    case M68K_BCC:
    case M68K_BSR:
    case M68K_JMP:
    case M68K_JSR:
    case M68K_RTS:
    case M68K_RTR:
    case M68K_RTE:
        emit_flow(g, in, followed);
        break;
    case M68K_LEA:
    case M68K_PEA:
    case M68K_LINK:
    case M68K_UNLK:
    case M68K_MOVEM_ST:
    case M68K_MOVEM_LD:
        emit_address(g, in);
        break;
    case M68K_SWAP:
    case M68K_EXT:
    case M68K_EXG:
        emit_register(g, in);
        break;
    case M68K_FROM_SR:
    case M68K_TO_CCR:
    case M68K_TO_SR:
    case M68K_LOGIC_CCR:
    case M68K_LOGIC_SR:
    case M68K_TO_USP:
    case M68K_FROM_USP:
        emit_status(g, in);
        break;
    case M68K_NOP:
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
