// Frontend logic without a host: input mapping, picture placement, pacing, the
// audio queue decision, the WAV file and the PNG writer.
#include <gtest/gtest.h>
#include <SDL.h>
#include <climits>
#include <cstring>
#include "frontend/frontend.h"
#include "frontend/frontend_state.h"
#include "frontend/tests/test_util.h"

namespace {

TEST(FrontendInput, KeyboardMap) {
    struct Case {
        SDL_Scancode key;
        size_t byte;  // offset in input_state_t
        uint8_t value;
    };
    const Case cases[] = {
        {SDL_SCANCODE_UP, 0, 0x01},    {SDL_SCANCODE_DOWN, 0, 0x02}, {SDL_SCANCODE_LEFT, 0, 0x04},
        {SDL_SCANCODE_RIGHT, 0, 0x08}, {SDL_SCANCODE_Z, 0, 0x10},    {SDL_SCANCODE_X, 0, 0x20},
        {SDL_SCANCODE_C, 0, 0x40},     {SDL_SCANCODE_V, 0, 0x80},    {SDL_SCANCODE_1, 2, 1},
        {SDL_SCANCODE_2, 3, 1},        {SDL_SCANCODE_3, 4, 1},       {SDL_SCANCODE_5, 6, 1},
        {SDL_SCANCODE_6, 7, 1},        {SDL_SCANCODE_9, 8, 1},       {SDL_SCANCODE_F2, 9, 1},
    };
    for (const Case& c : cases) {
        uint8_t keys[SDL_NUM_SCANCODES] = {};
        keys[c.key] = 1;
        input_state_t in{};
        frontend_map_keyboard(keys, SDL_NUM_SCANCODES, &in);
        uint8_t expect[10] = {};
        expect[c.byte] = c.value;
        EXPECT_EQ(0, memcmp(&in, expect, sizeof expect)) << SDL_GetScancodeName(c.key);
    }
    // Keys of no control (player 2 and select 2 have none) change nothing.
    uint8_t keys[SDL_NUM_SCANCODES] = {};
    keys[SDL_SCANCODE_A] = keys[SDL_SCANCODE_4] = keys[SDL_SCANCODE_RETURN] = 1;
    input_state_t in{};
    frontend_map_keyboard(keys, SDL_NUM_SCANCODES, &in);
    input_state_t zero{};
    EXPECT_EQ(0, memcmp(&in, &zero, sizeof in));
    // A short keyboard array is read only as far as it goes.
    keys[SDL_SCANCODE_F2] = 1;
    frontend_map_keyboard(keys, SDL_SCANCODE_F2, &in);
    EXPECT_EQ(0, in.test);
}

TEST(FrontendInput, KeyboardOrsPlayerBitsAndAssignsTheOthers) {
    uint8_t keys[SDL_NUM_SCANCODES] = {};
    keys[SDL_SCANCODE_Z] = 1;
    input_state_t in{};
    in.p1 = 0x01;
    in.start = 1;  // not pressed now: assigned 0
    frontend_map_keyboard(keys, SDL_NUM_SCANCODES, &in);
    EXPECT_EQ(0x11, in.p1);
    EXPECT_EQ(0, in.start);
}

TEST(FrontendInput, GamepadMap) {
    struct Case {
        SDL_GameControllerButton button;  // SDL_CONTROLLER_BUTTON_INVALID: none
        int16_t x, y;
        uint8_t controls, start, coin, select;
    };
    const Case cases[] = {
        {SDL_CONTROLLER_BUTTON_DPAD_UP, 0, 0, 0x01, 0, 0, 0},
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, 0, 0, 0x02, 0, 0, 0},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, 0, 0, 0x04, 0, 0, 0},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 0, 0, 0x08, 0, 0, 0},
        {SDL_CONTROLLER_BUTTON_A, 0, 0, 0x10, 0, 0, 0},
        {SDL_CONTROLLER_BUTTON_B, 0, 0, 0x20, 0, 0, 0},
        {SDL_CONTROLLER_BUTTON_X, 0, 0, 0x40, 0, 0, 0},
        {SDL_CONTROLLER_BUTTON_Y, 0, 0, 0x80, 0, 0, 0},
        {SDL_CONTROLLER_BUTTON_START, 0, 0, 0, 1, 0, 0},
        {SDL_CONTROLLER_BUTTON_BACK, 0, 0, 0, 0, 1, 0},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, 0, 0, 0, 0, 0, 1},
        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, 0, 0, 0, 0, 0, 0},
        {SDL_CONTROLLER_BUTTON_GUIDE, 0, 0, 0, 0, 0, 0},
        // The stick: strictly beyond the dead zone.
        {SDL_CONTROLLER_BUTTON_INVALID, -12001, 0, 0x04, 0, 0, 0},
        {SDL_CONTROLLER_BUTTON_INVALID, -12000, 0, 0, 0, 0, 0},
        {SDL_CONTROLLER_BUTTON_INVALID, 12001, 0, 0x08, 0, 0, 0},
        {SDL_CONTROLLER_BUTTON_INVALID, 12000, 0, 0, 0, 0, 0},
        {SDL_CONTROLLER_BUTTON_INVALID, 0, -12001, 0x01, 0, 0, 0},
        {SDL_CONTROLLER_BUTTON_INVALID, 0, 12001, 0x02, 0, 0, 0},
        {SDL_CONTROLLER_BUTTON_INVALID, -32768, 32767, 0x06, 0, 0, 0},
        {SDL_CONTROLLER_BUTTON_A, 32767, -32768, 0x19, 0, 0, 0},
    };
    for (const Case& c : cases) {
        uint8_t buttons[SDL_CONTROLLER_BUTTON_MAX] = {};
        if (c.button != SDL_CONTROLLER_BUTTON_INVALID) buttons[c.button] = 1;
        uint8_t controls = 0, start = 0, coin = 0, select = 0;
        frontend_map_gamepad(buttons, c.x, c.y, &controls, &start, &coin, &select);
        SCOPED_TRACE(testing::Message() << "button " << c.button << " stick " << c.x << "," << c.y);
        EXPECT_EQ(c.controls, controls);
        EXPECT_EQ(c.start, start);
        EXPECT_EQ(c.coin, coin);
        EXPECT_EQ(c.select, select);
    }
    // The gamepad adds to what the keyboard reported, never clears it.
    uint8_t buttons[SDL_CONTROLLER_BUTTON_MAX] = {};
    buttons[SDL_CONTROLLER_BUTTON_B] = 1;
    uint8_t controls = 0x81, start = 1, coin = 1, select = 1;
    frontend_map_gamepad(buttons, 0, 0, &controls, &start, &coin, &select);
    EXPECT_EQ(0xA1, controls);
    EXPECT_EQ(1, start);
    EXPECT_EQ(1, coin);
    EXPECT_EQ(1, select);
}

