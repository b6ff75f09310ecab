// Runs the single-step 68000 vectors (testdata/m68000: one packed FAMILY.bin.gz
// per instruction family, layout in tools/pack-test-vectors.py) through the
// interpreter, one instruction each, and checks registers, status register,
// memory and the ordered bus writes. Vectors that take an address error are
// skipped: the kit drops bit 0 of word addresses instead.
//
// usage: m68k_vectors [vector-directory] [family-filter] [-v] [--expect N]
// With --expect the run fails unless it read exactly N vectors; a file that
// does not unpack fails the run.
//
// Where the kit differs from the real chip on purpose:
//
// * Cycles follow our cost table, not the real chip: each vector's cycles are
//   checked against the base cost of its opcode plus the documented terms
//   (Bcc/DBcc outcome, register shift count, MOVEM register count, 34 for an
//   exception). Families whose real timing differs from the table in some or
//   all vectors: ADD/SUB/AND/OR (immediate and some .L forms), ADDA, SUBA,
//   BTST/BCHG/BCLR/BSET (some forms), Scc, CHK, MULU, MULS, DIVU, DIVS, line A
//   and line F (the chip totals 34 per exception, the table charges the opcode
//   cost plus 34), RTE, and the privileged instructions in user state (ANDI,
//   ORI, EORI and MOVE to SR, MOVE USP, RESET, STOP: the privilege violation
//   likewise costs the opcode plus 34). The "real-chip cycles" column of
//   the output shows how many vectors agree with the chip anyway.
// * The exception frame is written PC high word, PC low word, then SR (the
//   order every stack push uses); the chip writes PC low, SR, PC high. The three
//   frame writes are compared in our order after reordering the chip's.
// * Flags the 68000 leaves undefined, where our flag rules fix them
//   differently, are masked for that instruction only:
//     DIVU/DIVS with overflow: N, Z and C (we set V alone and keep the others);
//     CHK: N (we set N only when the check traps; Z, V and C agree);
//     ABCD/SBCD/NBCD: V always; with an operand that is not a decimal number
//          also X, N, Z and C and the result byte itself (undefined on the
//          68000; our steps compute their own value).
// * MOVE.L and MOVEM.L to -(An) write the low word first, like the chip; every
//   other long write (read-modify-write forms, CLR.L, ADDX.L/SUBX.L -(An))
//   goes high word first, where the chip writes the low word first: such a
//   pair is accepted in either order.
// * STOP: a stopped chip does not refill its prefetch, so its final PC is the
//   next instruction instead of the next instruction plus 4.
#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>
#include <dirent.h>

#include "m68k/alu.h"
#include "m68k/interp.h"
#include "tests/vector_file.h"

namespace {

uint8_t mem[1 << 24];

struct bus_write {
    uint32_t address;
    int size;  // 1 or 2
    uint32_t value;
    bool operator==(const bus_write& o) const { return address == o.address && size == o.size && value == o.value; }
};
std::vector<bus_write> writes;

uint32_t rd16(uint32_t a) {
    a &= 0xFFFFFE;
    return (uint32_t)mem[a] << 8 | mem[a + 1];
}

}  // namespace

namespace {
// The kit's memory: every access through a callback, so that each write is seen.
uint32_t read8(uint32_t a) { return mem[a & 0xFFFFFF]; }
uint32_t read32(uint32_t a) { return rd16(a) << 16 | rd16(a + 2); }
void write8(uint32_t a, uint32_t v) {
    mem[a & 0xFFFFFF] = (uint8_t)v;
    writes.push_back({a & 0xFFFFFF, 1, v & 0xFF});
}
void write16(uint32_t a, uint32_t v) {
    a &= 0xFFFFFE;
    mem[a] = (uint8_t)(v >> 8);
    mem[a + 1] = (uint8_t)v;
    writes.push_back({a, 2, v & 0xFFFF});
}
void write32(uint32_t a, uint32_t v) {
    write16(a, v >> 16);
    write16(a + 2, v & 0xFFFF);
}
void attach_memory() {
    interp_memory m;
    m.read8 = m.read_pc8 = read8;
    m.read16 = m.read_pc16 = m.fetch16 = m.dasm_read16 = rd16;
    m.read32 = m.read_pc32 = m.fetch32 = m.dasm_read32 = read32;
    m.write8 = write8;
    m.write16 = write16;
    m.write32 = write32;
    interp_set_memory(m);
}
}  // namespace

