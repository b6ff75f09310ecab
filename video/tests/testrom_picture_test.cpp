// The test ROM set's picture on the whole machine: after 60 frames the game's
// picture (sprites full size and shrunk, flips, animation, fix-layer text and
// the raster-timer palette bank switch at line 112) must match the reference
// frame. The reference was made once and looked at; when it no longer
// matches, the frame is written as a PNG next to the test's temporary files.
#include <gtest/gtest.h>
#include <cstdio>
#include <cstdlib>
#include <string>
#include "frontend/frontend.h"
#include "generated/descriptor.h"
#include "runtime/runtime.h"
#include "video/video.h"

namespace {

uint64_t fnv1a(const uint32_t* pixels, size_t count) {
    uint64_t h = 0xCBF29CE484222325ull;
    for (size_t i = 0; i < count; i++)
        for (int b = 0; b < 4; b++) {
            h ^= (pixels[i] >> (8 * b)) & 0xFF;
            h *= 0x100000001B3ull;
        }
    return h;
}

uint32_t pixel(int x, int y) { return framebuffer[y * kScreenWidth + x]; }

TEST(TestRomPicture, SixtiethFrameMatchesReference) {
    setenv("OV_RTC", "2024-3-12 10:20:30", 1);
    const char* argv[] = {"dunvel", "--rom-path", TESTROM_DIR, "--headless", "--frames", "60", "--interp"};
    ASSERT_EQ(runtime_main(7, const_cast<char**>(argv), game_descriptor, entry_table, 0), 0);

    // Backdrop (entry 4095): dark blue above the split, dark green from line 112.
    EXPECT_EQ(pixel(319, 0), 0xFF040465u);
    EXPECT_EQ(pixel(319, 111), 0xFF040465u);
    EXPECT_EQ(pixel(319, 112), 0xFF045504u);
    EXPECT_EQ(pixel(319, 223), 0xFF045504u);
    // The centre of the full-size emblem: its innermost ring, palette 1 index 1.
    EXPECT_EQ(pixel(56, 72), 0xFFFF0C0Cu);

    const uint64_t kReference = 0x5DA7BDD417994F93ull;
    uint64_t hash = fnv1a(framebuffer, kScreenWidth * kScreenHeight);
    EXPECT_EQ(hash, kReference);
    if (hash != kReference) {
        std::string path = testing::TempDir() + "testrom_picture_frame60.png";
        png_write(path.c_str(), framebuffer, kScreenWidth, kScreenHeight);
        ADD_FAILURE() << "frame hash " << std::hex << hash << "; the frame is in " << path;
    }
}

}  // namespace
