// The page-table rule of the 68000's address space, in one place: the
// interpreter kit uses it for the pages its host hands it, and the machine for
// its own bus traffic and the generated code's. A table has 256 entries, one
// per 64 KB page of the 24-bit address space (address bits 23-16), each
// pointing at the page's bytes in 68000 order, or null when the page's
// accesses must go elsewhere. Bytes use the 24-bit address; words drop
// address bit 0 and are big-endian.
#pragma once
#include <cstdint>

// The page holding the address, or null.
[[gnu::always_inline]] inline uint8_t* page_of(uint8_t* const* table, uint32_t address) {
    return table[(address >> 16) & 0xFF];
}
[[gnu::always_inline]] inline uint32_t page_read8(const uint8_t* page, uint32_t address) {
    return page[address & 0xFFFF];
}
[[gnu::always_inline]] inline uint32_t page_read16(const uint8_t* page, uint32_t address) {
    const uint32_t o = address & 0xFFFE;
    return (uint32_t)page[o] << 8 | page[o + 1];
}
[[gnu::always_inline]] inline void page_write8(uint8_t* page, uint32_t address, uint32_t value) {
    page[address & 0xFFFF] = (uint8_t)value;
}
[[gnu::always_inline]] inline void page_write16(uint8_t* page, uint32_t address, uint32_t value) {
    const uint32_t o = address & 0xFFFE;
    page[o] = (uint8_t)(value >> 8);
    page[o + 1] = (uint8_t)value;
}
