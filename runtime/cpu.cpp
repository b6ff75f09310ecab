// The 68000 processor context, the machine clock, status-register packing and
// the operations that change the context as a whole (reset, SR load, exception).
#include "m68k/alu.h"
#include "m68k/status.h"
#include "runtime/cpu.h"
#include "runtime/cpu_bus.h"
#include "runtime/page_access.h"

cpu_context cpu_state;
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

void cpu_set_sr(uint32_t value) { status_load(cpu_state, cpu_state.a[7], value); }

void cpu_take_exception(uint32_t vector, uint32_t return_pc) {
    const uint16_t old = cpu_pack_sr();
    status_enter_exception(cpu_state, cpu_state.a[7]);
    cpu_push_frame(return_pc, old);
    cpu_state.pc = cpu_bus_read32(vector * 4);
    cycles += 34;
}
