// The 68000's opcode words decoded once: what each of the 65,536 words does,
// its operands' addressing modes, its length and its base cost. The
// interpreter builds its handler and cost tables from it, the disassembler
// formats from it and the translator emits from it. It needs no host.
#pragma once
#include <cstdint>

#include "m68k/ea.h"

// What an instruction does, in groups that share their operand layout. `sub`
// picks the operation within a group, as noted.
enum m68k_form : uint8_t {
    M68K_MOVE,        // src to dst
    M68K_MOVEA,       // src to An (dst)
    M68K_MOVEQ,       // the opcode's signed byte to Dn (dst)
    M68K_ALU_ER,      // <ea>,Dn: sub m68k_alu (OR, SUB, AND, ADD, CMP)
    M68K_ALU_RE,      // Dn,<ea>: sub m68k_alu (OR, SUB, AND, ADD, EOR); src is Dn
    M68K_ALU_IMM,     // #imm,<ea>: sub m68k_alu
    M68K_QUICK,       // ADDQ/SUBQ #quick,<ea>: sub ALU_ADD or ALU_SUB
    M68K_ALU_A,       // ADDA/SUBA/CMPA <ea>,An: sub ALU_ADD, ALU_SUB or ALU_CMP
    M68K_X_REG,       // Dy,Dx: sub m68k_extend
    M68K_X_MEM,       // -(Ay),-(Ax): sub m68k_extend
    M68K_CMPM,        // (Ay)+,(Ax)+
    M68K_UNARY,       // <ea>: sub m68k_unary
    M68K_SHIFT_REG,   // Dn (dst) by Dx (src) or by quick: sub m68k_shift * 2 + left
    M68K_SHIFT_MEM,   // a memory word by one: sub m68k_shift * 2 + left
    M68K_MUL,         // MULU/MULS <ea>,Dn: sub 1 signed
    M68K_DIV,         // DIVU/DIVS <ea>,Dn: sub 1 signed
    M68K_CHK,         // CHK.W <ea>,Dn
    M68K_BIT,         // BTST/BCHG/BCLR/BSET: sub m68k_bit; the bit number in Dn (src) or the extension word
    M68K_MOVEP,       // src d16(Ay), dst Dx: sub bit 0 long, bit 1 register to memory
    M68K_SCC,         // condition to <ea>
    M68K_DBCC,        // condition, Dn (dst), target
    M68K_BCC,         // BRA and Bcc: condition, target
    M68K_BSR,         // target
    M68K_JMP, M68K_JSR, M68K_LEA, M68K_PEA,  // the control address src (LEA: to An, dst)
    M68K_RTS, M68K_RTR, M68K_RTE,
    M68K_LINK,        // An (src), the displacement in the extension word
    M68K_UNLK,        // An (src)
    M68K_MOVEM_ST,    // registers to dst, the mask in the extension word (bit 0 A7 for -(An))
    M68K_MOVEM_LD,    // src to registers, the mask in the extension word (bit 0 D0)
    M68K_SWAP,        // Dn (dst)
    M68K_EXT,         // Dn (dst), to size
    M68K_EXG,         // src with dst: sub 8 Dx,Dy; 9 Ax,Ay; 17 Dx,Ay
    M68K_FROM_SR,     // SR to <ea>
    M68K_TO_CCR, M68K_TO_SR,       // <ea> to CCR or SR
    M68K_LOGIC_CCR, M68K_LOGIC_SR, // ANDI/ORI/EORI to CCR or SR: sub ALU_AND, ALU_OR or ALU_EOR
    M68K_TO_USP, M68K_FROM_USP,    // An (src)
    M68K_NOP, M68K_RESET,
    M68K_STOP,        // the new SR in the extension word
    M68K_TRAP,        // the vector's number 0-15 in sub
    M68K_TRAPV,
    M68K_TAS,         // <ea> (dst)
    M68K_ILLEGAL,     // ILLEGAL ($4AFC): the illegal-instruction exception, as for an undefined word
    M68K_UNDEFINED,   // no instruction: sub is the exception vector (4 illegal, 10 line A, 11 line F)
};

enum m68k_alu : uint8_t { ALU_ADD, ALU_SUB, ALU_AND, ALU_OR, ALU_EOR, ALU_CMP };
enum m68k_extend : uint8_t { X_ADDX, X_SUBX, X_ABCD, X_SBCD };
enum m68k_unary : uint8_t { U_NEGX, U_CLR, U_NEG, U_NOT, U_TST, U_NBCD };
enum m68k_bit : uint8_t { B_TST, B_CHG, B_CLR, B_SET };
enum m68k_shift : uint8_t { S_AS, S_LS, S_ROX, S_RO };

// One opcode word, decoded. Operands that the instruction has no use for have
// the kind -1. The extension words come in this order: the instruction's own
// word (extension_word), the source's, the destination's, a branch's
// displacement.
struct m68k_opcode {
    uint16_t word = 0;
    uint8_t form = M68K_UNDEFINED;
    uint8_t sub = 4;
    uint8_t size = 0;           // operand size in bytes (1, 2, 4); 0 when it has none
    int8_t src = -1, dst = -1;  // ea_kind of each operand, or -1
    uint8_t src_reg = 0, dst_reg = 0;
    uint8_t condition = 0;      // Scc, DBcc, Bcc (BSR: 1)
    uint8_t quick = 0;          // ADDQ/SUBQ data and an immediate shift count (1-8)
    bool extension_word = false;
    uint8_t length = 2;         // bytes with all extension words
    uint8_t cost = 0;           // base cycles; Bcc, DBcc, register shifts, MOVEM and the
                                // exceptions add their own terms when they run
};

m68k_opcode m68k_decode(uint16_t word);

// An instruction, not ILLEGAL or an undefined word (those run as exceptions).
constexpr bool m68k_defined(const m68k_opcode& o) { return o.form != M68K_ILLEGAL && o.form != M68K_UNDEFINED; }

// One operand with the values of its extension words.
struct m68k_ea {
    int kind = EA_DN;
    int reg = 0;
    uint32_t value = 0;  // displacement, absolute address, immediate, or PC-relative base + displacement
    int xreg = 0;        // index register 0-15 (D0-D7, A0-A7)
    bool xlong = false;
};

struct m68k_operands {
    m68k_ea src, dst;         // kind EA_DN, register 0 for an operand the instruction lacks
    uint32_t extension = 0;   // the instruction's own extension word as read
    uint32_t target = 0;      // Bcc, BSR, DBcc: the branch target
};

// The operands of the instruction at address, its extension words read by read16.
m68k_operands m68k_read_operands(const m68k_opcode& o, uint32_t address, uint32_t (*read16)(uint32_t));
