// Our 68000 interpreter: one global context, a 65536-entry handler table built
// at init, and all data semantics from the shared flag core (alu.h).
//
// Bus behaviour, shared with the translated code:
//   - no address errors: word accesses drop bit 0 (the host callbacks do that),
//     addresses are 24-bit;
//   - instruction words come only through interp_fetch16/32, PC-relative
//     operands through interp_bus_read_pc*;
//   - long data accesses go through interp_bus_read32/write32 (high word first),
//     except MOVE.L to -(An) and MOVEM.L to -(An), which write the low word and
//     then the high word as two 16-bit writes;
//   - MOVEM and MOVEP access memory in the documented order, byte pushes and
//     pops through A7 move it by 2;
//   - no dummy reads (CLR, Scc, MOVE from SR write without reading first).
//
// Cycle costs: a base cost per opcode word (interp_opcode_cycles) plus the
// data-dependent terms for Bcc, DBcc, register shifts and MOVEM. Exception
// processing adds 34 cycles, interrupt entry 44.
//
// Instructions that translated code never contains take the real 68000's
// figures, with exception processing counted as the 34 above:
//   TRAP #n         0 (+34: 34 in all, as on the chip)
//   TRAPV           4 when V is clear; 0 (+34) when it traps
//   STOP #imm       4
//   RESET           132
//   TAS             Dn 4, memory 10 + EA (byte column)
//   LINK 16, UNLK 12, MOVE USP 4 (as tabulated)
//   a privileged instruction in user state: its own cost, then +34
// No trace exception is taken (the T bit is only kept), and there is no
// address error.
#include "m68k/interp.h"

#include "m68k/alu.h"
#include "m68k/ea.h"
#include "m68k/status.h"

