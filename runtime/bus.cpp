// The bus slow paths: every access whose page entry is null. The decoder routes
// it to the video chip, the palette, the system I/O ports or the bank register;
// anything else is open bus. While native accesses are recorded, each slow-path
// access is logged and performed through the saved page tables. Devices read
// the 68000 clock, which a watched interpreter run sets only on request: every
// slow-path access asks for it first (outside such a run that does nothing).
#include "m68k/interp.h"
#include "runtime/io.h"
#include "runtime/memory.h"
#include "runtime/verify.h"
#include "video/video.h"

namespace {

enum device { kVideo, kPalette, kPorts, kBankWindow, kOpen };

device decode(uint32_t a) {
    if ((a & 0xFE0000) == 0x3C0000) return kVideo;
    if (a >= 0x400000 && a <= 0x7FFFFF) return kPalette;
    if (a >= 0x300000 && a <= 0x3FFFFF) return kPorts;
    if (a >= 0x200000 && a <= 0x2FFFFF) return kBankWindow;
    return kOpen;
}

uint8_t word_half(uint16_t word, uint32_t a) {
    return (a & 1) ? static_cast<uint8_t>(word) : static_cast<uint8_t>(word >> 8);
}

void device_write16(uint32_t a, uint16_t word) {
    switch (decode(a)) {
    case kVideo: video_reg_write(a, word); break;
    case kPalette: palette_write(a, word); break;
    case kPorts:
        io_write8(a, static_cast<uint8_t>(word >> 8));
        io_write8(a | 1, static_cast<uint8_t>(word));
        break;
    case kBankWindow: bank_switch_write(a, word); break;
    case kOpen: break;
    }
}

}  // namespace

uint16_t device_read16(uint32_t address) {
    const uint32_t a = address & 0xFFFFFE;
    switch (decode(a)) {
    case kVideo: return video_reg_read(a);
    case kPalette: return palette_read(a);
    case kPorts: {
        uint8_t high = io_read8(a);   // the even byte first: it may catch up the sound side
        uint8_t low = io_read8(a | 1);
        return static_cast<uint16_t>(high << 8 | low);
    }
    default: return 0xFFFF;
    }
}

uint8_t device_read8(uint32_t address) {
    const uint32_t a = address & 0xFFFFFF;
    switch (decode(a)) {
    case kVideo: return word_half(video_reg_read(a & ~1u), a);
    case kPalette: return word_half(palette_read(a & ~1u), a);
    case kPorts: return io_read8(a);
    default: return 0xFF;
    }
}

void device_write8(uint32_t address, uint8_t value) {
    const uint32_t a = address & 0xFFFFFF;
    switch (decode(a)) {
    case kVideo: video_reg_write(a & ~1u, static_cast<uint16_t>(value * 0x0101)); break;
    case kPalette: {
        uint16_t w = palette_read(a & ~1u);
        w = (a & 1) ? static_cast<uint16_t>((w & 0xFF00) | value)
                    : static_cast<uint16_t>((w & 0x00FF) | value << 8);
        palette_write(a & ~1u, w);
        break;
    }
    case kPorts: io_write8(a, value); break;
    case kBankWindow: bank_switch_write(a, value); break;
    case kOpen: break;
    }
}

uint8_t bus_read8_slow(uint32_t address) {
    interp_watch_clock();
    const uint32_t a = address & 0xFFFFFF;
    if (!recording) return device_read8(a);
    const uint8_t* page = saved_read_page_table[a >> 16];
    uint8_t value = page ? page[a & 0xFFFF] : device_read8(a);
    record_bus_access(0, 1, a, value);
    return value;
}

uint16_t bus_read16_slow(uint32_t address) {
    interp_watch_clock();
    const uint32_t a = address & 0xFFFFFE;
    if (!recording) return device_read16(a);
    const uint8_t* page = saved_read_page_table[a >> 16];
    uint16_t value = page ? static_cast<uint16_t>(page[a & 0xFFFF] << 8 | page[(a & 0xFFFF) + 1])
                          : device_read16(a);
    record_bus_access(0, 2, a, value);
    return value;
}

void bus_write8_slow(uint32_t address, uint8_t value) {
    interp_watch_clock();
    const uint32_t a = address & 0xFFFFFF;
    if (!recording) {
        device_write8(a, value);
        return;
    }
    record_bus_access(1, 1, a, value);
    if (uint8_t* page = saved_write_page_table[a >> 16])
        page[a & 0xFFFF] = value;
    else
        device_write8(a, value);
}

void bus_write16_slow(uint32_t address, uint16_t value) {
    interp_watch_clock();
    const uint32_t a = address & 0xFFFFFE;
    if (!recording) {
        device_write16(a, value);
        return;
    }
    record_bus_access(1, 2, a, value);
    if (uint8_t* page = saved_write_page_table[a >> 16]) {
        page[a & 0xFFFF] = static_cast<uint8_t>(value >> 8);
        page[(a & 0xFFFF) + 1] = static_cast<uint8_t>(value);
    } else {
        device_write16(a, value);
    }
}
