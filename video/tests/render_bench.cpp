// Line renderer speed over a busy frame: 96 full-size sprites on every line
// (all 381 slots walked) and every fix cell drawn. Reports frames per second.
#include <benchmark/benchmark.h>
#include <random>
#include <vector>
#include "video/video.h"
#include "video/video_state.h"

namespace {

void build_busy_frame() {
    std::mt19937 rng(12345);
    constexpr int kTiles = 4096;
    std::vector<uint8_t> sprites(kTiles * 128), fix(4096 * 32), system_fix(0x20000), shrink(0x10000);
    std::vector<uint8_t> pixels(256);
    for (int t = 0; t < kTiles; t++) {
        // About a quarter of the pixels transparent, as in drawn characters.
        for (auto& p : pixels) p = (rng() & 3) ? static_cast<uint8_t>(1 + rng() % 15) : 0;
        encode_sprite_tile(pixels.data(), &sprites[t * 128]);
    }
    for (int t = 0; t < 4096; t++) {
        for (int i = 0; i < 64; i++) pixels[i] = (rng() & 1) ? static_cast<uint8_t>(1 + rng() % 15) : 0;
        encode_fix_tile(pixels.data(), &fix[t * 32]);
        encode_fix_tile(pixels.data(), &system_fix[t * 32]);
    }
    for (int v = 0; v < 256; v++)
        for (int i = 0; i < 256; i++) shrink[v * 256 + i] = static_cast<uint8_t>(i * (v + 1) / 256);
    for (int i = 0; i < 256; i++) shrink[255 * 256 + i] = static_cast<uint8_t>(i);
    gfx_decode(sprites.data(), sprites.size(), fix.data(), fix.size(), system_fix.data(), shrink.data(), 0);
    video_chip_reset();
    for (int i = 0; i < 4096; i++) palette_write(0x400000 + 2 * i, static_cast<uint16_t>(rng()));

    // 96 sprites, each a 32-tile column covering all 512 lines, spread over the
    // screen; every eighth chained to its neighbour, a few flipped or shrunk.
    for (int j = 0; j < 96; j++) {
        bool chain = j % 8 == 7;
        uint32_t hshrink = j % 5 == 0 ? 11 : 15;
        vram[0x8000 + j] = static_cast<uint16_t>(hshrink << 8 | 0xFF);
        vram[0x8200 + j] = static_cast<uint16_t>((chain ? 0x40 : 0) | ((j * 37) & 0x1FF) << 7 | 32);
        vram[0x8400 + j] = static_cast<uint16_t>(((j * 53) % 320) << 7);
        for (int t = 0; t < 32; t++) {
            vram[j * 64 + 2 * t] = static_cast<uint16_t>(rng() % kTiles);
            vram[j * 64 + 2 * t + 1] = static_cast<uint16_t>((rng() % 256) << 8 | (rng() & 3));
        }
    }
    for (int c = 0; c < 40; c++)
        for (int r = 0; r < 32; r++) vram[0x7000 + c * 32 + r] = static_cast<uint16_t>(rng());
    fix_source_select(0);
}

void BM_RenderBusyFrame(benchmark::State& state) {
    build_busy_frame();
    for (auto _ : state) {
        for (int line = 0; line < kScreenHeight; line++)
            video_render_line(line, framebuffer + line * kScreenWidth);
        benchmark::DoNotOptimize(framebuffer);
        benchmark::ClobberMemory();
    }
    state.counters["frames_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    gfx_free();
}
BENCHMARK(BM_RenderBusyFrame)->Unit(benchmark::kMicrosecond);

// The same frame with every sprite moved each frame, as a game does during
// vertical blank, so the placement of the sprites is worked out afresh.
void BM_RenderBusyFrameMoving(benchmark::State& state) {
    build_busy_frame();
    uint16_t step = 0;
    for (auto _ : state) {
        step++;
        for (int j = 0; j < 96; j++) vram[0x8400 + j] = static_cast<uint16_t>((((j * 53 + step) % 320) << 7));
        for (int line = 0; line < kScreenHeight; line++)
            video_render_line(line, framebuffer + line * kScreenWidth);
        benchmark::DoNotOptimize(framebuffer);
        benchmark::ClobberMemory();
    }
    state.counters["frames_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    gfx_free();
}
BENCHMARK(BM_RenderBusyFrameMoving)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