namespace {

struct cpu_regs {
    uint32_t r[19];  // d0-d7, a0-a6, usp, ssp, sr, pc
    uint32_t prefetch[2];
    std::vector<std::pair<uint32_t, uint16_t>> mem;
};
struct bus_cycle {
    uint8_t kind;  // 0 idle, 1 write, 2 read, 3 read-modify-write, 4/5 address error
    uint8_t function_code;
    uint32_t address;
};
struct vec {
    std::string name;
    cpu_regs init, fin;
    uint32_t cycles;
    std::vector<bus_write> writes;
    std::vector<bus_cycle> bus;  // the chip's bus cycles, idle ones left out
    bool address_error;
    bool exception;  // the chip took an exception (see took_exception)
};

// The chip took an exception when its bus activity holds the stack frame (three
// supervisor data writes) directly followed by the vector fetch: two supervisor
// data reads of the long at a vector address (a multiple of 4 below $400).
// Instructions that only read a long below $400 (RTR or RTS with the stack
// there) write nothing before it.
bool took_exception(const std::vector<bus_cycle>& bus) {
    constexpr uint8_t SUPERVISOR_DATA = 5;
    for (size_t i = 3; i + 1 < bus.size(); i++) {
        const bus_cycle& hi = bus[i];
        const bus_cycle& lo = bus[i + 1];
        if (hi.kind != 2 || lo.kind != 2 || hi.function_code != SUPERVISOR_DATA ||
            lo.function_code != SUPERVISOR_DATA || (hi.address & 3) != 0 || hi.address >= 0x400 ||
            lo.address != hi.address + 2)
            continue;
        bool frame = true;
        for (size_t k = i - 3; k < i; k++)
            frame = frame && bus[k].kind == 1 && bus[k].function_code == SUPERVISOR_DATA;
        if (frame) return true;
    }
    return false;
}

// A word list: count, then per word 0 (the previous address + 2) or 1 and an
// address, and the word.
void read_words(packed_reader& r, std::vector<std::pair<uint32_t, uint16_t>>& out) {
    const uint8_t n = r.u8();
    for (uint8_t i = 0; i < n && r.ok; i++) {
        const bool follows = r.u8() == 0;
        if (follows && out.empty()) r.ok = false;
        const uint32_t a = follows ? (out.empty() ? 0 : out.back().first + 2) : r.u24();
        out.push_back({a, r.u16()});
    }
}

// One packed family file (layout in tools/pack-test-vectors.py).
bool load_file(const std::string& path, std::vector<vec>& out) {
    std::vector<uint8_t> buf;
    if (!read_gzip_file(path, buf)) return false;
    packed_reader r{buf.data(), buf.data() + buf.size()};
    if (r.u32() != 0x5638364D) return false;  // "M68V"
    const uint32_t count = r.u32();
    for (uint32_t i = 0; i < count && r.ok; i++) {
        vec v;
        v.name = r.text();
        for (auto& reg : v.init.r) reg = r.u32();
        for (auto& w : v.init.prefetch) w = r.u16();
        read_words(r, v.init.mem);
        const uint32_t changed = r.u32();
        for (int k = 0; k < 19; k++) v.fin.r[k] = (changed >> k & 1) ? r.u32() : v.init.r[k];
        for (auto& w : v.fin.prefetch) w = r.u16();
        uint8_t kept = 0;
        for (size_t k = 0; k < v.init.mem.size(); k++) {
            if (k % 8 == 0) kept = r.u8();
            if (kept >> (k % 8) & 1) v.fin.mem.push_back(v.init.mem[k]);
        }
        std::vector<std::pair<uint32_t, uint16_t>> extra;
        read_words(r, extra);
        v.fin.mem.insert(v.fin.mem.end(), extra.begin(), extra.end());
        v.cycles = r.u16();
        // addresses a transaction may name by number: the initial words, then the extra final ones
        std::vector<uint32_t> named;
        for (auto& m : v.init.mem) named.push_back(m.first);
        for (auto& m : extra) named.push_back(m.first);
        const uint8_t nt = r.u8();
        uint32_t prev = 0;
        v.address_error = false;
        for (uint32_t t = 0; t < nt && r.ok; t++) {
            const uint8_t head = r.u8();
            const uint8_t kind = head & 7;
            if (!(head & 8)) r.u16();  // this cycle's length
            if (kind == 0) continue;
            const uint8_t strobes = r.u8();
            uint32_t addr = 0;
            switch (head >> 4 & 3) {
            case 0: addr = r.u24(); break;
            case 1: addr = prev + 2; break;
            case 2: addr = prev - 2; break;
            default: {
                const uint8_t k = r.u8();
                if (k >= named.size()) return false;
                addr = named[k] | head >> 7;
            }
            }
            const uint32_t data = (head & 0x40) ? 0 : r.u16();  // implied: a read of an initial word
            prev = addr;
            const bool uds = strobes >> 4 & 1, lds = strobes >> 5 & 1;
            v.bus.push_back({kind, (uint8_t)(strobes & 15), addr});
            if (kind == 4 || kind == 5) v.address_error = true;
            if (kind == 1) {
                if (uds && lds) v.writes.push_back({addr & 0xFFFFFE, 2, data & 0xFFFF});
                else if (uds) v.writes.push_back({addr & 0xFFFFFE, 1, (data >> 8) & 0xFF});
                else v.writes.push_back({(addr & 0xFFFFFE) | 1, 1, data & 0xFF});
            }
        }
        v.exception = took_exception(v.bus);
        out.push_back(std::move(v));
    }
    return r.ok && r.p == r.end;
}

struct flags {
    uint8_t flag_x, flag_n, flag_z, flag_v, flag_c;
};
flags flags_of(uint32_t sr) {
    return {(uint8_t)((sr >> 4) & 1), (uint8_t)((sr >> 3) & 1), (uint8_t)((sr >> 2) & 1), (uint8_t)((sr >> 1) & 1),
            (uint8_t)(sr & 1)};
}

bool valid_bcd(uint32_t v) { return (v & 0x0F) <= 9 && ((v >> 4) & 0x0F) <= 9; }

constexpr uint32_t NO_ADDRESS = 0xFFFFFFFF;
struct bcd_result {
    int reg = -1;                      // data register holding an undefined BCD result
    uint32_t address = NO_ADDRESS;     // word address holding an undefined BCD result byte
    uint32_t address_mask = 0xFFFF;    // the bits of that word to compare
};

// ABCD, SBCD and NBCD with an operand that is not a decimal number: the
// result byte is undefined on the 68000 and our steps compute their own value.
bcd_result bcd_undefined_result(const std::string& family, const vec& v) {
    bcd_result res;
    if (family != "ABCD" && family != "SBCD" && family != "NBCD") return res;
    const uint32_t op = v.init.prefetch[0];
    const bool s = (v.init.r[17] >> 13) & 1;
    auto areg = [&](int n) { return n == 7 ? (s ? v.init.r[16] : v.init.r[15]) : v.init.r[8 + n]; };
    auto byte_at = [&](uint32_t a) -> uint32_t {
        a &= 0xFFFFFF;
        for (auto& m : v.init.mem)
            if (m.first == (a & 0xFFFFFE)) return (a & 1) ? m.second & 0xFF : m.second >> 8;
        return 0;
    };
    if (family == "NBCD") {
        const int mode = (op >> 3) & 7;
        if (mode == 0) {
            if (!valid_bcd(v.init.r[op & 7])) res.reg = op & 7;
        } else if (!v.writes.empty()) {
            const bus_write& w = v.writes.back();
            // the operand is the byte written back
            uint32_t operand = byte_at(w.address);
            if (!valid_bcd(operand)) {
                res.address = w.address & 0xFFFFFE;
                res.address_mask = (w.address & 1) ? 0xFF00 : 0x00FF;
            }
        }
        return res;
    }
    if (op & 8) {
        const int ry = op & 7, rx = (op >> 9) & 7;
        const uint32_t ay = areg(ry) - (ry == 7 ? 2 : 1);
        uint32_t ax = areg(rx) - (rx == 7 ? 2 : 1);
        if (rx == ry) ax -= (rx == 7 ? 2 : 1);
        if (!valid_bcd(byte_at(ay)) || !valid_bcd(byte_at(ax))) {
            res.address = ax & 0xFFFFFE;
            res.address_mask = (ax & 1) ? 0xFF00 : 0x00FF;
        }
    } else if (!valid_bcd(v.init.r[op & 7]) || !valid_bcd(v.init.r[(op >> 9) & 7])) {
        res.reg = (op >> 9) & 7;
    }
    return res;
}

// Removes the mismatch text of one data register (its low byte was checked apart).
std::string strip_reg_mismatch(const std::string& why, int reg) {
    char tag[8];
    std::snprintf(tag, sizeof tag, " D%d=", reg);
    const size_t at = why.find(tag);
    if (at == std::string::npos) return why;
    const size_t end = why.find(" want ", at);
    return why.substr(0, at) + why.substr(end + 6 + 8);
}

// Flags (SR bits) to ignore for this vector; see the list at the top.
uint32_t undefined_flag_mask(const std::string& family, const vec& v, bool exception_taken) {
    if (family == "DIVU" || family == "DIVS") {
        if (!exception_taken && (v.fin.r[17] & 2)) return 0x0D;  // overflow
        return 0;
    }
    if (family == "CHK") return 0x08;
    if (family == "ABCD" || family == "SBCD" || family == "NBCD") {
        const bcd_result r = bcd_undefined_result(family, v);
        return (r.reg >= 0 || r.address != NO_ADDRESS) ? 0x1F : 0x02;
    }
    return 0;
}

// Our cost for this vector: the base cost of the opcode plus the documented
// data-dependent terms.
int table_cycles(const vec& v, bool exception_taken) {
    const uint32_t op = v.init.prefetch[0];
    int c = interp_opcode_cycles((uint16_t)op);
    const flags f = flags_of(v.init.r[17]);
    if ((op & 0xF000) == 0x6000) {
        const int cc = (op >> 8) & 15;
        if (cc >= 2 && !alu_condition(f, cc)) c += (op & 0xFF) ? -2 : 2;
    } else if ((op & 0xF0F8) == 0x50C8) {
        if (!alu_condition(f, (op >> 8) & 15)) c += ((v.init.r[op & 7] & 0xFFFF) == 0) ? 2 : -2;
    } else if ((op & 0xF000) == 0xE000 && ((op >> 6) & 3) != 3) {
        const uint32_t n = (op & 0x20) ? v.init.r[(op >> 9) & 7] & 63 : (((op >> 9) & 7) ? (op >> 9) & 7 : 8);
        c += 2 * (int)n;
    } else if ((op & 0xFB80) == 0x4880 && ((op >> 3) & 7) != 0) {
        c += __builtin_popcount(v.init.prefetch[1] & 0xFFFF) * ((op & 0x40) ? 8 : 4);
    } else if (op == 0x4E76 && exception_taken) {
        c -= 4;
    }
    if (exception_taken) c += 34;
    return c;
}

struct family_stats {
    int total = 0, applicable = 0, passed = 0, real_cycles = 0;
};

std::string family_of(const std::string& file) {
    return file.substr(0, file.size() - std::strlen(".bin.gz"));
}

}  // namespace