namespace {

struct context {
    uint32_t r[16];  // D0-D7, A0-A7; A7 is the active stack pointer
    uint32_t other_sp;
    uint32_t pc;
    uint8_t flag_x, flag_n, flag_z, flag_v, flag_c;
    uint8_t flag_s, flag_t, int_mask;
    uint8_t stopped;
    uint8_t irq_level;
    uint32_t ppc;    // address of the instruction being run
    int32_t used;    // cycles used by the running interp_execute or watched run
    int32_t budget;  // its budget; interp_end_timeslice lowers it to 0
    int32_t attention;  // a watched run leaves its fast path once used reaches it;
                        // STOP, interp_end_timeslice and any change of the
                        // interrupt level or mask lower it to 0
    uint64_t insns;  // instructions run since interp_init
    // The running watched run's clock (null outside one): its value is
    // watch_base + clock_used, clock_used being cpu.used after the last instruction.
    int64_t* watch_clock;
    int64_t watch_base;
    int32_t clock_used;
    uint64_t last_jump;    // the pc it reported last; above 32 bits: none yet
    uint64_t quiet_pc;     // the target of its last jump when unmarked (none: above 32 bits)
};

context cpu;  // the processor the kit runs

using handler = void (*)(uint32_t op);
handler table[65536];
uint8_t base_cost[65536];

#define DREG(n) cpu.r[(n)]
#define AREG(n) cpu.r[8 + (n)]
#define HOT [[gnu::always_inline]] inline

// ---- bus ---------------------------------------------------------------------

HOT uint32_t fetch16() {
    const uint32_t v = interp_fetch16(cpu.pc) & 0xFFFF;
    cpu.pc += 2;
    return v;
}
HOT uint32_t fetch32() {
    const uint32_t v = interp_fetch32(cpu.pc);
    cpu.pc += 4;
    return v;
}

template <int SZ> HOT uint32_t mread(uint32_t a) {
    if constexpr (SZ == 1) return interp_bus_read8(a) & 0xFF;
    else if constexpr (SZ == 2) return interp_bus_read16(a) & 0xFFFF;
    else return interp_bus_read32(a);
}
template <int SZ> HOT uint32_t pcread(uint32_t a) {
    if constexpr (SZ == 1) return interp_bus_read_pc8(a) & 0xFF;
    else if constexpr (SZ == 2) return interp_bus_read_pc16(a) & 0xFFFF;
    else return interp_bus_read_pc32(a);
}
template <int SZ> HOT void mwrite(uint32_t a, uint32_t v) {
    if constexpr (SZ == 1) interp_bus_write8(a, v & 0xFF);
    else if constexpr (SZ == 2) interp_bus_write16(a, v & 0xFFFF);
    else interp_bus_write32(a, v);
}

HOT void push32(uint32_t v) {
    AREG(7) -= 4;
    interp_bus_write32(AREG(7), v);
}
HOT void push16(uint32_t v) {
    AREG(7) -= 2;
    interp_bus_write16(AREG(7), v & 0xFFFF);
}
HOT uint32_t pop32() {
    const uint32_t v = interp_bus_read32(AREG(7));
    AREG(7) += 4;
    return v;
}
HOT uint32_t pop16() {
    const uint32_t v = interp_bus_read16(AREG(7)) & 0xFFFF;
    AREG(7) += 2;
    return v;
}

// ---- status register and exceptions --------------------------------------------

HOT uint32_t get_sr() { return alu_sr_pack(cpu); }

void set_sr(uint32_t v) {
    status_load(cpu, AREG(7), v);
    cpu.attention = 0;  // the new mask may let a request through
}

// Supervisor state, trace off, the six-byte frame (PC high word, PC low word,
// then SR, each as the stack push orders them) and the new PC from the vector.
void enter_exception(uint32_t vector, uint32_t return_pc, uint32_t old_sr) {
    status_enter_exception(cpu, AREG(7));
    push32(return_pc);
    push16(old_sr);
    cpu.pc = interp_bus_read32(vector * 4);
}

[[gnu::noinline]] void exception(uint32_t vector, uint32_t return_pc) {
    enter_exception(vector, return_pc, get_sr());
    cpu.used += 34;
}

[[gnu::noinline]] void take_interrupt() {
    const uint32_t level = cpu.irq_level;
    const uint32_t old = get_sr();
    cpu.stopped = 0;
    cpu.irq_level = 0;  // autovector acknowledge drops the request level
    enter_exception(24 + level, cpu.pc, old);
    cpu.int_mask = level & 7;
    cpu.used += 44;
}

HOT bool privileged() {
    if (cpu.flag_s) return true;
    exception(8, cpu.ppc);
    return false;
}

// ---- effective addresses -----------------------------------------------------

constexpr bool is_pc_rel(int k) { return k == EA_PCDI || k == EA_PCIX; }

HOT uint32_t index_ext(uint32_t base) {
    const uint32_t ext = fetch16();
    uint32_t xn = cpu.r[(ext >> 12) & 15];
    if (!(ext & 0x800)) xn = (uint32_t)(int32_t)(int16_t)xn;
    return base + xn + (uint32_t)(int32_t)(int8_t)ext;
}

// Byte pushes and pops through A7 move it by 2.
template <int SZ> HOT uint32_t step(int reg) { return (SZ == 1 && reg == 7) ? 2 : SZ; }

template <int K, int SZ> HOT uint32_t ea_address(int reg) {
    if constexpr (K == EA_AI) return AREG(reg);
    else if constexpr (K == EA_PI) {
        const uint32_t a = AREG(reg);
        AREG(reg) = a + step<SZ>(reg);
        return a;
    } else if constexpr (K == EA_PD) {
        AREG(reg) -= step<SZ>(reg);
        return AREG(reg);
    } else if constexpr (K == EA_DI) {
        const uint32_t base = AREG(reg);
        return base + (uint32_t)(int32_t)(int16_t)fetch16();
    } else if constexpr (K == EA_IX) return index_ext(AREG(reg));
    else if constexpr (K == EA_AW) return (uint32_t)(int32_t)(int16_t)fetch16();
    else if constexpr (K == EA_AL) return fetch32();
    else if constexpr (K == EA_PCDI) {
        const uint32_t base = cpu.pc;
        return base + (uint32_t)(int32_t)(int16_t)fetch16();
    } else if constexpr (K == EA_PCIX) {
        const uint32_t base = cpu.pc;
        return index_ext(base);
    } else {
        static_assert(K == EA_AI, "no address for this mode");
        return 0;
    }
}

template <int SZ> HOT uint32_t fetch_imm() {
    if constexpr (SZ == 1) return fetch16() & 0xFF;
    else if constexpr (SZ == 2) return fetch16();
    else return fetch32();
}

// Reads an operand of any mode.
template <int K, int SZ> HOT uint32_t read_ea(int reg) {
    if constexpr (K == EA_DN) return DREG(reg) & alu_mask(SZ);
    else if constexpr (K == EA_AN) return AREG(reg) & alu_mask(SZ);
    else if constexpr (K == EA_IMM) return fetch_imm<SZ>();
    else if constexpr (is_pc_rel(K)) return pcread<SZ>(ea_address<K, SZ>(reg));
    else return mread<SZ>(ea_address<K, SZ>(reg));
}

template <int SZ> HOT void set_dreg(int reg, uint32_t v) {
    if constexpr (SZ == 1) DREG(reg) = (DREG(reg) & 0xFFFFFF00u) | (v & 0xFF);
    else if constexpr (SZ == 2) DREG(reg) = (DREG(reg) & 0xFFFF0000u) | (v & 0xFFFF);
    else DREG(reg) = v;
}

// A read-modify-write operand: the address is computed once.
template <int K, int SZ> struct rmw {
    int reg;
    uint32_t addr;
    HOT explicit rmw(int r) : reg(r), addr(0) {
        if constexpr (K != EA_DN) addr = ea_address<K, SZ>(r);
    }
    HOT uint32_t read() const {
        if constexpr (K == EA_DN) return DREG(reg) & alu_mask(SZ);
        else return mread<SZ>(addr);
    }
    HOT void write(uint32_t v) const {
        if constexpr (K == EA_DN) set_dreg<SZ>(reg, v);
        else mwrite<SZ>(addr, v);
    }
};

// ---- instruction handlers ------------------------------------------------------

#define OPREG (op & 7)
#define OPREG9 ((op >> 9) & 7)

// MOVE / MOVEA
template <int SK, int DK, int SZ> void op_move(uint32_t op) {
    const uint32_t v = read_ea<SK, SZ>(OPREG);
    const int dr = OPREG9;
    if constexpr (DK == EA_AN) {
        AREG(dr) = alu_sext(SZ, v);
    } else if constexpr (DK == EA_DN) {
        alu_logic(cpu, SZ, v);
        set_dreg<SZ>(dr, v);
    } else if constexpr (DK == EA_PD && SZ == 4) {
        alu_logic(cpu, SZ, v);
        AREG(dr) -= 4;
        const uint32_t a = AREG(dr);
        interp_bus_write16(a + 2, v & 0xFFFF);
        interp_bus_write16(a, v >> 16);
    } else {
        const uint32_t a = ea_address<DK, SZ>(dr);
        alu_logic(cpu, SZ, v);
        mwrite<SZ>(a, v);
    }
}

void op_moveq(uint32_t op) {
    const uint32_t v = (uint32_t)(int32_t)(int8_t)op;
    DREG(OPREG9) = v;
    alu_logic(cpu, 4, v);
}

enum alu_kind { A_ADD, A_SUB, A_AND, A_OR, A_EOR, A_CMP };

template <int OP, int SZ> HOT uint32_t alu2(uint32_t src, uint32_t dst) {
    if constexpr (OP == A_ADD) return alu_add(cpu, SZ, src, dst);
    else if constexpr (OP == A_SUB) return alu_sub(cpu, SZ, src, dst);
    else if constexpr (OP == A_AND) return alu_logic(cpu, SZ, src & dst);
    else if constexpr (OP == A_OR) return alu_logic(cpu, SZ, src | dst);
    else if constexpr (OP == A_EOR) return alu_logic(cpu, SZ, src ^ dst);
    else {
        alu_cmp(cpu, SZ, src, dst);
        return dst;
    }
}

// <ea>,Dn
template <int OP, int K, int SZ> void op_alu_er(uint32_t op) {
    const uint32_t src = read_ea<K, SZ>(OPREG);
    const int dr = OPREG9;
    const uint32_t r = alu2<OP, SZ>(src, DREG(dr));
    if constexpr (OP != A_CMP) set_dreg<SZ>(dr, r);
}

// Dn,<ea>
template <int OP, int K, int SZ> void op_alu_re(uint32_t op) {
    const uint32_t src = DREG(OPREG9);
    rmw<K, SZ> d(OPREG);
    d.write(alu2<OP, SZ>(src, d.read()));
}

// #imm,<ea>
template <int OP, int K, int SZ> void op_alu_imm(uint32_t op) {
    const uint32_t src = fetch_imm<SZ>();
    rmw<K, SZ> d(OPREG);
    const uint32_t r = alu2<OP, SZ>(src, d.read());
    if constexpr (OP != A_CMP) d.write(r);
}

// ADDQ / SUBQ
template <int OP, int K, int SZ> void op_quick(uint32_t op) {
    const uint32_t q = ((op >> 9) & 7) ? (op >> 9) & 7 : 8;
    if constexpr (K == EA_AN) {
        if constexpr (OP == A_ADD) AREG(OPREG) += q;
        else AREG(OPREG) -= q;
    } else {
        rmw<K, SZ> d(OPREG);
        d.write(alu2<OP, SZ>(q, d.read()));
    }
}

// ADDA / SUBA / CMPA
template <int OP, int K, int SZ> void op_alu_a(uint32_t op) {
    const uint32_t src = alu_sext(SZ, read_ea<K, SZ>(OPREG));
    uint32_t& an = AREG(OPREG9);
    if constexpr (OP == A_ADD) an += src;
    else if constexpr (OP == A_SUB) an -= src;
    else alu_cmp(cpu, 4, src, an);
}

// ADDX / SUBX / ABCD / SBCD, register and -(Ay),-(Ax) forms
enum x_kind { X_ADDX, X_SUBX, X_ABCD, X_SBCD };
template <int OP, int SZ> HOT uint32_t alux(uint32_t src, uint32_t dst) {
    if constexpr (OP == X_ADDX) return alu_addx(cpu, SZ, src, dst);
    else if constexpr (OP == X_SUBX) return alu_subx(cpu, SZ, src, dst);
    else if constexpr (OP == X_ABCD) return alu_abcd(cpu, src, dst);
    else return alu_sbcd(cpu, src, dst);
}
template <int OP, int SZ> void op_x_reg(uint32_t op) {
    const int dx = OPREG9;
    set_dreg<SZ>(dx, alux<OP, SZ>(DREG(OPREG), DREG(dx)));
}
template <int OP, int SZ> void op_x_mem(uint32_t op) {
    const uint32_t src = mread<SZ>(ea_address<EA_PD, SZ>(OPREG));
    const uint32_t a = ea_address<EA_PD, SZ>(OPREG9);
    const uint32_t dst = mread<SZ>(a);
    mwrite<SZ>(a, alux<OP, SZ>(src, dst));
}

// CMPM (Ay)+,(Ax)+
template <int SZ> void op_cmpm(uint32_t op) {
    const uint32_t src = mread<SZ>(ea_address<EA_PI, SZ>(OPREG));
    const uint32_t dst = mread<SZ>(ea_address<EA_PI, SZ>(OPREG9));
    alu_cmp(cpu, SZ, src, dst);
}

// NEG, NEGX, NOT, CLR, TST, NBCD
enum u_kind { U_NEG, U_NEGX, U_NOT, U_CLR, U_TST, U_NBCD };
template <int OP, int K, int SZ> void op_unary(uint32_t op) {
    if constexpr (OP == U_CLR) {
        if constexpr (K == EA_DN) set_dreg<SZ>(OPREG, 0);
        else mwrite<SZ>(ea_address<K, SZ>(OPREG), 0);
        alu_logic(cpu, SZ, 0);
    } else if constexpr (OP == U_TST) {
        alu_logic(cpu, SZ, read_ea<K, SZ>(OPREG));
    } else {
        rmw<K, SZ> d(OPREG);
        const uint32_t v = d.read();
        uint32_t r;
        if constexpr (OP == U_NEG) r = alu_neg(cpu, SZ, v);
        else if constexpr (OP == U_NEGX) r = alu_negx(cpu, SZ, v);
        else if constexpr (OP == U_NOT) r = alu_logic(cpu, SZ, ~v);
        else r = alu_nbcd(cpu, v);
        d.write(r);
    }
}

// Shifts and rotates
enum s_kind { S_AS, S_LS, S_ROX, S_RO };
template <int T, bool LEFT, int SZ> HOT uint32_t shift(uint32_t v, uint32_t n) {
    if constexpr (T == S_AS) return LEFT ? alu_asl(cpu, SZ, v, n) : alu_asr(cpu, SZ, v, n);
    else if constexpr (T == S_LS) return LEFT ? alu_lsl(cpu, SZ, v, n) : alu_lsr(cpu, SZ, v, n);
    else if constexpr (T == S_ROX) return LEFT ? alu_roxl(cpu, SZ, v, n) : alu_roxr(cpu, SZ, v, n);
    else return LEFT ? alu_rol(cpu, SZ, v, n) : alu_ror(cpu, SZ, v, n);
}
template <int T, bool LEFT, int SZ, bool REGCOUNT> void op_shift_reg(uint32_t op) {
    uint32_t n;
    if constexpr (REGCOUNT) n = DREG(OPREG9) & 63;
    else n = ((op >> 9) & 7) ? (op >> 9) & 7 : 8;
    cpu.used += 2 * n;
    const int r = OPREG;
    set_dreg<SZ>(r, shift<T, LEFT, SZ>(DREG(r), n));
}
template <int T, bool LEFT, int K> void op_shift_mem(uint32_t op) {
    rmw<K, 2> d(OPREG);
    d.write(shift<T, LEFT, 2>(d.read(), 1));
}

// MULU / MULS / DIVU / DIVS / CHK
template <int K, bool SIGNED> void op_mul(uint32_t op) {
    const uint32_t src = read_ea<K, 2>(OPREG);
    uint32_t& dn = DREG(OPREG9);
    dn = SIGNED ? alu_muls(cpu, src, dn) : alu_mulu(cpu, src, dn);
}
template <int K, bool SIGNED> void op_div(uint32_t op) {
    const uint32_t src = read_ea<K, 2>(OPREG);
    uint32_t& dn = DREG(OPREG9);
    const int ok = SIGNED ? alu_divs(cpu, src, &dn) : alu_divu(cpu, src, &dn);
    if (!ok) exception(5, cpu.pc);
}
template <int K> void op_chk(uint32_t op) {
    const uint32_t bound = read_ea<K, 2>(OPREG);
    if (alu_chk(cpu, bound, DREG(OPREG9))) exception(6, cpu.pc);
}

// Bit operations: BTST, BCHG, BCLR, BSET; bit number from Dn or immediate.
enum b_kind { B_TST, B_CHG, B_CLR, B_SET };
template <int OP, int K, bool IMMBIT> void op_bit(uint32_t op) {
    const uint32_t bitno = IMMBIT ? fetch16() : DREG(OPREG9);
    if constexpr (K == EA_DN) {
        const uint32_t m = 1u << (bitno & 31);
        uint32_t& d = DREG(OPREG);
        cpu.flag_z = (d & m) == 0;
        if constexpr (OP == B_CHG) d ^= m;
        else if constexpr (OP == B_CLR) d &= ~m;
        else if constexpr (OP == B_SET) d |= m;
    } else {
        const uint32_t m = 1u << (bitno & 7);
        if constexpr (OP == B_TST) {
            cpu.flag_z = (read_ea<K, 1>(OPREG) & m) == 0;
        } else {
            rmw<K, 1> d(OPREG);
            const uint32_t v = d.read();
            cpu.flag_z = (v & m) == 0;
            if constexpr (OP == B_CHG) d.write(v ^ m);
            else if constexpr (OP == B_CLR) d.write(v & ~m);
            else d.write(v | m);
        }
    }
}

// MOVEP
template <bool TOMEM, bool LONG> void op_movep(uint32_t op) {
    const uint32_t a = AREG(OPREG) + (uint32_t)(int32_t)(int16_t)fetch16();
    uint32_t& d = DREG(OPREG9);
    if constexpr (TOMEM) {
        if constexpr (LONG) {
            interp_bus_write8(a, (d >> 24) & 0xFF);
            interp_bus_write8(a + 2, (d >> 16) & 0xFF);
            interp_bus_write8(a + 4, (d >> 8) & 0xFF);
            interp_bus_write8(a + 6, d & 0xFF);
        } else {
            interp_bus_write8(a, (d >> 8) & 0xFF);
            interp_bus_write8(a + 2, d & 0xFF);
        }
    } else {
        if constexpr (LONG) {
            uint32_t v = (interp_bus_read8(a) & 0xFF) << 24;
            v |= (interp_bus_read8(a + 2) & 0xFF) << 16;
            v |= (interp_bus_read8(a + 4) & 0xFF) << 8;
            v |= interp_bus_read8(a + 6) & 0xFF;
            d = v;
        } else {
            uint32_t v = (interp_bus_read8(a) & 0xFF) << 8;
            v |= interp_bus_read8(a + 2) & 0xFF;
            d = (d & 0xFFFF0000u) | v;
        }
    }
}

// Scc
template <int CC, int K> void op_scc(uint32_t op) {
    const uint32_t v = alu_condition(cpu, CC) ? 0xFF : 0;
    if constexpr (K == EA_DN) set_dreg<1>(OPREG, v);
    else mwrite<1>(ea_address<K, 1>(OPREG), v);
}

// DBcc
template <int CC> void op_dbcc(uint32_t op) {
    const uint32_t base = cpu.pc;
    const uint32_t disp = (uint32_t)(int32_t)(int16_t)fetch16();
    if (alu_condition(cpu, CC)) return;
    uint32_t& d = DREG(OPREG);
    const uint32_t w = (d - 1) & 0xFFFF;
    d = (d & 0xFFFF0000u) | w;
    if (w != 0xFFFF) {
        cpu.pc = base + disp;
        cpu.used -= 2;
    } else {
        cpu.used += 2;
    }
}

// Bcc / BRA / BSR, 8-bit displacement (in the opcode) and 16-bit
template <int CC> void op_bcc8(uint32_t op) {
    if constexpr (CC == 1) {  // BSR
        push32(cpu.pc);
        cpu.pc += (uint32_t)(int32_t)(int8_t)op;
    } else if (alu_condition(cpu, CC)) {
        cpu.pc += (uint32_t)(int32_t)(int8_t)op;
    } else {
        cpu.used -= 2;
    }
}
template <int CC> void op_bcc16(uint32_t) {
    const uint32_t base = cpu.pc;
    const uint32_t disp = (uint32_t)(int32_t)(int16_t)fetch16();
    if constexpr (CC == 1) {
        push32(cpu.pc);
        cpu.pc = base + disp;
    } else if (alu_condition(cpu, CC)) {
        cpu.pc = base + disp;
    } else {
        cpu.used += 2;
    }
}

template <int K> void op_jmp(uint32_t op) { cpu.pc = ea_address<K, 4>(OPREG); }
template <int K> void op_jsr(uint32_t op) {
    const uint32_t t = ea_address<K, 4>(OPREG);
    push32(cpu.pc);
    cpu.pc = t;
}
template <int K> void op_lea(uint32_t op) { AREG(OPREG9) = ea_address<K, 4>(OPREG); }
template <int K> void op_pea(uint32_t op) { push32(ea_address<K, 4>(OPREG)); }

void op_rts(uint32_t) { cpu.pc = pop32(); }
void op_rtr(uint32_t) {
    const uint32_t ccr = pop16();
    cpu.pc = pop32();
    alu_ccr_unpack(cpu, ccr);
}
void op_rte(uint32_t) {
    if (!privileged()) return;
    const uint32_t sr = pop16();
    cpu.pc = pop32();
    set_sr(sr);
}
void op_link(uint32_t op) {
    const int r = OPREG;
    const uint32_t disp = (uint32_t)(int32_t)(int16_t)fetch16();
    const uint32_t old = AREG(r);  // LINK A7 pushes A7's value from before the push
    AREG(7) -= 4;
    interp_bus_write32(AREG(7), old);
    AREG(r) = AREG(7);
    AREG(7) += disp;
}
void op_unlk(uint32_t op) {
    const int r = OPREG;
    AREG(7) = AREG(r);
    const uint32_t v = interp_bus_read32(AREG(7));
    AREG(7) += 4;
    AREG(r) = v;
}

// MOVEM registers to memory
template <int K, int SZ> void op_movem_store(uint32_t op) {
    const uint32_t mask = fetch16();
    const int r = OPREG;
    if constexpr (K == EA_PD) {
        uint32_t a = AREG(r);
        int n = 0;
        for (int i = 0; i < 16; i++) {
            if (!(mask & (1u << i))) continue;
            const uint32_t v = cpu.r[15 - i];
            n++;
            a -= SZ;
            if constexpr (SZ == 4) {
                interp_bus_write16(a + 2, v & 0xFFFF);
                interp_bus_write16(a, v >> 16);
            } else {
                interp_bus_write16(a, v & 0xFFFF);
            }
        }
        AREG(r) = a;
        cpu.used += n * (SZ == 4 ? 8 : 4);
    } else {
        uint32_t a = ea_address<K, SZ>(r);
        int n = 0;
        for (int i = 0; i < 16; i++) {
            if (!(mask & (1u << i))) continue;
            n++;
            mwrite<SZ>(a, cpu.r[i]);
            a += SZ;
        }
        cpu.used += n * (SZ == 4 ? 8 : 4);
    }
}

// MOVEM memory to registers
template <int K, int SZ> void op_movem_load(uint32_t op) {
    const uint32_t mask = fetch16();
    const int r = OPREG;
    uint32_t a;
    if constexpr (K == EA_PI) a = AREG(r);
    else a = ea_address<K, SZ>(r);
    int n = 0;
    for (int i = 0; i < 16; i++) {
        if (!(mask & (1u << i))) continue;
        n++;
        uint32_t v;
        if constexpr (is_pc_rel(K)) v = pcread<SZ>(a);
        else v = mread<SZ>(a);
        cpu.r[i] = alu_sext(SZ, v);
        a += SZ;
    }
    if constexpr (K == EA_PI) AREG(r) = a;
    cpu.used += n * (SZ == 4 ? 8 : 4);
}

void op_swap(uint32_t op) {
    uint32_t& d = DREG(OPREG);
    d = (d >> 16) | (d << 16);
    alu_logic(cpu, 4, d);
}
void op_ext_w(uint32_t op) {
    uint32_t& d = DREG(OPREG);
    d = (d & 0xFFFF0000u) | ((uint32_t)(int32_t)(int8_t)d & 0xFFFF);
    alu_logic(cpu, 2, d);
}
void op_ext_l(uint32_t op) {
    uint32_t& d = DREG(OPREG);
    d = (uint32_t)(int32_t)(int16_t)d;
    alu_logic(cpu, 4, d);
}
// EXG: mode 8 Dx,Dy; 9 Ax,Ay; 17 Dx,Ay
template <int MODE> void op_exg(uint32_t op) {
    const int x = (MODE == 9 ? 8 : 0) + OPREG9;
    const int y = (MODE == 8 ? 0 : 8) + OPREG;
    const uint32_t t = cpu.r[x];
    cpu.r[x] = cpu.r[y];
    cpu.r[y] = t;
}

template <int K> void op_tas(uint32_t op) {
    rmw<K, 1> d(OPREG);
    const uint32_t v = d.read();
    alu_logic(cpu, 1, v);
    d.write(v | 0x80);
}

template <int K> void op_move_from_sr(uint32_t op) {
    if constexpr (K == EA_DN) set_dreg<2>(OPREG, get_sr());
    else mwrite<2>(ea_address<K, 2>(OPREG), get_sr());
}
template <int K> void op_move_to_ccr(uint32_t op) { alu_ccr_unpack(cpu, read_ea<K, 2>(OPREG)); }
template <int K> void op_move_to_sr(uint32_t op) {
    if (!privileged()) return;
    set_sr(read_ea<K, 2>(OPREG));
}

enum l_kind { L_AND, L_OR, L_EOR };
template <int OP> void op_logic_ccr(uint32_t) {
    const uint32_t imm = fetch16();
    const uint32_t ccr = alu_ccr_pack(cpu);
    alu_ccr_unpack(cpu, OP == L_AND ? ccr & imm : OP == L_OR ? ccr | imm : ccr ^ imm);
}
template <int OP> void op_logic_sr(uint32_t) {
    if (!privileged()) return;
    const uint32_t imm = fetch16();
    const uint32_t sr = get_sr();
    set_sr(OP == L_AND ? sr & imm : OP == L_OR ? sr | imm : sr ^ imm);
}

void op_move_to_usp(uint32_t op) {
    if (!privileged()) return;
    cpu.other_sp = AREG(OPREG);
}
void op_move_from_usp(uint32_t op) {
    if (!privileged()) return;
    AREG(OPREG) = cpu.other_sp;
}

void op_nop(uint32_t) {}
void op_reset(uint32_t) { privileged(); }  // no external devices to reset from here
void op_stop(uint32_t) {
    if (!privileged()) return;
    const uint32_t sr = fetch16();
    set_sr(sr);
    cpu.stopped = 1;
    cpu.attention = 0;
}
void op_trap(uint32_t op) { exception(32 + (op & 15), cpu.pc); }
void op_trapv(uint32_t) {
    if (cpu.flag_v) {
        cpu.used -= 4;  // the trap costs 34 in all, like TRAP
        exception(7, cpu.pc);
    }
}
void op_illegal(uint32_t) { exception(4, cpu.ppc); }
void op_line_a(uint32_t) { exception(10, cpu.ppc); }
void op_line_f(uint32_t) { exception(11, cpu.ppc); }

// ---- decoding --------------------------------------------------------------------

// Effective-address time, .B/.W and .L columns.
constexpr int ea_time_bw[EA_KINDS] = {0, 0, 4, 4, 6, 8, 10, 8, 12, 8, 10, 4};
constexpr int ea_time_l[EA_KINDS] = {0, 0, 8, 8, 10, 12, 14, 12, 16, 12, 14, 8};
int ea_time(int k, int sz) { return sz == 4 ? ea_time_l[k] : ea_time_bw[k]; }

// Picks the handler instantiation for a runtime ea kind.
template <template <int> class H> handler pick(int k) {
    switch (k) {
    case EA_DN: return H<EA_DN>::fn;
    case EA_AN: return H<EA_AN>::fn;
    case EA_AI: return H<EA_AI>::fn;
    case EA_PI: return H<EA_PI>::fn;
    case EA_PD: return H<EA_PD>::fn;
    case EA_DI: return H<EA_DI>::fn;
    case EA_IX: return H<EA_IX>::fn;
    case EA_AW: return H<EA_AW>::fn;
    case EA_AL: return H<EA_AL>::fn;
    case EA_PCDI: return H<EA_PCDI>::fn;
    case EA_PCIX: return H<EA_PCIX>::fn;
    default: return H<EA_IMM>::fn;
    }
}

// Instantiation helpers: each wraps one handler template with the ea kind as
// the last free parameter. Modes that a form does not allow are filtered out
// by the decoder before pick() is called; the wrappers map those kinds to a
// harmless instantiation so that every case compiles.
template <int SZ, int DK> handler pick_move(int sk) {
    switch (sk) {
    case EA_DN: return op_move<EA_DN, DK, SZ>;
    case EA_AN: return op_move<SZ == 1 ? EA_DN : EA_AN, DK, SZ>;
    case EA_AI: return op_move<EA_AI, DK, SZ>;
    case EA_PI: return op_move<EA_PI, DK, SZ>;
    case EA_PD: return op_move<EA_PD, DK, SZ>;
    case EA_DI: return op_move<EA_DI, DK, SZ>;
    case EA_IX: return op_move<EA_IX, DK, SZ>;
    case EA_AW: return op_move<EA_AW, DK, SZ>;
    case EA_AL: return op_move<EA_AL, DK, SZ>;
    case EA_PCDI: return op_move<EA_PCDI, DK, SZ>;
    case EA_PCIX: return op_move<EA_PCIX, DK, SZ>;
    default: return op_move<EA_IMM, DK, SZ>;
    }
}
template <int SZ> handler pick_move2(int sk, int dk) {
    switch (dk) {
    case EA_DN: return pick_move<SZ, EA_DN>(sk);
    case EA_AN: return pick_move<SZ, SZ == 1 ? EA_DN : EA_AN>(sk);
    case EA_AI: return pick_move<SZ, EA_AI>(sk);
    case EA_PI: return pick_move<SZ, EA_PI>(sk);
    case EA_PD: return pick_move<SZ, EA_PD>(sk);
    case EA_DI: return pick_move<SZ, EA_DI>(sk);
    case EA_IX: return pick_move<SZ, EA_IX>(sk);
    case EA_AW: return pick_move<SZ, EA_AW>(sk);
    default: return pick_move<SZ, EA_AL>(sk);
    }
}

// Kinds that have an address (no register or immediate operand); others map
// to EA_AI so that address-only templates always instantiate.
constexpr int addr_kind(int k) { return (k == EA_DN || k == EA_AN || k == EA_IMM) ? EA_AI : k; }
// Kinds that can be written; others map to EA_DN.
constexpr int alt_kind(int k) { return (k == EA_PCDI || k == EA_PCIX || k == EA_IMM) ? EA_DN : k; }
// Readable data kinds (An maps to Dn for byte operations).
template <int SZ> constexpr int data_kind(int k) { return (k == EA_AN && SZ == 1) ? EA_DN : k; }

template <int OP, int SZ> struct W_alu_er { template <int K> struct H { static constexpr handler fn = op_alu_er<OP, data_kind<SZ>(K), SZ>; }; };
template <int OP, int SZ> struct W_alu_re { template <int K> struct H { static constexpr handler fn = op_alu_re<OP, alt_kind(K) == EA_AN ? EA_DN : alt_kind(K), SZ>; }; };
template <int OP, int SZ> struct W_alu_imm { template <int K> struct H { static constexpr handler fn = op_alu_imm<OP, alt_kind(K) == EA_AN ? EA_DN : alt_kind(K), SZ>; }; };
template <int OP, int SZ> struct W_quick { template <int K> struct H { static constexpr handler fn = op_quick<OP, alt_kind(K) == EA_AN && SZ == 1 ? EA_DN : alt_kind(K), SZ>; }; };
template <int OP, int SZ> struct W_alu_a { template <int K> struct H { static constexpr handler fn = op_alu_a<OP, K, SZ>; }; };
template <int OP, int SZ> struct W_unary {
    template <int K> struct H {
        static constexpr int k = alt_kind(K) == EA_AN ? EA_DN : alt_kind(K);
        static constexpr handler fn = op_unary<OP, k, SZ>;
    };
};
template <int T, bool LEFT> struct W_shift_mem { template <int K> struct H { static constexpr handler fn = op_shift_mem<T, LEFT, (alt_kind(K) == EA_AN || alt_kind(K) == EA_DN) ? EA_AI : alt_kind(K)>; }; };
template <bool S> struct W_mul { template <int K> struct H { static constexpr handler fn = op_mul<data_kind<1>(K), S>; }; };
template <bool S> struct W_div { template <int K> struct H { static constexpr handler fn = op_div<data_kind<1>(K), S>; }; };
template <int K> struct W_chk { static constexpr handler fn = op_chk<data_kind<1>(K)>; };
template <int OP, bool IMMBIT> struct W_bit {
    template <int K> struct H {
        static constexpr int k = OP == B_TST ? (K == EA_AN ? EA_DN : K) : (alt_kind(K) == EA_AN ? EA_DN : alt_kind(K));
        static constexpr handler fn = op_bit<OP, k, IMMBIT>;
    };
};
template <int CC> struct W_scc { template <int K> struct H { static constexpr handler fn = op_scc<CC, alt_kind(K) == EA_AN ? EA_DN : alt_kind(K)>; }; };
template <int K> struct W_jmp { static constexpr handler fn = op_jmp<addr_kind(K)>; };
template <int K> struct W_jsr { static constexpr handler fn = op_jsr<addr_kind(K)>; };
template <int K> struct W_lea { static constexpr handler fn = op_lea<addr_kind(K)>; };
template <int K> struct W_pea { static constexpr handler fn = op_pea<addr_kind(K)>; };
template <int SZ> struct W_movem_store { template <int K> struct H { static constexpr int k = alt_kind(addr_kind(K)) == EA_DN ? EA_AI : alt_kind(addr_kind(K)); static constexpr handler fn = op_movem_store<k, SZ>; }; };
template <int SZ> struct W_movem_load { template <int K> struct H { static constexpr int k = (addr_kind(K) == EA_PD) ? EA_AI : addr_kind(K); static constexpr handler fn = op_movem_load<k, SZ>; }; };
template <int K> struct W_tas { static constexpr handler fn = op_tas<alt_kind(K) == EA_AN ? EA_DN : alt_kind(K)>; };
template <int K> struct W_from_sr { static constexpr handler fn = op_move_from_sr<alt_kind(K) == EA_AN ? EA_DN : alt_kind(K)>; };
template <int K> struct W_to_ccr { static constexpr handler fn = op_move_to_ccr<data_kind<1>(K)>; };
template <int K> struct W_to_sr { static constexpr handler fn = op_move_to_sr<data_kind<1>(K)>; };

template <int CC> handler pick_scc(int k) { return pick<W_scc<CC>::template H>(k); }
handler pick_scc_cc(int cc, int k) {
    switch (cc) {
    case 0: return pick_scc<0>(k);   case 1: return pick_scc<1>(k);
    case 2: return pick_scc<2>(k);   case 3: return pick_scc<3>(k);
    case 4: return pick_scc<4>(k);   case 5: return pick_scc<5>(k);
    case 6: return pick_scc<6>(k);   case 7: return pick_scc<7>(k);
    case 8: return pick_scc<8>(k);   case 9: return pick_scc<9>(k);
    case 10: return pick_scc<10>(k); case 11: return pick_scc<11>(k);
    case 12: return pick_scc<12>(k); case 13: return pick_scc<13>(k);
    case 14: return pick_scc<14>(k); default: return pick_scc<15>(k);
    }
}
template <template <int> class H> handler pick_cc(int cc) {
    switch (cc) {
    case 0: return H<0>::fn;   case 1: return H<1>::fn;   case 2: return H<2>::fn;   case 3: return H<3>::fn;
    case 4: return H<4>::fn;   case 5: return H<5>::fn;   case 6: return H<6>::fn;   case 7: return H<7>::fn;
    case 8: return H<8>::fn;   case 9: return H<9>::fn;   case 10: return H<10>::fn; case 11: return H<11>::fn;
    case 12: return H<12>::fn; case 13: return H<13>::fn; case 14: return H<14>::fn; default: return H<15>::fn;
    }
}
template <int CC> struct W_dbcc { static constexpr handler fn = op_dbcc<CC>; };
template <int CC> struct W_bcc8 { static constexpr handler fn = op_bcc8<CC>; };
template <int CC> struct W_bcc16 { static constexpr handler fn = op_bcc16<CC>; };

template <template <int, int> class W, int OP> handler pick_sized(int sz, int k) {
    switch (sz) {
    case 1: return pick<W<OP, 1>::template H>(k);
    case 2: return pick<W<OP, 2>::template H>(k);
    default: return pick<W<OP, 4>::template H>(k);
    }
}

template <int T, bool LEFT> handler pick_shift_reg(int sz, bool regcount) {
    switch (sz) {
    case 1: return regcount ? op_shift_reg<T, LEFT, 1, true> : op_shift_reg<T, LEFT, 1, false>;
    case 2: return regcount ? op_shift_reg<T, LEFT, 2, true> : op_shift_reg<T, LEFT, 2, false>;
    default: return regcount ? op_shift_reg<T, LEFT, 4, true> : op_shift_reg<T, LEFT, 4, false>;
    }
}
handler pick_shift(int type, bool left, int sz, bool regcount, int memk) {
    if (memk >= 0) {
        switch (type * 2 + left) {
        case 0: return pick<W_shift_mem<S_AS, false>::H>(memk);
        case 1: return pick<W_shift_mem<S_AS, true>::H>(memk);
        case 2: return pick<W_shift_mem<S_LS, false>::H>(memk);
        case 3: return pick<W_shift_mem<S_LS, true>::H>(memk);
        case 4: return pick<W_shift_mem<S_ROX, false>::H>(memk);
        case 5: return pick<W_shift_mem<S_ROX, true>::H>(memk);
        case 6: return pick<W_shift_mem<S_RO, false>::H>(memk);
        default: return pick<W_shift_mem<S_RO, true>::H>(memk);
        }
    }
    switch (type * 2 + left) {
    case 0: return pick_shift_reg<S_AS, false>(sz, regcount);
    case 1: return pick_shift_reg<S_AS, true>(sz, regcount);
    case 2: return pick_shift_reg<S_LS, false>(sz, regcount);
    case 3: return pick_shift_reg<S_LS, true>(sz, regcount);
    case 4: return pick_shift_reg<S_ROX, false>(sz, regcount);
    case 5: return pick_shift_reg<S_ROX, true>(sz, regcount);
    case 6: return pick_shift_reg<S_RO, false>(sz, regcount);
    default: return pick_shift_reg<S_RO, true>(sz, regcount);
    }
}

struct decoded {
    handler fn;
    int cost;
};

int size_of(int bits) { return bits == 0 ? 1 : bits == 1 ? 2 : bits == 2 ? 4 : 0; }

// Undefined opcodes: illegal instruction, line A or line F, with their costs.
decoded undefined(uint32_t op) {
    if ((op & 0xF000) == 0xA000) return {op_line_a, 4};
    if ((op & 0xF000) == 0xF000) {
        const uint32_t hi = (op >> 8) & 0xF;
        if (hi == 5) return {op_line_f, op == 0xF518 ? 0 : 4};
        return {op_line_f, (hi & 1) && hi >= 7 ? 4 : 0};
    }
    return {op_illegal, 0};
}

// Costs of the jump-like control forms by kind: JMP, JSR, LEA, PEA.
int control_cost(const int (&t)[5], int k) {
    switch (k) {
    case EA_AI: return t[0];
    case EA_DI: case EA_AW: case EA_PCDI: return t[1];
    case EA_IX: case EA_PCIX: return t[2];
    case EA_AL: return t[3];
    default: return t[4];
    }
}

decoded decode_line0(uint32_t op) {
    const int mode = (op >> 3) & 7, reg = op & 7;
    const int k = ea_kind_of(mode, reg);
    const int szbits = (op >> 6) & 3;
    // immediate to CCR / SR
    switch (op) {
    case 0x003C: return {op_logic_ccr<L_OR>, 20};
    case 0x007C: return {op_logic_sr<L_OR>, 20};
    case 0x023C: return {op_logic_ccr<L_AND>, 20};
    case 0x027C: return {op_logic_sr<L_AND>, 20};
    case 0x0A3C: return {op_logic_ccr<L_EOR>, 20};
    case 0x0A7C: return {op_logic_sr<L_EOR>, 20};
    default: break;
    }
    if (op & 0x100) {
        if (mode == 1) {  // MOVEP
            switch (szbits) {
            case 0: return {op_movep<false, false>, 16};
            case 1: return {op_movep<false, true>, 24};
            case 2: return {op_movep<true, false>, 16};
            default: return {op_movep<true, true>, 24};
            }
        }
        // dynamic bit operations
        const int bop = szbits;
        if (bop == B_TST ? !ea_in(k, EA_DATA) : !ea_in(k, EA_DATA_ALT)) return undefined(op);
        static const int reg_cost[4] = {6, 8, 10, 8};
        static const int mem_cost[4] = {4, 8, 8, 8};
        const int cost = k == EA_DN ? reg_cost[bop] : mem_cost[bop] + ea_time(k, 1);
        switch (bop) {
        case B_TST: return {pick<W_bit<B_TST, false>::H>(k), cost};
        case B_CHG: return {pick<W_bit<B_CHG, false>::H>(k), cost};
        case B_CLR: return {pick<W_bit<B_CLR, false>::H>(k), cost};
        default: return {pick<W_bit<B_SET, false>::H>(k), cost};
        }
    }
    const int which = (op >> 9) & 7;
    if (which == 4) {  // static bit operations
        const int bop = szbits;
        if (bop == B_TST ? !ea_in(k, EA_DATA & ~ea_bit(EA_IMM)) : !ea_in(k, EA_DATA_ALT)) return undefined(op);
        static const int reg_cost[4] = {10, 12, 14, 12};
        static const int mem_cost[4] = {8, 12, 12, 12};
        const int cost = k == EA_DN ? reg_cost[bop] : mem_cost[bop] + ea_time(k, 1);
        switch (bop) {
        case B_TST: return {pick<W_bit<B_TST, true>::H>(k), cost};
        case B_CHG: return {pick<W_bit<B_CHG, true>::H>(k), cost};
        case B_CLR: return {pick<W_bit<B_CLR, true>::H>(k), cost};
        default: return {pick<W_bit<B_SET, true>::H>(k), cost};
        }
    }
    const int sz = size_of(szbits);
    if (!sz || which == 7 || !ea_in(k, EA_DATA_ALT)) return undefined(op);
    int opk;
    switch (which) {
    case 0: opk = A_OR; break;
    case 1: opk = A_AND; break;
    case 2: opk = A_SUB; break;
    case 3: opk = A_ADD; break;
    case 5: opk = A_EOR; break;
    default: opk = A_CMP; break;
    }
    int cost;
    if (opk == A_CMP) cost = sz == 4 ? (k == EA_DN ? 14 : 12 + ea_time(k, 4)) : (k == EA_DN ? 8 : 8 + ea_time(k, sz));
    else if (sz == 4) cost = k == EA_DN ? (opk == A_AND ? 14 : 16) : 20 + ea_time(k, 4);
    else cost = k == EA_DN ? 8 : 12 + ea_time(k, sz);
    switch (opk) {
    case A_OR: return {pick_sized<W_alu_imm, A_OR>(sz, k), cost};
    case A_AND: return {pick_sized<W_alu_imm, A_AND>(sz, k), cost};
    case A_SUB: return {pick_sized<W_alu_imm, A_SUB>(sz, k), cost};
    case A_ADD: return {pick_sized<W_alu_imm, A_ADD>(sz, k), cost};
    case A_EOR: return {pick_sized<W_alu_imm, A_EOR>(sz, k), cost};
    default: return {pick_sized<W_alu_imm, A_CMP>(sz, k), cost};
    }
}

decoded decode_move(uint32_t op) {
    const int line = op >> 12;
    const int sz = line == 1 ? 1 : line == 3 ? 2 : 4;
    const int sk = ea_kind_of((op >> 3) & 7, op & 7);
    const int dk = ea_kind_of((op >> 6) & 7, (op >> 9) & 7);
    if (sk < 0 || (sk == EA_AN && sz == 1)) return undefined(op);
    if (dk < 0 || !ea_in(dk, EA_ALTERABLE) || (dk == EA_AN && sz == 1)) return undefined(op);
    const int cost = 4 + ea_time(sk, sz) + ea_time(dk == EA_PD ? EA_AI : dk, sz);
    handler fn = sz == 1 ? pick_move2<1>(sk, dk) : sz == 2 ? pick_move2<2>(sk, dk) : pick_move2<4>(sk, dk);
    return {fn, cost};
}

decoded decode_line4(uint32_t op) {
    const int mode = (op >> 3) & 7, reg = op & 7;
    const int k = ea_kind_of(mode, reg);
    const int szbits = (op >> 6) & 3;
    const int sz = size_of(szbits);
    switch (op) {
    case 0x4AFC: return {op_illegal, 4};
    case 0x4E70: return {op_reset, 132};
    case 0x4E71: return {op_nop, 4};
    case 0x4E72: return {op_stop, 4};
    case 0x4E73: return {op_rte, 20};
    case 0x4E75: return {op_rts, 16};
    case 0x4E76: return {op_trapv, 4};
    case 0x4E77: return {op_rtr, 20};
    default: break;
    }
    if ((op & 0xFFF0) == 0x4E40) return {op_trap, 0};
    if ((op & 0xFFF8) == 0x4E50) return {op_link, 16};
    if ((op & 0xFFF8) == 0x4E58) return {op_unlk, 12};
    if ((op & 0xFFF8) == 0x4E60) return {op_move_to_usp, 4};
    if ((op & 0xFFF8) == 0x4E68) return {op_move_from_usp, 4};
    if ((op & 0x1C0) == 0x1C0) {  // LEA
        if (!ea_in(k, EA_CONTROL)) return undefined(op);
        static const int t[5] = {4, 8, 12, 12, 0};
        return {pick<W_lea>(k), control_cost(t, k)};
    }
    if ((op & 0x1C0) == 0x180) {  // CHK.W
        if (!ea_in(k, EA_DATA)) return undefined(op);
        return {pick<W_chk>(k), 10 + ea_time(k, 2)};
    }
    if (op & 0x100) return undefined(op);
    const int sub = (op >> 8) & 0xF;
    switch (sub) {
    case 0x0:  // NEGX / MOVE from SR
        if (!ea_in(k, EA_DATA_ALT)) return undefined(op);
        if (!sz) return {pick<W_from_sr>(k), k == EA_DN ? 6 : 8 + ea_time(k, 2)};
        return {pick_sized<W_unary, U_NEGX>(sz, k), k == EA_DN ? (sz == 4 ? 6 : 4) : (sz == 4 ? 12 : 8) + ea_time(k, sz)};
    case 0x2:  // CLR
        if (!sz || !ea_in(k, EA_DATA_ALT)) return undefined(op);
        return {pick_sized<W_unary, U_CLR>(sz, k), k == EA_DN ? (sz == 4 ? 6 : 4) : (sz == 4 ? 12 : 8) + ea_time(k, sz)};
    case 0x4:  // NEG / MOVE to CCR
        if (!sz) {
            if (!ea_in(k, EA_DATA)) return undefined(op);
            return {pick<W_to_ccr>(k), 12 + ea_time(k, 2)};
        }
        if (!ea_in(k, EA_DATA_ALT)) return undefined(op);
        return {pick_sized<W_unary, U_NEG>(sz, k), k == EA_DN ? (sz == 4 ? 6 : 4) : (sz == 4 ? 12 : 8) + ea_time(k, sz)};
    case 0x6:  // NOT / MOVE to SR
        if (!sz) {
            if (!ea_in(k, EA_DATA)) return undefined(op);
            return {pick<W_to_sr>(k), k == EA_IMM ? 16 : 12 + ea_time(k, 2)};
        }
        if (!ea_in(k, EA_DATA_ALT)) return undefined(op);
        return {pick_sized<W_unary, U_NOT>(sz, k), k == EA_DN ? (sz == 4 ? 6 : 4) : (sz == 4 ? 12 : 8) + ea_time(k, sz)};
    case 0x8:
        if (szbits == 0) {  // NBCD
            if (!ea_in(k, EA_DATA_ALT)) return undefined(op);
            return {pick<W_unary<U_NBCD, 1>::H>(k), k == EA_DN ? 6 : 8 + ea_time(k, 1)};
        }
        if (szbits == 1) {
            if (mode == 0) return {op_swap, 4};
            if (!ea_in(k, EA_CONTROL)) return undefined(op);
            static const int t[5] = {12, 16, 20, 20, 0};
            return {pick<W_pea>(k), control_cost(t, k)};
        }
        if (mode == 0) return {szbits == 2 ? op_ext_w : op_ext_l, 4};
        {  // MOVEM registers to memory
            if (!ea_in(k, EA_CONTROL_ALT) && k != EA_PD) return undefined(op);
            int base;
            switch (k) {
            case EA_AI: case EA_PD: base = 8; break;
            case EA_DI: case EA_AW: base = 12; break;
            case EA_IX: base = 14; break;
            default: base = 16; break;
            }
            return {szbits == 2 ? pick<W_movem_store<2>::H>(k) : pick<W_movem_store<4>::H>(k), base};
        }
    case 0xA:
        if (szbits == 3) {  // TAS
            if (!ea_in(k, EA_DATA_ALT)) return undefined(op);
            return {pick<W_tas>(k), k == EA_DN ? 4 : 10 + ea_time(k, 1)};
        }
        if (!ea_in(k, EA_DATA_ALT)) return undefined(op);
        return {pick_sized<W_unary, U_TST>(sz, k), k == EA_DN ? 4 : 4 + ea_time(k, sz)};
    case 0xC:  // MOVEM memory to registers
        if (szbits < 2) return undefined(op);
        if (!ea_in(k, EA_CONTROL) && k != EA_PI) return undefined(op);
        {
            int base;
            switch (k) {
            case EA_AI: case EA_PI: base = 12; break;
            case EA_DI: case EA_AW: case EA_PCDI: base = 16; break;
            case EA_IX: case EA_PCIX: base = 18; break;
            default: base = 20; break;
            }
            return {szbits == 2 ? pick<W_movem_load<2>::H>(k) : pick<W_movem_load<4>::H>(k), base};
        }
    case 0xE:
        if (szbits == 2) {  // JSR
            if (!ea_in(k, EA_CONTROL)) return undefined(op);
            static const int t[5] = {16, 18, 22, 20, 0};
            return {pick<W_jsr>(k), control_cost(t, k)};
        }
        if (szbits == 3) {  // JMP
            if (!ea_in(k, EA_CONTROL)) return undefined(op);
            static const int t[5] = {8, 10, 14, 12, 0};
            return {pick<W_jmp>(k), control_cost(t, k)};
        }
        return undefined(op);
    default:
        return undefined(op);
    }
}

decoded decode_line5(uint32_t op) {
    const int mode = (op >> 3) & 7, reg = op & 7;
    const int k = ea_kind_of(mode, reg);
    const int szbits = (op >> 6) & 3;
    const int cc = (op >> 8) & 15;
    if (szbits == 3) {
        if (mode == 1) return {pick_cc<W_dbcc>(cc), 12};
        if (!ea_in(k, EA_DATA_ALT)) return undefined(op);
        return {pick_scc_cc(cc, k), k == EA_DN ? (cc == 0 ? 6 : 4) : 8 + ea_time(k, 1)};
    }
    const int sz = size_of(szbits);
    if (!ea_in(k, EA_ALTERABLE) || (k == EA_AN && sz == 1)) return undefined(op);
    const bool sub = op & 0x100;
    int cost;
    if (k == EA_DN) cost = sz == 4 ? 8 : 4;
    else if (k == EA_AN) cost = sz == 4 ? 8 : (sub ? 8 : 4);
    else cost = (sz == 4 ? 12 : 8) + ea_time(k, sz);
    return {sub ? pick_sized<W_quick, A_SUB>(sz, k) : pick_sized<W_quick, A_ADD>(sz, k), cost};
}

decoded decode_branch(uint32_t op) {
    const int cc = (op >> 8) & 15;
    const bool wide = (op & 0xFF) == 0;
    const int cost = cc == 1 ? 18 : 10;
    return {wide ? pick_cc<W_bcc16>(cc) : pick_cc<W_bcc8>(cc), cost};
}

// Lines 8, 9, B, C, D: OR/SUB/CMP-EOR/AND/ADD and their neighbours.
decoded decode_arith(uint32_t op) {
    const int line = op >> 12;
    const int mode = (op >> 3) & 7, reg = op & 7;
    const int k = ea_kind_of(mode, reg);
    const int opmode = (op >> 6) & 7;
    const int szbits = opmode & 3;
    const int sz = size_of(szbits);
    const bool to_ea = opmode & 4;

    if (szbits == 3) {  // word-sized specials: DIVU/DIVS, SUBA/CMPA/ADDA, MULU/MULS
        if (line == 0x8 || line == 0xC) {
            if (!ea_in(k, EA_DATA)) return undefined(op);
            const bool s = to_ea;
            if (line == 0x8) return {s ? pick<W_div<true>::H>(k) : pick<W_div<false>::H>(k), (s ? 158 : 140) + ea_time(k, 2)};
            return {s ? pick<W_mul<true>::H>(k) : pick<W_mul<false>::H>(k), 38 + ea_time(k, 2)};
        }
        if (k < 0) return undefined(op);
        const int asz = to_ea ? 4 : 2;
        int cost;
        if (line == 0xB) cost = 6 + ea_time(k, asz);
        else if (asz == 2) cost = k == EA_IMM ? 14 : 8 + ea_time(k, 2);
        else cost = k == EA_IMM ? 16 : 6 + ea_time(k, 4);
        const int aop = line == 0x9 ? A_SUB : line == 0xD ? A_ADD : A_CMP;
        if (asz == 2) {
            switch (aop) {
            case A_SUB: return {pick<W_alu_a<A_SUB, 2>::H>(k), cost};
            case A_ADD: return {pick<W_alu_a<A_ADD, 2>::H>(k), cost};
            default: return {pick<W_alu_a<A_CMP, 2>::H>(k), cost};
            }
        }
        switch (aop) {
        case A_SUB: return {pick<W_alu_a<A_SUB, 4>::H>(k), cost};
        case A_ADD: return {pick<W_alu_a<A_ADD, 4>::H>(k), cost};
        default: return {pick<W_alu_a<A_CMP, 4>::H>(k), cost};
        }
    }

    if (to_ea && mode < 2) {  // register pair forms
        if (line == 0x8 || line == 0xC) {
            if (szbits == 0) {  // SBCD / ABCD
                const bool memf = mode == 1;
                handler fn = line == 0x8 ? (memf ? op_x_mem<X_SBCD, 1> : op_x_reg<X_SBCD, 1>)
                                         : (memf ? op_x_mem<X_ABCD, 1> : op_x_reg<X_ABCD, 1>);
                return {fn, memf ? 18 : 6};
            }
            if (line == 0xC) {  // EXG
                if (szbits == 1 && mode == 0) return {op_exg<8>, 6};
                if (szbits == 1 && mode == 1) return {op_exg<9>, 6};
                if (szbits == 2 && mode == 1) return {op_exg<17>, 6};
            }
            return undefined(op);
        }
        if (line == 0x9 || line == 0xD) {  // SUBX / ADDX
            const bool memf = mode == 1;
            const int cost = memf ? (sz == 4 ? 30 : 18) : (sz == 4 ? 8 : 4);
            const bool add = line == 0xD;
            handler fn;
            switch (sz) {
            case 1: fn = memf ? (add ? op_x_mem<X_ADDX, 1> : op_x_mem<X_SUBX, 1>) : (add ? op_x_reg<X_ADDX, 1> : op_x_reg<X_SUBX, 1>); break;
            case 2: fn = memf ? (add ? op_x_mem<X_ADDX, 2> : op_x_mem<X_SUBX, 2>) : (add ? op_x_reg<X_ADDX, 2> : op_x_reg<X_SUBX, 2>); break;
            default: fn = memf ? (add ? op_x_mem<X_ADDX, 4> : op_x_mem<X_SUBX, 4>) : (add ? op_x_reg<X_ADDX, 4> : op_x_reg<X_SUBX, 4>); break;
            }
            return {fn, cost};
        }
        // line B: CMPM (mode 1) or EOR Dn,Dn (mode 0)
        if (mode == 1) {
            handler fn = sz == 1 ? op_cmpm<1> : sz == 2 ? op_cmpm<2> : op_cmpm<4>;
            return {fn, sz == 4 ? 20 : 12};
        }
        return {pick_sized<W_alu_re, A_EOR>(sz, k), sz == 4 ? 8 : 4};
    }

    int aop;
    switch (line) {
    case 0x8: aop = A_OR; break;
    case 0x9: aop = A_SUB; break;
    case 0xC: aop = A_AND; break;
    case 0xD: aop = A_ADD; break;
    default: aop = to_ea ? A_EOR : A_CMP; break;
    }
    if (to_ea) {  // Dn,<ea> to memory (EOR Dn,Dn handled above)
        if (!ea_in(k, EA_MEM_ALT)) return undefined(op);
        const int cost = (sz == 4 ? 12 : 8) + ea_time(k, sz);
        switch (aop) {
        case A_OR: return {pick_sized<W_alu_re, A_OR>(sz, k), cost};
        case A_SUB: return {pick_sized<W_alu_re, A_SUB>(sz, k), cost};
        case A_AND: return {pick_sized<W_alu_re, A_AND>(sz, k), cost};
        case A_ADD: return {pick_sized<W_alu_re, A_ADD>(sz, k), cost};
        default: return {pick_sized<W_alu_re, A_EOR>(sz, k), cost};
        }
    }
    // <ea>,Dn
    const bool an_ok = (aop == A_ADD || aop == A_SUB || aop == A_CMP) && sz != 1;
    if (k < 0 || (k == EA_AN && !an_ok)) return undefined(op);
    int cost;
    if (aop == A_CMP) cost = (sz == 4 ? 6 : 4) + ea_time(k, sz);
    else if (k == EA_IMM) cost = sz == 4 ? 16 : 10;
    else cost = (sz == 4 ? 6 : 4) + ea_time(k, sz);
    switch (aop) {
    case A_OR: return {pick_sized<W_alu_er, A_OR>(sz, k), cost};
    case A_SUB: return {pick_sized<W_alu_er, A_SUB>(sz, k), cost};
    case A_AND: return {pick_sized<W_alu_er, A_AND>(sz, k), cost};
    case A_ADD: return {pick_sized<W_alu_er, A_ADD>(sz, k), cost};
    default: return {pick_sized<W_alu_er, A_CMP>(sz, k), cost};
    }
}

decoded decode_shift(uint32_t op) {
    const int szbits = (op >> 6) & 3;
    const bool left = op & 0x100;
    if (szbits == 3) {
        if (op & 0x800) return undefined(op);
        const int k = ea_kind_of((op >> 3) & 7, op & 7);
        if (!ea_in(k, EA_MEM_ALT)) return undefined(op);
        return {pick_shift((op >> 9) & 3, left, 2, false, k), 8 + ea_time(k, 2)};
    }
    const int sz = size_of(szbits);
    const bool regcount = op & 0x20;
    return {pick_shift((op >> 3) & 3, left, sz, regcount, -1), sz == 4 ? 8 : 6};
}

decoded decode(uint32_t op) {
    switch (op >> 12) {
    case 0x0: return decode_line0(op);
    case 0x1: case 0x2: case 0x3: return decode_move(op);
    case 0x4: return decode_line4(op);
    case 0x5: return decode_line5(op);
    case 0x6: return decode_branch(op);
    case 0x7:
        if (op & 0x100) return undefined(op);
        return {op_moveq, 4};
    case 0x8: case 0x9: case 0xB: case 0xC: case 0xD: return decode_arith(op);
    case 0xE: return decode_shift(op);
    default: return undefined(op);
    }
}

bool tables_built = false;

}  // namespace

