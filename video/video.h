// Video chip, palettes, tile decoding and the line renderer.
#pragma once
#include <cstdint>

constexpr int kScreenWidth = 320;
constexpr int kScreenHeight = 224;
extern uint32_t framebuffer[kScreenHeight * kScreenWidth];   // 0xAARRGGBB

uint16_t video_reg_read(uint32_t address);
void video_reg_write(uint32_t address, uint16_t value);
int64_t timer_next_event();
void timer_fire();
void raise_vblank();
void video_chip_reset();

uint16_t palette_read(uint32_t address);
void palette_write(uint32_t address, uint16_t value);
void palette_bank_select(int bank);

int gfx_decode(const uint8_t* sprite_data, uint64_t sprite_bytes, const uint8_t* fix_data,
               uint64_t fix_bytes, const uint8_t* system_fix_data, const uint8_t* shrink_data,
               uint32_t fix_bank_type);
void fix_source_select(int source);
void gfx_free();
void video_render_line(int line, uint32_t* row);
