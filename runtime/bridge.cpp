// The interpreter bridge: copies the processor context into the interpreter kit
// and back, hands it the interrupt level, and supplies the memory callbacks
// through which the kit reaches the 68000 address space.
#include "m68k/interp.h"
#include "runtime/cpu.h"
#include "runtime/cpu_bus.h"
#include "runtime/machine.h"
#include "runtime/memory.h"
#include "runtime/page_access.h"
#include "runtime/runtime.h"
#include "runtime/verify.h"

void cpu_sync_to_interp() {
    interp_set_reg(INTERP_REG_SR, cpu_pack_sr());
    for (int i = 0; i < 8; i++) interp_set_reg(INTERP_REG_D0 + i, cpu_state.d[i]);
    for (int i = 0; i < 8; i++) interp_set_reg(INTERP_REG_A0 + i, cpu_state.a[i]);
    interp_set_reg(cpu_state.flag_s ? INTERP_REG_USP : INTERP_REG_ISP, cpu_state.other_sp);
    interp_set_reg(INTERP_REG_PC, cpu_state.pc);
    if (cpu_state.stopped)
        interp_set_stopped();
    else
        interp_clear_stopped();
    interp_active = 1;
    interp_set_irq(irq_level(irq_pending));
}

void cpu_sync_from_interp() {
    interp_active = 0;
    uint32_t sr = interp_get_reg(nullptr, INTERP_REG_SR);
    cpu_unpack_sr_flags(sr);
    cpu_state.flag_s = (sr >> 13) & 1;
    for (int i = 0; i < 8; i++) cpu_state.d[i] = interp_get_reg(nullptr, INTERP_REG_D0 + i);
    for (int i = 0; i < 8; i++) cpu_state.a[i] = interp_get_reg(nullptr, INTERP_REG_A0 + i);
    cpu_state.other_sp = interp_get_reg(nullptr, cpu_state.flag_s ? INTERP_REG_USP : INTERP_REG_ISP);
    cpu_state.pc = interp_get_reg(nullptr, INTERP_REG_PC);
    cpu_state.stopped = interp_is_stopped() ? 1 : 0;
}

// The kit reaches the address space through the page tables, and through the
// callbacks below for what the tables leave out. In compare mode every access
// must reach the callbacks, so the kit gets no tables then.
void interp_use_machine_memory() {
    interp_memory m;
    if (!compare_mode) {
        m.read_pages = read_page_table;
        m.write_pages = write_page_table;
    }
    m.read8 = interp_bus_read8;
    m.read16 = interp_bus_read16;
    m.read32 = interp_bus_read32;
    m.write8 = interp_bus_write8;
    m.write16 = interp_bus_write16;
    m.write32 = interp_bus_write32;
    m.fetch16 = interp_fetch16;
    m.fetch32 = interp_fetch32;
    m.read_pc8 = interp_bus_read_pc8;
    m.read_pc16 = interp_bus_read_pc16;
    m.read_pc32 = interp_bus_read_pc32;
    m.dasm_read16 = interp_dasm_read16;
    m.dasm_read32 = interp_dasm_read32;
    interp_set_memory(m);
}

uint32_t interp_bus_read8(uint32_t address) {
    if (compare_mode) return verify_compare_read(address, 1);
    return bus_read8(address);
}

uint32_t interp_bus_read16(uint32_t address) {
    if (compare_mode) return verify_compare_read(address, 2);
    return cpu_bus_read16(address);
}

uint32_t interp_bus_read32(uint32_t address) {
    if (compare_mode) {
        uint32_t hi = verify_compare_read(address, 2);
        uint32_t lo = verify_compare_read((address + 2) & 0xFFFFFF, 2);
        return (hi << 16) | (lo & 0xFFFF);
    }
    return cpu_bus_read32(address);
}

void interp_bus_write8(uint32_t address, uint32_t value) {
    if (compare_mode) {
        verify_compare_write(address, 1, value & 0xFF);
        return;
    }
    bus_write8(address, value);
}

void interp_bus_write16(uint32_t address, uint32_t value) {
    if (compare_mode) {
        verify_compare_write(address, 2, value & 0xFFFF);
        return;
    }
    cpu_bus_write16(address, (uint16_t)value);
}

void interp_bus_write32(uint32_t address, uint32_t value) {
    if (compare_mode) {
        verify_compare_write(address, 2, value >> 16);
        verify_compare_write((address + 2) & 0xFFFFFF, 2, value & 0xFFFF);
        return;
    }
    cpu_bus_write16(address, (uint16_t)(value >> 16));
    cpu_bus_write16(address + 2, (uint16_t)value);
}

uint32_t interp_fetch16(uint32_t address) {
    if (compare_mode) return quiet_fetch16(address) & 0xFFFF;
    return cpu_bus_read16(address);
}

uint32_t interp_fetch32(uint32_t address) {
    if (compare_mode) return ((quiet_fetch16(address) & 0xFFFF) << 16) | (quiet_fetch16(address + 2) & 0xFFFF);
    return cpu_bus_read32(address);
}

uint32_t interp_bus_read_pc8(uint32_t address) { return interp_bus_read8(address); }
uint32_t interp_bus_read_pc16(uint32_t address) { return interp_bus_read16(address); }
uint32_t interp_bus_read_pc32(uint32_t address) { return interp_bus_read32(address); }

// The disassembler never compares, in any mode.
uint32_t interp_dasm_read16(uint32_t address) { return cpu_bus_read16(address); }
uint32_t interp_dasm_read32(uint32_t address) { return cpu_bus_read32(address); }