int main(int argc, char** argv) {
    std::string dir = M68K_VECTOR_DIR;
    std::string filter;
    bool verbose = false;
    long expected = -1;
    int positional = 0;
    for (int i = 1; i < argc; i++) {
        if (!std::strcmp(argv[i], "-v")) verbose = true;
        else if (!std::strcmp(argv[i], "--expect") && i + 1 < argc) expected = std::atol(argv[++i]);
        else if (positional++ == 0) dir = argv[i];
        else filter = argv[i];
    }
    DIR* d = opendir(dir.c_str());
    if (!d) {
        std::fprintf(stderr, "cannot open vector directory %s\n", dir.c_str());
        return 1;
    }
    std::vector<std::string> files;
    while (dirent* e = readdir(d)) {
        const std::string n = e->d_name;
        if (n.size() > 7 && n.compare(n.size() - 7, 7, ".bin.gz") == 0) files.push_back(n);
    }
    closedir(d);
    std::sort(files.begin(), files.end());
    if (files.empty()) {
        std::fprintf(stderr, "no vector files in %s\n", dir.c_str());
        return 1;
    }

    interp_init();
    interp_set_cpu_type(1);
    attach_memory();
    std::map<std::string, family_stats> stats;
    int failed_total = 0, applicable_total = 0;
    long vectors_read = 0;
    for (const auto& file : files) {
        const std::string family = family_of(file);
        if (!filter.empty() && family.find(filter) == std::string::npos) continue;
        std::vector<vec> vecs;
        if (!load_file(dir + "/" + file, vecs)) {
            std::fprintf(stderr, "%s: cannot read or unpack the vector file\n", file.c_str());
            return 1;
        }
        family_stats& st = stats[family];
        int shown = 0;
        for (const vec& v : vecs) {
            st.total++;
            if (v.address_error) continue;
            st.applicable++;
            for (auto& m : v.init.mem) {
                mem[m.first & 0xFFFFFF] = (uint8_t)(m.second >> 8);
                mem[(m.first + 1) & 0xFFFFFF] = (uint8_t)m.second;
            }
            const uint32_t sr = v.init.r[17];
            interp_set_reg(INTERP_REG_SR, sr);
            for (int i = 0; i < 15; i++) interp_set_reg(i, v.init.r[i]);
            interp_set_reg(INTERP_REG_USP, v.init.r[15]);
            interp_set_reg(INTERP_REG_ISP, v.init.r[16]);
            interp_set_reg(INTERP_REG_PC, v.init.r[18] - 4);
            interp_clear_stopped();
            interp_set_irq(0);
            writes.clear();
            const int cyc = interp_execute(1);
            const bool exc = v.exception;

            std::string why;
            char buf[160];
            for (int i = 0; i < 15; i++) {
                const uint32_t got = interp_get_reg(nullptr, i);
                if (got != v.fin.r[i]) {
                    std::snprintf(buf, sizeof buf, " %c%d=%08X want %08X", i < 8 ? 'D' : 'A', i & 7, got, v.fin.r[i]);
                    why += buf;
                }
            }
            const uint32_t usp = interp_get_reg(nullptr, INTERP_REG_USP), ssp = interp_get_reg(nullptr, INTERP_REG_ISP);
            if (usp != v.fin.r[15]) { std::snprintf(buf, sizeof buf, " USP=%08X want %08X", usp, v.fin.r[15]); why += buf; }
            if (ssp != v.fin.r[16]) { std::snprintf(buf, sizeof buf, " SSP=%08X want %08X", ssp, v.fin.r[16]); why += buf; }
            const uint32_t mask = ~undefined_flag_mask(family, v, exc) & 0xFFFF;
            const uint32_t got_sr = interp_get_reg(nullptr, INTERP_REG_SR);
            if ((got_sr & mask) != (v.fin.r[17] & mask)) {
                std::snprintf(buf, sizeof buf, " SR=%04X want %04X", got_sr, v.fin.r[17]);
                why += buf;
            }
            const uint32_t pc = interp_get_reg(nullptr, INTERP_REG_PC);
            // a stopped chip does not refill its prefetch: its PC is the next instruction
            const uint32_t pc_ahead = interp_is_stopped() ? 0 : 4;
            if (((pc + pc_ahead) & 0xFFFFFF) != (v.fin.r[18] & 0xFFFFFF)) {
                std::snprintf(buf, sizeof buf, " PC=%06X want %06X", pc, v.fin.r[18] - 4);
                why += buf;
            }
            const bcd_result bcd = bcd_undefined_result(family, v);
            if (bcd.reg >= 0) {
                const uint32_t got = interp_get_reg(nullptr, bcd.reg);
                if ((got & ~0xFFu) != (v.fin.r[bcd.reg] & ~0xFFu)) why += " upper bits of the BCD result register";
                why = strip_reg_mismatch(why, bcd.reg);
            }
            for (auto& m : v.fin.mem) {
                uint32_t got = rd16(m.first), want_word = m.second;
                if (bcd.address == (m.first & 0xFFFFFE)) {
                    got &= bcd.address_mask;
                    want_word &= bcd.address_mask;
                }
                if (got != want_word) {
                    std::snprintf(buf, sizeof buf, " mem[%06X]=%04X want %04X", m.first, got, m.second);
                    why += buf;
                    break;
                }
            }
            std::vector<bus_write> want = v.writes;
            if (exc && want.size() >= 3) {
                // chip frame order PC low, SR, PC high -> ours PC high, PC low, SR
                const size_t n = want.size();
                const bus_write lo = want[n - 3], srw = want[n - 2], hi = want[n - 1];
                want[n - 3] = hi;
                want[n - 2] = lo;
                want[n - 1] = srw;
            }
            if (bcd.reg < 0 && bcd.address != NO_ADDRESS) {
                for (auto& w : want)
                    if ((w.address & 0xFFFFFE) == bcd.address && w.size == 1)
                        for (auto& o : writes)
                            if (o.address == w.address && o.size == 1) w.value = o.value;
            }
            if (want != writes && family != "MOVE.l" && family != "MOVEM.l") {
                // long read-modify-write and CLR.L: the chip writes the low word
                // first, we write the high word first
                std::vector<bus_write> swapped = want;
                for (size_t i = 0; i + 1 < swapped.size(); i++) {
                    if (swapped[i].size == 2 && swapped[i + 1].size == 2 &&
                        swapped[i].address == ((swapped[i + 1].address + 2) & 0xFFFFFF)) {
                        std::swap(swapped[i], swapped[i + 1]);
                        i++;
                    }
                }
                if (swapped == writes) want = swapped;
            }
            if (want != writes) {
                why += " bus writes:";
                for (auto& w : writes) { std::snprintf(buf, sizeof buf, " %06X/%d=%X", w.address, w.size, w.value); why += buf; }
                why += " want:";
                for (auto& w : want) { std::snprintf(buf, sizeof buf, " %06X/%d=%X", w.address, w.size, w.value); why += buf; }
            }
            const int want_cyc = table_cycles(v, exc);
            if (cyc != want_cyc) {
                std::snprintf(buf, sizeof buf, " cycles=%d table %d", cyc, want_cyc);
                why += buf;
            }
            if (cyc == (int)v.cycles) st.real_cycles++;

            if (why.empty()) {
                st.passed++;
            } else if (verbose || shown < 3) {
                shown++;
                std::printf("FAIL %s [%s] op %04X:%s\n", family.c_str(), v.name.c_str(), v.init.prefetch[0], why.c_str());
            }
            // clear what this vector touched
            for (auto& m : v.init.mem) { mem[m.first & 0xFFFFFF] = 0; mem[(m.first + 1) & 0xFFFFFF] = 0; }
            for (auto& w : writes) { mem[w.address] = 0; if (w.size == 2) mem[w.address + 1] = 0; }
        }
        vectors_read += st.total;
        applicable_total += st.applicable;
        failed_total += st.applicable - st.passed;
    }
    std::printf("%-14s %6s %10s %8s %8s  %s\n", "family", "total", "applicable", "passed", "rate", "real-chip cycles");
    for (auto& [fam, st] : stats) {
        std::printf("%-14s %6d %10d %8d %7.2f%%  %d/%d\n", fam.c_str(), st.total, st.applicable, st.passed,
                    st.applicable ? 100.0 * st.passed / st.applicable : 100.0, st.real_cycles, st.applicable);
    }
    std::printf("overall: %d of %d applicable vectors passed (%.2f%%)\n", applicable_total - failed_total,
                applicable_total, applicable_total ? 100.0 * (applicable_total - failed_total) / applicable_total : 100.0);
    if (expected >= 0 && vectors_read != expected) {
        std::printf("read %ld vectors, expected %ld\n", vectors_read, expected);
        return 1;
    }
    return failed_total == 0 ? 0 : 1;
}
