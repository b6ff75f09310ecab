// The 68000's effective-address modes and the classes instructions allow, one
// naming for the interpreter, the disassembler and the translator.
#pragma once

// In the order of the mode field (0-6), then mode 7 by its register field (0-4).
enum ea_kind { EA_DN, EA_AN, EA_AI, EA_PI, EA_PD, EA_DI, EA_IX, EA_AW, EA_AL, EA_PCDI, EA_PCIX, EA_IMM, EA_KINDS };

// The mode/register fields of an opcode as an ea_kind; -1 for mode 7 with register 5-7.
constexpr int ea_kind_of(int mode, int reg) {
    if (mode < 7) return mode;
    return reg <= 4 ? EA_AW + reg : -1;
}

constexpr unsigned ea_bit(int kind) { return 1u << kind; }

// The addressing categories, as sets of ea_bit.
enum ea_class : unsigned {
    EA_ALL = 0xFFF,
    EA_DATA = EA_ALL & ~ea_bit(EA_AN),
    EA_MEMORY = EA_DATA & ~ea_bit(EA_DN),
    EA_CONTROL = ea_bit(EA_AI) | ea_bit(EA_DI) | ea_bit(EA_IX) | ea_bit(EA_AW) | ea_bit(EA_AL) |
                 ea_bit(EA_PCDI) | ea_bit(EA_PCIX),
    EA_ALTERABLE = EA_ALL & ~(ea_bit(EA_PCDI) | ea_bit(EA_PCIX) | ea_bit(EA_IMM)),
    EA_DATA_ALT = EA_DATA & EA_ALTERABLE,
    EA_MEM_ALT = EA_MEMORY & EA_ALTERABLE,
    EA_CONTROL_ALT = EA_CONTROL & EA_ALTERABLE,
};

// Whether kind (an ea_kind or -1) is one of the set.
constexpr bool ea_in(int kind, unsigned set) { return kind >= 0 && (set >> kind) & 1; }
