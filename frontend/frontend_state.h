// The frontend's module state, shared by its source files.
#pragma once
#include <SDL.h>
#include <cstdint>
#include <cstdio>
#include <sys/types.h>
#include "frontend/frontend.h"
#include "sound/sound.h"

struct frontend_state {
    int headless;
    int fullscreen;
    frontend_size window_size;  // the --scale size, the window's size out of fullscreen
    SDL_Window* window;
    SDL_Renderer* renderer;
    SDL_Texture* texture;
    SDL_GameController* gamepads[2];
    SDL_AudioDeviceID audio_device;
    uint64_t frame_deadline;
    int recorder_pipe;  // write end of the pipe to ffmpeg, -1 when not recording
    pid_t recorder_pid;
    int recorder_failed;  // ffmpeg stopped reading or ended in failure: the run ends with status 1
    FILE* wav_file;
    uint64_t wav_data_bytes;
    int mute;
    sample_frame last_queued;  // the last sample frame queued on the device: the level gaps are padded with
};

extern frontend_state fe;
