// Sound output: the WAV file and the host audio device's queue.
#include <SDL.h>
#include "frontend/frontend.h"
#include "frontend/frontend_state.h"

void frontend_set_mute() { fe.mute = 1; }

int frontend_queue_plan(uint32_t queued, uint32_t* pad_bytes) {
    *pad_bytes = 0;
    if (queued > kAudioHighMark) return 0;
    if (queued < kAudioLowMark) *pad_bytes = (kAudioLowMark - queued) & ~3u;
    return 1;
}

// The padding queued before a batch: count copies of the last frame queued.
static void pad_with(sample_frame* out, uint32_t count, sample_frame last) {
    for (uint32_t i = 0; i < count; i++) out[i] = last;
}

void frontend_queue_audio(const sample_frame* frames, uint64_t n) {
    static sample_frame pad_frames[kAudioLowMark / 4];
    if (fe.audio_device == 0) return;
    uint32_t pad = 0;
    if (!frontend_queue_plan(SDL_GetQueuedAudioSize(fe.audio_device), &pad)) return;
    if (pad) {
        // The gap holds the level the sound had, not zero: the output's DC offset
        // would otherwise make every gap an audible step.
        pad_with(pad_frames, pad / 4, fe.last_queued);
        SDL_QueueAudio(fe.audio_device, pad_frames, pad);
    }
    SDL_QueueAudio(fe.audio_device, frames, static_cast<Uint32>(4 * n));
    if (n) fe.last_queued = frames[n - 1];
    SDL_PauseAudioDevice(fe.audio_device, 0);
}

void frontend_audio_out(const sample_frame* frames, uint64_t n) {
    if (fe.wav_file) {
        // Little-endian 16-bit samples, left then right, whatever the host's order.
        uint8_t buf[4096];
        uint64_t done = 0;
        while (done < n) {
            uint64_t chunk = n - done < sizeof buf / 4 ? n - done : sizeof buf / 4;
            for (uint64_t i = 0; i < chunk; i++) {
                uint16_t l = static_cast<uint16_t>(frames[done + i].left);
                uint16_t r = static_cast<uint16_t>(frames[done + i].right);
                buf[4 * i + 0] = static_cast<uint8_t>(l);
                buf[4 * i + 1] = static_cast<uint8_t>(l >> 8);
                buf[4 * i + 2] = static_cast<uint8_t>(r);
                buf[4 * i + 3] = static_cast<uint8_t>(r >> 8);
            }
            wav_write(buf, 4 * chunk);
            done += chunk;
        }
        fe.wav_data_bytes += 4 * n;
    }
    if (!fe.headless && !fe.mute) frontend_queue_audio(frames, n);
}
