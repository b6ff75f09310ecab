// Placeholder until verification lands: no recording, no statistics.
#include "runtime/verify.h"

int verify_mode;
int recording;
int compare_mode;
uint8_t* saved_read_page_table[256];
uint8_t* saved_write_page_table[256];
uint64_t verify_checked, verify_mismatches;

void set_verify_mode(int flag) { verify_mode = flag; }
void begin_access_recording() {}
size_t end_access_recording(bus_access** log_out) { *log_out = nullptr; return 0; }
void record_bus_access(int, int, uint32_t, uint32_t) {}
void verified_call(void (*routine)()) { routine(); }
uint32_t quiet_fetch16(uint32_t) { return 0xFFFF; }
uint32_t verify_compare_read(uint32_t, int) { return 0; }
void verify_compare_write(uint32_t, int, uint32_t) {}
void record_miss(uint32_t) {}
void profile_add(uint32_t, uint64_t) {}
void print_exec_stats() {}
int dump_misses(const char*) { return 0; }