TEST(FrontendInput, GamepadLabelFallsBackForMissingName) {
    EXPECT_STREQ("Pad X", frontend_gamepad_label("Pad X"));
    EXPECT_STREQ("unnamed gamepad", frontend_gamepad_label(nullptr));
    EXPECT_STREQ("unnamed gamepad", frontend_gamepad_label(""));
}

TEST(FrontendPresent, PictureRectangle) {
    struct Case {
        int w, h, fullscreen;
        frontend_rect r;
    };
    const Case cases[] = {
        {1920, 1080, 1, {240, 0, 1440, 1080}},
        {1080, 1920, 1, {0, 555, 1080, 810}},
        {1280, 960, 1, {0, 0, 1280, 960}},
        {1281, 960, 1, {0, 0, 1280, 960}},    // one spare column: (1281 - 1280) / 2 = 0
        {1279, 960, 1, {0, 0, 1279, 959}},    // narrower than 4:3: nh = 3 * 1279 / 4 = 959
        {1920, 1080, 0, {0, 0, 1920, 1080}},  // a window stretches over its whole area
        {960, 200, 0, {0, 0, 960, 200}},
        {0, 1080, 1, {0, 0, 0, 1080}},  // no output size yet: left as it is
        {1920, 0, 1, {0, 0, 1920, 0}},
    };
    for (const Case& c : cases) {
        frontend_rect r = frontend_present_rect(c.w, c.h, c.fullscreen);
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " fullscreen " << c.fullscreen);
        EXPECT_EQ(c.r.x, r.x);
        EXPECT_EQ(c.r.y, r.y);
        EXPECT_EQ(c.r.w, r.w);
        EXPECT_EQ(c.r.h, r.h);
    }
}

