// The WAV file of --wav: a 44-byte header, completed at shutdown, then 16-bit PCM.
#include <cstdio>
#include <cerrno>
#include <cstring>
#include "frontend/frontend.h"
#include "frontend/frontend_state.h"
#include "runtime/files.h"

static void put32(uint8_t* p, uint32_t v) {
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
    p[2] = static_cast<uint8_t>(v >> 16);
    p[3] = static_cast<uint8_t>(v >> 24);
}

static void put16(uint8_t* p, uint16_t v) {
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}

void wav_header(uint8_t out[44], uint64_t data_bytes) {
    // The 32-bit size fields cannot hold more than 4 GiB - 1: longer files say
    // "as long as it gets" instead of a wrapped-around size.
    const uint64_t max = 0xFFFFFFFFu;
    uint32_t data = static_cast<uint32_t>(data_bytes < max ? data_bytes : max);
    uint32_t riff = static_cast<uint32_t>(36 + data_bytes < max ? 36 + data_bytes : max);
    memcpy(out + 0, "RIFF", 4);
    put32(out + 4, riff);
    memcpy(out + 8, "WAVE", 4);
    memcpy(out + 12, "fmt ", 4);
    put32(out + 16, 16);
    put16(out + 20, 1);
    put16(out + 22, 2);
    put32(out + 24, kAudioRate);
    put32(out + 28, kAudioRate * 4);
    put16(out + 32, 4);
    put16(out + 34, 16);
    memcpy(out + 36, "data", 4);
    put32(out + 40, data);
}

// The file is written beside its target and moved over it at shutdown, once
// complete: a run that cannot write it (a full disk) leaves any older file
// with that name as it was.
static output_file wav_out;

int wav_open(const char* path) {
    if (output_open(path, &wav_out) != 0) return -1;
    fe.wav_file = wav_out.stream;
    fe.wav_data_bytes = 0;
    uint8_t header[44];
    wav_header(header, 0);
    wav_write(header, sizeof header);
    return 0;
}

void wav_write(const uint8_t* bytes, size_t n) {
    if (!fe.wav_file || !wav_out.error.empty()) return;
    if (fwrite(bytes, 1, n, fe.wav_file) != n) output_fail(&wav_out, strerror(errno));
}

void wav_close() {
    if (!fe.wav_file) return;
    if (wav_out.error.empty()) {
        uint8_t header[44];
        wav_header(header, fe.wav_data_bytes);
        if (fseek(fe.wav_file, 0, SEEK_SET) != 0) output_fail(&wav_out, strerror(errno));
        wav_write(header, sizeof header);
    }
    output_commit(&wav_out);
    fe.wav_file = nullptr;
}
