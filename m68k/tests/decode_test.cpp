// The opcode decoder's records and operand reading: the layouts its users rely
// on (which operand is where, the order of extension words, what counts
// as an instruction), beyond the agreement on all words that the translator's
// tests check against the interpreter and the disassembler.
#include <gtest/gtest.h>

#include <vector>

#include "m68k/decode.h"

namespace {

struct layout_case {
    const char* name;
    uint16_t word;
    int form, sub, size, src, src_reg, dst, dst_reg, length;
};

TEST(Decoder, OperandLayouts) {
    const layout_case cases[] = {
        {"MOVE.L D0,-(A7)", 0x2F00, M68K_MOVE, 0, 4, EA_DN, 0, EA_PD, 7, 2},
        {"MOVEA.W D0,A0", 0x3040, M68K_MOVEA, 0, 2, EA_DN, 0, EA_AN, 0, 2},
        {"MOVE.L #imm,abs.L", 0x23FC, M68K_MOVE, 0, 4, EA_IMM, 4, EA_AL, 1, 10},
        {"CMPI.W #imm,abs.L", 0x0C79, M68K_ALU_IMM, ALU_CMP, 2, EA_IMM, 4, EA_AL, 1, 8},
        {"ADD.W (A1),D2", 0xD451, M68K_ALU_ER, ALU_ADD, 2, EA_AI, 1, EA_DN, 2, 2},
        {"EOR.B D3,D1", 0xB701, M68K_ALU_RE, ALU_EOR, 1, EA_DN, 3, EA_DN, 1, 2},
        {"SUBA.L d16(A2),A3", 0x97EA, M68K_ALU_A, ALU_SUB, 4, EA_DI, 2, EA_AN, 3, 4},
        {"ADDQ.L #8,A0", 0x5088, M68K_QUICK, ALU_ADD, 4, -1, 0, EA_AN, 0, 2},
        {"ABCD -(A1),-(A2)", 0xC509, M68K_X_MEM, X_ABCD, 1, EA_PD, 1, EA_PD, 2, 2},
        {"SUBX.L D1,D2", 0x9581, M68K_X_REG, X_SUBX, 4, EA_DN, 1, EA_DN, 2, 2},
        {"CMPM.B (A0)+,(A1)+", 0xB308, M68K_CMPM, 0, 1, EA_PI, 0, EA_PI, 1, 2},
        {"EXG A1,A0", 0xC348, M68K_EXG, 9, 4, EA_AN, 1, EA_AN, 0, 2},
        {"EXG D1,A0", 0xC388, M68K_EXG, 17, 4, EA_DN, 1, EA_AN, 0, 2},
        {"NBCD (A0)", 0x4810, M68K_UNARY, U_NBCD, 1, -1, 0, EA_AI, 0, 2},
        {"TST.L d8(A0,Xn)", 0x4AB0, M68K_UNARY, U_TST, 4, -1, 0, EA_IX, 0, 4},
        {"LSL.W #2,D0", 0xE548, M68K_SHIFT_REG, S_LS * 2 + 1, 2, -1, 0, EA_DN, 0, 2},
        {"ROXR.L D3,D4", 0xE6B4, M68K_SHIFT_REG, S_ROX * 2, 4, EA_DN, 3, EA_DN, 4, 2},
        {"ASL (A0) by one", 0xE1D0, M68K_SHIFT_MEM, S_AS * 2 + 1, 2, -1, 0, EA_AI, 0, 2},
        {"BTST #n,D0", 0x0800, M68K_BIT, B_TST, 4, -1, 0, EA_DN, 0, 4},
        {"BTST D0,#imm", 0x013C, M68K_BIT, B_TST, 1, EA_DN, 0, EA_IMM, 4, 4},
        {"BSET D1,d16(A0)", 0x03E8, M68K_BIT, B_SET, 1, EA_DN, 1, EA_DI, 0, 4},
        {"MOVEP.W D0,d16(A0)", 0x0188, M68K_MOVEP, 2, 2, EA_DI, 0, EA_DN, 0, 4},
        {"MOVEP.L d16(A1),D2", 0x0549, M68K_MOVEP, 1, 4, EA_DI, 1, EA_DN, 2, 4},
        {"EXT.W D0", 0x4880, M68K_EXT, 0, 2, -1, 0, EA_DN, 0, 2},
        {"MOVEM.W regs,-(A7)", 0x48A7, M68K_MOVEM_ST, 0, 2, -1, 0, EA_PD, 7, 4},
        {"MOVEM.L d16(PC),regs", 0x4CFA, M68K_MOVEM_LD, 0, 4, EA_PCDI, 2, -1, 0, 6},
        {"LEA abs.W,A2", 0x45F8, M68K_LEA, 0, 4, EA_AW, 0, EA_AN, 2, 4},
        {"CHK.W #imm,D1", 0x43BC, M68K_CHK, 0, 2, EA_IMM, 4, EA_DN, 1, 4},
        {"MOVE #imm,SR", 0x46FC, M68K_TO_SR, 0, 2, EA_IMM, 4, -1, 0, 4},
        {"ANDI #imm,CCR", 0x023C, M68K_LOGIC_CCR, ALU_AND, 1, -1, 0, -1, 0, 4},
        {"LINK A6,#d", 0x4E56, M68K_LINK, 0, 0, EA_AN, 6, -1, 0, 4},
        {"STOP #imm", 0x4E72, M68K_STOP, 0, 2, -1, 0, -1, 0, 4},
        {"TRAP #9", 0x4E49, M68K_TRAP, 9, 0, -1, 0, -1, 0, 2},
        {"BRA.W", 0x6000, M68K_BCC, 0, 0, -1, 0, -1, 0, 4},
        {"BSR.S", 0x6102, M68K_BSR, 0, 0, -1, 0, -1, 0, 2},
        {"DBF D3", 0x51CB, M68K_DBCC, 0, 2, -1, 0, EA_DN, 3, 4},
        {"ILLEGAL", 0x4AFC, M68K_ILLEGAL, 4, 0, -1, 0, -1, 0, 2},
        {"MOVE.B A0,D0 (no byte An)", 0x1008, M68K_UNDEFINED, 4, 0, -1, 0, -1, 0, 2},
        {"MOVE.W D0,#imm (not alterable)", 0x39C0, M68K_UNDEFINED, 4, 0, -1, 0, -1, 0, 2},
        {"RTD (no 68000 instruction)", 0x4E74, M68K_UNDEFINED, 4, 0, -1, 0, -1, 0, 2},
        {"line A", 0xA123, M68K_UNDEFINED, 10, 0, -1, 0, -1, 0, 2},
        {"line F", 0xF800, M68K_UNDEFINED, 11, 0, -1, 0, -1, 0, 2},
    };
    for (const layout_case& c : cases) {
        const m68k_opcode o = m68k_decode(c.word);
        EXPECT_EQ(o.form, c.form) << c.name;
        EXPECT_EQ(o.sub, c.sub) << c.name;
        EXPECT_EQ(o.length, c.length) << c.name;
        if (!m68k_defined(o)) continue;
        EXPECT_EQ(o.size, c.size) << c.name;
        EXPECT_EQ(o.src, c.src) << c.name;
        if (c.src >= 0) {
            EXPECT_EQ(o.src_reg, c.src_reg) << c.name;
        }
        EXPECT_EQ(o.dst, c.dst) << c.name;
        if (c.dst >= 0) {
            EXPECT_EQ(o.dst_reg, c.dst_reg) << c.name;
        }
    }
    EXPECT_EQ(m68k_decode(0x5088).quick, 8);  // ADDQ #8: data field 0
    EXPECT_EQ(m68k_decode(0xE548).quick, 2);
    EXPECT_EQ(m68k_decode(0x5FC8).condition, 15);  // DBLE
    EXPECT_EQ(m68k_decode(0x6100).condition, 1);   // BSR is condition 1 of the branch line
}

// The words of a small program at $1000.
std::vector<uint16_t> program;
uint32_t read_program(uint32_t address) {
    const uint32_t i = (address - 0x1000) / 2;
    return i < program.size() ? program[i] : 0xDEAD;
}

struct operand_case {
    const char* name;
    std::vector<uint16_t> words;
    m68k_ea src, dst;  // expected (kind, reg, value, xreg, xlong)
    uint32_t extension, target;
};

TEST(Decoder, OperandsAndTheirExtensionWords) {
    const operand_case cases[] = {
        {"LEA d16(PC),A0: the base is the extension word's address",
         {0x41FA, 0x0010}, {EA_PCDI, 2, 0x1012}, {EA_AN, 0}, 0, 0},
        {"MOVE.W d8(PC,D1.W),D0",
         {0x303B, 0x10FC}, {EA_PCIX, 3, 0x1002 - 4, 1, false}, {EA_DN, 0}, 0, 0},
        {"MOVE.L d8(A2,A3.L),D0",
         {0x2032, 0xB804}, {EA_IX, 2, 4, 11, true}, {EA_DN, 0}, 0, 0},
        {"ORI.B #imm,D0: the byte of the word",
         {0x0000, 0xAB12}, {EA_IMM, 4, 0x12}, {EA_DN, 0}, 0, 0},
        {"MOVE.W D0,abs.W: sign-extended",
         {0x31C0, 0x8000}, {EA_DN, 0}, {EA_AW, 0, 0xFFFF8000}, 0, 0},
        {"MOVE.W #imm,abs.L: source's words before the destination's",
         {0x33FC, 0x1234, 0x0000, 0x2000}, {EA_IMM, 4, 0x1234}, {EA_AL, 1, 0x2000}, 0, 0},
        {"MOVEM.W regs,abs.W: the mask before the address",
         {0x48B8, 0x0003, 0x1234}, {}, {EA_AW, 0, 0x1234}, 3, 0},
        {"BTST #5,d16(A0): the bit number before the displacement",
         {0x0828, 0x0005, 0xFFF0}, {}, {EA_DI, 0, 0xFFFFFFF0}, 5, 0},
        {"LINK A6,#-8", {0x4E56, 0xFFF8}, {EA_AN, 6}, {}, 0xFFF8, 0},
        {"BRA.S +4", {0x6004}, {}, {}, 0, 0x1006},
        {"BSR.W back to itself", {0x6100, 0xFFFE}, {}, {}, 0, 0x1000},
        {"DBF D0 back to itself", {0x51C8, 0xFFFE}, {}, {EA_DN, 0}, 0, 0x1000},
    };
    for (const operand_case& c : cases) {
        program = c.words;
        const m68k_opcode o = m68k_decode(c.words[0]);
        ASSERT_TRUE(m68k_defined(o)) << c.name;
        EXPECT_EQ(o.length, 2 * c.words.size()) << c.name;
        const m68k_operands x = m68k_read_operands(o, 0x1000, read_program);
        for (const auto& [got, want] : {std::pair{x.src, c.src}, std::pair{x.dst, c.dst}}) {
            EXPECT_EQ(got.kind, want.kind) << c.name;
            EXPECT_EQ(got.reg, want.reg) << c.name;
            EXPECT_EQ(got.value, want.value) << c.name;
            EXPECT_EQ(got.xreg, want.xreg) << c.name;
            EXPECT_EQ(got.xlong, want.xlong) << c.name;
        }
        EXPECT_EQ(x.extension, c.extension) << c.name;
        EXPECT_EQ(x.target, c.target) << c.name;
    }
}

}  // namespace
