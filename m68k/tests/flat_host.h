// A flat 16 MB host for the interpreter: RAM everywhere, 24-bit addresses.
// Used by the workload test and the speed benchmark.
#pragma once
#include <cstdint>
#include <vector>

extern uint8_t flat_ram[1 << 24];

void flat_clear();
// Hands the kit this memory (after interp_init, which drops it): the callbacks,
// and the page tables given (none: every access through a callback).
void flat_attach(uint8_t* const* read_pages = nullptr, uint8_t* const* write_pages = nullptr);
uint32_t flat_read32(uint32_t address);
void flat_write32(uint32_t address, uint32_t value);

struct workload_result {
    int status;          // long[$400] at the end: 1 finished, 2 unexpected exception, 0 not finished
    uint32_t d0;         // D0 at the end
    uint32_t checksum;   // long[$404]
    uint64_t insns;      // instructions up to and including the one that wrote the done flag
    int64_t cycles;      // cycles up to the end of the slice that finished
};

// Loads the workload image at $1000, resets the processor (SSP $FF8000, PC
// $1000) and runs it in slices of 768 cycles until the done flag is set.
// Returns status -1 when the image cannot be read.
workload_result flat_run_workload(const char* image_path);
// The same through watched runs up to the same slice ends, with the given stop
// map (a run may end early at a marked address) and jump hook.
workload_result flat_run_workload_watched(const char* image_path, const uint8_t* stop_map,
                                          void (*on_jump)(uint32_t));

// Access log of the test build (compiled with FLAT_HOST_LOG): every callback
// appends one record while flat_log is set; flat_on_write, when set, is called
// after every data write.
enum flat_access_kind { FLAT_READ, FLAT_WRITE, FLAT_FETCH, FLAT_READ_PC };
struct flat_access {
    flat_access_kind kind;
    int size;  // bytes
    uint32_t address;
    uint32_t value;
    bool operator==(const flat_access&) const = default;
};
extern std::vector<flat_access>* flat_log;
extern void (*flat_on_write)(uint32_t address);
