// Video chip: VRAM and its ports, display mode, auto-animation, the raster
// timer, the interrupt acknowledge and the line counter.
#include "video/video.h"
#include <climits>
#include <cstring>
#include "runtime/machine.h"
#include "video/video_state.h"

uint16_t vram[65536];
uint16_t vram_addr;
uint16_t vram_modulo = 1;
uint8_t video_mode;
uint8_t auto_anim_disable;
uint8_t auto_anim_speed;
uint8_t auto_anim_countdown;
uint8_t auto_anim_counter;
uint32_t timer_reload;


namespace {

constexpr uint32_t kTimerNever = 0xFFFFFFFFu;

// Two 68000 cycles per timer count; 64-bit so that a reload near 2^32 cannot wrap.
int64_t timer_period() { return (static_cast<int64_t>(timer_reload) + 1) * 2; }

void start_timer(int64_t base) {
    if (timer_reload == kTimerNever) {
        timer_next = INT64_MAX;
        return;
    }
    timer_next = base + timer_period();
    limit_timeslice(timer_next);
}

uint16_t line_counter() {
    // Truncating division: the frame's last line, which runs after frame_start
    // has moved on, reads 0xFF at its first cycle and line 0 after that.
    int64_t line = (cycles - frame_start) / kLineCycles;
    int64_t vcount = line + 0x100 <= 0x1FF ? line + 0x100 : line - 8;
    return static_cast<uint16_t>((static_cast<uint64_t>(vcount) << 7) | (auto_anim_counter & 7));
}

}  // namespace

uint16_t video_reg_read(uint32_t address) {
    switch (address & 6) {
        case 0:
        case 2: return vram[vram_index(vram_addr)];
        case 4: return vram_modulo;
        default: return line_counter();
    }
}

void video_reg_write(uint32_t address, uint16_t value) {
    switch (address & 0xE) {
        case 0x0: vram_addr = value; break;
        case 0x2:
            vram[vram_index(vram_addr)] = value;
            vram_addr = static_cast<uint16_t>((vram_addr & 0x8000) | ((vram_addr + vram_modulo) & 0x7FFF));
            break;
        case 0x4: vram_modulo = value; break;
        case 0x6:
            auto_anim_speed = static_cast<uint8_t>(value >> 8);
            video_mode = static_cast<uint8_t>(value & 0xF0);
            auto_anim_disable = (value >> 3) & 1;
            break;
        case 0x8: timer_reload = (timer_reload & 0x0000FFFFu) | (static_cast<uint32_t>(value) << 16); break;
        case 0xA:
            timer_reload = (timer_reload & 0xFFFF0000u) | value;
            if (video_mode & 0x20) start_timer(cycles);
            break;
        case 0xC:
            if (value & 1) irq_pending &= static_cast<uint8_t>(~4);
            if (value & 2) irq_pending &= static_cast<uint8_t>(~2);
            if (value & 4) irq_pending &= static_cast<uint8_t>(~1);
            update_interp_irq();
            break;
        default: break;
    }
}

int64_t timer_next_event() { return timer_next; }

void timer_fire() {
    int64_t previous = timer_next;
    timer_next = INT64_MAX;
    if (video_mode & 0x10) irq_pending |= 2;
    if ((video_mode & 0x80) && timer_reload != kTimerNever && previous != INT64_MAX) {
        // Counted from the scheduled time, so a periodic timer does not drift.
        timer_next = previous + timer_period();
        limit_timeslice(timer_next);
    }
}

void raise_vblank() {
    irq_pending |= 1;
    if (!auto_anim_disable) {
        if (auto_anim_countdown != 0) {
            auto_anim_countdown--;
        } else {
            auto_anim_counter++;
            auto_anim_countdown = auto_anim_speed;
        }
    }
    if (video_mode & 0x40) start_timer(cycles);
}

void video_chip_reset() {
    std::memset(vram, 0, sizeof vram);
    vram_addr = 0;
    vram_modulo = 1;
    video_mode = 0;
    auto_anim_disable = 0;
    auto_anim_speed = 0;
    auto_anim_countdown = 0;
    auto_anim_counter = 0;
    timer_reload = 0;
    timer_next = INT64_MAX;
}
