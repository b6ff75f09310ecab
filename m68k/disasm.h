// The kit's 68000 disassembler on its own: it needs no host, only a reader of
// the code's words.
#pragma once
#include <cstdint>

// Writes the text of the instruction at the address (Motorola syntax, at most
// 80 bytes with the terminating zero) and returns its length in bytes. The
// words are read through read16 (a word address in, the word in the low 16 bits
// out).
int m68k_disassemble(char* buffer, uint32_t address, uint32_t (*read16)(uint32_t address));
