// Frontend entry points called by the start-up driver and the frame loop.
#include "frontend/frontend.h"
#include "frontend/frontend_state.h"

frontend_state fe = {0, 0, {0, 0}, nullptr, nullptr, nullptr, {nullptr, nullptr}, 0, 0, -1, 0, 0, nullptr, 0, 0, {0, 0}};

void frontend_early_init() {}

int frontend_init(const char* title, int scale, int fullscreen, int headless, const char* record_path) {
    fe.headless = headless;
    if (record_path && recorder_start(record_path) != 0) return -1;
    if (fe.headless) return 0;
    if (frontend_sdl_init(title, scale, fullscreen) != 0) {
        // The run ends here; let ffmpeg finish rather than leave it behind.
        recorder_close();
        return -1;
    }
    return 0;
}

int frontend_frame(const uint32_t* framebuffer, input_state_t* input) {
    if (framebuffer && recorder_active()) recorder_frame(framebuffer);
    if (fe.headless) return 1;
    return frontend_poll_and_present(framebuffer, input);
}

void frontend_shutdown() {
    recorder_close();
    wav_close();
    if (!fe.headless) frontend_sdl_shutdown();
}
