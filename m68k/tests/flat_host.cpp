#include "m68k/tests/flat_host.h"

#include <cstdio>
#include <cstring>

#include "m68k/interp.h"

uint8_t flat_ram[1 << 24];

namespace {
uint64_t done_at = 0;  // instruction count when the done flag was written
}

void flat_clear() { std::memset(flat_ram, 0, sizeof flat_ram); }

static inline uint32_t rd16(uint32_t a) {
    a &= 0xFFFFFE;
    return (uint32_t)flat_ram[a] << 8 | flat_ram[a + 1];
}
static inline void wr16(uint32_t a, uint32_t v) {
    a &= 0xFFFFFE;
    flat_ram[a] = (uint8_t)(v >> 8);
    flat_ram[a + 1] = (uint8_t)v;
}

uint32_t flat_read32(uint32_t a) { return rd16(a) << 16 | rd16(a + 2); }
void flat_write32(uint32_t a, uint32_t v) {
    wr16(a, v >> 16);
    wr16(a + 2, v & 0xFFFF);
}

std::vector<flat_access>* flat_log = nullptr;
void (*flat_on_write)(uint32_t address) = nullptr;

#ifdef FLAT_HOST_LOG
#define LOGGED(kind, size, a, expr)                                    \
    do {                                                               \
        const uint32_t v_ = (expr);                                    \
        if (flat_log) flat_log->push_back({kind, size, (a), v_});      \
        return v_;                                                     \
    } while (0)
#define LOG_WRITE(size, a, v)                                              \
    do {                                                                   \
        if (flat_log) flat_log->push_back({FLAT_WRITE, size, (a), (v)});   \
        if (flat_on_write) flat_on_write(a);                               \
    } while (0)
#else
#define LOGGED(kind, size, a, expr) return (expr)
#define LOG_WRITE(size, a, v) (void)0
#endif

namespace {
// The kit's memory callbacks (in the test build, every access comes through
// them and is logged).
uint32_t read8(uint32_t a) { LOGGED(FLAT_READ, 1, a, flat_ram[a & 0xFFFFFF]); }
uint32_t read16(uint32_t a) { LOGGED(FLAT_READ, 2, a, rd16(a)); }
uint32_t read32(uint32_t a) { LOGGED(FLAT_READ, 4, a, flat_read32(a)); }
void write8(uint32_t a, uint32_t v) {
    flat_ram[a & 0xFFFFFF] = (uint8_t)v;
    LOG_WRITE(1, a, v & 0xFF);
}
void write16(uint32_t a, uint32_t v) {
    wr16(a, v);
    LOG_WRITE(2, a, v & 0xFFFF);
}
void write32(uint32_t a, uint32_t v) {
    if ((a & 0xFFFFFF) == 0x400) done_at = interp_instruction_count() + 1;
    flat_write32(a, v);
    LOG_WRITE(4, a, v);
}
uint32_t fetch16(uint32_t a) { LOGGED(FLAT_FETCH, 2, a, rd16(a)); }
uint32_t fetch32(uint32_t a) { LOGGED(FLAT_FETCH, 4, a, flat_read32(a)); }
uint32_t read_pc8(uint32_t a) { LOGGED(FLAT_READ_PC, 1, a, flat_ram[a & 0xFFFFFF]); }
uint32_t read_pc16(uint32_t a) { LOGGED(FLAT_READ_PC, 2, a, rd16(a)); }
uint32_t read_pc32(uint32_t a) { LOGGED(FLAT_READ_PC, 4, a, flat_read32(a)); }
uint32_t dasm_read16(uint32_t a) { return rd16(a); }
}  // namespace

void flat_attach(uint8_t* const* read_pages, uint8_t* const* write_pages) {
    interp_memory m;
    m.read_pages = read_pages;
    m.write_pages = write_pages;
    m.read8 = read8;
    m.read16 = read16;
    m.read32 = read32;
    m.write8 = write8;
    m.write16 = write16;
    m.write32 = write32;
    m.fetch16 = fetch16;
    m.fetch32 = fetch32;
    m.read_pc8 = read_pc8;
    m.read_pc16 = read_pc16;
    m.read_pc32 = read_pc32;
    m.dasm_read16 = dasm_read16;
    m.dasm_read32 = flat_read32;
    interp_set_memory(m);
}

namespace {
// Loads the image and resets the processor; false when the image cannot be read.
bool load_workload(const char* image_path) {
    flat_clear();
    FILE* f = std::fopen(image_path, "rb");
    if (!f) return false;
    const size_t n = std::fread(flat_ram + 0x1000, 1, sizeof flat_ram - 0x1000, f);
    std::fclose(f);
    if (n == 0) return false;
    flat_write32(0, 0x00FF8000);
    flat_write32(4, 0x00001000);
    interp_init();
    interp_set_cpu_type(1);
#ifdef FLAT_HOST_LOG
    flat_attach();
#else
    // Outside the test build the kit reads and writes the RAM's pages itself,
    // except for writes to the first page, where the done flag is watched.
    static uint8_t* read_pages[256];
    static uint8_t* write_pages[256];
    for (int i = 0; i < 256; i++) read_pages[i] = write_pages[i] = flat_ram + (i << 16);
    write_pages[0] = nullptr;
    flat_attach(read_pages, write_pages);
#endif
    interp_set_reg(INTERP_REG_SR, 0x2700);
    interp_set_reg(INTERP_REG_A7, flat_read32(0));
    interp_set_reg(INTERP_REG_PC, flat_read32(4));
    interp_set_irq(0);
    done_at = 0;
    return true;
}

workload_result finish_workload(int64_t cycles) {
    workload_result res{};
    res.status = (int)flat_read32(0x400);
    res.d0 = interp_get_reg(nullptr, INTERP_REG_D0);
    res.checksum = flat_read32(0x404);
    res.insns = done_at;
    res.cycles = cycles;
    return res;
}
}  // namespace

workload_result flat_run_workload(const char* image_path) {
    if (!load_workload(image_path)) return workload_result{-1, 0, 0, 0, 0};
    int64_t cycles = 0;
    while (flat_read32(0x400) == 0) cycles += interp_execute(768);
    return finish_workload(cycles);
}

workload_result flat_run_workload_watched(const char* image_path, const uint8_t* stop_map,
                                          void (*on_jump)(uint32_t)) {
    if (!load_workload(image_path)) return workload_result{-1, 0, 0, 0, 0};
    int64_t cycles = 0, deadline = 0;
    const interp_watch watch = {&cycles, &deadline, stop_map, nullptr, on_jump, 10};
    while (flat_read32(0x400) == 0) {
        deadline = cycles + 768;
        interp_run_watched(watch);
    }
    return finish_workload(cycles);
}
