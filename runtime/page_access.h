// Access to the 68000 address space through the page tables (by the rule of
// m68k/page_table.h): a page's bytes directly, the bus slow paths for null
// pages. Longs are two word accesses (high word first). This is the one
// definition of the machine's side: the
// processor context's own bus traffic (runtime/cpu.cpp), the interpreter's
// memory callbacks (runtime/bridge.cpp) and the generated code's helper set
// (generated/support.h) all use it.
#pragma once
#include <cstdint>

#include "m68k/page_table.h"
#include "runtime/memory.h"

static inline uint32_t bus_read8(uint32_t address) {
    const uint32_t a = address & 0xFFFFFF;
    if (const uint8_t* p = page_of(read_page_table, a)) return page_read8(p, a);
    return bus_read8_slow(a);
}
static inline void bus_write8(uint32_t address, uint32_t value) {
    const uint32_t a = address & 0xFFFFFF;
    if (uint8_t* p = page_of(write_page_table, a)) {
        page_write8(p, a, value);
        return;
    }
    bus_write8_slow(a, (uint8_t)value);
}
static inline uint32_t bus_read16(uint32_t address) {
    const uint32_t a = address & 0xFFFFFE;
    if (const uint8_t* p = page_of(read_page_table, a)) return page_read16(p, a);
    return bus_read16_slow(a);
}
static inline void bus_write16(uint32_t address, uint32_t value) {
    const uint32_t a = address & 0xFFFFFE;
    if (uint8_t* p = page_of(write_page_table, a)) {
        page_write16(p, a, value);
        return;
    }
    bus_write16_slow(a, (uint16_t)value);
}
static inline uint32_t bus_read32(uint32_t address) {
    const uint32_t hi = bus_read16(address);
    const uint32_t lo = bus_read16(address + 2);
    return hi << 16 | lo;
}
static inline void bus_write32(uint32_t address, uint32_t value) {
    bus_write16(address, value >> 16);
    bus_write16(address + 2, value & 0xFFFF);
}
