// The 24-bit 68000 memory map: page tables, RAM, banked window and the bus slow paths.
#pragma once
#include <cstdint>

struct memory_config {
    const uint8_t* program_rom;   // 68000 byte order
    uint64_t program_rom_size;    // whole 64 KB pages
    const uint8_t* system_rom;    // first 128 KB in 68000 byte order
    uint32_t has_backup_ram;
};

extern uint8_t* read_page_table[256];
extern uint8_t* write_page_table[256];
extern uint32_t bank_offset;

void memory_init(const memory_config& config);
void memory_reset();
void map_bank_window();
void bank_switch_write(uint32_t address, uint32_t value);
void vector_select(int flag);
void backup_ram_lock(int lock);
uint8_t* work_ram_ptr();
uint8_t* backup_ram_ptr();

// Slow paths for pages whose entry is null (devices, palette, bank register, open bus).
uint8_t bus_read8_slow(uint32_t address);
uint16_t bus_read16_slow(uint32_t address);
void bus_write8_slow(uint32_t address, uint8_t value);
void bus_write16_slow(uint32_t address, uint16_t value);
uint8_t device_read8(uint32_t address);
uint16_t device_read16(uint32_t address);
void device_write8(uint32_t address, uint8_t value);
