// Our 68000 interpreter: one global context, a 65536-entry handler table and
// base-cost table built at init from the opcode decoder (decode.h), and all
// data semantics from the shared flag core (alu.h).
//
// Bus behaviour, shared with the translated code:
//   - no address errors: word accesses drop bit 0, addresses are 24-bit;
//   - memory is reached through the host's page tables and callbacks
//     (interp_memory): instruction words as fetch16/32, PC-relative operands
//     as read_pc*;
//   - long data accesses are read32/write32 (high word first),
//     except MOVE.L to -(An) and MOVEM.L to -(An), which write two words in the
//     order of bus_order.h (the low word first);
//   - MOVEM and MOVEP access memory in the documented order, byte pushes and
//     pops through A7 move it by 2;
//   - no dummy reads (CLR, Scc, MOVE from SR write without reading first).
//
// Cycle costs: the decoder's base cost per opcode word (interp_opcode_cycles)
// plus the data-dependent terms for Bcc, DBcc, register shifts and MOVEM. Exception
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
#include "m68k/bus_order.h"
#include "m68k/decode.h"
#include "m68k/disasm.h"
#include "m68k/ea.h"
#include "m68k/page_table.h"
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

// No memory: reads return all ones, writes do nothing.
uint32_t open_bus(uint32_t) { return 0xFFFFFFFF; }
void no_write(uint32_t, uint32_t) {}
uint8_t* const no_pages[256] = {};
constexpr interp_memory default_memory() {
    interp_memory m;
    m.read_pages = m.write_pages = no_pages;
    m.read8 = m.read16 = m.read32 = m.fetch16 = m.fetch32 = open_bus;
    m.read_pc8 = m.read_pc16 = m.read_pc32 = m.dasm_read16 = m.dasm_read32 = open_bus;
    m.write8 = m.write16 = m.write32 = no_write;
    return m;
}

// The host's memory (interp_set_memory); the callbacks are never null.
interp_memory mem = default_memory();

// A present page's bytes, or null. Without the host's tables the kit reads an
// empty one, so that no access has to test for the table.
HOT const uint8_t* read_page(uint32_t a) { return page_of(mem.read_pages, a); }
HOT uint8_t* write_page(uint32_t a) { return page_of(mem.write_pages, a); }

HOT uint32_t bus_read8(uint32_t a) {
    if (const uint8_t* p = read_page(a)) return page_read8(p, a);
    return mem.read8(a) & 0xFF;
}
HOT uint32_t bus_read16(uint32_t a) {
    if (const uint8_t* p = read_page(a)) return page_read16(p, a);
    return mem.read16(a) & 0xFFFF;
}
HOT uint32_t bus_read32(uint32_t a) {
    const uint8_t* p = read_page(a);
    const uint8_t* q = read_page(a + 2);
    if (p && q) return page_read16(p, a) << 16 | page_read16(q, a + 2);
    return mem.read32(a);
}
HOT void bus_write8(uint32_t a, uint32_t v) {
    if (uint8_t* p = write_page(a)) {
        page_write8(p, a, v);
        return;
    }
    mem.write8(a, v & 0xFF);
}
HOT void bus_write16(uint32_t a, uint32_t v) {
    if (uint8_t* p = write_page(a)) {
        page_write16(p, a, v);
        return;
    }
    mem.write16(a, v & 0xFFFF);
}
HOT void bus_write32(uint32_t a, uint32_t v) {
    uint8_t* p = write_page(a);
    uint8_t* q = write_page(a + 2);
    if (p && q) {
        page_write16(p, a, v >> 16);
        page_write16(q, a + 2, v & 0xFFFF);
        return;
    }
    mem.write32(a, v);
}

HOT uint32_t fetch16() {
    const uint8_t* p = read_page(cpu.pc);
    const uint32_t v = p ? page_read16(p, cpu.pc) : mem.fetch16(cpu.pc) & 0xFFFF;
    cpu.pc += 2;
    return v;
}
HOT uint32_t fetch32() {
    const uint8_t* p = read_page(cpu.pc);
    const uint8_t* q = read_page(cpu.pc + 2);
    const uint32_t v = p && q ? page_read16(p, cpu.pc) << 16 | page_read16(q, cpu.pc + 2) : mem.fetch32(cpu.pc);
    cpu.pc += 4;
    return v;
}

