// The helper set that generated files carry: flag arithmetic, shifts,
// division, and memory and stack access through the page tables and the
// bus slow paths.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "generated/support.h"
#include "runtime/verify.h"

namespace {

uint8_t program_rom[0x100000];
uint8_t system_rom[0x20000];

class Helpers : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        for (size_t i = 0; i < sizeof program_rom; i++) program_rom[i] = (uint8_t)(i * 7 + (i >> 16));
        memory_config config{program_rom, sizeof program_rom, system_rom, 1};
        memory_init(config);
    }
    void SetUp() override {
        memory_reset();
        cpu_state = cpu_context{};
    }
    uint8_t xnzvc() const {
        const cpu_context& c = cpu_state;
        return (uint8_t)(c.flag_x << 4 | c.flag_n << 3 | c.flag_z << 2 | c.flag_v << 1 | c.flag_c);
    }
    void set_x(int x) { cpu_state.flag_x = (uint8_t)x; }
};

struct flag_case {
    const char* what;
    uint32_t (*fn)(uint32_t, uint32_t);
    uint32_t a, b;
    uint8_t x_before, z_before;
    uint32_t result;
    uint8_t flags;  // X N Z V C
};

TEST_F(Helpers, ArithmeticAndShiftFlags) {
    const flag_case cases[] = {
        {"add8 overflow", flags_add8, 0x01, 0x7F, 0, 0, 0x80, 0b01010},
        {"add8 carry to zero", flags_add8, 0x01, 0xFF, 0, 0, 0x00, 0b10101},
        {"sub16 overflow", flags_sub16, 0x0001, 0x8000, 0, 0, 0x7FFF, 0b00010},
        {"subx16 zero keeps Z clear", flags_subx16, 5, 5, 0, 0, 0x0000, 0b00000},
        {"subx16 zero keeps Z set", flags_subx16, 5, 5, 0, 1, 0x0000, 0b00100},
        {"subx16 borrow", flags_subx16, 0, 0, 1, 1, 0xFFFF, 0b11001},
        {"abcd carry, Z unchanged", flags_abcd8, 0x45, 0x55, 0, 0, 0x00, 0b10001},
        {"sbcd borrow", flags_sbcd8, 0x01, 0x00, 0, 0, 0x99, 0b11001},
        {"lsl16 by 1", shift_lsl16, 0x8001, 1, 0, 0, 0x0002, 0b10001},
        {"lsl16 by 16", shift_lsl16, 0x8001, 16, 0, 0, 0x0000, 0b10101},
        {"lsl16 by 17", shift_lsl16, 0x8001, 17, 1, 0, 0x0000, 0b00100},
        {"lsl16 by 40", shift_lsl16, 0x8001, 40, 1, 0, 0x0000, 0b00100},
        {"lsl16 by 64 keeps X", shift_lsl16, 0x8001, 64, 1, 0, 0x8001, 0b11000},
        {"asr16 by 20", shift_asr16, 0x8000, 20, 0, 0, 0xFFFF, 0b11001},
        {"asr8 by 8", shift_asr8, 0x40, 8, 1, 0, 0x00, 0b00100},
        {"roxr8 X clear", shift_roxr8, 0x01, 1, 0, 0, 0x00, 0b10101},
        {"roxr8 X set", shift_roxr8, 0x01, 1, 1, 0, 0x80, 0b11001},
        {"roxr8 by 9", shift_roxr8, 0x01, 9, 1, 0, 0x01, 0b10001},
        {"roxr8 by 0", shift_roxr8, 0x01, 0, 1, 0, 0x01, 0b10001},
        {"lsr16 by 16", shift_lsr16, 0x8000, 16, 0, 0, 0x0000, 0b10101},
        {"roxr32 by 33", shift_roxr32, 0x12345678, 33, 0, 0, 0x12345678, 0b00000},
    };
    for (const flag_case& c : cases) {
        cpu_state = cpu_context{};
        cpu_state.flag_x = c.x_before;
        cpu_state.flag_z = c.z_before;
        EXPECT_EQ(c.fn(c.a, c.b), c.result) << c.what;
        EXPECT_EQ(xnzvc(), c.flags) << c.what;
    }
    set_x(1);
    flags_cmp32(5, 3);
    EXPECT_EQ(xnzvc(), 0b11001) << "compare sets C and N and leaves X";
}

TEST_F(Helpers, Division) {
    uint32_t d0 = 0x1234;
    cpu_state.flag_n = 1;
    EXPECT_EQ(divide_u16(0, &d0), 0);
    EXPECT_EQ(d0, 0x1234u);
    EXPECT_EQ(xnzvc(), 0b01000) << "a zero divisor changes nothing";
    d0 = 0x00010000;
    EXPECT_EQ(divide_u16(1, &d0), 1);
    EXPECT_EQ(d0, 0x00010000u);
    EXPECT_EQ(cpu_state.flag_v, 1) << "overflow sets V only";
    d0 = 100;
    EXPECT_EQ(divide_u16(7, &d0), 1);
    EXPECT_EQ(d0, 0x0002000Eu);
    d0 = (uint32_t)-7;
    EXPECT_EQ(divide_s16(2, &d0), 1);
    EXPECT_EQ(d0, 0xFFFFFFFDu);
    EXPECT_EQ(cpu_state.flag_n, 1);
}

TEST_F(Helpers, MemoryThroughPagesAndSlowPaths) {
    EXPECT_EQ(bus_read16(0x00FFFF), (uint32_t)program_rom[0xFFFE] << 8 | program_rom[0xFFFF]);
    const uint32_t hi = (uint32_t)program_rom[0x1FFFE] << 8 | program_rom[0x1FFFF];
    const uint32_t lo = (uint32_t)program_rom[0x20000] << 8 | program_rom[0x20001];
    EXPECT_EQ(bus_read32(0x01FFFE), hi << 16 | lo) << "two words through two pages";

    // With every page null (as while verification records), each word is a
    // slow-path access of its own, high word first; the stack push lowers A7
    // before its first write.
    cpu_state.a[7] = 0x10F000;
    begin_access_recording();
    stack_push32(0xAABBCCDD);
    const uint32_t popped = stack_pop32();
    bus_write32(0x10E000, 0x11223344);
    bus_access* log = nullptr;
    const size_t n = end_access_recording(&log);
    ASSERT_EQ(n, 6u);
    EXPECT_EQ(log[0].address, 0x10EFFCu);
    EXPECT_EQ(log[0].value, 0xAABBu);
    EXPECT_EQ(log[1].address, 0x10EFFEu);
    EXPECT_EQ(log[1].value, 0xCCDDu);
    EXPECT_EQ(log[2].is_write, 0);
    EXPECT_EQ(log[2].address, 0x10EFFCu);
    EXPECT_EQ(log[4].address, 0x10E000u);
    EXPECT_EQ(log[5].address, 0x10E002u);
    EXPECT_EQ(cpu_state.a[7], 0x10F000u);
    (void)popped;
}

}  // namespace
