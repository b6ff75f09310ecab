// Palette RAM: two banks of 4096 colour words, each with its colour already
// converted to the host pixel format for the line renderer.
#include "video/video.h"
#include "video/video_state.h"

uint16_t palette_ram[2][4096];
uint32_t palette_rgb[2][4096];
int palette_bank;

// Colour word: bit 15 dark, bits 14/13/12 the lowest red/green/blue bits,
// bits 11-8 red, 7-4 green, 3-0 blue (the upper four bits of each channel).
uint32_t palette_colour(uint16_t v) {
    uint32_t low = (v & 0x8000) ? 0 : 1;
    uint32_t red = ((v >> 8) & 0xF) << 2 | ((v >> 14) & 1) << 1 | low;
    uint32_t green = ((v >> 4) & 0xF) << 2 | ((v >> 13) & 1) << 1 | low;
    uint32_t blue = (v & 0xF) << 2 | ((v >> 12) & 1) << 1 | low;
    red = red * 255 / 63;
    green = green * 255 / 63;
    blue = blue * 255 / 63;
    return 0xFF000000u | red << 16 | green << 8 | blue;
}

uint16_t palette_read(uint32_t address) { return palette_ram[palette_bank][(address >> 1) & 0xFFF]; }

void palette_write(uint32_t address, uint16_t value) {
    uint32_t i = (address >> 1) & 0xFFF;
    palette_ram[palette_bank][i] = value;
    palette_rgb[palette_bank][i] = palette_colour(value);
}

void palette_bank_select(int bank) { palette_bank = bank & 1; }