TEST(FrontendPresent, WindowScaleIsClamped) {
    struct Case {
        int64_t scale;
        int w, h;
    };
    const Case cases[] = {
        {3, 960, 672},   {1, 320, 224},   {16, 5120, 3584}, {17, 5120, 3584},
        {0, 320, 224},   {-4, 320, 224},  {INT_MAX, 5120, 3584}, {INT_MIN, 320, 224},
        {int64_t(1) << 40, 5120, 3584},  // would wrap a 32-bit product to a small size
    };
    for (const Case& c : cases) {
        frontend_size s = frontend_window_size(c.scale);
        EXPECT_EQ(c.w, s.w) << c.scale;
        EXPECT_EQ(c.h, s.h) << c.scale;
    }
}

TEST(FrontendPacing, Steps) {
    const uint64_t ns = 1000000000;  // 1 GHz counter: one frame is 16896000 ticks
    struct Case {
        uint64_t deadline, now, freq;
        uint64_t new_deadline, delay_ms;
    };
    const Case cases[] = {
        {0, 0, ns, 16896000, 16},                             // due a whole period later
        {1000, 16897000 - 5000000, ns, 16897000, 5},          // 5 ms early
        {1000, 16897000 - 999999, ns, 16897000, 0},           // less than a millisecond early
        {1000, 16897000, ns, 16897000, 0},                    // exactly due
        {1000, 16897000 + 50000000, ns, 16897000, 0},         // slightly late: catch up later
        {1000, 16897000 + 100000000, ns, 16897000, 0},        // a tenth of a second late: still kept
        {1000, 16897000 + 100000001, ns, 16897000 + 100000001, 0},  // further behind: start again
        {0, 0, 24000000, 405504, 16},                         // a 24 MHz counter
    };
    for (const Case& c : cases) {
        frontend_pacing p = frontend_pace(c.deadline, c.now, c.freq);
        SCOPED_TRACE(testing::Message() << "deadline " << c.deadline << " now " << c.now);
        EXPECT_EQ(c.new_deadline, p.deadline);
        EXPECT_EQ(c.delay_ms, p.delay_ms);
    }
    // After a stall the following frames are not shortened: the next one is a whole period away.
    frontend_pacing p = frontend_pace(0, 5 * ns, ns);
    p = frontend_pace(p.deadline, p.deadline, ns);
    EXPECT_EQ(16u, p.delay_ms);
}

TEST(FrontendAudio, QueuePlan) {
    struct Case {
        uint32_t queued;
        int accept;
        uint32_t pad;
    };
    const Case cases[] = {
        {0, 1, 6660},     {4, 1, 6656},     {3, 1, 6656}, {6656, 1, 4},  {6659, 1, 0},
        {6660, 1, 0},     {6661, 1, 0},     {26640, 1, 0}, {26641, 0, 0}, {0xFFFFFFFF, 0, 0},
    };
    for (const Case& c : cases) {
        uint32_t pad = 12345;
        EXPECT_EQ(c.accept, frontend_queue_plan(c.queued, &pad)) << c.queued;
        EXPECT_EQ(c.pad, pad) << c.queued;
    }
}

