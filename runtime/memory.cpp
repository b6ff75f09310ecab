// The 24-bit 68000 memory map: 256 pages of 64 KB, each with a host pointer for
// reads and one for writes. A null entry sends the access to the bus slow paths
// (devices, palette, bank register, open bus).
#include "runtime/memory.h"
#include <cstring>
#include "runtime/verify.h"

uint8_t* read_page_table[256];
uint8_t* write_page_table[256];
uint32_t bank_offset;

namespace {

constexpr uint64_t kPage = 0x10000;
constexpr uint64_t kFixedRegion = 0x100000;

memory_config config;
uint8_t vector_page[kPage];
uint8_t work_ram[kPage];
uint8_t backup_ram[kPage];

// While native accesses are recorded the live tables stay all null; the
// operations that change the map then work on the saved copies.
uint8_t** active_read_table() { return recording ? saved_read_page_table : read_page_table; }
uint8_t** active_write_table() { return recording ? saved_write_page_table : write_page_table; }

uint8_t* program_at(uint64_t offset) {
    return const_cast<uint8_t*>(config.program_rom) + offset;
}

}  // namespace

void memory_init(const memory_config& cfg) {
    config = cfg;
    // Only whole pages are mapped, so no page pointer can run past the image.
    config.program_rom_size &= ~(kPage - 1);
    if (!config.program_rom) config.program_rom_size = 0;

    uint8_t** rt = active_read_table();
    uint8_t** wt = active_write_table();
    for (int p = 0; p < 256; p++) {
        rt[p] = nullptr;
        wt[p] = nullptr;
    }

    if (config.program_rom_size) {
        uint64_t fixed = config.program_rom_size < kFixedRegion ? config.program_rom_size : kFixedRegion;
        for (uint64_t p = 0; p < 0x10; p++) rt[p] = program_at((p * kPage) % fixed);
        std::memcpy(vector_page, config.program_rom, kPage);
    }
    for (int p = 0x10; p < 0x20; p++) {
        rt[p] = work_ram;
        wt[p] = work_ram;
    }
    if (config.system_rom) {
        for (int p = 0xC0; p < 0xD0; p++)
            rt[p] = const_cast<uint8_t*>(config.system_rom) + (p & 1) * kPage;
        std::memcpy(vector_page, config.system_rom, 128);
    }
    if (config.has_backup_ram)
        for (int p = 0xD0; p < 0xE0; p++) rt[p] = backup_ram;

    memory_reset();
}

void memory_reset() {
    bank_offset = 0;
    map_bank_window();
    uint8_t** wt = active_write_table();
    active_read_table()[0] = vector_page;
    for (int p = 0xD0; p < 0xE0; p++) wt[p] = nullptr;
}

void map_bank_window() {
    uint8_t** rt = active_read_table();
    const uint64_t size = config.program_rom_size;
    if (size == 0) {
        for (int i = 0; i < 16; i++) rt[0x20 + i] = nullptr;
        return;
    }
    if (size > kFixedRegion) {
        const uint32_t banked = static_cast<uint32_t>(size - kFixedRegion);
        for (uint32_t i = 0; i < 16; i++) {
            uint32_t offset = bank_offset + i * 0x10000u;   // unsigned 32-bit sum
            rt[0x20 + i] = program_at(kFixedRegion + offset % banked);
        }
    } else {
        for (uint64_t i = 0; i < 16; i++) rt[0x20 + i] = program_at((i * kPage) % size);
    }
}

void bank_switch_write(uint32_t address, uint32_t value) {
    address &= 0xFFFFFF;
    if (address < 0x2FFFF0 || address > 0x2FFFFF) return;
    if (config.program_rom_size <= kFixedRegion) return;
    bank_offset = (value & 7) << 20;
    map_bank_window();
}

void vector_select(int flag) {
    if (flag)
        active_read_table()[0] = vector_page;
    else
        active_read_table()[0] = config.program_rom_size ? program_at(0) : nullptr;
}

void backup_ram_lock(int lock) {
    uint8_t* page = (config.has_backup_ram && lock == 0) ? backup_ram : nullptr;
    uint8_t** wt = active_write_table();
    for (int p = 0xD0; p < 0xE0; p++) wt[p] = page;
}

uint8_t* work_ram_ptr() { return work_ram; }
uint8_t* backup_ram_ptr() { return backup_ram; }
