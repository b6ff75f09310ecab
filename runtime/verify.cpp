// Native block verification (--verify), miss tracking, run statistics, the
// hot-spot profile and the miss file.
#include "runtime/verify.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>
#include <cerrno>

#include "m68k/interp.h"
#include "runtime/files.h"
#include "runtime/memory.h"
#include "runtime/runtime.h"

int verify_mode;
int recording;
int compare_mode;
uint8_t* saved_read_page_table[256];
uint8_t* saved_write_page_table[256];
uint64_t verify_checked, verify_mismatches;

// ---------------------------------------------------------------------------
// Native access recording

bus_access* access_log;
size_t access_log_count;
static size_t access_log_capacity;
static size_t access_log_lost;      // records dropped because the log could not grow

void set_verify_mode(int flag) { verify_mode = flag; }

void begin_access_recording() {
    access_log_count = 0;
    access_log_lost = 0;
    recording = 1;
    for (int i = 0; i < 256; i++) {
        saved_read_page_table[i] = read_page_table[i];
        saved_write_page_table[i] = write_page_table[i];
        read_page_table[i] = nullptr;
        write_page_table[i] = nullptr;
    }
}

size_t end_access_recording(bus_access** log_out) {
    recording = 0;
    for (int i = 0; i < 256; i++) {
        read_page_table[i] = saved_read_page_table[i];
        write_page_table[i] = saved_write_page_table[i];
    }
    if (log_out) *log_out = access_log;
    return access_log_count;
}

static uint32_t mask_address(uint32_t address, int size) {
    return size == 1 ? (address & 0xFFFFFF) : (address & 0xFFFFFE);
}

void record_bus_access(int is_write, int size, uint32_t address, uint32_t value) {
    if (access_log_count == access_log_capacity) {
        size_t grown = access_log_capacity ? access_log_capacity * 2 : 4096;
        void* p = std::realloc(access_log, grown * sizeof(bus_access));
        if (!p) {
            access_log_lost++;
            return;
        }
        access_log = static_cast<bus_access*>(p);
        access_log_capacity = grown;
    }
    bus_access& e = access_log[access_log_count++];
    e.is_write = is_write ? 1 : 0;
    e.size = static_cast<uint8_t>(size);
    e.address = mask_address(address, size);
    e.value = size == 1 ? (value & 0xFF) : (value & 0xFFFF);
}

uint32_t quiet_fetch16(uint32_t address) {
    uint32_t a = address & 0xFFFFFE;
    const uint8_t* page = recording ? saved_read_page_table[a >> 16] : read_page_table[a >> 16];
    if (!page) return 0xFFFF;
    uint32_t o = a & 0xFFFE;
    return (uint32_t(page[o]) << 8) | page[o + 1];
}

// ---------------------------------------------------------------------------
// Compare mode: the interpreter's replay against the native block's log

static const bus_access* compare_log;
static size_t compare_count;
static size_t compare_index;
static int bus_mismatch;
static char mismatch_text[256];
static bus_access interp_log[64];
static size_t interp_log_count;
static uint32_t pc_ring[48];

static void log_interp(int is_write, int size, uint32_t a, uint32_t v) {
    if (interp_log_count < 64) {
        bus_access& e = interp_log[interp_log_count];
        e.is_write = static_cast<uint8_t>(is_write);
        e.size = static_cast<uint8_t>(size);
        e.address = a;
        e.value = v;
    }
    interp_log_count++;
}

static void first_mismatch(const char* fmt, ...) {
    if (bus_mismatch) return;
    bus_mismatch = 1;
    va_list ap;
    va_start(ap, fmt);
    std::vsnprintf(mismatch_text, sizeof mismatch_text, fmt, ap);
    va_end(ap);
}

static uint32_t compare_read_one(uint32_t address, int size) {
    uint32_t a = mask_address(address, size);
    log_interp(0, size, a, 0);
    if (compare_index >= compare_count) {
        first_mismatch("interpreter read%d $%06X after native's last access", size * 8, a);
        return 0;
    }
    const bus_access& e = compare_log[compare_index];
    if (e.is_write || e.size != size || e.address != a) {
        first_mismatch("interpreter read%d $%06X where native did %s%d $%06X", size * 8, a,
                       e.is_write ? "write" : "read", e.size * 8, e.address);
        return 0;
    }
    compare_index++;
    return e.value;
}

