// The sound chip adapter: our YM2610 model with the game's sample ROMs behind
// its ADPCM units, the register mirror, and the chip's timers kept here in
// sound-processor time.
#include "sound/ym_adapter.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <new>

#include "runtime/machine.h"

orvane_ym* ym_adapter = nullptr;

ym_register_mirror ym_regs;
uint8_t ym_timer_ctrl = 0;
uint8_t ym_timer_status = 0;
int64_t timer_a_next = INT64_MAX;
int64_t timer_b_next = INT64_MAX;
int64_t ym_data_writes = 0;
int64_t ym_key_writes = 0;

namespace {
constexpr int kMaxSampleRoms = 8;
constexpr int64_t kCyclesPerFrame68k = 202752;
}  // namespace

orvane_ym::orvane_ym() : model{}, rom{}, rom_size{}, rom_count(0) {}

orvane_ym::~orvane_ym() = default;

uint8_t orvane_ym::host_external_read(int kind, uint32_t address) {
    if (kind != YM2610_ACCESS_ADPCM_A && kind != YM2610_ACCESS_ADPCM_B) return 0;
    uint64_t a = address;
    for (int i = 0; i < rom_count; i++) {
        if (a < rom_size[i]) return rom[i] ? rom[i][a] : 0;
        a -= rom_size[i];
    }
    return 0;
}

uint8_t adpcm_rom_read(int kind, uint32_t address) {
    return ym_adapter ? ym_adapter->host_external_read(kind, address) : 0;
}

void ym_setup(const uint8_t* const* sample_roms, const uint64_t* sample_sizes, int count) {
    if (!ym_adapter) {
        ym_adapter = new (std::nothrow) orvane_ym();
        if (!ym_adapter) return;  // no chip: every operation stays silent
        ym2610_construct(&ym_adapter->model, ym_adapter, 0x36);
    }
    orvane_ym& y = *ym_adapter;
    if (count > kMaxSampleRoms) count = kMaxSampleRoms;
    if (count < 0) count = 0;
    if (count > 0 && (!sample_roms || !sample_sizes)) count = 0;
    for (int i = 0; i < kMaxSampleRoms; i++) {
        y.rom[i] = i < count ? sample_roms[i] : nullptr;
        y.rom_size[i] = i < count ? sample_sizes[i] : 0;
    }
    y.rom_count = count;
    ym2610_set_fidelity(&y.model, YM2610_FIDELITY_MAX);
    ym2610_update_prescale(&y.model);
    ym2610_reset(&y.model);
}

void ym_reset() {
    if (ym_adapter) ym2610_reset(&ym_adapter->model);
}

void ym_write(uint32_t port, uint8_t byte) {
    if (ym_adapter) ym2610_write(&ym_adapter->model, port & 3, byte);
}

uint8_t ym_read(uint32_t port) { return ym_adapter ? ym2610_read(&ym_adapter->model, port & 3) : 0; }

void ym_generate(sample_frame* buffer, uint64_t n) {
    if (!ym_adapter) {
        std::memset(buffer, 0, n * sizeof(sample_frame));
        return;
    }
    for (uint64_t i = 0; i < n; i++) {
        ym2610_output o;
        ym2610_generate(&ym_adapter->model, &o, 1);
        int32_t l = o.data[0] + o.data[2];
        int32_t r = o.data[1] + o.data[2];
        buffer[i].left = static_cast<int16_t>(l > 32767 ? 32767 : l < -32768 ? -32768 : l);
        buffer[i].right = static_cast<int16_t>(r > 32767 ? 32767 : r < -32768 ? -32768 : r);
    }
}

// ---------------------------------------------------------------------------
// Register mirror and timers
// ---------------------------------------------------------------------------

void ym_state_clear() {
    std::memset(&ym_regs, 0, sizeof(ym_regs));
    ym_timer_ctrl = 0;
    ym_timer_status = 0;
    timer_a_next = INT64_MAX;
    timer_b_next = INT64_MAX;
}

int64_t ym_timer_a_period() {
    int64_t ta = 4 * static_cast<int64_t>(ym_regs.regs[0][0x24]) + (ym_regs.regs[0][0x25] & 3);
    return (1024 - ta) * 72;
}

int64_t ym_timer_b_period() { return (256 - static_cast<int64_t>(ym_regs.regs[0][0x26])) * 1152; }

void ym_timers_update() {
    const int64_t now = sound_now;
    if (timer_a_next <= now) {
        const int64_t period = ym_timer_a_period();
        // Keep the phase: the next expiry is a whole number of periods on.
        timer_a_next += ((now - timer_a_next) / period + 1) * period;
        if (ym_timer_ctrl & 0x04) ym_timer_status |= 0x01;
    }
    if (timer_b_next <= now) {
        const int64_t period = ym_timer_b_period();
        timer_b_next += ((now - timer_b_next) / period + 1) * period;
        if (ym_timer_ctrl & 0x08) ym_timer_status |= 0x02;
    }
}

static void ym_timer_control(uint8_t v) {
    const uint8_t c = ym_timer_ctrl;
    if (audio_trace)
        std::fprintf(stderr, "[ym] f=%lld timer ctrl %02X ctrl=%02X status=%02X\n",
                     static_cast<long long>(cycles / kCyclesPerFrame68k), v, c, ym_timer_status);
    if (v & 0x01) {
        if (!(c & 0x01)) timer_a_next = sound_now + ym_timer_a_period();
    } else {
        timer_a_next = INT64_MAX;
    }
    if (v & 0x02) {
        if (!(c & 0x02)) timer_b_next = sound_now + ym_timer_b_period();
    } else {
        timer_b_next = INT64_MAX;
    }
    if (v & 0x10) ym_timer_status &= static_cast<uint8_t>(~0x01);
    if (v & 0x20) ym_timer_status &= static_cast<uint8_t>(~0x02);
    ym_timer_ctrl = v;
}

void ym_port_write(uint32_t port, uint8_t v) {
    port &= 0x0F;
    if (port < 4 || port > 7) return;
    ym_timers_update();
    const int bank = (port >> 1) & 1;
    if ((port & 1) == 0) {
        ym_regs.address[bank] = v;
    } else {
        const uint8_t reg = ym_regs.address[bank];
        ym_regs.regs[bank][reg] = v;
        if (bank == 0) {
            ym_data_writes += 1;
            if (reg == 0x28) ym_key_writes += 1;
            if (reg == 0x27) ym_timer_control(v);
        }
    }
    sound_generate_to_now();
    ym_write(port & 3, v);
}

uint8_t ym_mirror_read() { return ym_regs.regs[0][ym_regs.address[0]]; }