// The WAV writer, driven as the frame loop drives it (headless: no SDL at all).
TEST(FrontendWav, HeaderBeforeAndAfterClose) {
    TempDir tmp;
    const std::string& dir = tmp.path;
    ASSERT_FALSE(dir.empty());
    std::string path = dir + "/out.wav";
    ASSERT_EQ(0, frontend_init("Dunvel Arena", 3, 0, 1, nullptr));
    ASSERT_EQ(0, wav_open(path.c_str()));

    auto check_header = [](const std::vector<unsigned char>& d, uint32_t data_bytes) {
        ASSERT_GE(d.size(), 44u);
        EXPECT_EQ(0, memcmp(d.data(), "RIFF", 4));
        EXPECT_EQ(36 + data_bytes, le32(d, 4));
        EXPECT_EQ(0, memcmp(d.data() + 8, "WAVEfmt ", 8));
        EXPECT_EQ(16u, le32(d, 16));
        EXPECT_EQ(1, le16(d, 20));
        EXPECT_EQ(2, le16(d, 22));
        EXPECT_EQ(55555u, le32(d, 24));
        EXPECT_EQ(222220u, le32(d, 28));
        EXPECT_EQ(4, le16(d, 32));
        EXPECT_EQ(16, le16(d, 34));
        EXPECT_EQ(0, memcmp(d.data() + 36, "data", 4));
        EXPECT_EQ(data_bytes, le32(d, 40));
    };

    // 938 frames, then 1500 (more than one internal chunk), then none.
    std::vector<sample_frame> a(938), b(1500);
    for (size_t i = 0; i < a.size(); i++) a[i] = {int16_t(i * 37 - 9000), int16_t(-int(i))};
    for (size_t i = 0; i < b.size(); i++) b[i] = {int16_t(-32768 + int(i)), int16_t(32767 - int(i))};
    frontend_audio_out(a.data(), a.size());
    frontend_audio_out(b.data(), b.size());
    frontend_audio_out(nullptr, 0);
    fflush(fe.wav_file);
    EXPECT_FALSE(file_exists(path)) << "the file is put in place only when complete";
    {
        SCOPED_TRACE("before close");
        std::vector<unsigned char> d = read_file("/proc/self/fd/" + std::to_string(fileno(fe.wav_file)));
        check_header(d, 0);
        EXPECT_EQ(44 + 4 * (938 + 1500), d.size());
    }

    input_state_t in{};
    EXPECT_EQ(1, frontend_frame(nullptr, &in));
    frontend_shutdown();
    std::vector<unsigned char> d = read_file(path);
    {
        SCOPED_TRACE("after close");
        check_header(d, 4 * (938 + 1500));
    }
    ASSERT_EQ(44 + 4 * (938 + 1500), d.size());
    std::vector<sample_frame> all(a);
    all.insert(all.end(), b.begin(), b.end());
    for (size_t i = 0; i < all.size(); i++) {
        ASSERT_EQ(all[i].left, int16_t(le16(d, 44 + 4 * i))) << i;
        ASSERT_EQ(all[i].right, int16_t(le16(d, 46 + 4 * i))) << i;
    }
    EXPECT_EQ(0, SDL_WasInit(0)) << "headless touched SDL";
}

TEST(FrontendWav, SizesSaturateInsteadOfWrapping) {
    uint8_t h[44];
    std::vector<unsigned char> d;
    wav_header(h, 0xFFFFFFFFull - 36);
    d.assign(h, h + 44);
    EXPECT_EQ(0xFFFFFFFFu, le32(d, 4));
    EXPECT_EQ(0xFFFFFFFFu - 36, le32(d, 40));
    wav_header(h, 0x100000010ull);  // past 4 GiB
    d.assign(h, h + 44);
    EXPECT_EQ(0xFFFFFFFFu, le32(d, 4));
    EXPECT_EQ(0xFFFFFFFFu, le32(d, 40));
}

