// Our 68000 interpreter kit. One global context. The host supplies the memory
// callbacks below; the kit never touches memory any other way.
#pragma once
#include <cstdint>

enum interp_register_id {
    INTERP_REG_D0 = 0, INTERP_REG_A0 = 8, INTERP_REG_A7 = 15,
    INTERP_REG_PC = 16, INTERP_REG_SR = 17, INTERP_REG_SP = 18,
    INTERP_REG_USP = 19, INTERP_REG_ISP = 20,
};

void interp_init();
void interp_set_cpu_type(int model);                 // 1 = 68000
void interp_set_reg(int id, uint32_t value);
uint32_t interp_get_reg(void* context, int id);      // context: null for the kit's one context
void interp_set_irq(int level);                      // 0-7, autovectored
int interp_execute(int budget);                      // returns cycles used
void interp_end_timeslice();
int interp_disassemble(char* buffer, uint32_t address, int model);  // returns instruction length
bool interp_is_stopped();
void interp_set_stopped();
void interp_clear_stopped();
uint8_t interp_opcode_cycles(uint16_t opcode);
uint64_t interp_instruction_count();                // instructions run since interp_init

// Memory callbacks, supplied by the host program.
uint32_t interp_bus_read8(uint32_t address);
uint32_t interp_bus_read16(uint32_t address);
uint32_t interp_bus_read32(uint32_t address);
void interp_bus_write8(uint32_t address, uint32_t value);
void interp_bus_write16(uint32_t address, uint32_t value);
void interp_bus_write32(uint32_t address, uint32_t value);
uint32_t interp_fetch16(uint32_t address);
uint32_t interp_fetch32(uint32_t address);
uint32_t interp_bus_read_pc8(uint32_t address);
uint32_t interp_bus_read_pc16(uint32_t address);
uint32_t interp_bus_read_pc32(uint32_t address);
uint32_t interp_dasm_read16(uint32_t address);
uint32_t interp_dasm_read32(uint32_t address);
