// The frame loop: 264 lines of 768 cycles, the visible lines drawn as the
// processor reaches them, vertical blank, sound, screenshots; then the shutdown.
#include <csignal>
#include <cstdio>
#include "frontend/frontend.h"
#include "runtime/core.h"
#include "runtime/cpu.h"
#include "runtime/files.h"
#include "runtime/io.h"
#include "runtime/runtime.h"
#include "runtime/verify.h"
#include "sound/sound.h"
#include "video/video.h"

namespace {
constexpr uint64_t kSamplesPerFrame = 4096;
constexpr int64_t kVblankOffset = 240 * kLineCycles + 574;   // line 224, 574 cycles in
sample_frame sample_buffer[kSamplesPerFrame];
volatile sig_atomic_t stop_requested;

void on_stop_signal(int) { stop_requested = 1; }

void run_one_frame(int64_t j, const run_options& opts) {
    int64_t base = frame_start;
    for (int k = -16; k <= 247; k++) {
        run_until(base + (k + 16) * kLineCycles);
        if (k >= 0 && k < kScreenHeight) video_render_line(k, framebuffer + k * kScreenWidth);
        if (k == 224) {
            run_until(base + kVblankOffset);
            raise_vblank();
        }
    }
    frame_start = base + kFrameCycles;
    run_until(frame_start);

    sound_sync();
    uint64_t n = sound_pull_samples(sample_buffer, kSamplesPerFrame);
    frontend_audio_out(sample_buffer, n);

    for (int i = 0; i < opts.screenshot_count; i++) {
        const screenshot_request& r = opts.screenshots[i];
        if (r.frame != j) continue;
        // A screenshot that cannot be written reports itself ("error: cannot
        // write PATH: reason"); the run goes on and ends with status 1.
        if (png_write(r.path, framebuffer, kScreenWidth, kScreenHeight) == 0)
            fprintf(stderr, "[stravik] frame %ld -> %s\n", (long)j, r.path);
    }
}
}  // namespace

void request_stop() { stop_requested = 1; }

// SIGINT, SIGTERM, SIGHUP (the terminal went away), SIGQUIT and SIGPIPE (the
// reader of the standard error stream went away) end the loop after the current
// frame, and the normal shutdown runs: the WAV header is completed and the miss
// file written. Headless there is no window to close; with a window they do the
// same as closing it.
void install_stop_handlers() {
    stop_requested = 0;
    struct sigaction sa{};
    sa.sa_handler = on_stop_signal;
    sa.sa_flags = SA_RESTART;
    sigemptyset(&sa.sa_mask);
    for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE}) sigaction(sig, &sa, nullptr);
}

int run_frame_loop(const run_options& opts) {
    input_state_t input{};
    // A stop asked for before the loop (a signal during the power-on reset)
    // ends it before the first frame, with the normal shutdown.
    if (opts.frames != 0) {
        for (int64_t j = 0;; j++) {
            if (stop_requested) break;
            input = input_state_t{};
            if (!frontend_frame(j == 0 ? nullptr : framebuffer, &input)) break;
            apply_script_events(j, &input);
            io_set_inputs(input);
            run_one_frame(j, opts);
            if (j + 1 == opts.frames) break;
        }
    }

    input = input_state_t{};
    frontend_frame(framebuffer, &input);
    print_exec_stats();
    if (opts.miss_path) dump_misses(opts.miss_path);
    frontend_shutdown();
    gfx_free();
    sound_shutdown();
    // A recording that failed lets the run go on, but a batch job must see it;
    // so must a verified run that found native code disagreeing with the
    // interpreter.
    if (recorder_failed() || output_failures()) return 1;
    return verify_mode && verify_mismatches ? 1 : 0;
}
