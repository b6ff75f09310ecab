// Our 68000 interpreter kit. One global context. The host hands it its memory
// (interp_set_memory, below); the kit never touches memory any other way and
// needs nothing else of the host.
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
// Returns the instruction's length; reads the code through the memory's dasm_read16.
int interp_disassemble(char* buffer, uint32_t address, int model);
bool interp_is_stopped();
void interp_set_stopped();
void interp_clear_stopped();
uint8_t interp_opcode_cycles(uint16_t opcode);
bool interp_opcode_defined(uint16_t opcode);        // false: runs as illegal, line A or line F
uint64_t interp_instruction_count();                // instructions run since interp_init

// A watched run: whole instructions one at a time, as repeated interp_execute(1)
// calls run them, with the host's checks made by the kit after every one, so a
// host that must look at every new pc need not come back for each instruction.
struct interp_watch {
    int64_t* clock;                // its value at the start plus the cycles used so far (an
                                   // interrupt entry counts with the instruction after it),
                                   // set at the end, before stop_at and on_jump, and when
                                   // the host calls interp_watch_clock
    const int64_t* deadline;       // read at the start and after interp_end_timeslice
    const uint8_t* stop_map;       // byte (a & 0xFFFFFF) >> 1 nonzero marks address a
                                   // (8 MB: one byte per word), not changed during the run;
                                   // null: nothing is marked
    bool (*stop_at)(uint32_t pc);  // asked at a marked pc: true ends the run; null: always true
    void (*on_jump)(uint32_t pc);  // a new pc below the previous one or above the previous
    uint32_t jump_span;            // one + jump_span (a 32-bit sum); not again for the target
                                   // it reported last in this run; null: not reported
};
constexpr uint32_t kInterpStopMapBytes = 1u << 23;
// Runs nothing when stopped or when *clock >= *deadline at the start. Otherwise
// repeats: take a pending interrupt, run one instruction, and then, in this
// order: end the run when the new pc is marked and stop_at accepts it;
// report a jump; end the run after a STOP or when *clock >= *deadline. A host
// that lowers the deadline during the run calls interp_end_timeslice, as for
// interp_execute. Returns the number of instructions run.
uint64_t interp_run_watched(const interp_watch& watch);
// Called by the host while an instruction of a watched run is running (from a
// memory callback): sets *clock to its value after the instruction before it.
// Does nothing outside a watched run.
void interp_watch_clock();

// How the kit reaches memory: the host's callbacks and, optionally, its page
// tables (m68k/page_table.h: 256 entries by address bits 23-16, each the
// page's bytes in 68000 order or null). An access whose page is present is
// made on those bytes, exactly as the host's callbacks would make it: addresses
// are 24-bit, words drop address bit 0 and are big-endian, longs are two word
// accesses (high word at the address first). Every other access calls the callback, with the address
// as the kit holds it. The kit reads the table entries at each access, so the
// host may change them at any time; with no table every access calls the
// callbacks. interp_init puts the defaults back: no tables, reads that return
// all ones, writes that do nothing.
struct interp_memory {
    uint8_t* const* read_pages = nullptr;   // data, PC-relative and instruction reads
    uint8_t* const* write_pages = nullptr;  // data writes
    uint32_t (*read8)(uint32_t address) = nullptr;    // data byte read
    uint32_t (*read16)(uint32_t address) = nullptr;   // data word read
    uint32_t (*read32)(uint32_t address) = nullptr;   // data long read
    void (*write8)(uint32_t address, uint32_t value) = nullptr;
    void (*write16)(uint32_t address, uint32_t value) = nullptr;
    void (*write32)(uint32_t address, uint32_t value) = nullptr;  // high word first
    uint32_t (*fetch16)(uint32_t address) = nullptr;  // instruction word
    uint32_t (*fetch32)(uint32_t address) = nullptr;  // two instruction words, high first
    uint32_t (*read_pc8)(uint32_t address) = nullptr;   // PC-relative data reads
    uint32_t (*read_pc16)(uint32_t address) = nullptr;
    uint32_t (*read_pc32)(uint32_t address) = nullptr;
    uint32_t (*dasm_read16)(uint32_t address) = nullptr;  // the disassembler's reads
    uint32_t (*dasm_read32)(uint32_t address) = nullptr;
};
// Takes the host's memory; a null callback keeps the default.
void interp_set_memory(const interp_memory& memory);
