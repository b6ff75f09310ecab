// Speed of the translated sprite chain placement against the interpreter
// running the same reconstructed code, for a chain of 32 full-size sprites.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>

#include "m68k/interp.h"
#include "runtime/cpu.h"
#include "runtime/memory.h"
#include "runtime/runtime.h"

void routine_0070C8();

namespace {

uint8_t program_rom[0x100000];
uint8_t system_rom[0x20000];

void w16(uint32_t a, uint16_t v) {
    work_ram_ptr()[a & 0xFFFF] = uint8_t(v >> 8);
    work_ram_ptr()[(a + 1) & 0xFFFF] = uint8_t(v);
}

void set_up() {
    static bool loaded = false;
    if (!loaded) {
        if (FILE* f = std::fopen(GAME_IMAGE_DIR "/image.bin", "rb")) {
            if (std::fread(program_rom, 1, sizeof program_rom, f) != sizeof program_rom) std::fputs("short image\n", stderr);
            std::fclose(f);
        }
        memory_config config{program_rom, sizeof program_rom, system_rom, 1};
        memory_init(config);
        interp_init();
        interp_set_cpu_type(1);
        interp_use_machine_memory();
        std::memset(work_ram_ptr(), 0, 0x10000);
        loaded = true;
    }
    cpu_state = cpu_context{};
    cpu_state.flag_s = 1;
    cpu_state.a[4] = 0x104000;
    cpu_state.a[5] = 0x108000;
    cpu_state.a[7] = 0x10F000;
    cpu_state.pc = 0x0070C8;
    w16(0x104000 + 46, 0xFFFF);
    w16(0x104000 + 120, 32);
    w16(0x108000 + 0x38B2, 0x0010);
    w16(0x108000 + 0x38B4, 0x6000);
    slice_end = INT64_MAX;
}

void BM_TranslatedSpriteChain(benchmark::State& state) {
    uint64_t insns = 0;
    for (auto _ : state) {
        set_up();
        const uint64_t before = native_insn_count;
        routine_0070C8();
        insns += native_insn_count - before;
    }
    state.counters["insns/s"] = benchmark::Counter((double)insns, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TranslatedSpriteChain);

void BM_InterpretedSpriteChain(benchmark::State& state) {
    uint64_t insns = 0;
    for (auto _ : state) {
        set_up();
        cpu_sync_to_interp();
        interp_set_irq(0);
        const uint64_t before = interp_instruction_count();
        while (interp_get_reg(nullptr, INTERP_REG_PC) >= 0x0070C8 && interp_get_reg(nullptr, INTERP_REG_PC) < 0x007328)
            interp_execute(1);
        insns += interp_instruction_count() - before;
        cpu_sync_from_interp();
    }
    state.counters["insns/s"] = benchmark::Counter((double)insns, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_InterpretedSpriteChain);

}  // namespace

BENCHMARK_MAIN();
