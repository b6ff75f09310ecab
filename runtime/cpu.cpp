// The 68000 processor context, the machine clock, status-register packing and
// the operations that change the context as a whole (reset, SR load, exception).
#include "m68k/alu.h"
#include "runtime/cpu.h"
#include "runtime/cpu_bus.h"
#include "runtime/page_access.h"

cpu_context cpu_state;
int64_t cycles;
int64_t slice_end;
uint64_t native_insn_count;

uint16_t cpu_pack_sr() { return (uint16_t)alu_sr_pack(cpu_state); }

void cpu_unpack_sr_flags(uint32_t value) {
    cpu_state.flag_t = (value >> 15) & 1;
    cpu_state.int_mask = (value >> 8) & 7;
    alu_ccr_unpack(cpu_state, value);
}

uint16_t cpu_bus_read16(uint32_t address) { return (uint16_t)bus_read16(address); }
void cpu_bus_write16(uint32_t address, uint16_t value) { bus_write16(address, value); }
uint32_t cpu_bus_read32(uint32_t address) { return bus_read32(address); }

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