TEST(FrontendWav, UnwritablePathFails) {
    TempDir tmp;
    const std::string& dir = tmp.path;
    std::string path = dir + "/missing/out.wav";
    testing::internal::CaptureStderr();
    EXPECT_EQ(-1, wav_open(path.c_str()));
    EXPECT_EQ("error: cannot write " + path + ": No such file or directory\n", testing::internal::GetCapturedStderr());
    EXPECT_EQ(nullptr, fe.wav_file);
}

TEST(FrontendHeadless, FrameLeavesInputAloneAndTouchesNoSdl) {
    ASSERT_EQ(0, frontend_init("Dunvel Arena", 3, 0, 1, nullptr));
    uint32_t fb[320 * 224] = {};
    input_state_t in{};
    in.coin = 1;  // whatever the script put there stays
    EXPECT_EQ(1, frontend_frame(nullptr, &in));
    EXPECT_EQ(1, frontend_frame(fb, &in));
    sample_frame s[4] = {};
    frontend_audio_out(s, 4);
    frontend_shutdown();
    input_state_t expect{};
    expect.coin = 1;
    EXPECT_EQ(0, memcmp(&in, &expect, sizeof in));
    EXPECT_EQ(0, SDL_WasInit(0));
}

// --- PNG ---

TEST(FrontendPng, OnePixelFileBytes) {
    TempDir tmp;
    std::string path = tmp.path + "/one.png";
    const uint32_t px = 0xFF112233;
    ASSERT_EQ(0, png_write(path.c_str(), &px, 1, 1));
    const unsigned char expect[] = {
        0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A,                                // signature
        0x00, 0x00, 0x00, 0x0D, 'I', 'H', 'D', 'R', 0, 0, 0, 1, 0, 0, 0, 1, 8, 2, 0, 0, 0,  //
        0x90, 0x77, 0x53, 0xDE,                                                        // IHDR CRC
        0x00, 0x00, 0x00, 0x0F, 'I', 'D', 'A', 'T', 0x78, 0x01,                        //
        0x01, 0x04, 0x00, 0xFB, 0xFF, 0x00, 0x11, 0x22, 0x33,                          // one final block
        0x00, 0xAE, 0x00, 0x67,                                                        // Adler-32
        0x78, 0x3B, 0x2E, 0xAA,                                                        // IDAT CRC
        0x00, 0x00, 0x00, 0x00, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82,
    };
    std::vector<unsigned char> d = read_file(path);
    ASSERT_EQ(sizeof expect, d.size());
    EXPECT_EQ(0, memcmp(expect, d.data(), sizeof expect));
}

TEST(FrontendPng, ChecksumsAgainstKnownValues) {
    EXPECT_EQ(0xCBF43926u, png_crc32(reinterpret_cast<const uint8_t*>("123456789"), 9));
    // Continuing a CRC over a split buffer gives the CRC of the whole.
    EXPECT_EQ(0xCBF43926u, png_crc32(reinterpret_cast<const uint8_t*>("6789"), 4,
                                     png_crc32(reinterpret_cast<const uint8_t*>("12345"), 5)));
    EXPECT_EQ(0x11E60398u, png_adler32(reinterpret_cast<const uint8_t*>("Wikipedia"), 9));
    // The sums wrap modulo 65521 over long runs of 0xFF.
    std::vector<uint8_t> ff(100000, 0xFF);
    uint32_t a = 1, b = 0;
    for (uint8_t v : ff) {
        a = (a + v) % 65521;
        b = (b + a) % 65521;
    }
    EXPECT_EQ((b << 16) | a, png_adler32(ff.data(), ff.size()));
}

