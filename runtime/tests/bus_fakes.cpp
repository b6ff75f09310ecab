#include "runtime/tests/bus_fakes.h"
#include <cstdio>
#include "m68k/interp.h"
#include "runtime/cpu.h"
#include "runtime/memory.h"
#include "runtime/runtime.h"
#include "sound/sound.h"
#include "video/video.h"

bus_fakes fakes;
int64_t cycles;
int recording;
uint8_t* saved_read_page_table[256];
uint8_t* saved_write_page_table[256];

void interp_watch_clock() {}  // no watched interpreter run here: the clock is always current

namespace {
void note(const char* format, unsigned a, unsigned b = 0) {
    char text[64];
    std::snprintf(text, sizeof text, format, a, b);
    fakes.log += text;
    fakes.log += ';';
}
}  // namespace

void reset_fakes() {
    fakes = bus_fakes{};
    cycles = 0;
}

void fake_begin_recording() {
    for (int i = 0; i < 256; i++) {
        saved_read_page_table[i] = read_page_table[i];
        saved_write_page_table[i] = write_page_table[i];
        read_page_table[i] = write_page_table[i] = nullptr;
    }
    recording = 1;
}

void fake_end_recording() {
    recording = 0;
    for (int i = 0; i < 256; i++) {
        read_page_table[i] = saved_read_page_table[i];
        write_page_table[i] = saved_write_page_table[i];
    }
}

void record_bus_access(int is_write, int size, uint32_t address, uint32_t value) {
    fakes.recorded.push_back(bus_access{static_cast<uint8_t>(is_write), static_cast<uint8_t>(size), address, value});
}

void watchdog_kick() { fakes.watchdog_kicks++; }

uint16_t video_reg_read(uint32_t address) {
    note("vr %06X", address);
    return fakes.video_value;
}
void video_reg_write(uint32_t address, uint16_t value) { note("vw %06X %04X", address, value); }
uint16_t palette_read(uint32_t address) {
    note("pr %06X", address);
    return fakes.palette_value;
}
void palette_write(uint32_t address, uint16_t value) { note("pw %06X %04X", address, value); }
void palette_bank_select(int bank) { note("pal %u", static_cast<unsigned>(bank)); }
void fix_source_select(int source) { note("fix %u", static_cast<unsigned>(source)); }

void sound_write_command(uint8_t byte) { note("cmd %02X", byte); }
uint8_t sound_read_reply() {
    note("reply", 0);
    return fakes.sound_reply;
}
void sound_select_rom(int system) { note("sndrom %u", static_cast<unsigned>(system)); }