template <int SZ> HOT uint32_t mread(uint32_t a) {
    if constexpr (SZ == 1) return bus_read8(a);
    else if constexpr (SZ == 2) return bus_read16(a);
    else return bus_read32(a);
}
template <int SZ> HOT uint32_t pcread(uint32_t a) {
    if (const uint8_t* p = read_page(a)) {
        if constexpr (SZ == 1) return page_read8(p, a);
        else if constexpr (SZ == 2) return page_read16(p, a);
        else if (const uint8_t* q = read_page(a + 2)) return page_read16(p, a) << 16 | page_read16(q, a + 2);
    }
    if constexpr (SZ == 1) return mem.read_pc8(a) & 0xFF;
    else if constexpr (SZ == 2) return mem.read_pc16(a) & 0xFFFF;
    else return mem.read_pc32(a);
}
template <int SZ> HOT void mwrite(uint32_t a, uint32_t v) {
    if constexpr (SZ == 1) bus_write8(a, v & 0xFF);
    else if constexpr (SZ == 2) bus_write16(a, v & 0xFFFF);
    else bus_write32(a, v);
}

// MOVE.L and MOVEM.L to -(An): two word writes in their order (written out,
// not as a loop, so that MOVEM's register loop stays unrolled).
HOT void write_long_predecrement(uint32_t a, uint32_t v) {
    constexpr m68k_word_write first = kPredecrementLongWrites[0], second = kPredecrementLongWrites[1];
    bus_write16(a + first.offset, (v >> first.shift) & 0xFFFF);
    bus_write16(a + second.offset, (v >> second.shift) & 0xFFFF);
}

