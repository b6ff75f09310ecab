// The interpreter kit beyond the single-step vectors: the shared flag core's
// edge cases, the cost table's edge cases, interrupts, STOP, budgets, register
// access, exceptions, bus access order and the short benchmark workload.
#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <vector>

#include "m68k/alu.h"
#include "m68k/interp.h"
#include "m68k/tests/flat_host.h"
#include "runtime/cpu.h"

namespace {

struct flag_record {
    uint8_t flag_x = 0, flag_n = 0, flag_z = 0, flag_v = 0, flag_c = 0;
    uint8_t flag_s = 0, flag_t = 0, int_mask = 0;
};

constexpr uint32_t CODE = 0x1000;
constexpr uint32_t SSP = 0x8000;
constexpr uint32_t USP = 0x7000;

// Fresh processor: supervisor, mask 7, code at $1000, every vector n pointing
// at $3000 + 4n, NOPs from $3000 to $4100.
void reset_cpu(std::initializer_list<uint16_t> code, uint32_t sr = 0x2700) {
    flat_clear();
    for (uint32_t v = 2; v < 64; v++) flat_write32(v * 4, 0x3000 + 4 * v);
    for (uint32_t a = 0x3000; a < 0x4100; a += 2) {
        flat_ram[a] = 0x4E;
        flat_ram[a + 1] = 0x71;
    }
    uint32_t a = CODE;
    for (uint16_t w : code) {
        flat_ram[a] = (uint8_t)(w >> 8);
        flat_ram[a + 1] = (uint8_t)w;
        a += 2;
    }
    interp_init();
    interp_set_cpu_type(1);
    flat_attach();
    interp_set_reg(INTERP_REG_SR, 0x2700);
    interp_set_reg(INTERP_REG_ISP, SSP);
    interp_set_reg(INTERP_REG_USP, USP);
    interp_set_reg(INTERP_REG_SR, sr);
    interp_set_reg(INTERP_REG_PC, CODE);
    interp_set_irq(0);
    flat_log = nullptr;
    flat_on_write = nullptr;
}

uint32_t reg(int id) { return interp_get_reg(nullptr, id); }

// ---- flag core -------------------------------------------------------------------

TEST(FlagCore, AddSubCompare) {
    flag_record f;
    EXPECT_EQ(alu_add(f, 1, 0x01, 0x7F), 0x80u);
    EXPECT_EQ((int)f.flag_n, 1); EXPECT_EQ((int)f.flag_v, 1); EXPECT_EQ((int)f.flag_c, 0);
    EXPECT_EQ((int)f.flag_x, 0); EXPECT_EQ((int)f.flag_z, 0);
    EXPECT_EQ(alu_add(f, 1, 0x01, 0xFF), 0u);
    EXPECT_EQ((int)f.flag_c, 1); EXPECT_EQ((int)f.flag_x, 1); EXPECT_EQ((int)f.flag_z, 1); EXPECT_EQ((int)f.flag_v, 0);

    f = {};
    EXPECT_EQ(alu_sub(f, 2, 0x0001, 0x8000), 0x7FFFu);
    EXPECT_EQ((int)f.flag_v, 1); EXPECT_EQ((int)f.flag_n, 0); EXPECT_EQ((int)f.flag_c, 0); EXPECT_EQ((int)f.flag_x, 0);

    f = {};
    f.flag_x = 0;
    alu_cmp(f, 4, 5, 3);
    EXPECT_EQ((int)f.flag_c, 1); EXPECT_EQ((int)f.flag_n, 1); EXPECT_EQ((int)f.flag_x, 0);
    f.flag_x = 1;
    alu_cmp(f, 4, 3, 5);
    EXPECT_EQ((int)f.flag_x, 1) << "compare leaves X alone";
}

TEST(FlagCore, ExtendedSubtractKeepsZ) {
    flag_record f;
    f.flag_x = 0; f.flag_z = 0;
    EXPECT_EQ(alu_subx(f, 2, 5, 5), 0u);
    EXPECT_EQ((int)f.flag_c, 0); EXPECT_EQ((int)f.flag_x, 0); EXPECT_EQ((int)f.flag_z, 0) << "zero never sets Z";
    f.flag_z = 1;
    alu_subx(f, 2, 5, 5);
    EXPECT_EQ((int)f.flag_z, 1) << "zero keeps Z";
    f.flag_x = 1; f.flag_z = 1;
    EXPECT_EQ(alu_subx(f, 2, 0, 0), 0xFFFFu);
    EXPECT_EQ((int)f.flag_c, 1); EXPECT_EQ((int)f.flag_x, 1); EXPECT_EQ((int)f.flag_z, 0);
    // the borrow is computed without overflow at 32 bits
    f.flag_x = 1;
    EXPECT_EQ(alu_subx(f, 4, 0xFFFFFFFF, 0xFFFFFFFF), 0xFFFFFFFFu);
    EXPECT_EQ((int)f.flag_c, 1);
}

TEST(FlagCore, Decimal) {
    flag_record f;
    f.flag_x = 0; f.flag_z = 1;
    EXPECT_EQ(alu_abcd(f, 0x45, 0x55), 0x00u);
    EXPECT_EQ((int)f.flag_c, 1); EXPECT_EQ((int)f.flag_x, 1); EXPECT_EQ((int)f.flag_z, 1);
    f.flag_z = 0;
    alu_abcd(f, 0x45, 0x55);
    EXPECT_EQ((int)f.flag_z, 0) << "a zero result leaves Z unchanged";
    f.flag_x = 0;
    EXPECT_EQ(alu_sbcd(f, 0x01, 0x00), 0x99u);
    EXPECT_EQ((int)f.flag_c, 1); EXPECT_EQ((int)f.flag_x, 1);
    f.flag_x = 0;
    EXPECT_EQ(alu_nbcd(f, 0x25), 0x75u);
    EXPECT_EQ((int)f.flag_c, 1);
}

struct shift_case {
    const char* name;
    uint32_t (*fn)(flag_record&, int, uint32_t, uint32_t);
    int size;
    uint32_t value, count;
    uint8_t x_in;
    uint32_t result;
    int c, x;  // expected C and X
};

TEST(FlagCore, ShiftsAndRotates) {
    auto lsl = [](flag_record& f, int s, uint32_t v, uint32_t n) { return alu_lsl(f, s, v, n); };
    auto lsr = [](flag_record& f, int s, uint32_t v, uint32_t n) { return alu_lsr(f, s, v, n); };
    auto asr = [](flag_record& f, int s, uint32_t v, uint32_t n) { return alu_asr(f, s, v, n); };
    auto roxr = [](flag_record& f, int s, uint32_t v, uint32_t n) { return alu_roxr(f, s, v, n); };
    auto roxl = [](flag_record& f, int s, uint32_t v, uint32_t n) { return alu_roxl(f, s, v, n); };
    auto rol = [](flag_record& f, int s, uint32_t v, uint32_t n) { return alu_rol(f, s, v, n); };
    const shift_case cases[] = {
        {"lsl16 by 1", lsl, 2, 0x8001, 1, 0, 0x0002, 1, 1},
        {"lsl16 by 16 takes bit 0", lsl, 2, 0x8001, 16, 0, 0, 1, 1},
        {"lsl16 by 17", lsl, 2, 0x8001, 17, 1, 0, 0, 0},
        {"lsl16 by 40", lsl, 2, 0xFFFF, 40, 1, 0, 0, 0},
        {"lsl16 by 64 is by 0", lsl, 2, 0x8001, 64, 1, 0x8001, 0, 1},
        {"lsl32 by 32", lsl, 4, 0x00000001, 32, 0, 0, 1, 1},
        {"lsr16 by 16", lsr, 2, 0x8000, 16, 0, 0, 1, 1},
        {"lsr16 by 17", lsr, 2, 0x8000, 17, 1, 0, 0, 0},
        {"asr16 by 20", asr, 2, 0x8000, 20, 0, 0xFFFF, 1, 1},
        {"asr8 by 8", asr, 1, 0x40, 8, 1, 0, 0, 0},
        {"asr32 by 1", asr, 4, 0x80000001, 1, 0, 0xC0000000, 1, 1},
        {"roxr8 by 1, X clear", roxr, 1, 0x01, 1, 0, 0x00, 1, 1},
        {"roxr8 by 1, X set", roxr, 1, 0x01, 1, 1, 0x80, 1, 1},
        {"roxr8 by 9 is a full turn", roxr, 1, 0x5A, 9, 1, 0x5A, 1, 1},
        {"roxr8 by 0 copies X to C", roxr, 1, 0x5A, 0, 1, 0x5A, 1, 1},
        {"roxr32 by 33", roxr, 4, 0x12345678, 33, 0, 0x12345678, 0, 0},
        {"roxl16 by 1", roxl, 2, 0x8000, 1, 1, 0x0001, 1, 1},
        {"rol32 by 0 clears C", rol, 4, 0x80000000, 0, 1, 0x80000000, 0, 1},
        {"rol8 by 8", rol, 1, 0x81, 8, 0, 0x81, 1, 0},
    };
    for (const shift_case& t : cases) {
        flag_record f;
        f.flag_x = t.x_in;
        f.flag_c = 1 - t.c;
        EXPECT_EQ(t.fn(f, t.size, t.value, t.count), t.result) << t.name;
        EXPECT_EQ((int)f.flag_c, t.c) << t.name;
        EXPECT_EQ((int)f.flag_x, t.x) << t.name;
        EXPECT_EQ((int)f.flag_v, 0) << t.name;
    }
}

TEST(FlagCore, ArithmeticShiftLeftOverflow) {
    flag_record f;
    alu_asl(f, 1, 0x40, 1);
    EXPECT_EQ((int)f.flag_v, 1) << "sign changed";
    alu_asl(f, 1, 0xC0, 1);
    EXPECT_EQ((int)f.flag_v, 0) << "sign kept";
    alu_asl(f, 1, 0xE0, 3);
    EXPECT_EQ((int)f.flag_v, 1) << "sign changed on the way";
    alu_asl(f, 2, 0xFFFF, 16);
    EXPECT_EQ((int)f.flag_v, 1) << "all ones shifted out";
    alu_asl(f, 2, 0, 20);
    EXPECT_EQ((int)f.flag_v, 0);
}

TEST(FlagCore, Division) {
    flag_record f;
    uint32_t d0 = 0x12345678;
    EXPECT_EQ(alu_divu(f, 0, &d0), 0);
    EXPECT_EQ(d0, 0x12345678u);

    f = {};
    f.flag_n = 1; f.flag_z = 1; f.flag_c = 1;
    d0 = 0x00010000;
    EXPECT_EQ(alu_divu(f, 1, &d0), 1);
    EXPECT_EQ(d0, 0x00010000u);
    EXPECT_EQ((int)f.flag_v, 1);
    EXPECT_EQ((int)f.flag_n, 1); EXPECT_EQ((int)f.flag_z, 1); EXPECT_EQ((int)f.flag_c, 1) << "overflow sets V only";

    d0 = 100;
    alu_divu(f, 7, &d0);
    EXPECT_EQ(d0, 0x0002000Eu);
    EXPECT_EQ((int)f.flag_v, 0); EXPECT_EQ((int)f.flag_c, 0); EXPECT_EQ((int)f.flag_z, 0);

    d0 = (uint32_t)-7;
    EXPECT_EQ(alu_divs(f, 2, &d0), 1);
    EXPECT_EQ(d0, 0xFFFFFFFDu) << "quotient -3, remainder -1";
    EXPECT_EQ((int)f.flag_n, 1);

    // $80000000 / -1 does not fit in 16 bits: an overflow like any other
    f = {};
    d0 = 0x80000000;
    EXPECT_EQ(alu_divs(f, 0xFFFF, &d0), 1);
    EXPECT_EQ(d0, 0x80000000u);
    EXPECT_EQ((int)f.flag_v, 1);
    EXPECT_EQ((int)f.flag_z, 0);
}

TEST(FlagCore, CheckAndStatusRegister) {
    flag_record f;
    f.flag_n = 1; f.flag_v = 1; f.flag_c = 1;
    EXPECT_EQ(alu_chk(f, 10, 0), 0);
    EXPECT_EQ((int)f.flag_z, 1); EXPECT_EQ((int)f.flag_v, 0); EXPECT_EQ((int)f.flag_c, 0);
    EXPECT_EQ((int)f.flag_n, 1) << "N untouched when not trapping";
    EXPECT_EQ(alu_chk(f, 10, 0xFFFF), 1);
    EXPECT_EQ((int)f.flag_n, 1);
    EXPECT_EQ(alu_chk(f, 10, 11), 1);
    EXPECT_EQ((int)f.flag_n, 0);

    flag_record s;
    s.flag_t = 1; s.flag_s = 1; s.int_mask = 7;
    alu_ccr_unpack(s, 0xFF);
    EXPECT_EQ(alu_sr_pack(s), 0xA71Fu);
}

// The core works on the runtime's own processor record, as the helper set of
// the translated code uses it.
TEST(FlagCore, WorksOnTheRuntimeContext) {
    cpu_context c{};
    c.flag_s = 1;
    c.int_mask = 7;
    uint32_t d0 = 100;
    EXPECT_EQ(alu_add(c, 2, 0xFFFF, 1), 0u);
    EXPECT_EQ(alu_divu(c, 7, &d0), 1);
    EXPECT_EQ(d0, 0x0002000Eu);
    EXPECT_EQ(alu_sr_pack(c), 0x2710u) << "X from the add, the rest from the divide";
}

// ---- costs -------------------------------------------------------------------------

struct cost_case {
    const char* name;
    std::vector<uint16_t> code;
    uint32_t d0, d1, sr;
    int cycles;
};

TEST(Costs, EdgeCases) {
    const cost_case cases[] = {
        {"ADD.L D2,D0", {0xD082}, 0, 0, 0x2700, 6},
        {"CMP.L D1,D3", {0xB681}, 0, 0, 0x2700, 6},
        {"ADD.W D1,D0", {0xD041}, 0, 0, 0x2700, 4},
        {"ADDA.L D0,A1", {0xD3C0}, 0, 0, 0x2700, 6},
        {"ADDA.W D0,A0", {0xD0C0}, 0, 0, 0x2700, 8},
        {"ADDQ.W #1,A0", {0x5248}, 0, 0, 0x2700, 4},
        {"SUBQ.W #1,A0", {0x5348}, 0, 0, 0x2700, 8},
        {"ADDQ.L #2,A1", {0x5489}, 0, 0, 0x2700, 8},
        {"LSL.W #5,D0", {0xEB48}, 0, 0, 0x2700, 16},
        {"LSR.W D1,D0 by 40", {0xE268}, 0, 40, 0x2700, 86},
        {"LSR.W D1,D0 by 64", {0xE268}, 0, 64, 0x2700, 6},
        {"LSR.W D1,D0 by 0", {0xE268}, 0, 0, 0x2700, 6},
        {"LSR.W D1,D0 by 63", {0xE268}, 0, 63, 0x2700, 132},
        {"ASR.L #8,D0", {0xE080}, 0, 0, 0x2700, 24},
        {"MOVEM.L D0-D7/A0-A6,-(A7)", {0x48E7, 0xFFFE}, 0, 0, 0x2700, 128},
        {"MOVEM.L (A7)+,D0-D7/A0-A6", {0x4CDF, 0x7FFF}, 0, 0, 0x2700, 132},
        {"DBF loops", {0x51C8, 0xFFFE}, 5, 0, 0x2700, 10},
        {"DBF expires", {0x51C8, 0xFFFE}, 0, 0, 0x2700, 14},
        {"DBEQ condition true", {0x57C8, 0xFFFE}, 5, 0, 0x2704, 12},
        {"BEQ.S not taken", {0x6702}, 0, 0, 0x2700, 8},
        {"BEQ.W not taken", {0x6700, 0x0002}, 0, 0, 0x2700, 12},
        {"BEQ.S taken", {0x6702}, 0, 0, 0x2704, 10},
        {"BEQ.W taken", {0x6700, 0x0002}, 0, 0, 0x2704, 10},
        {"SVS D0, V clear", {0x59C0}, 0, 0, 0x2700, 4},
        {"SVS D0, V set", {0x59C0}, 0, 0, 0x2702, 4},
        {"ST D0", {0x50C0}, 0, 0, 0x2700, 6},
        {"MULU D0,D0", {0xC0C0}, 0xFFFF, 0, 0x2700, 38},
        {"DIVU #7,D0", {0x80FC, 0x0007}, 100, 0, 0x2700, 144},
        {"DIVU #0,D0 and its exception", {0x80FC, 0x0000}, 100, 0, 0x2700, 144 + 34},
        {"DIVS #1,D0 overflowing", {0x81FC, 0x0001}, 0x7FFFFFFF, 0, 0x2700, 162},
        {"CHK D1,D0 trapping", {0x4181}, 0xFFFF, 5, 0x2700, 10 + 34},
        {"JSR abs.L", {0x4EB9, 0x0000, 0x2000}, 0, 0, 0x2700, 20},
        {"BSR.S", {0x6102}, 0, 0, 0x2700, 18},
        {"BSR.W", {0x6100, 0x0002}, 0, 0, 0x2700, 18},
        {"JSR (A0)", {0x4E90}, 0, 0, 0x2700, 16},
        {"JMP abs.L", {0x4EF9, 0x0000, 0x2000}, 0, 0, 0x2700, 12},
        {"BRA.S", {0x6002}, 0, 0, 0x2700, 10},
        {"RTS", {0x4E75}, 0, 0, 0x2700, 16},
        {"RTE", {0x4E73}, 0, 0, 0x2700, 20},
        {"MOVE #$2000,SR", {0x46FC, 0x2000}, 0, 0, 0x2700, 16},
        {"ORI #$0700,SR", {0x007C, 0x0700}, 0, 0, 0x2700, 20},
        {"MOVE D0,CCR", {0x44C0}, 0, 0, 0x2700, 12},
        {"MOVE.L (A0),-(A1)", {0x2310}, 0, 0, 0x2700, 20},
        {"MOVE.W d16(A0),d16(A1)", {0x3368, 0x0002, 0x0004}, 0, 0, 0x2700, 20},
        {"MOVE.W #imm,abs.L", {0x33FC, 0x1234, 0x0000, 0x2000}, 0, 0, 0x2700, 20},
        {"MOVEA.L d16(A0),A1", {0x2268, 0x0002}, 0, 0, 0x2700, 16},
        {"line A and its exception", {0xA000}, 0, 0, 0x2700, 4 + 34},
        {"line F $F200 and its exception", {0xF200}, 0, 0, 0x2700, 0 + 34},
        {"line F $F500 and its exception", {0xF500}, 0, 0, 0x2700, 4 + 34},
        {"ILLEGAL and its exception", {0x4AFC}, 0, 0, 0x2700, 4 + 34},
        {"TRAP #3", {0x4E43}, 0, 0, 0x2700, 34},
        {"TRAPV not trapping", {0x4E76}, 0, 0, 0x2700, 4},
        {"TRAPV trapping", {0x4E76}, 0, 0, 0x2702, 34},
        {"privilege violation", {0x46FC, 0x2000}, 0, 0, 0x0000, 16 + 34},
    };
    for (const cost_case& t : cases) {
        reset_cpu({}, t.sr);
        uint32_t a = CODE;
        for (uint16_t w : t.code) {
            flat_ram[a] = (uint8_t)(w >> 8);
            flat_ram[a + 1] = (uint8_t)w;
            a += 2;
        }
        interp_set_reg(INTERP_REG_D0, t.d0);
        interp_set_reg(INTERP_REG_D0 + 1, t.d1);
        interp_set_reg(INTERP_REG_A0, 0x5000);
        interp_set_reg(INTERP_REG_A0 + 1, 0x5100);
        const uint64_t before = interp_instruction_count();
        EXPECT_EQ(interp_execute(1), t.cycles) << t.name;
        EXPECT_EQ(interp_instruction_count() - before, 1u) << t.name;
    }
}

TEST(Costs, OpcodeTable) {
    interp_init();
    EXPECT_EQ(interp_opcode_cycles(0x4E71), 4);   // NOP
    EXPECT_EQ(interp_opcode_cycles(0x7001), 4);   // MOVEQ
    EXPECT_EQ(interp_opcode_cycles(0xD0BC), 16);  // ADD.L #imm,D0
    EXPECT_EQ(interp_opcode_cycles(0x0280), 14);  // ANDI.L #,D0
    EXPECT_EQ(interp_opcode_cycles(0x0C80), 14);  // CMPI.L #,D0
    EXPECT_EQ(interp_opcode_cycles(0x0C90), 20);  // CMPI.L #,(A0)
    EXPECT_EQ(interp_opcode_cycles(0x4E50), 16);  // LINK
    EXPECT_EQ(interp_opcode_cycles(0x4E58), 12);  // UNLK
    EXPECT_EQ(interp_opcode_cycles(0x4AC0), 4);   // TAS D0
    EXPECT_EQ(interp_opcode_cycles(0x4AD0), 14);  // TAS (A0)
    EXPECT_EQ(interp_opcode_cycles(0x4E70), 132); // RESET
    EXPECT_EQ(interp_opcode_cycles(0x4E72), 4);   // STOP
    EXPECT_EQ(interp_opcode_cycles(0x0108), 16);  // MOVEP.W d(A0),D0
    EXPECT_EQ(interp_opcode_cycles(0x01C8), 24);  // MOVEP.L D0,d(A0)
    EXPECT_EQ(interp_opcode_cycles(0x4E68), 4);   // MOVE USP,A0
    EXPECT_EQ(interp_opcode_cycles(0x40C0), 6);   // MOVE SR,D0
    EXPECT_EQ(interp_opcode_cycles(0x40D0), 12);  // MOVE SR,(A0)
    EXPECT_EQ(interp_opcode_cycles(0x0800), 10);  // BTST #,D0
    EXPECT_EQ(interp_opcode_cycles(0x0880), 14);  // BCLR #,D0
    EXPECT_EQ(interp_opcode_cycles(0x0190), 12);  // BCLR D0,(A0)
    EXPECT_EQ(interp_opcode_cycles(0xC188), 6);   // EXG
    EXPECT_EQ(interp_opcode_cycles(0x4848), 0);   // undefined (68010 BKPT)
}

// ---- interrupts, STOP, budgets -------------------------------------------------------

TEST(Interrupts, AutovectorRaisesMaskAndDropsRequest) {
    reset_cpu({0x4E71, 0x4E71}, 0x2200);
    flat_write32(0x6C, 0x4000);  // level 3 autovector
    interp_set_irq(3);
    EXPECT_EQ(interp_execute(1), 44 + 4);
    EXPECT_EQ(reg(INTERP_REG_PC), 0x4002u);
    EXPECT_EQ(reg(INTERP_REG_SR), 0x2300u);
    EXPECT_EQ(reg(INTERP_REG_A7), SSP - 6);
    EXPECT_EQ(flat_read32(SSP - 6) >> 16, 0x2200u) << "stacked SR keeps the old mask";
    EXPECT_EQ(flat_read32(SSP - 4), CODE);
    // the request level dropped to 0: lowering the mask takes nothing more
    interp_set_reg(INTERP_REG_SR, 0x2000);
    EXPECT_EQ(interp_execute(1), 4);
}

TEST(Interrupts, MaskAndLevelSeven) {
    reset_cpu({0x4E71, 0x4E71}, 0x2700);
    interp_set_irq(6);
    EXPECT_EQ(interp_execute(1), 4) << "level 6 under mask 7 waits";
    interp_set_irq(7);
    EXPECT_EQ(interp_execute(1), 44 + 4) << "level 7 is taken under mask 7";
}

TEST(Interrupts, UserStateEntrySwitchesStacks) {
    reset_cpu({0x4E71}, 0x0000);
    flat_write32(0x64, 0x4000);
    interp_set_irq(1);
    interp_execute(1);
    EXPECT_EQ(reg(INTERP_REG_SR), 0x2100u);
    EXPECT_EQ(reg(INTERP_REG_A7), SSP - 6);
    EXPECT_EQ(reg(INTERP_REG_USP), USP);
}

TEST(Stop, StopsUntilAnInterrupt) {
    reset_cpu({0x4E72, 0x2000, 0x4E71});
    flat_write32(0x64, 0x4000);
    EXPECT_EQ(interp_execute(1000), 4);
    EXPECT_TRUE(interp_is_stopped());
    EXPECT_EQ(reg(INTERP_REG_PC), CODE + 4);
    EXPECT_EQ(interp_execute(1000), 0) << "stopped with nothing to take: runs nothing";
    interp_set_irq(1);
    EXPECT_EQ(interp_execute(1), 44 + 4);
    EXPECT_FALSE(interp_is_stopped());
    EXPECT_EQ(flat_read32(SSP - 4), CODE + 4) << "returns after the STOP";
}

TEST(Stop, StateAccessors) {
    reset_cpu({0x4E71});
    interp_set_stopped();
    EXPECT_TRUE(interp_is_stopped());
    EXPECT_EQ(interp_execute(10), 0);
    interp_clear_stopped();
    EXPECT_EQ(interp_execute(1), 4);
}

TEST(Budget, RunsWholeInstructionsUntilUsed) {
    reset_cpu({0x4E71, 0x4E71, 0x4E71, 0x4E71, 0x3010, 0x4E71});
    EXPECT_EQ(interp_execute(10), 12) << "three NOPs reach 10";
    EXPECT_EQ(interp_execute(5), 12) << "NOP then MOVE.W (A0),D0 (8)";
}

TEST(Budget, EndTimesliceReturnsAfterTheCurrentInstruction) {
    reset_cpu({0x3080, 0x4E71, 0x4E71, 0x4E71});  // MOVE.W D0,(A0)
    interp_set_reg(INTERP_REG_A0, 0x5000);
    flat_on_write = [](uint32_t) { interp_end_timeslice(); };
    EXPECT_EQ(interp_execute(1000), 8);
    flat_on_write = nullptr;
    EXPECT_EQ(reg(INTERP_REG_PC), CODE + 2);
}

// ---- registers and exceptions -----------------------------------------------------

TEST(Registers, StatusRegisterMovesStackPointers) {
    reset_cpu({});
    EXPECT_EQ(reg(INTERP_REG_A7), SSP);
    EXPECT_EQ(reg(INTERP_REG_USP), USP);
    EXPECT_EQ(reg(INTERP_REG_ISP), SSP);
    interp_set_reg(INTERP_REG_SR, 0x0000);
    EXPECT_EQ(reg(INTERP_REG_A7), USP);
    EXPECT_EQ(reg(INTERP_REG_ISP), SSP) << "20 reads the inactive pointer in user state";
    interp_set_reg(INTERP_REG_SR, 0x0000);
    EXPECT_EQ(reg(INTERP_REG_A7), USP) << "no second exchange";
    interp_set_reg(INTERP_REG_ISP, 0x9000);
    EXPECT_EQ(reg(INTERP_REG_A7), USP);
    interp_set_reg(INTERP_REG_SR, 0x2700);
    EXPECT_EQ(reg(INTERP_REG_A7), 0x9000u);
    EXPECT_EQ(reg(INTERP_REG_USP), USP);
    interp_set_reg(INTERP_REG_SR, 0xFFFF);
    EXPECT_EQ(reg(INTERP_REG_SR), 0xA71Fu) << "bits 14, 12, 11 and 7-5 are not kept";
}

TEST(Exceptions, FramesAndReturnAddresses) {
    struct exc_case {
        const char* name;
        std::vector<uint16_t> code;
        uint32_t sr;
        uint32_t vector;
        uint32_t stacked_pc;
    };
    const exc_case cases[] = {
        {"illegal", {0x4AFC}, 0x2700, 4, CODE},
        {"line A", {0xA123}, 0x2700, 10, CODE},
        {"line F", {0xF123}, 0x2700, 11, CODE},
        {"zero divide", {0x80FC, 0x0000}, 0x2700, 5, CODE + 4},
        {"CHK", {0x4181}, 0x2700, 6, CODE + 2},
        {"TRAP #15", {0x4E4F}, 0x2700, 47, CODE + 2},
        {"TRAPV", {0x4E76}, 0x2702, 7, CODE + 2},
        {"privilege violation (user state)", {0x4E73}, 0x0000, 8, CODE},
    };
    for (const exc_case& t : cases) {
        reset_cpu({}, t.sr);
        uint32_t a = CODE;
        for (uint16_t w : t.code) {
            flat_ram[a] = (uint8_t)(w >> 8);
            flat_ram[a + 1] = (uint8_t)w;
            a += 2;
        }
        interp_set_reg(INTERP_REG_D0 + 1, 0x8000);  // CHK D1,D0: D0 = 1 is above the bound -32768
        interp_set_reg(INTERP_REG_D0, 1);
        std::vector<flat_access> log;
        flat_log = &log;
        interp_execute(1);
        flat_log = nullptr;
        EXPECT_EQ(reg(INTERP_REG_PC), 0x3000 + 4 * t.vector) << t.name;
        EXPECT_EQ(reg(INTERP_REG_A7), SSP - 6) << t.name;
        EXPECT_EQ(reg(INTERP_REG_SR) & 0xA000, 0x2000u) << t.name;
        EXPECT_EQ(flat_read32(SSP - 4), t.stacked_pc) << t.name;
        EXPECT_EQ(flat_read32(SSP - 6) >> 16, t.sr & 0xFFFF) << t.name;
        // frame order: PC (high word first, as one long write), then SR, then the vector read
        std::vector<flat_access> data;
        for (auto& e : log)
            if (e.kind != FLAT_FETCH) data.push_back(e);
        ASSERT_GE(data.size(), 3u) << t.name;
        const size_t n = data.size();
        EXPECT_EQ(data[n - 3], (flat_access{FLAT_WRITE, 4, SSP - 4, t.stacked_pc})) << t.name;
        EXPECT_EQ(data[n - 2], (flat_access{FLAT_WRITE, 2, SSP - 6, t.sr & 0xFFFF})) << t.name;
        EXPECT_EQ(data[n - 1], (flat_access{FLAT_READ, 4, t.vector * 4, 0x3000 + 4 * t.vector})) << t.name;
    }
}

TEST(Exceptions, TraceBitIsKeptButNeverTraps) {
    reset_cpu({0x4E71, 0x4E71}, 0xA700);
    EXPECT_EQ(interp_execute(1), 4);
    EXPECT_EQ(reg(INTERP_REG_PC), CODE + 2);
    EXPECT_EQ(reg(INTERP_REG_SR), 0xA700u);
}

// ---- bus access order ----------------------------------------------------------------

std::vector<flat_access> run_logged(std::initializer_list<uint16_t> code, void (*setup)()) {
    reset_cpu(code);
    setup();
    std::vector<flat_access> log;
    flat_log = &log;
    interp_execute(1);
    flat_log = nullptr;
    return log;
}

TEST(BusOrder, LongPushesAndPredecrementStores) {
    // MOVE.L D0,-(A7): low word first, as two word writes
    auto log = run_logged({0x2F00}, [] { interp_set_reg(INTERP_REG_D0, 0x11223344); });
    EXPECT_EQ(log, (std::vector<flat_access>{{FLAT_FETCH, 2, CODE, 0x2F00},
                                             {FLAT_WRITE, 2, SSP - 2, 0x3344},
                                             {FLAT_WRITE, 2, SSP - 4, 0x1122}}));
    // PEA: one long write, high word first
    log = run_logged({0x4850}, [] { interp_set_reg(INTERP_REG_A0, 0x11223344); });
    EXPECT_EQ(log.back(), (flat_access{FLAT_WRITE, 4, SSP - 4, 0x11223344}));
    // ADD.L D0,-(A0): read-modify-write, long write high word first
    log = run_logged({0xD1A0}, [] {
        interp_set_reg(INTERP_REG_A0, 0x5004);
        interp_set_reg(INTERP_REG_D0, 1);
    });
    EXPECT_EQ(log.back(), (flat_access{FLAT_WRITE, 4, 0x5000, 1}));
    // MOVE.B D0,-(A7) moves A7 by 2
    log = run_logged({0x1F00}, [] { interp_set_reg(INTERP_REG_D0, 0xAB); });
    EXPECT_EQ(log.back(), (flat_access{FLAT_WRITE, 1, SSP - 2, 0xAB}));
    EXPECT_EQ(reg(INTERP_REG_A7), SSP - 2);
    // MOVE.B (A7)+,D0 moves it back by 2
    run_logged({0x101F}, [] {});
    EXPECT_EQ(reg(INTERP_REG_A7), SSP + 2);
}

TEST(BusOrder, MovemAndMovep) {
    // MOVEM.L D0-D1/A6,-(A7): A6 first at the top, each low word then high word
    auto log = run_logged({0x48E7, 0xC002}, [] {
        interp_set_reg(INTERP_REG_D0, 0x00000D00);
        interp_set_reg(INTERP_REG_D0 + 1, 0x00010D01);
        interp_set_reg(INTERP_REG_A0 + 6, 0x00060A06);
    });
    std::vector<flat_access> writes;
    for (auto& e : log)
        if (e.kind == FLAT_WRITE) writes.push_back(e);
    EXPECT_EQ(writes, (std::vector<flat_access>{{FLAT_WRITE, 2, SSP - 2, 0x0A06}, {FLAT_WRITE, 2, SSP - 4, 0x0006},
                                                {FLAT_WRITE, 2, SSP - 6, 0x0D01}, {FLAT_WRITE, 2, SSP - 8, 0x0001},
                                                {FLAT_WRITE, 2, SSP - 10, 0x0D00}, {FLAT_WRITE, 2, SSP - 12, 0x0000}}));
    EXPECT_EQ(reg(INTERP_REG_A7), SSP - 12);

    // MOVEM.W (A7)+,D0/A1: D0 then A1, sign-extended, A7 written at the end
    reset_cpu({0x4C9F, 0x0201});
    flat_ram[SSP] = 0x80; flat_ram[SSP + 1] = 0x01;
    flat_ram[SSP + 2] = 0x7F; flat_ram[SSP + 3] = 0xFE;
    interp_execute(1);
    EXPECT_EQ(reg(INTERP_REG_D0), 0xFFFF8001u);
    EXPECT_EQ(reg(INTERP_REG_A0 + 1), 0x00007FFEu);
    EXPECT_EQ(reg(INTERP_REG_A7), SSP + 4);

    // MOVEP.L D0,1(A0): every second byte, most significant first
    log = run_logged({0x01C8, 0x0001}, [] {
        interp_set_reg(INTERP_REG_D0, 0x11223344);
        interp_set_reg(INTERP_REG_A0, 0x5000);
    });
    writes.clear();
    for (auto& e : log)
        if (e.kind == FLAT_WRITE) writes.push_back(e);
    EXPECT_EQ(writes, (std::vector<flat_access>{{FLAT_WRITE, 1, 0x5001, 0x11}, {FLAT_WRITE, 1, 0x5003, 0x22},
                                                {FLAT_WRITE, 1, 0x5005, 0x33}, {FLAT_WRITE, 1, 0x5007, 0x44}}));
}

TEST(BusOrder, FetchesAndPcRelativeReadsUseTheirOwnCallbacks) {
    // MOVE.W $5000.W,D0: opcode and extension are fetches, the operand a data read
    auto log = run_logged({0x3038, 0x5000}, [] {});
    EXPECT_EQ(log, (std::vector<flat_access>{{FLAT_FETCH, 2, CODE, 0x3038}, {FLAT_FETCH, 2, CODE + 2, 0x5000},
                                             {FLAT_READ, 2, 0x5000, 0}}));
    // MOVE.L 6(PC),D0 and MOVE.B 2(PC,D1.W),D0: PC-relative reads
    log = run_logged({0x203A, 0x0006}, [] {});
    EXPECT_EQ(log.back(), (flat_access{FLAT_READ_PC, 4, CODE + 8, 0}));
    log = run_logged({0x103B, 0x1002}, [] { interp_set_reg(INTERP_REG_D0 + 1, 0x10); });
    EXPECT_EQ(log.back(), (flat_access{FLAT_READ_PC, 1, CODE + 2 + 2 + 0x10, 0}));
    // JMP abs.L fetches its target as one long fetch
    log = run_logged({0x4EF9, 0x0000, 0x2000}, [] {});
    EXPECT_EQ(log, (std::vector<flat_access>{{FLAT_FETCH, 2, CODE, 0x4EF9}, {FLAT_FETCH, 4, CODE + 2, 0x2000}}));
    EXPECT_EQ(reg(INTERP_REG_PC), 0x2000u);
}

TEST(BusOrder, PresentPagesAreUsedDirectlyAndEveryOtherAccessCallsBack) {
    // Reads of $000000-$00FFFF from the page (bits above 23 dropped), writes
    // there and everything from $010000 up through the callbacks.
    static uint8_t* read_pages[256];
    static uint8_t* const write_pages[256] = {};
    read_pages[0] = flat_ram;
    auto with_pages = [] { flat_attach(read_pages, write_pages); };
    // MOVE.W $5000.W,D0: fetches and the read from the page, no callback
    auto log = run_logged({0x3038, 0x5000}, [] {
        flat_attach(read_pages, write_pages);
        flat_ram[0x5000] = 0x12;
        flat_ram[0x5001] = 0x34;
    });
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(reg(INTERP_REG_D0), 0x1234u);
    // MOVE.B $FF005001,D0: the 24-bit address of the same page
    log = run_logged({0x1039, 0xFF00, 0x5001}, [] {
        flat_attach(read_pages, write_pages);
        flat_ram[0x5001] = 0x56;
    });
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(reg(INTERP_REG_D0) & 0xFF, 0x56u);
    // MOVE.L $FFFE.W,D0 (sign-extended to $FFFFFE: page $FF, absent): one long read callback
    log = run_logged({0x2038, 0xFFFE}, with_pages);
    EXPECT_EQ(log, (std::vector<flat_access>{{FLAT_READ, 4, 0xFFFFFFFE, 0}}));
    // MOVE.L $00FFFE.L,D0: the high word's page is present, the low word's is not
    log = run_logged({0x2039, 0x0000, 0xFFFE}, with_pages);
    EXPECT_EQ(log, (std::vector<flat_access>{{FLAT_READ, 4, 0xFFFE, 0}}));
    // MOVE.W D0,$5000.W: no write page, so the write calls back
    log = run_logged({0x31C0, 0x5000}, [] {
        flat_attach(read_pages, write_pages);
        interp_set_reg(INTERP_REG_D0, 0xBEEF);
    });
    EXPECT_EQ(log, (std::vector<flat_access>{{FLAT_WRITE, 2, 0x5000, 0xBEEF}}));
}

// ---- workload ------------------------------------------------------------------------

TEST(Workload, ShortRunChecksumAndInstructionCount) {
    const workload_result r = flat_run_workload(BENCH_SHORT_IMAGE);
    ASSERT_EQ(r.status, 1);
    EXPECT_EQ(r.d0, 0xCBA14B67u);
    EXPECT_EQ(r.checksum, 0xCBA14B67u);
    EXPECT_EQ(r.insns, 2963u + 107u * 1000u);
}

TEST(Workload, WatchedRunToTheSameSliceEndsGivesTheSameResult) {
    const workload_result slices = flat_run_workload(BENCH_SHORT_IMAGE);
    std::vector<uint8_t> nothing_marked(kInterpStopMapBytes);
    const workload_result watched = flat_run_workload_watched(BENCH_SHORT_IMAGE, nothing_marked.data(), nullptr);
    ASSERT_EQ(watched.status, 1);
    EXPECT_EQ(watched.checksum, slices.checksum);
    EXPECT_EQ(watched.insns, slices.insns);
    EXPECT_EQ(watched.cycles, slices.cycles);
}

// ---- watched runs --------------------------------------------------------------------
// Each case runs once through interp_run_watched and once through the step loop
// a host would write with interp_execute(1); both must leave the same state,
// clock, jump reports (the step loop's without repeats of the last target) and
// clocks seen by the bus.

int64_t w_clock, w_deadline;
std::vector<uint32_t> w_jumps;
std::vector<int64_t> w_write_clocks;
void note_jump(uint32_t pc) { w_jumps.push_back(pc); }
bool decline(uint32_t) { return false; }
// The bus callbacks ask for the clock before they read it, as a host's devices do.
void note_write(uint32_t) {
    interp_watch_clock();
    w_write_clocks.push_back(w_clock);
}
void raise_level_1(uint32_t) {
    note_write(0);
    interp_set_irq(1);
}
void lower_deadline(uint32_t) {
    note_write(0);
    w_deadline = w_clock + 6;
    interp_end_timeslice();
}

struct watch_trace {
    uint64_t count;
    int64_t clock;
    uint32_t pc, sr, a7, d0;
    bool stopped;
    std::vector<uint32_t> jumps;
    std::vector<int64_t> write_clocks;
    bool operator==(const watch_trace&) const = default;
};
std::ostream& operator<<(std::ostream& o, const watch_trace& t) {
    o << std::hex << "count " << t.count << " clock " << t.clock << " pc " << t.pc << " sr " << t.sr << " a7 "
      << t.a7 << " d0 " << t.d0 << (t.stopped ? " stopped" : "") << " jumps";
    for (uint32_t j : t.jumps) o << " " << j;
    o << " write clocks";
    for (int64_t c : t.write_clocks) o << " " << c;
    return o;
}

struct watch_case {
    const char* name;
    std::vector<std::pair<uint32_t, std::vector<uint16_t>>> code;  // on NOPs from $1000 to $1100
    uint32_t sr;
    int irq;
    int64_t slice;
    std::vector<uint32_t> marks;
    bool declines;
    void (*on_write)(uint32_t);
    // the watched run, as it must come out
    uint64_t count;
    uint32_t pc;
    std::vector<uint32_t> jumps;
};

std::vector<uint8_t>& stop_map() {
    static std::vector<uint8_t> map(kInterpStopMapBytes);
    return map;
}

void prepare(const watch_case& c) {
    reset_cpu({}, c.sr);
    for (uint32_t a = CODE; a < CODE + 0x100; a += 2) {
        flat_ram[a] = 0x4E;
        flat_ram[a + 1] = 0x71;
    }
    for (const auto& [address, words] : c.code) {
        uint32_t a = address;
        for (uint16_t w : words) {
            flat_ram[a] = (uint8_t)(w >> 8);
            flat_ram[a + 1] = (uint8_t)w;
            a += 2;
        }
    }
    flat_write32(0x64, 0x3100);
    interp_set_reg(INTERP_REG_A0, 0x5000);
    interp_set_irq(c.irq);
    w_clock = 1000;
    w_deadline = 1000 + c.slice;
    w_jumps.clear();
    w_write_clocks.clear();
    flat_on_write = c.on_write;
}

watch_trace finish(uint64_t count) {
    flat_on_write = nullptr;
    return {count, w_clock, reg(INTERP_REG_PC), reg(INTERP_REG_SR), reg(INTERP_REG_A7), reg(INTERP_REG_D0),
            interp_is_stopped(), w_jumps, w_write_clocks};
}

watch_trace step_loop(const watch_case& c) {
    prepare(c);
    const std::vector<uint8_t>& map = stop_map();
    uint64_t count = 0;
    if (w_clock < w_deadline) {
        uint32_t prev = reg(INTERP_REG_PC);
        for (;;) {
            if (interp_is_stopped()) break;
            w_clock += interp_execute(1);
            count++;
            const uint32_t now = reg(INTERP_REG_PC);
            if (map[(now & 0xFFFFFF) >> 1] && !c.declines) break;
            if ((now < prev || now > prev + 10) && (w_jumps.empty() || w_jumps.back() != now)) w_jumps.push_back(now);
            if (w_clock >= w_deadline) break;
            prev = now;
        }
    }
    return finish(count);
}

watch_trace watched(const watch_case& c) {
    prepare(c);
    const interp_watch w = {&w_clock, &w_deadline, stop_map().data(), c.declines ? decline : nullptr, note_jump, 10};
    return finish(interp_run_watched(w));
}

TEST(Watched, RunsAsTheStepLoop) {
    const watch_case cases[] = {
        {"straight into a marked address", {}, 0x2700, 0, 1000, {CODE + 8}, false, nullptr, 4, CODE + 8, {}},
        {"a marked address declined", {}, 0x2700, 0, 24, {CODE + 8}, true, nullptr, 6, CODE + 12, {}},
        {"loop, long and short forward branches",
         {{CODE, {0x7002}},                           // moveq #2,d0
          {CODE + 4, {0x51C8, 0xFFFC}},               // dbra d0,$1002
          {CODE + 8, {0x6000, 0x0046}},               // bra.w $1050
          {CODE + 0x50, {0x6004}}},                   // bra.s $1056
         0x2700, 0, 100, {}, false, nullptr, 17, CODE + 0x66, {CODE + 2, CODE + 0x50}},
        {"STOP inside", {{CODE + 2, {0x4E72, 0x2700}}}, 0x2700, 0, 1000, {}, false, nullptr, 2, CODE + 6, {}},
        {"interrupt raised by the bus", {{CODE + 2, {0x3080}}}, 0x2000, 0, 80, {}, false, raise_level_1, 8, 0x310C,
         {0x3102}},
        {"interrupt let through by the program", {{CODE + 2, {0x46FC, 0x2000}}}, 0x2700, 1, 70, {}, false, note_write,
         4, 0x3104, {0x3102}},
        {"deadline lowered from the bus", {{CODE + 4, {0x3080}}}, 0x2700, 0, 1000, {}, false, lower_deadline, 3,
         CODE + 6, {}},
        {"deadline already reached", {}, 0x2700, 0, 0, {}, false, nullptr, 0, CODE, {}},
    };
    for (const watch_case& c : cases) {
        for (uint32_t m : c.marks) stop_map()[m >> 1] = 1;
        const watch_trace reference = step_loop(c);
        const watch_trace run = watched(c);
        for (uint32_t m : c.marks) stop_map()[m >> 1] = 0;
        EXPECT_EQ(run, reference) << c.name;
        EXPECT_EQ(run.count, c.count) << c.name;
        EXPECT_EQ(run.pc, c.pc) << c.name;
        EXPECT_EQ(run.jumps, c.jumps) << c.name;
    }
}

// A loop's start that is marked is asked about every time it comes round (the
// host's answer may change, as with a bank switch), though the jump to it is
// reported once: here declined twice, then taken.
int asked;
bool accept_third(uint32_t) { return ++asked == 3; }

TEST(Watched, AMarkedLoopStartIsAskedEachTime) {
    watch_case loop{"loop", {{CODE + 6, {0x60FC}}}, 0x2700, 0, 1000, {}, false, nullptr, 0, CODE, {}};  // bra.s $1004
    prepare(loop);
    asked = 0;
    stop_map()[(CODE + 4) >> 1] = 1;
    const interp_watch w = {&w_clock, &w_deadline, stop_map().data(), accept_third, note_jump, 10};
    const uint64_t count = interp_run_watched(w);
    stop_map()[(CODE + 4) >> 1] = 0;
    EXPECT_EQ(count, 6u);
    EXPECT_EQ(asked, 3);
    EXPECT_EQ(reg(INTERP_REG_PC), CODE + 4);
    EXPECT_EQ(w_jumps, std::vector<uint32_t>{CODE + 4});
}

TEST(Watched, StoppedProcessorRunsNothingAndEveryJumpTargetIsReportedOnceInARow) {
    watch_case stopped{"stopped", {}, 0x2700, 0, 1000, {}, false, nullptr, 0, CODE, {}};
    prepare(stopped);
    interp_set_stopped();
    const interp_watch w = {&w_clock, &w_deadline, nullptr, nullptr, note_jump, 10};
    EXPECT_EQ(interp_run_watched(w), 0u);
    EXPECT_EQ(w_clock, 1000);

    // bra.s to itself: the same target each time, reported once
    watch_case spin{"spin", {{CODE, {0x60FE}}}, 0x2700, 0, 100, {}, false, nullptr, 0, CODE, {}};
    prepare(spin);
    EXPECT_EQ(interp_run_watched(w), 10u);
    EXPECT_EQ(w_jumps, std::vector<uint32_t>{});  // pc stays equal: no jump at all
    // two branches to each other alternate their targets: every one is reported
    watch_case pair{"pair", {{CODE, {0x6010}}, {CODE + 0x12, {0x60EC}}}, 0x2700, 0, 40, {}, false, nullptr, 0, CODE, {}};
    prepare(pair);
    EXPECT_EQ(interp_run_watched(w), 4u);
    EXPECT_EQ(w_jumps, (std::vector<uint32_t>{CODE + 0x12, CODE, CODE + 0x12, CODE}));
}

}  // namespace
