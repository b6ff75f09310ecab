// Word and long access for the processor context's own bus traffic (reset
// vectors, exception and interrupt frames): through the page tables, and the
// bus slow paths for null pages.
#pragma once
#include <cstdint>
#include "runtime/memory.h"

uint16_t cpu_bus_read16(uint32_t address);
void cpu_bus_write16(uint32_t address, uint16_t value);
uint32_t cpu_bus_read32(uint32_t address);
void cpu_push_frame(uint32_t return_pc, uint16_t sr);
void cpu_unpack_sr_flags(uint32_t value);   // T, mask and condition codes; not S
