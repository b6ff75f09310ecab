// The frontend's module state, shared by its source files.
#pragma once
#include <SDL.h>
#include <cstdint>
#include <cstdio>
#include <sys/types.h>

struct frontend_state {
    int headless;
    int fullscreen;
    SDL_Window* window;
    SDL_Renderer* renderer;
    SDL_Texture* texture;
    SDL_GameController* gamepads[2];
    SDL_AudioDeviceID audio_device;
    uint64_t frame_deadline;
    int recorder_pipe;  // write end of the pipe to ffmpeg, -1 when not recording
    pid_t recorder_pid;
    FILE* wav_file;
    uint64_t wav_data_bytes;
    int mute;
};

extern frontend_state fe;