// A full-size picture, decoded by an independent reader (python's zlib) and pngcheck.
TEST(FrontendPng, FullPictureDecodesElsewhere) {
    TempDir tmp;
    const std::string& dir = tmp.path;
    std::string path = dir + "/shot.png";
    std::vector<uint32_t> fb(320 * 224);
    std::vector<unsigned char> rgb;
    for (int y = 0; y < 224; y++)
        for (int x = 0; x < 320; x++) {
            uint32_t v = 0xFF000000u | (uint32_t(x * 7 + y) & 0xFF) << 16 | (uint32_t(y * 3) & 0xFF) << 8 |
                         (uint32_t(x ^ y) & 0xFF);
            if ((x + y) % 5 == 0) v &= 0x00FFFFFF;  // alpha is dropped
            fb[y * 320 + x] = v;
            rgb.push_back(uint8_t(v >> 16));
            rgb.push_back(uint8_t(v >> 8));
            rgb.push_back(uint8_t(v));
        }
    ASSERT_EQ(0, png_write(path.c_str(), fb.data(), 320, 224));
    std::vector<unsigned char> d = read_file(path);
    ASSERT_EQ(215347u, d.size());
    // Four stored blocks: three of 65535 bytes and a last one of 18659.
    const size_t stream = 8 + 25 + 8;
    EXPECT_EQ(0x78, d[stream]);
    EXPECT_EQ(0x01, d[stream + 1]);
    const uint32_t lens[4] = {65535, 65535, 65535, 18659};
    size_t at = stream + 2;
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(i == 3 ? 1 : 0, d[at]);
        EXPECT_EQ(lens[i], le16(d, at + 1));
        EXPECT_EQ(lens[i] ^ 0xFFFF, le16(d, at + 3));
        at += 5 + lens[i];
    }

    std::string expected = dir + "/expect.rgb";
    ASSERT_TRUE(write_file(expected, rgb.data(), rgb.size()));
    std::string out;
    if (have_program("python3")) {
        const char* scripts = getenv("FRONTEND_TEST_SCRIPTS");
        ASSERT_NE(nullptr, scripts);
        std::string cmd = "python3 " + quote(std::string(scripts) + "/png_check.py") + " " + quote(path) +
                          " " + quote(expected) + " 320 224 2>&1";
        EXPECT_EQ(0, run_capture(cmd, &out)) << out;
    }
    if (have_program("pngcheck")) {
        EXPECT_EQ(0, run_capture("pngcheck " + quote(path) + " 2>&1", &out)) << out;
        EXPECT_NE(std::string::npos, out.find("OK")) << out;
    }
    if (!have_program("python3") && !have_program("pngcheck")) GTEST_SKIP() << "no python3 or pngcheck";
}

TEST(FrontendPng, RefusalsLeaveNoFile) {
    TempDir tmp;
    const std::string& dir = tmp.path;
    const uint32_t px[4] = {};
    struct Case {
        int w, h;
    };
    for (Case c : {Case{0, 0}, Case{0, 1}, Case{1, 0}, Case{-1, 1}, Case{1, -5}, Case{INT_MAX, INT_MAX}}) {
        std::string path = dir + "/refused.png";
        EXPECT_EQ(-1, png_write(path.c_str(), px, c.w, c.h)) << c.w << "x" << c.h;
        EXPECT_FALSE(file_exists(path)) << c.w << "x" << c.h;
    }
    EXPECT_EQ(-1, png_write((dir + "/null.png").c_str(), nullptr, 1, 1));
    EXPECT_FALSE(file_exists(dir + "/null.png"));
    // A directory that does not exist: -1, and the caller goes on.
    EXPECT_EQ(-1, png_write((dir + "/missing/shot.png").c_str(), px, 2, 2));
    // An existing file is replaced whole.
    std::string path = dir + "/again.png";
    ASSERT_TRUE(write_file(path, std::string(100000, 'x').data(), 100000));
    ASSERT_EQ(0, png_write(path.c_str(), px, 1, 1));
    EXPECT_EQ(72u, read_file(path).size());
}

TEST(FrontendPng, WriteFailureIsReportedAndRemovesTheFile) {
    if (!file_exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    std::vector<uint32_t> fb(320 * 224, 0xFF808080u);
    EXPECT_EQ(-1, png_write("/dev/full", fb.data(), 320, 224));
    EXPECT_TRUE(file_exists("/dev/full"));  // only files it made are removed
}

}  // namespace
