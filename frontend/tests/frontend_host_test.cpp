// The frontend against real components: SDL's X11 driver under Xvfb (the window
// grabbed back with ffmpeg's x11grab), SDL's disk audio driver, SDL virtual
// gamepads, and ffmpeg/ffprobe for the recorder.
#include <gtest/gtest.h>
#include <SDL.h>
#include <cmath>
#include <csignal>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include "frontend/frontend.h"
#include "frontend/frontend_state.h"
#include "frontend/tests/test_util.h"

extern char** environ;

namespace {

// An Xvfb server of our own on a free display, stopped at the end of the test.
struct XServer {
    pid_t pid = 0;
    std::string display;

    bool start(int width, int height) {
        int fds[2];
        if (pipe(fds) != 0) return false;
        std::string fd = std::to_string(fds[1]);
        std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
        const char* argv[] = {"Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(),
                              "-nolisten", "tcp", "-noreset", nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        int rc = posix_spawnp(&pid, "Xvfb", &actions, nullptr, const_cast<char* const*>(argv), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        if (rc != 0) {
            close(fds[0]);
            pid = 0;
            return false;
        }
        std::string num;
        pollfd p = {fds[0], POLLIN, 0};
        char c;
        while (poll(&p, 1, 15000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') num += c;
        close(fds[0]);
        if (num.empty()) return false;
        display = ":" + num;
        return true;
    }
    ~XServer() {
        if (pid > 0) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
    }
};

// Grabs a rectangle of the X screen as BGRA bytes with ffmpeg's x11grab.
bool grab_screen(const std::string& display, int x, int y, int w, int h, std::vector<unsigned char>* out) {
    std::string cmd = "ffmpeg -loglevel error -f x11grab -draw_mouse 0 -video_size " + std::to_string(w) + "x" +
                      std::to_string(h) + " -i " + display + "+" + std::to_string(x) + "," +
                      std::to_string(y) + " -frames:v 1 -f rawvideo -pix_fmt bgra - 2>/dev/null";
    std::string data;
    if (run_capture(cmd, &data) != 0) return false;
    out->assign(data.begin(), data.end());
    return out->size() == static_cast<size_t>(w) * h * 4;
}

// A picture of 16 by 16 blocks in distinct colours.
std::vector<uint32_t> block_picture() {
    std::vector<uint32_t> fb(320 * 224);
    for (int y = 0; y < 224; y++)
        for (int x = 0; x < 320; x++) {
            uint32_t bx = x / 16, by = y / 16;
            fb[y * 320 + x] = 0xFF000000u | (bx * 12 + 5) << 16 | (by * 17 + 3) << 8 | ((bx ^ by) * 9 + 1);
        }
    return fb;
}

bool sdl_has_audio_driver(const char* name) {
    for (int i = 0; i < SDL_GetNumAudioDrivers(); i++)
        if (strcmp(SDL_GetAudioDriver(i), name) == 0) return true;
    return false;
}

// Queues a key press for the next frame's event poll.
void press(SDL_Keycode key) {
    SDL_Event ev;
    SDL_zero(ev);
    ev.type = SDL_KEYDOWN;
    ev.key.keysym.sym = key;
    SDL_PushEvent(&ev);
}

input_state_t frame(const uint32_t* fb) {
    input_state_t in{};
    EXPECT_EQ(1, frontend_frame(fb, &in));
    return in;
}

// --- the window on a real X server ---

class FrontendWindow : public testing::Test {
  protected:
    XServer x;
    void SetUp() override {
        if (!have_program("Xvfb")) GTEST_SKIP() << "Xvfb not installed";
        ASSERT_TRUE(x.start(1280, 1024)) << "Xvfb did not start";
        setenv("DISPLAY", x.display.c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    void TearDown() override { unsetenv("SDL_VIDEODRIVER"); }
};

TEST_F(FrontendWindow, ShowsThePictureStretched) {
    ASSERT_EQ(0, frontend_init("Dunvel Arena", 2, 0, 0, nullptr));
    ASSERT_NE(nullptr, fe.window);
    ASSERT_NE(nullptr, fe.renderer);
    ASSERT_NE(nullptr, fe.texture);
    EXPECT_STREQ("x11", SDL_GetCurrentVideoDriver());
    EXPECT_STREQ("Dunvel Arena", SDL_GetWindowTitle(fe.window));
    EXPECT_TRUE(SDL_GetWindowFlags(fe.window) & SDL_WINDOW_RESIZABLE);
    int w = 0, h = 0, wx = 0, wy = 0;
    SDL_GetWindowSize(fe.window, &w, &h);
    EXPECT_EQ(640, w);
    EXPECT_EQ(448, h);
    SDL_GetWindowPosition(fe.window, &wx, &wy);
    EXPECT_EQ((1280 - 640) / 2, wx);
    EXPECT_EQ((1024 - 448) / 2, wy);

    std::vector<uint32_t> fb = block_picture();
    frame(nullptr);  // the first frame has no picture
    for (int i = 0; i < 3; i++) frame(fb.data());

    if (!have_program("ffmpeg")) {
        frontend_shutdown();
        GTEST_SKIP() << "ffmpeg not installed: the window was not read back";
    }
    // Windowed at scale 2: every picture pixel shows as a 2 by 2 square.
    std::vector<unsigned char> shot;
    ASSERT_TRUE(grab_screen(x.display, wx, wy, 640, 448, &shot));
    int bad = 0;
    for (int y = 0; y < 448; y++)
        for (int xx = 0; xx < 640; xx++) {
            uint32_t want = fb[(y / 2) * 320 + xx / 2] & 0xFFFFFF;
            const unsigned char* p = &shot[(y * 640 + xx) * 4];
            uint32_t got = uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
            if (got != want && bad++ < 5) ADD_FAILURE() << "pixel " << xx << "," << y << std::hex << " " << got << " != " << want;
        }
    EXPECT_EQ(0, bad);

    // F11 switches to fullscreen and back.
    press(SDLK_F11);
    frame(fb.data());
    EXPECT_EQ(1, fe.fullscreen);
    EXPECT_TRUE(SDL_GetWindowFlags(fe.window) & SDL_WINDOW_FULLSCREEN_DESKTOP);
    press(SDLK_F11);
    frame(fb.data());
    EXPECT_EQ(0, fe.fullscreen);
    EXPECT_FALSE(SDL_GetWindowFlags(fe.window) & SDL_WINDOW_FULLSCREEN_DESKTOP);
    frontend_shutdown();
    EXPECT_EQ(0u, SDL_WasInit(0));
}

// The fullscreen placement drawn for real. A bare X server has no window manager to
// honour a fullscreen request, so a 1280x896 window (scale 4) is put into the
// fullscreen state as F11 would leave it: the picture becomes 1194x896 at x = 43,
// with black bars left and right.
TEST_F(FrontendWindow, FullscreenPictureIsLetterboxedToFourThree) {
    ASSERT_EQ(0, frontend_init("Dunvel Arena", 4, 0, 0, nullptr));
    ASSERT_NE(nullptr, fe.renderer);
    int ow = 0, oh = 0, wx = 0, wy = 0;
    SDL_GetRendererOutputSize(fe.renderer, &ow, &oh);
    ASSERT_EQ(1280, ow);
    ASSERT_EQ(896, oh);
    SDL_GetWindowPosition(fe.window, &wx, &wy);
    fe.fullscreen = 1;
    std::vector<uint32_t> fb = block_picture();
    for (int i = 0; i < 3; i++) frame(fb.data());
    if (!have_program("ffmpeg")) {
        frontend_shutdown();
        GTEST_SKIP() << "ffmpeg not installed: the window was not read back";
    }
    std::vector<unsigned char> shot;
    ASSERT_TRUE(grab_screen(x.display, wx, wy, 1280, 896, &shot));
    frontend_shutdown();
    auto at = [&](int sx, int sy) {
        const unsigned char* p = &shot[(sy * 1280 + sx) * 4];
        return uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
    };
    for (int sy : {0, 448, 895}) {
        EXPECT_EQ(0u, at(0, sy)) << "left bar";
        EXPECT_EQ(0u, at(42, sy)) << "left bar";
        EXPECT_EQ(0u, at(1237, sy)) << "right bar";
        EXPECT_EQ(0u, at(1279, sy)) << "right bar";
    }
    EXPECT_EQ(fb[0] & 0xFFFFFF, at(43, 0));
    EXPECT_EQ(fb[223 * 320 + 319] & 0xFFFFFF, at(1236, 895));
    // Block centres: picture (px, py) lands at (43 + px * 1194 / 320, 4 py).
    for (int by = 0; by < 14; by++)
        for (int bx = 0; bx < 20; bx++) {
            int px = bx * 16 + 8, py = by * 16 + 8;
            EXPECT_EQ(fb[py * 320 + px] & 0xFFFFFF, at(43 + px * 1194 / 320, 4 * py)) << "block " << bx << "," << by;
        }
}

TEST_F(FrontendWindow, LeavingFullscreenGivesTheScaledWindow) {
    ASSERT_EQ(0, frontend_init("Dunvel Arena", 2, 1, 0, nullptr));
    std::vector<uint32_t> fb = block_picture();
    frame(fb.data());
    press(SDLK_F11);
    frame(fb.data());
    EXPECT_EQ(0, fe.fullscreen);
    int w = 0, h = 0;
    for (int i = 0; i < 60 && (w != 640 || h != 448); i++) {
        frame(fb.data());
        SDL_GetWindowSize(fe.window, &w, &h);
    }
    EXPECT_EQ(0u, SDL_GetWindowFlags(fe.window) & SDL_WINDOW_FULLSCREEN);
    EXPECT_EQ(640, w);
    EXPECT_EQ(448, h);
    frontend_shutdown();
}

TEST_F(FrontendWindow, EscapeAndCloseEndTheRun) {
    ASSERT_EQ(0, frontend_init("Dunvel Arena", 1, 0, 0, nullptr));
    std::vector<uint32_t> fb = block_picture();
    frame(fb.data());
    input_state_t in{};
    SDL_Event ev;
    SDL_zero(ev);
    ev.type = SDL_KEYDOWN;
    ev.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&ev);
    EXPECT_EQ(0, frontend_frame(fb.data(), &in));
    frame(fb.data());  // the quit request was consumed
    SDL_zero(ev);
    ev.type = SDL_QUIT;
    SDL_PushEvent(&ev);
    EXPECT_EQ(0, frontend_frame(nullptr, &in));
    frontend_shutdown();
}

TEST_F(FrontendWindow, FramesArePacedToTheArcadeRate) {
    ASSERT_EQ(0, frontend_init("Dunvel Arena", 1, 0, 0, nullptr));
    std::vector<uint32_t> fb = block_picture();
    frame(nullptr);
    uint64_t t0 = SDL_GetPerformanceCounter();
    const int n = 30;
    for (int i = 0; i < n; i++) frame(fb.data());
    double secs = double(SDL_GetPerformanceCounter() - t0) / double(SDL_GetPerformanceFrequency());
    frontend_shutdown();
    // 30 frames at 59.185606 per second take about 0.507 s; the sleep never runs
    // early, so the lower bound is firm (one frame of slack for the start).
    EXPECT_GT(secs, (n - 1.5) / kFrameRate);
    EXPECT_LT(secs, 5.0);
}

// --- SDL without a screen: the dummy video driver ---

class FrontendNoScreen : public testing::Test {
  protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    void TearDown() override {
        unsetenv("SDL_VIDEODRIVER");
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
    }
};

TEST_F(FrontendNoScreen, AudioReachesTheDeviceThroughTheQueue) {
    TempDir tmp;
    std::string raw = tmp.path + "/device.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", raw.c_str(), 1);
    testing::internal::CaptureStderr();
    int rc = frontend_init("Dunvel Arena", 1, 0, 0, nullptr);
    std::string err = testing::internal::GetCapturedStderr();
    ASSERT_EQ(0, rc);
    if (fe.audio_device == 0) {
        frontend_shutdown();
        if (!sdl_has_audio_driver("disk")) GTEST_SKIP() << "SDL has no disk audio driver";
        FAIL() << err;
    }
    EXPECT_EQ(SDL_AUDIO_PAUSED, SDL_GetAudioDeviceStatus(fe.audio_device));

    // Six batches of 938 frames while the device cannot take any: silence up to the
    // low mark before the first, then every batch until the queue passes the high mark.
    std::vector<sample_frame> batches[7];
    std::vector<unsigned char> expect(6660, 0);
    SDL_LockAudioDevice(fe.audio_device);
    const uint32_t sizes[7] = {10412, 14164, 17916, 21668, 25420, 29172, 29172};
    for (int b = 0; b < 7; b++) {
        batches[b].resize(938);
        for (int i = 0; i < 938; i++) batches[b][i] = {int16_t(1000 * b + i + 1), int16_t(-(1000 * b + i + 1))};
        frontend_audio_out(batches[b].data(), 938);
        EXPECT_EQ(sizes[b], SDL_GetQueuedAudioSize(fe.audio_device)) << "batch " << b;
        if (b < 6) {
            const unsigned char* p = reinterpret_cast<const unsigned char*>(batches[b].data());
            expect.insert(expect.end(), p, p + 938 * 4);  // the host is little-endian like the device
        }
    }
    SDL_UnlockAudioDevice(fe.audio_device);
    EXPECT_EQ(SDL_AUDIO_PLAYING, SDL_GetAudioDeviceStatus(fe.audio_device));
    for (int i = 0; i < 500 && SDL_GetQueuedAudioSize(fe.audio_device) > 0; i++) SDL_Delay(10);
    SDL_Delay(100);
    frontend_shutdown();

    // The device plays silence while paused, so the sound starts after some run of
    // zero bytes (the padding included); from there it must arrive whole and in order.
    std::vector<unsigned char> got = read_file(raw);
    auto first = std::find_if(got.begin(), got.end(), [](unsigned char c) { return c != 0; });
    ASSERT_GE(first - got.begin(), 6660) << "silence before the sound";
    ASSERT_GE(got.end() - first, std::ptrdiff_t(expect.size() - 6660));
    auto diff = std::mismatch(expect.begin() + 6660, expect.end(), first);
    EXPECT_TRUE(diff.first == expect.end()) << "device output differs at sound byte "
                                            << (diff.first - expect.begin() - 6660);
}

// When the queue runs low between batches, the gap is filled with the last frame
// queued (the level the sound stood at), not with zeros.
TEST_F(FrontendNoScreen, GapsArePaddedWithTheLastFrame) {
    TempDir tmp;
    std::string raw = tmp.path + "/device.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", raw.c_str(), 1);
    ASSERT_EQ(0, frontend_init("Dunvel Arena", 1, 0, 0, nullptr));
    if (fe.audio_device == 0) {
        frontend_shutdown();
        GTEST_SKIP() << "SDL has no disk audio driver";
    }
    auto drain = [] {
        for (int i = 0; i < 500 && SDL_GetQueuedAudioSize(fe.audio_device) > 0; i++) SDL_Delay(10);
    };
    std::vector<sample_frame> first(938), second(938);
    for (int i = 0; i < 938; i++) {
        first[i] = {int16_t(2000 + i), int16_t(-2000 - i)};
        second[i] = {int16_t(9000 + i), int16_t(-9000 - i)};
    }
    frontend_audio_out(first.data(), first.size());
    drain();
    frontend_audio_out(second.data(), second.size());
    drain();
    SDL_Delay(100);
    frontend_shutdown();

    std::vector<unsigned char> got = read_file(raw);
    const unsigned char* start = reinterpret_cast<const unsigned char*>(second.data());
    auto at = std::search(got.begin(), got.end(), start, start + second.size() * 4);
    ASSERT_NE(got.end(), at) << "the second batch did not reach the device whole";
    ASSERT_GE(at - got.begin(), std::ptrdiff_t(kAudioLowMark));
    const sample_frame last = first.back();
    for (uint32_t k = 0; k < kAudioLowMark / 4; k++) {
        sample_frame f;
        std::memcpy(&f, &*(at - kAudioLowMark + 4 * k), 4);
        ASSERT_EQ(last.left, f.left) << "pad frame " << k;
        ASSERT_EQ(last.right, f.right) << "pad frame " << k;
    }
}

TEST_F(FrontendNoScreen, MuteKeepsTheDeviceSilentButNotTheWavFile) {
    TempDir tmp;
    ASSERT_EQ(0, frontend_init("Dunvel Arena", 1, 0, 0, nullptr));
    if (fe.audio_device == 0) {
        frontend_shutdown();
        GTEST_SKIP() << "no dummy audio device";
    }
    frontend_set_mute();
    ASSERT_EQ(0, wav_open((tmp.path + "/m.wav").c_str()));
    std::vector<sample_frame> s(938, sample_frame{100, -100});
    frontend_audio_out(s.data(), s.size());
    EXPECT_EQ(0u, SDL_GetQueuedAudioSize(fe.audio_device));
    EXPECT_EQ(SDL_AUDIO_PAUSED, SDL_GetAudioDeviceStatus(fe.audio_device));
    frontend_shutdown();
    fe.mute = 0;  // nothing else clears it; the next test in this process starts unmuted
    EXPECT_EQ(44u + 938 * 4, read_file(tmp.path + "/m.wav").size());
}

TEST_F(FrontendNoScreen, NoVideoFailsTheStartAndStopsTheRecorder) {
    setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
    TempDir tmp;
    const bool record = have_program("ffmpeg");
    std::string path = tmp.path + "/v.mp4";
    testing::internal::CaptureStderr();
    int rc = frontend_init("Dunvel Arena", 3, 0, 0, record ? path.c_str() : nullptr);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(-1, rc);
    EXPECT_EQ(0u, err.rfind("error: SDL_Init: ", 0)) << err;
    EXPECT_EQ('\n', err.back());
    EXPECT_FALSE(recorder_active()) << "ffmpeg left running after a failed start";
    SDL_Quit();
}

// Virtual game controllers: hot-plug, the player lines and the mapping into input_state.
TEST_F(FrontendNoScreen, GamepadsHotPlug) {
    // The dummy window never has the focus; SDL would hold back the pads' input.
    setenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1", 1);
    ASSERT_EQ(0, frontend_init("Dunvel Arena", 1, 0, 0, nullptr));
    auto attach = [](const char* name) {
        SDL_VirtualJoystickDesc d;
        SDL_zero(d);
        d.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        d.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        d.naxes = SDL_CONTROLLER_AXIS_MAX;
        d.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        d.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
        d.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
        d.name = name;
        return SDL_JoystickAttachVirtualEx(&d);
    };
    if (attach("Pad One") < 0) {
        frontend_shutdown();
        GTEST_SKIP() << "no virtual joysticks: " << SDL_GetError();
    }
    // The player lines are console messages: standard error, nothing on standard output.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    frame(nullptr);
    attach("Pad Two");
    frame(nullptr);
    attach("Pad Three");  // both slots taken: ignored
    frame(nullptr);
    EXPECT_EQ("gamepad: Pad One is player 1\ngamepad: Pad Two is player 2\n", testing::internal::GetCapturedStderr());
    EXPECT_EQ("", testing::internal::GetCapturedStdout());
    ASSERT_NE(nullptr, fe.gamepads[0]);
    ASSERT_NE(nullptr, fe.gamepads[1]);

    SDL_Joystick* one = SDL_GameControllerGetJoystick(fe.gamepads[0]);
    SDL_Joystick* two = SDL_GameControllerGetJoystick(fe.gamepads[1]);
    SDL_JoystickSetVirtualButton(one, SDL_CONTROLLER_BUTTON_A, 1);
    SDL_JoystickSetVirtualButton(one, SDL_CONTROLLER_BUTTON_BACK, 1);
    SDL_JoystickSetVirtualAxis(one, SDL_CONTROLLER_AXIS_LEFTX, -20000);
    SDL_JoystickSetVirtualButton(two, SDL_CONTROLLER_BUTTON_START, 1);
    SDL_JoystickSetVirtualButton(two, SDL_CONTROLLER_BUTTON_LEFTSHOULDER, 1);
    SDL_JoystickSetVirtualAxis(two, SDL_CONTROLLER_AXIS_LEFTY, 12000);  // on the edge: centred
    SDL_JoystickSetVirtualButton(two, SDL_CONTROLLER_BUTTON_Y, 1);
    input_state_t in = frame(nullptr);
    EXPECT_EQ(0x14, in.p1);
    EXPECT_EQ(1, in.coin);
    EXPECT_EQ(0, in.start);
    EXPECT_EQ(0x80, in.p2);
    EXPECT_EQ(1, in.start2);
    EXPECT_EQ(1, in.select2);
    EXPECT_EQ(0, in.coin2);

    // Pulling out player 1's pad empties its slot; the third pad does not move in.
    SDL_JoystickID first = SDL_JoystickInstanceID(one);
    int index = -1;
    for (int i = 0; i < SDL_NumJoysticks(); i++)
        if (SDL_JoystickGetDeviceInstanceID(i) == first) index = i;
    ASSERT_GE(index, 0);
    SDL_JoystickDetachVirtual(index);
    in = frame(nullptr);
    EXPECT_EQ(nullptr, fe.gamepads[0]);
    EXPECT_NE(nullptr, fe.gamepads[1]);
    EXPECT_EQ(0, in.p1);
    EXPECT_EQ(0x80, in.p2);
    frontend_shutdown();
}

// --- the recorder with the real ffmpeg ---

TEST(FrontendRecorder, RecordsEveryFrameToAnOddlyNamedFile) {
    if (!have_program("ffmpeg") || !have_program("ffprobe")) GTEST_SKIP() << "ffmpeg not installed";
    TempDir tmp;
    std::string path = tmp.path + "/my clip; 'it's \"best\" $(true).mp4";
    ASSERT_EQ(0, frontend_init("Dunvel Arena", 3, 0, 1, path.c_str()));
    ASSERT_TRUE(recorder_active());

    // The child holds the pipe only as its standard input: no other descriptor of it.
    struct stat pst;
    ASSERT_EQ(0, fstat(fe.recorder_pipe, &pst));
    std::string fddir = "/proc/" + std::to_string(fe.recorder_pid) + "/fd";
    if (DIR* d = opendir(fddir.c_str())) {
        std::string pipe_name = "pipe:[" + std::to_string(pst.st_ino) + "]";
        while (dirent* e = readdir(d)) {
            char target[256] = {};
            if (readlink((fddir + "/" + e->d_name).c_str(), target, sizeof target - 1) < 0) continue;
            if (pipe_name == target) {
                EXPECT_STREQ("0", e->d_name) << "pipe inherited as fd " << e->d_name;
            }
        }
        closedir(d);
    }

    const uint32_t colours[5] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF, 0xFF000000};
    std::vector<uint32_t> fb(320 * 224);
    frame(nullptr);  // no picture, nothing recorded
    for (uint32_t c : colours) {
        std::fill(fb.begin(), fb.end(), c);
        frame(fb.data());
    }
    frontend_shutdown();
    EXPECT_FALSE(recorder_active());
    EXPECT_EQ(0, recorder_failed());
    ASSERT_TRUE(file_exists(path));

    std::string out;
    ASSERT_EQ(0, run_capture("ffprobe -v error -count_frames -select_streams v:0 -show_entries "
                             "stream=width,height,r_frame_rate,nb_read_frames -of default=nw=1 " +
                                 quote(path),
                             &out))
        << out;
    EXPECT_NE(std::string::npos, out.find("width=640")) << out;
    EXPECT_NE(std::string::npos, out.find("height=448")) << out;
    EXPECT_NE(std::string::npos, out.find("nb_read_frames=5")) << out;
    size_t r = out.find("r_frame_rate=");
    ASSERT_NE(std::string::npos, r) << out;
    double num = 0, den = 1;
    ASSERT_EQ(2, sscanf(out.c_str() + r, "r_frame_rate=%lf/%lf", &num, &den)) << out;
    EXPECT_NEAR(59.185606, num / den, 0.0005) << out;

    // The first frame is red (lossy coding: roughly).
    ASSERT_EQ(0, run_capture("ffmpeg -loglevel error -i " + quote(path) +
                                 " -frames:v 1 -f rawvideo -pix_fmt rgb24 - 2>/dev/null",
                             &out));
    ASSERT_EQ(640u * 448 * 3, out.size());
    const unsigned char* px = reinterpret_cast<const unsigned char*>(out.data()) + (224 * 640 + 320) * 3;
    EXPECT_GT(px[0], 200);
    EXPECT_LT(px[1], 60);
    EXPECT_LT(px[2], 60);
}

TEST(FrontendRecorder, MissingFfmpegFailsTheStart) {
    TempDir tmp;
    std::string old = getenv("PATH") ? getenv("PATH") : "";
    setenv("PATH", tmp.path.c_str(), 1);  // a search path without ffmpeg
    testing::internal::CaptureStderr();
    int rc = frontend_init("Dunvel Arena", 3, 0, 1, (tmp.path + "/x.mp4").c_str());
    std::string err = testing::internal::GetCapturedStderr();
    setenv("PATH", old.c_str(), 1);
    EXPECT_EQ(-1, rc);
    EXPECT_EQ("error: cannot start ffmpeg for --record\n", err);
    EXPECT_FALSE(recorder_active());
}

TEST(FrontendRecorder, AnFfmpegThatDiesStopsRecordingNotTheRun) {
    if (!have_program("ffmpeg")) GTEST_SKIP() << "ffmpeg not installed";
    TempDir tmp;
    std::string path = tmp.path + "/no/such/dir/out.mp4";  // ffmpeg cannot create it and exits
    ASSERT_EQ(0, frontend_init("Dunvel Arena", 3, 0, 1, path.c_str()));
    std::vector<uint32_t> fb(320 * 224, 0xFF336699);
    testing::internal::CaptureStderr();
    int frames = 0;
    while (recorder_active() && frames < 2000) {
        frame(fb.data());
        frames++;
    }
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(recorder_active()) << "still recording after " << frames << " frames";
    EXPECT_NE(std::string::npos, err.find("warning: ffmpeg stopped reading; recording ended\n")) << err;
    EXPECT_EQ(1, recorder_failed());
    frame(fb.data());  // later frames go nowhere, quietly
    frontend_shutdown();
}

}  // namespace
