// The test ROM set on the whole machine with player 1 holding D, which makes
// the game stop kicking the watchdog: every bite restarts the machine through
// the system ROM again, while work RAM and backup RAM keep their contents.
#include <gtest/gtest.h>
#include <cstdio>
#include <string>
#include "generated/descriptor.h"
#include "runtime/memory.h"
#include "runtime/runtime.h"

namespace {

uint32_t be_long(const uint8_t* p) {
    return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3];
}
uint32_t ram_long(uint32_t address) { return be_long(work_ram_ptr() + (address & 0xFFFF)); }

TEST(BusTestRomBoot, WatchdogRestartsKeepTheRam) {
    std::string script = testing::TempDir() + "bus_watchdog_input.txt";
    FILE* f = std::fopen(script.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs("0-1000 d\n", f);
    std::fclose(f);

    // 8 frames without a kick, plus the system ROM's two-frame boot: a restart
    // about every 10 frames.
    const char* argv[] = {"dunvel", "--rom-path", TESTROM_DIR, "--headless", "--frames", "45",
                          "--input", script.c_str(), "--interp"};
    ASSERT_EQ(runtime_main(9, const_cast<char**>(argv), game_descriptor, entry_table, 0), 0);

    uint32_t boots = be_long(backup_ram_ptr());
    EXPECT_GE(boots, 4u);
    EXPECT_LE(boots, 6u);
    EXPECT_EQ(ram_long(0x10001C), boots) << "the last boot's copy of the count";
    uint32_t entries = ram_long(0x100040);
    EXPECT_TRUE(entries == boots || entries + 1 == boots) << "work RAM kept across restarts: " << entries;
    EXPECT_LE(ram_long(0x100024), 1u) << "one reset request per boot";
    EXPECT_EQ(ram_long(0x10002C), 0u) << "no unexpected exceptions";
}

}  // namespace
