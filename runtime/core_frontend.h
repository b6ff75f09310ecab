// The host frontend's operations that the driver and the frame loop call.
// frontend/frontend.h and video/video.h both define the screen size constants,
// so a file cannot include both; these declarations match frontend/frontend.h.
#pragma once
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
