// Host frontend: window, input, audio output, recorder, WAV and PNG writers.
#pragma once
#include <cstddef>
#include <cstdint>
#include "runtime/machine.h"
#include "sound/sound.h"

void frontend_early_init();
int frontend_init(const char* title, int scale, int fullscreen, int headless, const char* record_path);
int frontend_frame(const uint32_t* framebuffer, input_state_t* input);
void frontend_shutdown();
int wav_open(const char* path);
void frontend_set_mute();
void frontend_audio_out(const sample_frame* frames, uint64_t n);
int png_write(const char* path, const uint32_t* pixels, int width, int height);

// Picture and timing constants of the host side.
constexpr int kPictureWidth = 320;
constexpr int kPictureHeight = 224;
constexpr int kPicturePitch = kPictureWidth * 4;
constexpr double kFrameRate = 59.185606;
constexpr int kStickDeadZone = 12000;
constexpr int kAudioRate = 55555;
constexpr uint32_t kAudioLowMark = 6660;    // bytes queued below which silence is added first
constexpr uint32_t kAudioHighMark = 26640;  // bytes queued above which a batch is dropped
constexpr int kMaxWindowScale = 16;         // --scale is clamped to 1..kMaxWindowScale

// --- the window side (window.cpp); none of it is called when headless ---
struct _SDL_GameController;  // SDL_GameController
int frontend_sdl_init(const char* title, int scale, int fullscreen_flag);
int frontend_poll_and_present(const uint32_t* framebuffer, input_state_t* input);
void frontend_poll_gamepad(_SDL_GameController* controller, uint8_t* controls, uint8_t* start,
                           uint8_t* coin, uint8_t* select);
void frontend_sdl_shutdown();

// Window size for a --scale factor: the factor is clamped to 1..kMaxWindowScale.
struct frontend_size {
    int w, h;
};
frontend_size frontend_window_size(int64_t scale);

// Where the 320x224 picture goes in an output of w by h: stretched over the whole
// output in a window, letterboxed to 4:3 in fullscreen.
struct frontend_rect {
    int x, y, w, h;
};
frontend_rect frontend_present_rect(int w, int h, int fullscreen);

// Keyboard state (one 0/1 byte per SDL scancode, numkeys entries) into input:
// player 1 bits are ORed in, the start/select/coin/service/test bytes assigned.
void frontend_map_keyboard(const uint8_t* keys, int numkeys, input_state_t* input);

// One gamepad's state ORed into a player's bytes. buttons holds one 0/1 byte per
// SDL game-controller button (SDL_CONTROLLER_BUTTON_MAX entries); x, y the left stick.
void frontend_map_gamepad(const uint8_t* buttons, int16_t x, int16_t y, uint8_t* controls,
                          uint8_t* start, uint8_t* coin, uint8_t* select);

// The name printed for a newly attached gamepad (a fallback when it has none).
const char* frontend_gamepad_label(const char* name);

// One pacing step: the deadline advanced by one frame period of freq ticks, and
// the time to sleep before the frame is due (0 when it is due or late; after a
// lag of more than a tenth of a second the deadline restarts from now).
struct frontend_pacing {
    uint64_t deadline;
    uint64_t delay_ms;
};
frontend_pacing frontend_pace(uint64_t deadline, uint64_t now, uint64_t freq);

// --- sound output (audio.cpp) ---
void frontend_queue_audio(const sample_frame* frames, uint64_t n);
// What to do with a batch when `queued` bytes wait on the device: returns 0 to
// drop it, 1 to queue it after *pad_bytes bytes of silence (a multiple of 4).
int frontend_queue_plan(uint32_t queued, uint32_t* pad_bytes);

// --- WAV file (wav.cpp) ---
// Appends bytes to the WAV file; a failed write is reported once, and the file
// is then given up at shutdown.
void wav_write(const uint8_t* bytes, size_t n);
// Completes the header with the final sizes and puts the file in place (at
// shutdown); a file that could not be written whole leaves the target as it was.
void wav_close();
// The 44-byte header for data_bytes bytes of PCM (sizes saturate at 4 GiB - 1).
void wav_header(uint8_t out[44], uint64_t data_bytes);

// --- video recorder (recorder.cpp) ---
int recorder_start(const char* path);
void recorder_frame(const uint32_t* framebuffer);
void recorder_close();
int recorder_active();
// 1 once a recording has failed: ffmpeg stopped reading, or ended with a failure.
int recorder_failed();

// --- PNG writer helpers (png.cpp) ---
uint32_t png_crc32(const uint8_t* data, uint64_t n, uint32_t crc = 0);
uint32_t png_adler32(const uint8_t* data, uint64_t n);
