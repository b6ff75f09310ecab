// The test ROM set booted on the whole machine: the system ROM starts from its
// reset vector, takes the reset request, vertical blanks and the watchdog,
// reads the clock chip and the inputs, and hands over to the game program,
// which switches banks and talks to the sound side. What the two programs saw
// is left in work RAM (addresses from testrom/include/machine.inc).
#include <gtest/gtest.h>
#include <cstdio>
#include <cstdlib>
#include <string>
#include "generated/descriptor.h"
#include "runtime/memory.h"
#include "runtime/runtime.h"

namespace {

uint32_t ram_long(uint32_t address) {
    const uint8_t* p = work_ram_ptr() + (address & 0xFFFF);
    return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3];
}
uint8_t ram_byte(uint32_t address) { return work_ram_ptr()[address & 0xFFFF]; }

TEST(BusTestRomBoot, SystemRomHandsOverToTheGame) {
    std::string script = testing::TempDir() + "bus_boot_input.txt";
    FILE* f = std::fopen(script.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs("0-1000 right+a+p2d+start+coin2+test\n", f);
    std::fclose(f);
    setenv("OV_RTC", "2024-3-12 10:20:30", 1);

    const char* argv[] = {"dunvel", "--rom-path", TESTROM_DIR, "--headless", "--frames", "30",
                          "--input", script.c_str(), "--interp"};
    ASSERT_EQ(runtime_main(9, const_cast<char**>(argv), game_descriptor, entry_table, 0), 0);

    EXPECT_EQ(ram_long(0x100020), 0x47414D45u) << "the game is running (\"GAME\")";
    EXPECT_EQ(ram_long(0x10002C), 0u) << "no unexpected exceptions";
    EXPECT_EQ(ram_long(0x100024), 1u) << "the reset request taken once on level 3";
    EXPECT_GE(ram_long(0x100000), 25u) << "vertical blanks";
    EXPECT_GE(ram_long(0x100004), 20u) << "game main-loop passes";
    EXPECT_EQ(ram_long(0x10001C), 1u) << "one boot counted in backup RAM";
    EXPECT_EQ(backup_ram_ptr()[3], 1);

    // the time register shifted out through the status port
    const uint8_t clock[6] = {0x24, 0x32, 0x12, 0x10, 0x20, 0x30};
    for (int i = 0; i < 6; i++) EXPECT_EQ(ram_byte(0x100010 + i), clock[i]) << "clock byte " << i;

    EXPECT_EQ(ram_long(0x100018), 0x424B0100u) << "bank 1 through the bank register";
    EXPECT_EQ(ram_byte(0x100008), 0xE7) << "player 1: right and A, active-low";
    EXPECT_EQ(ram_byte(0x100009), 0x7F) << "player 2: D";
    EXPECT_EQ(ram_byte(0x10000A), 0xFE) << "start, cabinet bit set";
    EXPECT_EQ(ram_byte(0x10000B) & 0x3F, 0x3D) << "coin2";
    EXPECT_EQ(ram_byte(0x10000C), 0x3F) << "test switch";
    EXPECT_EQ(ram_byte(0x10000D), 0x01) << "the sound program echoes command 1";
}

}  // namespace