static void compare_write_one(uint32_t address, int size, uint32_t value) {
    uint32_t a = mask_address(address, size);
    uint32_t v = size == 1 ? (value & 0xFF) : (value & 0xFFFF);
    log_interp(1, size, a, v);
    if (compare_index >= compare_count) {
        first_mismatch("interpreter write%d $%06X=%X after native's last access", size * 8, a, v);
        return;
    }
    const bus_access& e = compare_log[compare_index];
    if (!e.is_write || e.size != size || e.address != a || e.value != v) {
        first_mismatch("interpreter write%d $%06X=%X where native did %s%d $%06X=%X", size * 8, a, v,
                       e.is_write ? "write" : "read", e.size * 8, e.address, e.value);
        return;
    }
    compare_index++;
}

uint32_t verify_compare_read(uint32_t address, int size) {
    if (size == 4) {
        uint32_t hi = compare_read_one(address, 2);
        uint32_t lo = compare_read_one((address + 2) & 0xFFFFFF, 2);
        return (hi << 16) | lo;
    }
    return compare_read_one(address, size == 1 ? 1 : 2);
}

void verify_compare_write(uint32_t address, int size, uint32_t value) {
    if (size == 4) {
        compare_write_one(address, 2, value >> 16);
        compare_write_one((address + 2) & 0xFFFFFF, 2, value & 0xFFFF);
        return;
    }
    compare_write_one(address, size == 1 ? 1 : 2, value);
}

// ---------------------------------------------------------------------------
// The verified call

static std::string report_text;
static verify_outcome last_outcome;

static void report(const char* fmt, ...) {
    char line[512];
    va_list ap;
    va_start(ap, fmt);
    std::vsnprintf(line, sizeof line, fmt, ap);
    va_end(ap);
    report_text += line;
}

static uint16_t pack_sr(const cpu_context& c) {
    return static_cast<uint16_t>((c.flag_t & 1) << 15 | (c.flag_s & 1) << 13 | (c.int_mask & 7) << 8 |
                                 (c.flag_x & 1) << 4 | (c.flag_n & 1) << 3 | (c.flag_z & 1) << 2 |
                                 (c.flag_v & 1) << 1 | (c.flag_c & 1));
}

static int states_differ(const cpu_context& x, const cpu_context& y) {
    for (int r = 0; r < 8; r++)
        if (x.d[r] != y.d[r] || x.a[r] != y.a[r]) return 1;
    if (x.other_sp != y.other_sp) return 1;
    if (x.flag_x != y.flag_x || x.flag_n != y.flag_n || x.flag_z != y.flag_z || x.flag_v != y.flag_v ||
        x.flag_c != y.flag_c || x.flag_s != y.flag_s || x.int_mask != y.int_mask)
        return 1;
    return (x.pc & 0xFFFFFF) != (y.pc & 0xFFFFFF);
}

static void format_access(char* out, size_t size, const bus_access& e) {
    std::snprintf(out, size, "%s%d $%06X=%X", e.is_write ? "W" : "R", e.size * 8, e.address, e.value);
}

static void build_report(const cpu_context& native, const cpu_context& replay, uint64_t k, uint64_t replayed) {
    report_text.clear();
    report("[verify] MISMATCH in block entered at $%06X (%llu instructions)\n", last_outcome.entry_pc,
           (unsigned long long)k);
    if (bus_mismatch) {
        report("  bus: %s\n", mismatch_text);
        size_t rows = compare_count > interp_log_count ? compare_count : interp_log_count;
        if (rows > 64) rows = 64;
        size_t kept = interp_log_count < 64 ? interp_log_count : 64;
        for (size_t r = 0; r < rows; r++) {
            char nat[48] = "", itp[48] = "";
            if (r < compare_count) format_access(nat, sizeof nat, compare_log[r]);
            if (r < kept) format_access(itp, sizeof itp, interp_log[r]);
            report("    native %-24s interp %s\n", nat, itp);
        }
    }
    for (int r = 0; r < 8; r++) {
        if (native.d[r] != replay.d[r]) report("  D%d native %08X interp %08X\n", r, native.d[r], replay.d[r]);
        if (native.a[r] != replay.a[r]) report("  A%d native %08X interp %08X\n", r, native.a[r], replay.a[r]);
    }
    if (native.pc != replay.pc) report("  PC native %06X interp %06X\n", native.pc, replay.pc);
    if (native.other_sp != replay.other_sp)
        report("  other SP native %08X interp %08X\n", native.other_sp, replay.other_sp);
    if (pack_sr(native) != pack_sr(replay))
        report("  SR native %04X interp %04X (XNZVC)\n", pack_sr(native), pack_sr(replay));
    uint64_t first = replayed > 48 ? replayed - 48 : 0;
    for (uint64_t m = first; m < replayed; m++) {
        char text[160];
        uint32_t at = pc_ring[m % 48];
        interp_disassemble(text, at, 1);
        report("    %06X  %s\n", at, text);
    }
}

