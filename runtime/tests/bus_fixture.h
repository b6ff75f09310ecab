// A memory map over tagged ROM images, and bus clients that go through the page
// tables first and the slow paths for null pages, as every real client does.
#pragma once
#include <gtest/gtest.h>
#include <cstdint>
#include <vector>
#include "runtime/io.h"
#include "runtime/memory.h"
#include "runtime/tests/bus_fakes.h"

inline uint8_t rd8(uint32_t address) {
    const uint32_t a = address & 0xFFFFFF;
    const uint8_t* page = read_page_table[a >> 16];
    return page ? page[a & 0xFFFF] : bus_read8_slow(a);
}
inline uint16_t rd16(uint32_t address) {
    const uint32_t a = address & 0xFFFFFE;
    const uint8_t* page = read_page_table[a >> 16];
    return page ? static_cast<uint16_t>(page[a & 0xFFFF] << 8 | page[(a & 0xFFFF) + 1]) : bus_read16_slow(a);
}
inline uint32_t rd32(uint32_t address) { return uint32_t{rd16(address)} << 16 | rd16(address + 2); }
inline void wr8(uint32_t address, uint8_t value) {
    const uint32_t a = address & 0xFFFFFF;
    if (uint8_t* page = write_page_table[a >> 16])
        page[a & 0xFFFF] = value;
    else
        bus_write8_slow(a, value);
}
inline void wr16(uint32_t address, uint16_t value) {
    const uint32_t a = address & 0xFFFFFE;
    if (uint8_t* page = write_page_table[a >> 16]) {
        page[a & 0xFFFF] = static_cast<uint8_t>(value >> 8);
        page[(a & 0xFFFF) + 1] = static_cast<uint8_t>(value);
    } else {
        bus_write16_slow(a, value);
    }
}

// Program ROM whose every 64 KB page starts with the word 0x5000 | page number
// (page 0 carries it at $80, past the vectors), and a 128 KB system ROM whose
// two halves start with 0xC000 and 0xC001 at offset $100 and whose first 128
// bytes (the vectors) are 0xEE.
class BusMap : public ::testing::Test {
protected:
    std::vector<uint8_t> program;
    std::vector<uint8_t> system = std::vector<uint8_t>(0x20000, 0);

    void build(uint64_t program_size, uint32_t has_backup_ram = 1) {
        reset_fakes();
        program.assign(program_size, 0);
        for (uint64_t p = 0; p * 0x10000 < program_size; p++) {
            uint64_t at = p * 0x10000 + (p == 0 ? 0x80 : 0);
            program[at] = 0x50;
            program[at + 1] = static_cast<uint8_t>(p);
        }
        for (int i = 0; i < 128; i++) system[i] = 0xEE;
        system[0x100] = 0xC0;
        system[0x10100] = 0xC0;
        system[0x10101] = 0x01;
        memory_init(memory_config{program.data(), program_size, system.data(), has_backup_ram});
        io_reset(1);
    }
    void SetUp() override { build(0x300000); }
    void TearDown() override {
        if (recording) fake_end_recording();
    }
};
