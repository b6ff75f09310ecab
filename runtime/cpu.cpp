// The 68000 processor context, the machine clock, status-register packing and
// the operations that change the context as a whole (reset, SR load, exception).
#include "runtime/cpu.h"
#include "runtime/cpu_bus.h"

cpu_context cpu_state;
int64_t cycles;
int64_t slice_end;
uint64_t native_insn_count;

uint16_t cpu_pack_sr() {
    const cpu_context& c = cpu_state;
    return (uint16_t)(((c.flag_t & 1) << 15) | ((c.flag_s & 1) << 13) | ((c.int_mask & 7) << 8) |
                      ((c.flag_x & 1) << 4) | ((c.flag_n & 1) << 3) | ((c.flag_z & 1) << 2) |
                      ((c.flag_v & 1) << 1) | (c.flag_c & 1));
}

void cpu_unpack_sr_flags(uint32_t value) {
    cpu_state.flag_t = (value >> 15) & 1;
    cpu_state.int_mask = (value >> 8) & 7;
    cpu_state.flag_x = (value >> 4) & 1;
    cpu_state.flag_n = (value >> 3) & 1;
    cpu_state.flag_z = (value >> 2) & 1;
    cpu_state.flag_v = (value >> 1) & 1;
    cpu_state.flag_c = value & 1;
}

uint16_t cpu_bus_read16(uint32_t address) {
    uint32_t a = address & 0xFFFFFE;
    const uint8_t* page = read_page_table[a >> 16];
    if (page) {
        uint32_t off = a & 0xFFFF;
        return (uint16_t)((page[off] << 8) | page[off + 1]);
    }
    return bus_read16_slow(a);
}

void cpu_bus_write16(uint32_t address, uint16_t value) {
    uint32_t a = address & 0xFFFFFE;
    uint8_t* page = write_page_table[a >> 16];
    if (page) {
        uint32_t off = a & 0xFFFF;
        page[off] = (uint8_t)(value >> 8);
        page[off + 1] = (uint8_t)value;
        return;
    }
    bus_write16_slow(a, value);
}

uint32_t cpu_bus_read32(uint32_t address) {
    uint32_t hi = cpu_bus_read16(address);
    uint32_t lo = cpu_bus_read16(address + 2);
    return (hi << 16) | lo;
}

// Pushes the six-byte frame: program counter (high word, then low word), then SR.
void cpu_push_frame(uint32_t return_pc, uint16_t sr) {
    cpu_state.a[7] -= 4;
    cpu_bus_write16(cpu_state.a[7], (uint16_t)(return_pc >> 16));
    cpu_bus_write16(cpu_state.a[7] + 2, (uint16_t)return_pc);
    cpu_state.a[7] -= 2;
    cpu_bus_write16(cpu_state.a[7], sr);
}

void cpu_reset() {
    cpu_state = cpu_context{};
    cpu_state.flag_s = 1;
    cpu_state.int_mask = 7;
    cpu_state.a[7] = cpu_bus_read32(0);
    cpu_state.pc = cpu_bus_read32(4);
}

void cpu_set_sr(uint32_t value) {
    uint8_t s = (value >> 13) & 1;
    if (s != cpu_state.flag_s) {
        cpu_state.flag_s = s;
        uint32_t t = cpu_state.a[7];
        cpu_state.a[7] = cpu_state.other_sp;
        cpu_state.other_sp = t;
    }
    cpu_unpack_sr_flags(value);
}

void cpu_take_exception(uint32_t vector, uint32_t return_pc) {
    uint16_t old = cpu_pack_sr();
    uint16_t now = (uint16_t)((old & 0x5FFF) | 0x2000);
    if (!cpu_state.flag_s) {
        uint32_t t = cpu_state.a[7];
        cpu_state.a[7] = cpu_state.other_sp;
        cpu_state.other_sp = t;
        cpu_state.flag_s = 1;
    }
    cpu_unpack_sr_flags(now);
    cpu_push_frame(return_pc, old);
    cpu_state.pc = cpu_bus_read32(vector * 4);
    cycles += 34;
}