int verify_block(void (*routine)()) {
    const uint64_t before = native_insn_count;
    const cpu_context pre = cpu_state;

    bus_access* log = nullptr;
    begin_access_recording();
    routine();
    size_t n = end_access_recording(&log);
    const size_t lost = access_log_lost;

    const cpu_context native = cpu_state;
    const uint64_t k = native_insn_count - before;
    const int64_t c = cycles;

    cpu_state = pre;
    cpu_state.stopped = 0;
    cpu_sync_to_interp();
    interp_set_irq(0);

    compare_log = log;
    compare_count = n;
    compare_index = 0;
    bus_mismatch = 0;
    mismatch_text[0] = 0;
    interp_log_count = 0;
    compare_mode = 1;
    interp_use_machine_memory();

    uint64_t i = 0;
    while (i < k && !interp_is_stopped()) {
        pc_ring[i % 48] = interp_get_reg(nullptr, INTERP_REG_PC);
        interp_execute(1);
        i++;
    }

    compare_mode = 0;
    interp_use_machine_memory();
    cpu_sync_from_interp();
    const cpu_context replay = cpu_state;

    int mismatch = 0;
    if (lost) {
        // The native log is incomplete; the access sequences cannot be trusted.
        if (!bus_mismatch) {
            bus_mismatch = 1;
            std::snprintf(mismatch_text, sizeof mismatch_text, "native access log lost %zu accesses (out of memory)",
                          lost);
        }
        mismatch = 1;
    } else if (bus_mismatch) {
        mismatch = 1;
    } else if (compare_index != n) {
        bus_mismatch = 1;
        std::snprintf(mismatch_text, sizeof mismatch_text, "interpreter made %zu accesses, native %zu",
                      compare_index, n);
        mismatch = 1;
    } else if (states_differ(native, replay)) {
        mismatch = 1;
    }

    last_outcome.mismatch = mismatch;
    last_outcome.entry_pc = pre.pc;
    last_outcome.instructions = k;
    last_outcome.replayed = i;
    last_outcome.native_accesses = n;
    last_outcome.interp_accesses = interp_log_count;
    last_outcome.native = native;
    last_outcome.replay = replay;
    if (mismatch)
        build_report(native, replay, k, i);
    else
        report_text.clear();

    compare_log = nullptr;
    cycles = c;
    cpu_state = native;
    return mismatch;
}

const char* verify_report() { return report_text.c_str(); }
const verify_outcome& verify_last_outcome() { return last_outcome; }

void verified_call(void (*routine)()) {
    int mismatch = verify_block(routine);
    if (mismatch) {
        verify_mismatches++;
        if (verify_mismatches <= 20) std::fputs(report_text.c_str(), stderr);
    }
    verify_checked++;
}

// ---------------------------------------------------------------------------
// Misses

static uint8_t* miss_bitmap;                 // one bit per dispatch slot
static const size_t kMissBitmapBytes = 0x22000;
static uint32_t miss_list[65536];
static size_t miss_list_count;

int miss_bitmap_init() {
    if (miss_bitmap) {
        std::memset(miss_bitmap, 0, kMissBitmapBytes);
        return 0;
    }
    miss_bitmap = static_cast<uint8_t*>(std::calloc(kMissBitmapBytes, 1));
    return miss_bitmap ? 0 : -1;
}

// The bit of an address's dispatch slot, or -1 when it has none.
static long miss_bit(uint32_t a) {
    if (a <= 0x0FFFFF) return a >> 1;
    if (a >= 0x200000 && a <= 0x2FFFFF) return 0x80000 + ((a - 0x200000) >> 1);
    if (a >= 0xC00000 && a <= 0xCFFFFF) return 0x100000 + ((a >> 1) & 0xFFFF);
    return -1;
}

void record_miss(uint32_t address) {
    uint32_t a = address & 0xFFFFFE;
    long bit = miss_bit(a);
    if (bit < 0) return;
    if (!miss_bitmap && miss_bitmap_init() != 0) return;
    uint8_t m = static_cast<uint8_t>(1u << (bit & 7));
    if (miss_bitmap[bit >> 3] & m) return;
    miss_bitmap[bit >> 3] |= m;
    if (miss_list_count < 65536) miss_list[miss_list_count++] = a;
}

size_t miss_count() { return miss_list_count; }
const uint32_t* miss_list_data() { return miss_list; }

// ---------------------------------------------------------------------------
// Hot-spot profile

static profile_entry profile_table[kProfileSlots];

const profile_entry* profile_entries() { return profile_table; }

void profile_add(uint32_t start, uint64_t count) {
    uint32_t slot = (start * 0x9E3779B1u) & 0xFFF;
    for (int tries = 0; tries < 4096; tries++) {
        profile_entry& e = profile_table[slot];
        if (e.count == 0) {
            e.address = start;
            e.count = count;
            return;
        }
        if (e.address == start) {
            e.count += count;
            return;
        }
        slot = (slot + 1) & 0xFFF;
    }
}

