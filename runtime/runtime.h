// Runtime core: dispatcher, interpreter bridge, scheduler and the start-up driver.
#pragma once
#include <cstddef>
#include <cstdint>

#include "runtime/machine.h"

typedef void (*native_routine)();

struct entry_point {
    uint64_t address;      // 68000 address, low 24 bits used
    native_routine routine;
};

struct game_descriptor_t;
struct native_code_span;

// Dispatcher
void build_dispatch_tables(const entry_point* entries, size_t count, int interp_only);
void run_cpu(int64_t target);
[[noreturn]] void fatal_bad_entry(uint32_t pc);
native_routine* dispatch_slot(uint32_t address);   // null when the address has no slot
native_routine routine_at(uint32_t pc);            // the routine the dispatcher enters at pc, or null
// The dispatcher's interpreter path for a pc without a routine (a miss). Tests
// put the plain step loop here to compare against it.
extern void (*run_miss_episode)();
extern int interp_only;
extern uint64_t stat_native_blocks, stat_native_insns, stat_interp_insns;

// Interpreter bridge
void cpu_sync_to_interp();
void cpu_sync_from_interp();
// Hands the interpreter kit the machine's memory: the page tables (none in
// compare mode) and the callbacks below. Called after interp_init and whenever
// compare mode changes.
void interp_use_machine_memory();
// The kit's memory callbacks: each access by the rule of the bus, or, in
// compare mode, checked against the native block's access log.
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

// Scheduler and watchdog
void run_until(int64_t t);
void watchdog_kick();
void power_on_reset();

// Start-up driver
// The code the native routines were rebuilt from; when given (before
// runtime_main), start-up warns about a ROM set whose code differs from it.
void set_native_code_spans(const native_code_span* spans, size_t count);
// The number of routines with a span whose bytes differ from the program-ROM
// region ($000000-$0FFFFF, the banked window's first bank) or the system ROM.
size_t count_changed_routines(const native_code_span* spans, size_t count, const uint8_t* program,
                              uint64_t program_size, const uint8_t* system_rom, uint64_t system_rom_size);
int runtime_main(int argc, char** argv, const game_descriptor_t& descriptor,
                 const entry_point* entries, size_t count);
