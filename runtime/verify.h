// Native block verification, miss tracking, statistics and the hot-spot profile.
#pragma once
#include <cstddef>
#include <cstdint>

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

void set_verify_mode(int flag);
void begin_access_recording();
size_t end_access_recording(bus_access** log_out);
void record_bus_access(int is_write, int size, uint32_t address, uint32_t value);
void verified_call(void (*routine)());      // the dispatcher's native call under --verify
// Compare mode: while set, the interpreter's data callbacks go through these
// instead of the bus (reads return what the native block read, writes are checked).
extern int compare_mode;
uint32_t verify_compare_read(uint32_t address, int size);
void verify_compare_write(uint32_t address, int size, uint32_t value);
uint32_t quiet_fetch16(uint32_t address);

void record_miss(uint32_t address);
void profile_add(uint32_t start, uint64_t count);
void print_exec_stats();
int dump_misses(const char* path);
