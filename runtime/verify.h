// Native block verification, miss tracking, statistics and the hot-spot profile.
#pragma once
#include <cstddef>
#include <cstdint>
#include "runtime/cpu.h"

struct bus_access {
    uint8_t is_write;
    uint8_t size;        // 1 or 2
    uint32_t address;
    uint32_t value;
};

extern int verify_mode;
extern int recording;
extern uint8_t* saved_read_page_table[256];
extern uint8_t* saved_write_page_table[256];
extern uint64_t verify_checked, verify_mismatches;
extern bus_access* access_log;       // the native block's accesses while recording
extern size_t access_log_count;

void set_verify_mode(int flag);
void begin_access_recording();
size_t end_access_recording(bus_access** log_out);
// Called by the bus slow paths while `recording`: size in bytes (1 or 2). Word
// addresses are kept as address & 0xFFFFFE, byte addresses as address & 0xFFFFFF.
void record_bus_access(int is_write, int size, uint32_t address, uint32_t value);
void verified_call(void (*routine)());      // the dispatcher's native call under --verify

// Runs `routine` natively from the current cpu_state with its accesses recorded,
// then replays the same number of instructions in the interpreter from the same
// start state (interrupts off, compare mode) and compares. The native results
// stay in cpu_state and cycles; the replay changes nothing in the machine.
// Returns 1 when the block mismatched (verify_report() then holds the report
// text, exactly as verified_call prints it), 0 when it matched. Touches no
// counter: verified_call does the counting and printing.
int verify_block(void (*routine)());
const char* verify_report();
// Details of the last verify_block, for tests and tools.
struct verify_outcome {
    int mismatch;
    uint32_t entry_pc;
    uint64_t instructions;       // native instructions, and replay length asked for
    uint64_t replayed;           // instructions the replay actually ran
    size_t native_accesses;
    size_t interp_accesses;
    cpu_context native;          // state after the native block
    cpu_context replay;          // state after the replay
};
const verify_outcome& verify_last_outcome();

// Compare mode: while set, the interpreter's data callbacks go through these
// instead of the bus (reads return what the native block read, writes are checked).
// size in bytes: 1, 2 or 4 (4 is handled as two word accesses, high word first).
extern int compare_mode;
uint32_t verify_compare_read(uint32_t address, int size);
void verify_compare_write(uint32_t address, int size, uint32_t value);
uint32_t quiet_fetch16(uint32_t address);

// Miss tracking and statistics.
// build_dispatch_tables calls this once: allocates the zeroed miss bitmap.
// Returns 0, or -1 when the allocation failed (the caller stops with a message).
int miss_bitmap_init();
void record_miss(uint32_t address);
size_t miss_count();                     // addresses listed so far
const uint32_t* miss_list_data();        // in order of first occurrence
void profile_add(uint32_t start, uint64_t count);
struct profile_entry {
    uint32_t address;   // where an interpreter episode began
    uint64_t count;     // instructions interpreted from there; 0: a free slot
};
constexpr size_t kProfileSlots = 4096;
const profile_entry* profile_entries();  // the kProfileSlots slots, in slot order
void print_exec_stats();
int dump_misses(const char* path);
int compare_u32(const void* a, const void* b);   // qsort order for unsigned 32-bit values
// Clears the misses, the profile and the verification counters (tests).
void verify_reset_tracking();
