// The test game's calls of the rebuilt sprite chain placement, run natively on
// the whole machine: the emblem chain's position list holds the words the
// routine is made to write, every frame placed it, and the sweep record's
// calls always appended their two blocks. Addresses from include/machine.inc.
#include <gtest/gtest.h>
#include <cstdlib>
#include "generated/descriptor.h"
#include "runtime/memory.h"
#include "runtime/runtime.h"

namespace {

uint16_t ram_word(uint32_t address) {
    const uint8_t* p = work_ram_ptr() + (address & 0xFFFF);
    return static_cast<uint16_t>(p[0] << 8 | p[1]);
}
uint32_t ram_long(uint32_t address) {
    return uint32_t{ram_word(address)} << 16 | ram_word(address + 2);
}

TEST(TestRomNativeChain, GamePlacesTheEmblemChainWithTheRebuiltRoutine) {
    ASSERT_GT(entry_table_count, 0u);
    setenv("OV_RTC", "2024-3-12 10:20:30", 1);
    const char* argv[] = {"dunvel", "--rom-path", TESTROM_DIR, "--headless", "--frames", "60"};
    ASSERT_EQ(runtime_main(6, const_cast<char**>(argv), game_descriptor, entry_table, entry_table_count), 0);

    EXPECT_EQ(ram_long(0x100020), 0x47414D45u) << "the game is running";
    EXPECT_EQ(ram_long(0x10002C), 0u) << "no unexpected exceptions";
    const uint32_t loops = ram_long(0x100004);
    EXPECT_GE(loops, 50u);
    EXPECT_EQ(ram_long(0x100030), loops) << "one chain placement per main-loop pass";
    EXPECT_EQ(ram_long(0x100034), 0u) << "sweep placements with a list of the wrong length";

    // x = -24, offset 0, full size: horizontal words (24 + 16 i) * 128; y - h =
    // 472, vertical offsets 0: (472 - 16) * 128 | 4 tiles, chain bit after the first.
    const uint16_t expected[] = {0x8401, 4, 0x0C00, 0x1400, 0x1C00, 0x2400,
                                 0x8201, 4, 0xE404, 0xE444, 0xE444, 0xE444};
    for (int i = 0; i < 12; i++) EXPECT_EQ(ram_word(0x101200 + 2 * i), expected[i]) << "list word " << i;

    // The sweep record's call came last: its two block heads, sprite_pos_ptr
    // after its list, and the unscaled lists of its six sprites at its last x.
    EXPECT_EQ(ram_word(0x101600), 0x8421);
    EXPECT_EQ(ram_word(0x101602), 6);
    EXPECT_EQ(ram_word(0x101610), 0x8221);
    EXPECT_EQ(ram_word(0x101612), 6);
    EXPECT_EQ(ram_long(0x108000 + 0x38B2), 0x101600u + 2 * 16) << "sprite_pos_ptr after the sweep list";
    const uint16_t minus_x = static_cast<uint16_t>(-ram_word(0x101400 + 24));
    for (int i = 0; i <= 6; i++) {
        EXPECT_EQ(ram_word(0x108000 + 0x6060 + 2 * i), static_cast<uint16_t>(minus_x * 128 + i * 0x800)) << i;
        EXPECT_EQ(ram_word(0x108000 + 0x60A2 + 2 * i), static_cast<uint16_t>(minus_x + 16 * i)) << i;
    }
}

}  // namespace