// ---- interface -------------------------------------------------------------------

void interp_init() {
    if (!tables_built) {
        for (uint32_t op = 0; op < 65536; op++) {
            const decoded d = decode(op);
            table[op] = d.fn;
            base_cost[op] = (uint8_t)d.cost;
        }
        tables_built = true;
    }
    cpu = context{};
    cpu.flag_s = 1;
    cpu.int_mask = 7;
}

void interp_set_cpu_type(int) {}

void interp_set_reg(int id, uint32_t value) {
    if (id >= 0 && id < 16) {
        cpu.r[id] = value;
        return;
    }
    switch (id) {
    case INTERP_REG_PC: cpu.pc = value; break;
    case INTERP_REG_SR: set_sr(value & 0xFFFF); break;
    case INTERP_REG_SP: AREG(7) = value; break;
    case INTERP_REG_USP:
        if (cpu.flag_s) cpu.other_sp = value;
        else AREG(7) = value;
        break;
    case INTERP_REG_ISP:
        if (cpu.flag_s) AREG(7) = value;
        else cpu.other_sp = value;
        break;
    default: break;
    }
}

uint32_t interp_get_reg(void*, int id) {
    if (id >= 0 && id < 16) return cpu.r[id];
    switch (id) {
    case INTERP_REG_PC: return cpu.pc;
    case INTERP_REG_SR: return get_sr();
    case INTERP_REG_SP: return AREG(7);
    case INTERP_REG_USP: return cpu.flag_s ? cpu.other_sp : AREG(7);
    case INTERP_REG_ISP: return cpu.flag_s ? AREG(7) : cpu.other_sp;
    default: return 0;
    }
}

