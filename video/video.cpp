// Placeholder until the video chip lands: open bus, nothing drawn.
#include "video/video.h"
#include <climits>
#include "runtime/machine.h"

uint32_t framebuffer[kScreenHeight * kScreenWidth];
int64_t timer_next = INT64_MAX;
uint8_t irq_pending;

uint16_t video_reg_read(uint32_t) { return 0xFFFF; }
void video_reg_write(uint32_t, uint16_t) {}
int64_t timer_next_event() { return timer_next; }
void timer_fire() { timer_next = INT64_MAX; }
void raise_vblank() { irq_pending |= 1; }
void video_chip_reset() { timer_next = INT64_MAX; }
uint16_t palette_read(uint32_t) { return 0xFFFF; }
void palette_write(uint32_t, uint16_t) {}
void palette_bank_select(int) {}
int gfx_decode(const uint8_t*, uint64_t, const uint8_t*, uint64_t, const uint8_t*, const uint8_t*, uint32_t) { return 0; }
void fix_source_select(int) {}
void gfx_free() {}
void video_render_line(int, uint32_t* row) { for (int x = 0; x < kScreenWidth; x++) row[x] = 0xFF000000u; }
