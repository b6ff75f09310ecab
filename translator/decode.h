// The translator's reading of a 68000 instruction and its C++ emitter for one.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "m68k/decode.h"

// Reads of the image (translate.cpp).
uint32_t image_read16(uint32_t address);

using ea = m68k_ea;

enum flow_kind {
    flow_none,       // straight on
    flow_branch,     // BRA, Bcc, DBcc with a constant target
    flow_call,       // JSR, BSR
    flow_jump,       // JMP
    flow_return,     // RTS, RTE, RTR
    flow_sr,         // a write of the whole status register: exit to the next instruction
    flow_exception,  // an undefined opcode
    flow_end,        // an instruction that routines never contain: the stretch ends before it
};

struct insn {
    uint32_t address = 0;
    uint32_t length = 2;
    uint16_t op = 0;
    std::string text;    // the disassembler's text
    int form = M68K_UNDEFINED;  // m68k_form
    int sub = 0;         // the operation within the form (see m68k_form)
    int size = 2;        // operand size in bytes
    ea src, dst;
    int condition = 0;   // Bcc, DBcc, Scc: the condition code (1: BSR)
    uint32_t target = 0;
    bool has_target = false;
    bool falls_through = true;
    flow_kind flow = flow_none;
    uint32_t count = 0;          // shift count or bit number, or the data register that holds it
    bool count_in_register = false;
    uint32_t immediate = 0;      // MOVEQ, ADDQ/SUBQ (1-8), to CCR/SR, STOP
    uint32_t register_mask = 0;  // MOVEM: bit 0 is D0 (A7 for -(An))
    uint32_t displacement = 0;   // LINK, sign-extended
    bool wide_displacement = false;  // Bcc with a 16-bit displacement word
    int cost = 0;        // base cost from the kit's table plus the static terms
};

// Decodes the instruction at address.
void decode_insn(uint32_t address, insn& out);

// The C++ statements of one instruction. followed(t) tells whether a branch to
// t stays inside the routine.
std::string emit_insn(const insn& in, const std::function<bool(uint32_t)>& followed);
