// The order of the 68000's bus writes where it is not the plain one, for the
// interpreter and for the code the translator emits.
#pragma once
#include <cstdint>

// One word of a long written as two word writes: at address + offset, the
// long shifted right by shift (and cut to 16 bits).
struct m68k_word_write {
    uint32_t offset;
    int shift;
};

// MOVE.L and MOVEM.L to -(An) write each long as two words, the low word (at
// address + 2) first and then the high word (at address); every other long
// write is a single long access, high word first.
constexpr m68k_word_write kPredecrementLongWrites[2] = {{2, 0}, {0, 16}};
