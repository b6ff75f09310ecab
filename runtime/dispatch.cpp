// The dispatch arrays built from the entry table, and the dispatcher that runs
// the 68000 up to a cycle deadline: interrupt entry, native routines, and the
// interpreter for every address without one.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include "m68k/interp.h"
#include "m68k/status.h"
#include "runtime/cpu.h"
#include "runtime/cpu_bus.h"
#include "runtime/machine.h"
#include "runtime/memory.h"
#include "runtime/files.h"
#include "runtime/runtime.h"
#include "runtime/verify.h"

namespace {
constexpr size_t kFixedSlots = 524288;
constexpr size_t kBankedSlots = 524288;
constexpr size_t kSystemSlots = 65536;
native_routine* dispatch_fixed;
native_routine* dispatch_banked;
native_routine* dispatch_system;
// One byte per word of the 24-bit space, nonzero where a routine may be entered:
// the filled slots, the system ROM's only at $C00000-$C1FFFF. The interpreter
// checks it after every instruction of a miss and asks routine_at only there.
constexpr size_t kRoutineMapBytes = kInterpStopMapBytes;
uint8_t* routine_map;
}  // namespace

int interp_only;
uint64_t stat_native_blocks, stat_native_insns, stat_interp_insns;

native_routine* dispatch_slot(uint32_t address) {
    uint32_t a = address & 0xFFFFFE;
    if (!dispatch_fixed) return nullptr;
    if (a <= 0x0FFFFF) return &dispatch_fixed[a >> 1];
    if (a >= 0x200000 && a <= 0x2FFFFF) return &dispatch_banked[(a - 0x200000) >> 1];
    if (a >= 0xC00000 && a <= 0xCFFFFF) return &dispatch_system[(a >> 1) & 0xFFFF];
    return nullptr;
}

static native_routine* alloc_slots(size_t n) {
    native_routine* p = static_cast<native_routine*>(calloc(n, sizeof(native_routine)));
    if (!p) {
        fprintf(stderr, "error: out of memory for the dispatch arrays\n");
        exit(1);
    }
    return p;
}

static void mark_routines(const native_routine* slots, size_t count, uint32_t base) {
    for (size_t i = 0; i < count; i++)
        if (slots[i]) routine_map[(base >> 1) + i] = 1;
}

void build_dispatch_tables(const entry_point* entries, size_t count, int only) {
    if (!dispatch_fixed) {
        dispatch_fixed = alloc_slots(kFixedSlots);
        dispatch_banked = alloc_slots(kBankedSlots);
        dispatch_system = alloc_slots(kSystemSlots);
        routine_map = static_cast<uint8_t*>(calloc(kRoutineMapBytes, 1));
        if (!routine_map) {
            fprintf(stderr, "error: out of memory for the dispatch arrays\n");
            exit(1);
        }
    } else {
        memset(dispatch_fixed, 0, kFixedSlots * sizeof(native_routine));
        memset(dispatch_banked, 0, kBankedSlots * sizeof(native_routine));
        memset(dispatch_system, 0, kSystemSlots * sizeof(native_routine));
        memset(routine_map, 0, kRoutineMapBytes);
    }
    if (miss_bitmap_init() != 0) {
        fprintf(stderr, "error: out of memory for the miss bitmap\n");
        exit(1);
    }
    interp_only = only;
    for (size_t i = 0; i < count; i++) {
        native_routine* slot = dispatch_slot((uint32_t)(entries[i].address & 0xFFFFFF));
        if (slot) *slot = entries[i].routine;
    }
    mark_routines(dispatch_fixed, kFixedSlots, 0x000000);
    mark_routines(dispatch_banked, kBankedSlots, 0x200000);
    mark_routines(dispatch_system, kSystemSlots, 0xC00000);
    interp_init();
    interp_set_cpu_type(1);
    interp_use_machine_memory();
}

// The routine that may be entered at pc, or null. A routine compares the whole
// 32-bit pc with its entry addresses and ends the run when none matches, so only
// a pc that is exactly the address of its slot is handed over: an odd pc, one
// with bits above 23 set, or one in a mirror of the system ROM runs in the
// interpreter instead. Native routines for the first 128 KB of the banked
// window are used only while bank 0 is selected.
native_routine routine_at(uint32_t pc) {
    if (pc & 0xFF000001u) return nullptr;
    if ((pc & 0xFE0000) == 0x200000 && bank_offset != 0) return nullptr;
    if (pc >= 0xC20000 && pc <= 0xCFFFFF) return nullptr;
    native_routine* slot = dispatch_slot(pc);
    return slot ? *slot : nullptr;
}

static void enter_interrupt(int level) {
    cpu_state.stopped = 0;
    uint16_t old = cpu_pack_sr();
    cpu_set_sr(status_for_interrupt(old, level));
    cpu_push_frame(cpu_state.pc, old);
    cpu_state.pc = cpu_bus_read32(0x60 + 4 * (uint32_t)level);
    cycles += 44;
}

static void run_native(native_routine routine) {
    uint64_t before = native_insn_count;
    if (verify_mode)
        verified_call(routine);
    else
        routine();
    stat_native_blocks += 1;
    stat_native_insns += native_insn_count - before;
}

static void run_interp_only() {
    cpu_sync_to_interp();
    while (cycles < slice_end && !interp_is_stopped()) {
        int64_t left = slice_end - cycles;
        int n = interp_execute((int)(left < 100000 ? left : 100000));
        cycles += n;
    }
    cpu_sync_from_interp();
}

static bool routine_here(uint32_t pc) { return routine_at(pc) != nullptr; }

// A miss: the interpreter runs one instruction at a time and looks for a routine
// after every one; it stops at the first address that has one, when the
// processor stops, or when the slice ends. The start address and every pc that
// goes back or more than 10 bytes forward are recorded as misses.
static void run_watched_episode() {
    const interp_watch watch = {&cycles, &slice_end, routine_map, routine_here, record_miss, 10};
    cpu_sync_to_interp();
    const uint32_t start = cpu_state.pc;
    record_miss(start);
    const uint64_t count = interp_run_watched(watch);
    stat_interp_insns += count;
    profile_add(start, count);
    cpu_sync_from_interp();
}

void (*run_miss_episode)() = run_watched_episode;

void run_cpu(int64_t target) {
    slice_end = target;
    if (target <= cycles) return;
    for (;;) {
        int level = irq_level(irq_pending);
        if (cpu_state.int_mask < level) {
            enter_interrupt(level);
        } else if (cpu_state.stopped) {
            cycles = slice_end;
            return;
        }
        if (interp_only) {
            run_interp_only();
        } else if (native_routine r = routine_at(cpu_state.pc)) {
            run_native(r);
        } else {
            run_miss_episode();
        }
        if (cycles >= slice_end) return;
    }
}


void fatal_bad_entry(uint32_t pc) {
    fprintf(stderr, "fatal: recompiled routine entered at $%06X, which it does not contain\n", pc);
    output_abandon_all();
    abort();
}