HOT void push32(uint32_t v) {
    AREG(7) -= 4;
    bus_write32(AREG(7), v);
}
HOT void push16(uint32_t v) {
    AREG(7) -= 2;
    bus_write16(AREG(7), v & 0xFFFF);
}
HOT uint32_t pop32() {
    const uint32_t v = bus_read32(AREG(7));
    AREG(7) += 4;
    return v;
}
HOT uint32_t pop16() {
    const uint32_t v = bus_read16(AREG(7)) & 0xFFFF;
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
    cpu.pc = bus_read32(vector * 4);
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
        write_long_predecrement(AREG(dr), v);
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

template <int OP, int SZ> HOT uint32_t alu2(uint32_t src, uint32_t dst) {
    if constexpr (OP == ALU_ADD) return alu_add(cpu, SZ, src, dst);
    else if constexpr (OP == ALU_SUB) return alu_sub(cpu, SZ, src, dst);
    else if constexpr (OP == ALU_AND) return alu_logic(cpu, SZ, src & dst);
    else if constexpr (OP == ALU_OR) return alu_logic(cpu, SZ, src | dst);
    else if constexpr (OP == ALU_EOR) return alu_logic(cpu, SZ, src ^ dst);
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
    if constexpr (OP != ALU_CMP) set_dreg<SZ>(dr, r);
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
    if constexpr (OP != ALU_CMP) d.write(r);
}

// ADDQ / SUBQ
template <int OP, int K, int SZ> void op_quick(uint32_t op) {
    const uint32_t q = ((op >> 9) & 7) ? (op >> 9) & 7 : 8;
    if constexpr (K == EA_AN) {
        if constexpr (OP == ALU_ADD) AREG(OPREG) += q;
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
    if constexpr (OP == ALU_ADD) an += src;
    else if constexpr (OP == ALU_SUB) an -= src;
    else alu_cmp(cpu, 4, src, an);
}

// ADDX / SUBX / ABCD / SBCD, register and -(Ay),-(Ax) forms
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
            bus_write8(a, (d >> 24) & 0xFF);
            bus_write8(a + 2, (d >> 16) & 0xFF);
            bus_write8(a + 4, (d >> 8) & 0xFF);
            bus_write8(a + 6, d & 0xFF);
        } else {
            bus_write8(a, (d >> 8) & 0xFF);
            bus_write8(a + 2, d & 0xFF);
        }
    } else {
        if constexpr (LONG) {
            uint32_t v = (bus_read8(a) & 0xFF) << 24;
            v |= (bus_read8(a + 2) & 0xFF) << 16;
            v |= (bus_read8(a + 4) & 0xFF) << 8;
            v |= bus_read8(a + 6) & 0xFF;
            d = v;
        } else {
            uint32_t v = (bus_read8(a) & 0xFF) << 8;
            v |= bus_read8(a + 2) & 0xFF;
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
    bus_write32(AREG(7), old);
    AREG(r) = AREG(7);
    AREG(7) += disp;
}
void op_unlk(uint32_t op) {
    const int r = OPREG;
    AREG(7) = AREG(r);
    const uint32_t v = bus_read32(AREG(7));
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
                write_long_predecrement(a, v);
            } else {
                bus_write16(a, v & 0xFFFF);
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

template <int OP> void op_logic_ccr(uint32_t) {
    const uint32_t imm = fetch16();
    const uint32_t ccr = alu_ccr_pack(cpu);
    alu_ccr_unpack(cpu, OP == ALU_AND ? ccr & imm : OP == ALU_OR ? ccr | imm : ccr ^ imm);
}
template <int OP> void op_logic_sr(uint32_t) {
    if (!privileged()) return;
    const uint32_t imm = fetch16();
    const uint32_t sr = get_sr();
    set_sr(OP == ALU_AND ? sr & imm : OP == ALU_OR ? sr | imm : sr ^ imm);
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

// ---- handler instantiations -------------------------------------------------------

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

// The handler that runs a decoded opcode.
handler handler_for(const m68k_opcode& o) {
    const int sz = o.size, src = o.src, dst = o.dst;
    switch (o.form) {
    case M68K_MOVE:
    case M68K_MOVEA: return sz == 1 ? pick_move2<1>(src, dst) : sz == 2 ? pick_move2<2>(src, dst) : pick_move2<4>(src, dst);
    case M68K_MOVEQ: return op_moveq;
    case M68K_ALU_ER:
        switch (o.sub) {
        case ALU_OR: return pick_sized<W_alu_er, ALU_OR>(sz, src);
        case ALU_SUB: return pick_sized<W_alu_er, ALU_SUB>(sz, src);
        case ALU_AND: return pick_sized<W_alu_er, ALU_AND>(sz, src);
        case ALU_ADD: return pick_sized<W_alu_er, ALU_ADD>(sz, src);
        default: return pick_sized<W_alu_er, ALU_CMP>(sz, src);
        }
    case M68K_ALU_RE:
        switch (o.sub) {
        case ALU_OR: return pick_sized<W_alu_re, ALU_OR>(sz, dst);
        case ALU_SUB: return pick_sized<W_alu_re, ALU_SUB>(sz, dst);
        case ALU_AND: return pick_sized<W_alu_re, ALU_AND>(sz, dst);
        case ALU_ADD: return pick_sized<W_alu_re, ALU_ADD>(sz, dst);
        default: return pick_sized<W_alu_re, ALU_EOR>(sz, dst);
        }
    case M68K_ALU_IMM:
        switch (o.sub) {
        case ALU_OR: return pick_sized<W_alu_imm, ALU_OR>(sz, dst);
        case ALU_AND: return pick_sized<W_alu_imm, ALU_AND>(sz, dst);
        case ALU_SUB: return pick_sized<W_alu_imm, ALU_SUB>(sz, dst);
        case ALU_ADD: return pick_sized<W_alu_imm, ALU_ADD>(sz, dst);
        case ALU_EOR: return pick_sized<W_alu_imm, ALU_EOR>(sz, dst);
        default: return pick_sized<W_alu_imm, ALU_CMP>(sz, dst);
        }
    case M68K_QUICK:
        return o.sub == ALU_SUB ? pick_sized<W_quick, ALU_SUB>(sz, dst) : pick_sized<W_quick, ALU_ADD>(sz, dst);
    case M68K_ALU_A:
        if (sz == 2) {
            switch (o.sub) {
            case ALU_SUB: return pick<W_alu_a<ALU_SUB, 2>::H>(src);
            case ALU_ADD: return pick<W_alu_a<ALU_ADD, 2>::H>(src);
            default: return pick<W_alu_a<ALU_CMP, 2>::H>(src);
            }
        }
        switch (o.sub) {
        case ALU_SUB: return pick<W_alu_a<ALU_SUB, 4>::H>(src);
        case ALU_ADD: return pick<W_alu_a<ALU_ADD, 4>::H>(src);
        default: return pick<W_alu_a<ALU_CMP, 4>::H>(src);
        }
    case M68K_X_REG:
    case M68K_X_MEM: {
        const bool memf = o.form == M68K_X_MEM;
        switch (o.sub) {
        case X_SBCD: return memf ? op_x_mem<X_SBCD, 1> : op_x_reg<X_SBCD, 1>;
        case X_ABCD: return memf ? op_x_mem<X_ABCD, 1> : op_x_reg<X_ABCD, 1>;
        default: break;
        }
        const bool add = o.sub == X_ADDX;
        switch (sz) {
        case 1: return memf ? (add ? op_x_mem<X_ADDX, 1> : op_x_mem<X_SUBX, 1>) : (add ? op_x_reg<X_ADDX, 1> : op_x_reg<X_SUBX, 1>);
        case 2: return memf ? (add ? op_x_mem<X_ADDX, 2> : op_x_mem<X_SUBX, 2>) : (add ? op_x_reg<X_ADDX, 2> : op_x_reg<X_SUBX, 2>);
        default: return memf ? (add ? op_x_mem<X_ADDX, 4> : op_x_mem<X_SUBX, 4>) : (add ? op_x_reg<X_ADDX, 4> : op_x_reg<X_SUBX, 4>);
        }
    }
    case M68K_CMPM: return sz == 1 ? op_cmpm<1> : sz == 2 ? op_cmpm<2> : op_cmpm<4>;
    case M68K_UNARY:
        switch (o.sub) {
        case U_NEGX: return pick_sized<W_unary, U_NEGX>(sz, dst);
        case U_CLR: return pick_sized<W_unary, U_CLR>(sz, dst);
        case U_NEG: return pick_sized<W_unary, U_NEG>(sz, dst);
        case U_NOT: return pick_sized<W_unary, U_NOT>(sz, dst);
        case U_TST: return pick_sized<W_unary, U_TST>(sz, dst);
        default: return pick<W_unary<U_NBCD, 1>::H>(dst);
        }
    case M68K_SHIFT_REG: return pick_shift(o.sub >> 1, o.sub & 1, sz, src == EA_DN, -1);
    case M68K_SHIFT_MEM: return pick_shift(o.sub >> 1, o.sub & 1, 2, false, dst);
    case M68K_MUL: return o.sub ? pick<W_mul<true>::H>(src) : pick<W_mul<false>::H>(src);
    case M68K_DIV: return o.sub ? pick<W_div<true>::H>(src) : pick<W_div<false>::H>(src);
    case M68K_CHK: return pick<W_chk>(src);
    case M68K_BIT:
        if (src == EA_DN) {  // the bit number in a register
            switch (o.sub) {
            case B_TST: return pick<W_bit<B_TST, false>::H>(dst);
            case B_CHG: return pick<W_bit<B_CHG, false>::H>(dst);
            case B_CLR: return pick<W_bit<B_CLR, false>::H>(dst);
            default: return pick<W_bit<B_SET, false>::H>(dst);
            }
        }
        switch (o.sub) {
        case B_TST: return pick<W_bit<B_TST, true>::H>(dst);
        case B_CHG: return pick<W_bit<B_CHG, true>::H>(dst);
        case B_CLR: return pick<W_bit<B_CLR, true>::H>(dst);
        default: return pick<W_bit<B_SET, true>::H>(dst);
        }
    case M68K_MOVEP:
        switch (o.sub) {
        case 0: return op_movep<false, false>;
        case 1: return op_movep<false, true>;
        case 2: return op_movep<true, false>;
        default: return op_movep<true, true>;
        }
    case M68K_SCC: return pick_scc_cc(o.condition, dst);
    case M68K_DBCC: return pick_cc<W_dbcc>(o.condition);
    case M68K_BCC:
    case M68K_BSR: return (o.word & 0xFF) == 0 ? pick_cc<W_bcc16>(o.condition) : pick_cc<W_bcc8>(o.condition);
    case M68K_JMP: return pick<W_jmp>(src);
    case M68K_JSR: return pick<W_jsr>(src);
    case M68K_LEA: return pick<W_lea>(src);
    case M68K_PEA: return pick<W_pea>(src);
    case M68K_RTS: return op_rts;
    case M68K_RTR: return op_rtr;
    case M68K_RTE: return op_rte;
    case M68K_LINK: return op_link;
    case M68K_UNLK: return op_unlk;
    case M68K_MOVEM_ST: return sz == 2 ? pick<W_movem_store<2>::H>(dst) : pick<W_movem_store<4>::H>(dst);
    case M68K_MOVEM_LD: return sz == 2 ? pick<W_movem_load<2>::H>(src) : pick<W_movem_load<4>::H>(src);
    case M68K_SWAP: return op_swap;
    case M68K_EXT: return sz == 2 ? op_ext_w : op_ext_l;
    case M68K_EXG: return o.sub == 8 ? op_exg<8> : o.sub == 9 ? op_exg<9> : op_exg<17>;
    case M68K_FROM_SR: return pick<W_from_sr>(dst);
    case M68K_TO_CCR: return pick<W_to_ccr>(src);
    case M68K_TO_SR: return pick<W_to_sr>(src);
    case M68K_LOGIC_CCR:
        return o.sub == ALU_AND ? op_logic_ccr<ALU_AND> : o.sub == ALU_OR ? op_logic_ccr<ALU_OR> : op_logic_ccr<ALU_EOR>;
    case M68K_LOGIC_SR:
        return o.sub == ALU_AND ? op_logic_sr<ALU_AND> : o.sub == ALU_OR ? op_logic_sr<ALU_OR> : op_logic_sr<ALU_EOR>;
    case M68K_TO_USP: return op_move_to_usp;
    case M68K_FROM_USP: return op_move_from_usp;
    case M68K_NOP: return op_nop;
    case M68K_RESET: return op_reset;
    case M68K_STOP: return op_stop;
    case M68K_TRAP: return op_trap;
    case M68K_TRAPV: return op_trapv;
    case M68K_TAS: return pick<W_tas>(dst);
    case M68K_ILLEGAL: return op_illegal;
    default: return o.sub == 10 ? op_line_a : o.sub == 11 ? op_line_f : op_illegal;
    }
}

bool tables_built = false;

}  // namespace

// ---- interface -------------------------------------------------------------------

void interp_init() {
    if (!tables_built) {
        for (uint32_t op = 0; op < 65536; op++) {
            const m68k_opcode o = m68k_decode((uint16_t)op);
            table[op] = handler_for(o);
            base_cost[op] = o.cost;
        }
        tables_built = true;
    }
    cpu = context{};
    cpu.flag_s = 1;
    cpu.int_mask = 7;
    mem = default_memory();
}

void interp_set_memory(const interp_memory& memory) {
    const interp_memory d = default_memory();
    mem.read_pages = memory.read_pages ? memory.read_pages : d.read_pages;
    mem.write_pages = memory.write_pages ? memory.write_pages : d.write_pages;
    mem.read8 = memory.read8 ? memory.read8 : d.read8;
    mem.read16 = memory.read16 ? memory.read16 : d.read16;
    mem.read32 = memory.read32 ? memory.read32 : d.read32;
    mem.write8 = memory.write8 ? memory.write8 : d.write8;
    mem.write16 = memory.write16 ? memory.write16 : d.write16;
    mem.write32 = memory.write32 ? memory.write32 : d.write32;
    mem.fetch16 = memory.fetch16 ? memory.fetch16 : d.fetch16;
    mem.fetch32 = memory.fetch32 ? memory.fetch32 : d.fetch32;
    mem.read_pc8 = memory.read_pc8 ? memory.read_pc8 : d.read_pc8;
    mem.read_pc16 = memory.read_pc16 ? memory.read_pc16 : d.read_pc16;
    mem.read_pc32 = memory.read_pc32 ? memory.read_pc32 : d.read_pc32;
    mem.dasm_read16 = memory.dasm_read16 ? memory.dasm_read16 : d.dasm_read16;
    mem.dasm_read32 = memory.dasm_read32 ? memory.dasm_read32 : d.dasm_read32;
}

int interp_disassemble(char* buffer, uint32_t address, int) {
    return m68k_disassemble(buffer, address, mem.dasm_read16);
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
    const uint32_t op = fetch16();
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
