#include "runtime/tests/core_mock_interp.h"
#include <cstdio>
#include "m68k/interp.h"

namespace mock_kit {
state kit;
void reset() { kit = state{}; }
}  // namespace mock_kit

using mock_kit::kit;

void interp_init() { kit.init_calls++; }
void interp_set_cpu_type(int model) { kit.cpu_type = model; }
void interp_set_memory(const interp_memory&) {}

void interp_set_reg(int id, uint32_t value) {
    bool s = kit.sr & 0x2000;
    if (id >= 0 && id < 8) kit.d[id] = value;
    else if (id >= 8 && id < 16) kit.a[id - 8] = value;
    else if (id == INTERP_REG_PC) kit.pc = value;
    else if (id == INTERP_REG_SR) {
        bool now = value & 0x2000;
        if (now != s) {
            uint32_t t = kit.a[7];
            kit.a[7] = kit.inactive_sp;
            kit.inactive_sp = t;
        }
        kit.sr = (uint16_t)(value & 0xA71F);
    } else if (id == INTERP_REG_USP) {
        if (s) kit.inactive_sp = value; else kit.a[7] = value;
    } else if (id == INTERP_REG_ISP) {
        if (s) kit.a[7] = value; else kit.inactive_sp = value;
    } else if (id == INTERP_REG_SP) kit.a[7] = value;
}

uint32_t interp_get_reg(void*, int id) {
    bool s = kit.sr & 0x2000;
    if (id >= 0 && id < 8) return kit.d[id];
    if (id >= 8 && id < 16) return kit.a[id - 8];
    if (id == INTERP_REG_PC) return kit.pc;
    if (id == INTERP_REG_SR) return kit.sr;
    if (id == INTERP_REG_USP) return s ? kit.inactive_sp : kit.a[7];
    if (id == INTERP_REG_ISP) return s ? kit.a[7] : kit.inactive_sp;
    if (id == INTERP_REG_SP) return kit.a[7];
    return 0;
}

void interp_set_irq(int level) {
    kit.irq_level = level;
    kit.irq_levels.push_back(level);
}

int interp_execute(int budget) {
    kit.budgets.push_back(budget);
    kit.end_slice = false;
    int used = 0;
    while (!kit.stopped) {
        kit.executed.push_back(kit.pc);
        if (kit.step) {
            used += kit.step();
        } else {
            kit.pc += 2;
            used += 4;
        }
        if (used >= budget || kit.end_slice) break;
    }
    return used;
}

uint64_t interp_run_watched(const interp_watch& w) {
    kit.watched_runs++;
    if (*w.clock >= *w.deadline) return 0;
    uint64_t count = 0;
    uint32_t prev = kit.pc;
    bool reported = false;
    uint32_t last_target = 0;
    while (!kit.stopped) {
        kit.executed.push_back(kit.pc);
        int used = 4;
        if (kit.step) used = kit.step();
        else kit.pc += 2;
        count++;
        *w.clock += used;
        const uint32_t pc = kit.pc;
        if (w.stop_map && w.stop_map[(pc & 0xFFFFFF) >> 1] && (!w.stop_at || w.stop_at(pc))) break;
        if ((pc < prev || pc > prev + w.jump_span) && w.on_jump && !(reported && pc == last_target)) {
            w.on_jump(pc);
            reported = true;
            last_target = pc;
        }
        if (*w.clock >= *w.deadline) break;
        prev = pc;
    }
    return count;
}

void interp_watch_clock() {}  // the clock above is set after every step

void interp_end_timeslice() {
    kit.end_slice = true;
    kit.end_slice_calls++;
}

int interp_disassemble(char* buffer, uint32_t, int) {
    snprintf(buffer, 16, "nop");
    return 2;
}
bool interp_is_stopped() { return kit.stopped; }
void interp_set_stopped() { kit.stopped = true; }
void interp_clear_stopped() { kit.stopped = false; }
uint8_t interp_opcode_cycles(uint16_t) { return 4; }
uint64_t interp_instruction_count() { return mock_kit::kit.executed.size(); }
