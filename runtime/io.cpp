// The system I/O ports in $300000-$3FFFFF (outside the video chip), decoded in
// 128 KB regions: the players' controls and switches (active-low), the sound
// command and reply, the watchdog, the clock chip's serial lines and the
// system latches.
#include "runtime/io.h"
#include <cstring>
#include "runtime/memory.h"
#include "runtime/runtime.h"
#include "sound/sound.h"
#include "video/video.h"

namespace {

input_state_t port_inputs;
uint32_t cabinet_flag;

uint8_t not_pressed(uint8_t v, int bit) { return v ? 0 : static_cast<uint8_t>(1u << bit); }

void system_latch(uint32_t address) {
    const int latch = (address >> 1) & 7;
    const int v = (address & 0x10) ? 0 : 1;
    switch (latch) {
    case 1: vector_select(v); break;
    case 5:
        fix_source_select(v);
        sound_select_rom(v);
        break;
    case 6: backup_ram_lock(v); break;
    case 7: palette_bank_select(v); break;
    default: break;
    }
}

}  // namespace

void io_set_inputs(const input_state_t& state) { port_inputs = state; }

void io_reset(uint32_t cabinet) {
    cabinet_flag = cabinet;
    std::memset(&port_inputs, 0, sizeof port_inputs);
    rtc_reset();
}

uint8_t io_read8(uint32_t address) {
    const uint32_t a = address & 0xFFFFFF;
    const bool odd = a & 1;
    const input_state_t& in = port_inputs;
    switch (a & 0xFE0000) {
    case 0x300000:
        if (!odd) return static_cast<uint8_t>(~in.p1);
        if (a & 0x80) return in.test ? 0x3F : 0xBF;
        return 0xFF;
    case 0x320000:
        if (!odd) return sound_read_reply();
        return static_cast<uint8_t>(not_pressed(in.coin, 0) | not_pressed(in.coin2, 1) |
                                    not_pressed(in.service, 2) | 0x38 | rtc_output_bits());
    case 0x340000:
        return odd ? 0xFF : static_cast<uint8_t>(~in.p2);
    case 0x380000:
        if (odd) return 0xFF;
        return static_cast<uint8_t>(not_pressed(in.start, 0) | not_pressed(in.select, 1) |
                                    not_pressed(in.start2, 2) | not_pressed(in.select2, 3) | 0x70 |
                                    (cabinet_flag ? 0x80 : 0));
    default:
        return 0xFF;
    }
}

void io_write8(uint32_t address, uint8_t value) {
    const uint32_t a = address & 0xFFFFFF;
    const bool odd = a & 1;
    switch (a & 0xFE0000) {
    case 0x300000:
        if (odd) watchdog_kick();
        break;
    case 0x320000:
        if (!odd) sound_write_command(value);
        break;
    case 0x380000:
        if (odd && (a & 0x7F) == 0x51) rtc_write(value);
        break;
    case 0x3A0000:
        if (odd) system_latch(a);
        break;
    default:
        break;
    }
}
