// Placeholder until the disassembler lands.
#include <cstdio>
#include "m68k/interp.h"

int interp_disassemble(char* buffer, uint32_t address, int) {
    std::snprintf(buffer, 16, "dc.w $%04X", (unsigned)interp_dasm_read16(address));
    return 2;
}