void verify_reset_tracking() {
    if (miss_bitmap) std::memset(miss_bitmap, 0, kMissBitmapBytes);
    miss_list_count = 0;
    std::memset(profile_table, 0, sizeof profile_table);
    verify_checked = verify_mismatches = 0;
}

// ---------------------------------------------------------------------------
// Statistics at exit

void print_exec_stats() {
    if (verify_mode)
        std::fprintf(stderr, "[verify] %llu blocks checked, %llu mismatches\n", (unsigned long long)verify_checked,
                     (unsigned long long)verify_mismatches);
    if (std::getenv("OV_PROFILE")) {
        for (int shown = 0; shown < 20; shown++) {
            int best = -1;
            for (int s = 0; s < 4096; s++)
                if (profile_table[s].count && (best < 0 || profile_table[s].count > profile_table[best].count))
                    best = s;
            if (best < 0) break;
            char text[160];
            interp_disassemble(text, profile_table[best].address, 1);
            std::fprintf(stderr, "[profile] %10llu interpreted from $%06X  %s\n",
                         (unsigned long long)profile_table[best].count, profile_table[best].address, text);
            profile_table[best].count = 0;
        }
    }
    uint64_t total = stat_native_insns + stat_interp_insns;
    double share = total ? stat_native_insns * 100.0 / (double(stat_native_insns) + double(stat_interp_insns)) : 0.0;
    std::fprintf(stderr,
                 "[exec] native blocks %llu, native instructions %llu, interpreted instructions %llu (%.2f%% native), "
                 "%zu uncovered entry points\n",
                 (unsigned long long)stat_native_blocks, (unsigned long long)stat_native_insns,
                 (unsigned long long)stat_interp_insns, share, miss_list_count);
}

// ---------------------------------------------------------------------------
// The miss file

int compare_u32(const void* a, const void* b) {
    uint32_t x = *static_cast<const uint32_t*>(a), y = *static_cast<const uint32_t*>(b);
    return x < y ? -1 : x > y ? 1 : 0;
}

static int push_value(uint32_t** buf, size_t* count, size_t* room, uint32_t v) {
    if (*count == *room) {
        size_t grown = *room * 2;
        void* p = std::realloc(*buf, grown * sizeof(uint32_t));
        if (!p) return -1;
        *buf = static_cast<uint32_t*>(p);
        *room = grown;
    }
    (*buf)[(*count)++] = v;
    return 0;
}

int dump_misses(const char* path) {
    // The new list goes into a file beside the target and replaces it only when
    // complete; writers of the same file take turns, each merging what the one
    // before it wrote.
    output_file out;
    if (output_open(path, &out) != 0) return -1;
    output_lock(&out);

    size_t room = miss_list_count + 4096;
    size_t count = 0;
    uint32_t* values = static_cast<uint32_t*>(std::malloc(room * sizeof(uint32_t)));
    bool ok = values != nullptr;
    std::string why;
    int fd = ok ? open_regular_input(out.target.c_str(), &why) : -1;
    if (fd >= 0) {
        FILE* in = fdopen(fd, "r");
        if (!in) close(fd);
        char line[64];
        while (ok && in && std::fgets(line, sizeof line, in)) {
            char* end = nullptr;
            unsigned long v = std::strtoul(line, &end, 16);
            if (end == line) continue;   // no digits
            ok = push_value(&values, &count, &room, static_cast<uint32_t>(v)) == 0;
        }
        if (!in || std::ferror(in)) {
            output_fail(&out, std::string("cannot read the list it holds: ") + std::strerror(errno));
            ok = false;
        }
        if (in) std::fclose(in);
    } else if (ok && why != std::strerror(ENOENT)) {
        // A list that cannot be read would be lost by replacing it.
        output_fail(&out, "cannot read the list it holds: " + why);
        ok = false;
    }
    for (size_t i = 0; ok && i < miss_list_count; i++) ok = push_value(&values, &count, &room, miss_list[i]) == 0;
    if (!ok) {
        if (out.error.empty()) output_fail(&out, "out of memory");
        std::free(values);
        output_discard(&out);
        return -1;
    }
    std::qsort(values, count, sizeof(uint32_t), compare_u32);

    size_t lines = 0;
    for (size_t i = 0; i < count; i++) {
        if (i > 0 && values[i] == values[i - 1]) continue;
        std::fprintf(out.stream, "%06X\n", values[i]);
        lines++;
    }
    std::free(values);
    if (output_commit(&out) != 0) return -1;
    std::fprintf(stderr, "[exec] %zu new entry points; %s now lists %zu\n", miss_list_count, path, lines);
    return 0;
}