void interp_set_irq(int level) {
    cpu.irq_level = (uint8_t)(level & 7);
    cpu.attention = 0;
}

namespace {
HOT void take_pending_interrupt() {
    if (cpu.irq_level > cpu.int_mask || cpu.irq_level == 7) take_interrupt();
}
HOT void run_instruction() {
    cpu.ppc = cpu.pc;
    const uint32_t op = interp_fetch16(cpu.pc) & 0xFFFF;
    cpu.pc += 2;
    cpu.used += base_cost[op];
    table[op](op);
    cpu.insns++;
}
}  // namespace

// Runs whole instructions until the budget is used (exactly one for a budget
// of 1). Interrupts above the mask (and level 7 always) are taken before an
// instruction. A stopped processor with no interrupt to take runs nothing and
// returns the cycles used so far; the caller decides how to idle.
int interp_execute(int budget) {
    cpu.used = 0;
    cpu.budget = budget;
    do {
        take_pending_interrupt();
        if (cpu.stopped) break;
        run_instruction();
    } while (cpu.used < cpu.budget);
    return cpu.used;
}

namespace {
// A budget for the cycles left to a deadline, kept within the 32-bit count.
HOT int32_t budget_to(int64_t left) { return left < (1 << 30) ? (int32_t)left : (1 << 30); }

HOT void set_watch_clock() { *cpu.watch_clock = cpu.watch_base + cpu.clock_used; }

// The watched run's loop; MAPPED: a stop map was given. cpu.used counts from
// cpu.watch_base on; after every instruction only cpu.clock_used takes its value,
// and the host's clock is set from them when the host asks (interp_watch_clock),
// before stop_at and on_jump, and at the end. Only when cpu.used reaches
// cpu.attention does the loop look at the stopped state and the deadline, fold
// the count into the base and take a pending interrupt, so that an interrupt
// let through by an instruction or by the host is still taken before the next
// one (its entry counting with that instruction). A jump is a new pc below the
// previous one or above the previous one plus the span (that sum taken modulo
// 2^32). The unmarked target of the last jump (a loop's start, typically) needs
// no checks when it comes again: the map does not change during the run, and a
// jump to it is either not reported again or not reported at all.
template <bool MAPPED> uint64_t run_watched(const interp_watch& watch) {
    const uint8_t* const map = watch.stop_map;
    const uint32_t span = watch.jump_span;
    const uint64_t first = cpu.insns;
    uint32_t prev = cpu.pc;
    cpu.last_jump = ~0ull;
    cpu.quiet_pc = ~0ull;
    cpu.watch_clock = watch.clock;
    cpu.watch_base = *watch.clock;
    cpu.used = 0;
    cpu.clock_used = 0;
    cpu.attention = budget_to(*watch.deadline - cpu.watch_base);
    take_pending_interrupt();
    for (;;) {
        run_instruction();
        const int32_t used = cpu.used;
        cpu.clock_used = used;
        const uint32_t pc = cpu.pc;
        if (pc != cpu.quiet_pc) {
            const bool marked = MAPPED && map[(pc & 0xFFFFFF) >> 1];
            if (marked) [[unlikely]] {
                if (!watch.stop_at) break;
                set_watch_clock();
                if (watch.stop_at(pc)) break;
            }
            if (pc < prev || pc > prev + span) {
                if (pc != cpu.last_jump && watch.on_jump) [[unlikely]] {
                    set_watch_clock();
                    watch.on_jump(pc);
                    cpu.last_jump = pc;
                }
                cpu.quiet_pc = marked ? ~0ull : pc;
            }
        }
        prev = pc;
        if (used >= cpu.attention) [[unlikely]] {
            const int64_t now = cpu.watch_base + used;
            if (cpu.stopped || now >= *watch.deadline) break;
            cpu.watch_base = now;
            cpu.used = 0;
            cpu.clock_used = 0;
            cpu.attention = budget_to(*watch.deadline - now);
            take_pending_interrupt();
        }
    }
    set_watch_clock();
    cpu.watch_clock = nullptr;
    return cpu.insns - first;
}
}  // namespace

uint64_t interp_run_watched(const interp_watch& watch) {
    if (cpu.stopped || *watch.clock >= *watch.deadline) return 0;
    return watch.stop_map ? run_watched<true>(watch) : run_watched<false>(watch);
}

void interp_watch_clock() {
    if (cpu.watch_clock) set_watch_clock();
}

void interp_end_timeslice() {
    cpu.budget = 0;
    cpu.attention = 0;
}

bool interp_is_stopped() { return cpu.stopped != 0; }
void interp_set_stopped() {
    cpu.stopped = 1;
    cpu.attention = 0;
}
void interp_clear_stopped() { cpu.stopped = 0; }

uint8_t interp_opcode_cycles(uint16_t opcode) {
    if (!tables_built) interp_init();
    return base_cost[opcode];
}

bool interp_opcode_defined(uint16_t opcode) {
    if (!tables_built) interp_init();
    const handler h = table[opcode];
    return h != op_illegal && h != op_line_a && h != op_line_f;
}

uint64_t interp_instruction_count() { return cpu.insns; }
