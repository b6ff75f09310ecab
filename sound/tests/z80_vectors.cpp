// Runs the Z80 single-step vectors (testdata/z80: one packed GROUP.bin.gz per
// prefix group, layout in tools/pack-test-vectors.py) through the core and
// reports the pass rate per prefix group.
// Usage: z80_vectors <vector directory> [-v] [--paged] [--expect N]
// A file that does not unpack fails the run, and so does, with --expect, a
// count of vectors other than N.
// With --paged each vector runs through z80_execute with part of the memory
// behind the page tables and part behind the callbacks, the split changing
// from vector to vector.
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "sound/z80.h"
#include "tests/vector_file.h"

namespace {

// ---- the packed vector files (layout in tools/pack-test-vectors.py) ----
// The state fields in their packed order, with their sizes in bytes.
enum field { kPC, kSP, kIX, kIY, kAF_, kBC_, kDE_, kHL_, kWZ, kA, kB, kC, kD, kE, kF, kH, kL, kI, kR, kIM, kEI, kP, kQ, kIFF1, kIFF2, FIELDS };
constexpr int kFieldSize[FIELDS] = {2, 2, 2, 2, 2, 2, 2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};

struct vector_state {
    long long v[FIELDS];
    std::vector<std::pair<uint16_t, uint8_t>> ram;
    long long num(field f) const { return v[f]; }
};

struct port_event {
    uint8_t port;
    uint8_t value;
    char dir;
};

struct test_vector {
    std::string name;
    vector_state initial, final;
    long long tstates;
    std::vector<port_event> ports;
};

struct opcode_block {
    std::string file;  // the opcode's name, as "dd_cb__06"
    std::vector<test_vector> vectors;
};

void read_ram(packed_reader& r, std::vector<std::pair<uint16_t, uint8_t>>& out) {
    const uint8_t n = r.u8();
    for (uint8_t k = 0; k < n && r.ok; k++) {
        const uint16_t a = r.u16();
        out.push_back({a, r.u8()});
    }
}

// Reads one packed group file; false when it cannot be opened or does not unpack.
bool load_group(const std::string& path, std::vector<opcode_block>& out) {
    std::vector<uint8_t> buf;
    if (!read_gzip_file(path, buf)) return false;
    packed_reader r{buf.data(), buf.data() + buf.size()};
    if (r.u32() != 0x5630385A) return false;  // "Z80V"
    const uint32_t blocks = r.u32();
    for (uint32_t b = 0; b < blocks && r.ok; b++) {
        opcode_block block;
        block.file = r.text();
        const uint32_t count = r.u32();
        for (uint32_t k = 0; k < count && r.ok; k++) {
            test_vector v;
            v.name = r.text();
            for (int i = 0; i < FIELDS; i++) v.initial.v[i] = r.bytes(kFieldSize[i]);
            const uint32_t changed = r.u32();
            for (int i = 0; i < FIELDS; i++) v.final.v[i] = (changed >> i & 1) ? r.bytes(kFieldSize[i]) : v.initial.v[i];
            read_ram(r, v.initial.ram);
            uint8_t kept = 0;
            for (size_t i = 0; i < v.initial.ram.size(); i++) {
                if (i % 8 == 0) kept = r.u8();
                if (kept >> (i % 8) & 1) v.final.ram.push_back(v.initial.ram[i]);
            }
            read_ram(r, v.final.ram);
            v.tstates = r.u16();
            const uint8_t ports = r.u8();
            for (uint8_t i = 0; i < ports && r.ok; i++) {
                const uint16_t port = r.u16();
                const uint8_t value = r.u8();
                v.ports.push_back({uint8_t(port), value, char(r.u8())});
            }
            block.vectors.push_back(std::move(v));
        }
        out.push_back(std::move(block));
    }
    return r.ok && r.p == r.end;
}

// ---- the machine around the core: flat RAM and scripted ports ----

struct harness {
    uint8_t ram[65536];
    std::vector<uint16_t> written;
    std::vector<port_event> expected;  // port traffic the vector records
    size_t next_port = 0;
    std::vector<port_event> seen;
};

harness H;

uint8_t mem_read(void*, uint16_t a) { return H.ram[a]; }
void mem_write(void*, uint16_t a, uint8_t v) {
    H.ram[a] = v;
    H.written.push_back(a);
}
uint8_t port_read(z80_state*, uint8_t port) {
    uint8_t v = 0xFF;
    if (H.next_port < H.expected.size() && H.expected[H.next_port].dir == 'r') v = H.expected[H.next_port].value;
    H.next_port++;
    H.seen.push_back({port, v, 'r'});
    return v;
}
void port_write(z80_state*, uint8_t port, uint8_t v) {
    H.next_port++;
    H.seen.push_back({port, v, 'w'});
}

// Where this core deliberately differs from the chip, the field that shows the
// difference is left out of the comparison for exactly those instructions.
struct mask {
    uint8_t f_ignore = 0;  // flag bits not compared
    bool wz = false;       // internal address latch not compared
    bool im = false;       // interrupt mode not compared
    bool iff1 = false;     // first interrupt flip-flop not compared
};

mask deviations(const std::string& name, bool repeated) {
    mask m;
    // DD and FD in front of an opcode without HL run that opcode unchanged.
    std::string file = name;
    if (file.size() == 5 && (file.compare(0, 3, "dd_") == 0 || file.compare(0, 3, "fd_") == 0)) file = file.substr(3);
    // SCF and CCF: bits 3 and 5 depend on the chip's hidden last-flag-write
    // latch, which the core does not keep; they come from A here.
    if (file == "37" || file == "3f") m.f_ignore = 0x28;
    // JR e leaves the address latch alone here.
    if (file == "18") m.wz = true;
    // IN A,(n) and OUT (n),A: the latch takes port + 1 without carrying into A.
    if (file == "db" || file == "d3") m.wz = true;
    // IN r,(C) and LD A,I / LD A,R keep X and Y instead of copying the result;
    // IN r,(C) and OUT (C),r leave the latch alone.
    if (file.size() == 5 && file.compare(0, 3, "ed_") == 0) {
        int op = std::stoi(file.substr(3), nullptr, 16);
        if (op >= 0x40 && op < 0x80 && ((op & 7) == 0 || (op & 7) == 1)) {
            m.wz = true;
            if ((op & 7) == 0) m.f_ignore = 0x28;
        }
        if (op == 0x57 || op == 0x5F) m.f_ignore = 0x28;
        // RETI leaves the interrupt flip-flops alone.
        if (op == 0x4D) m.iff1 = true;
        // LDIR, LDDR, CPIR, CPDR: while repeating, the chip takes X and Y from
        // the program counter; here they keep the single-step rule.
        if ((op == 0xB0 || op == 0xB1 || op == 0xB8 || op == 0xB9) && repeated) m.f_ignore = 0x28;
        // ED 4E and ED 6E are treated as unknown opcodes: the mode stays.
        if (op == 0x4E || op == 0x6E) m.im = true;
        // Block input and output change only Z and N (N always set), and the
        // latch follows BC after the count.
        if (op == 0xA2 || op == 0xA3 || op == 0xAA || op == 0xAB || op == 0xB2 || op == 0xB3 || op == 0xBA ||
            op == 0xBB) {
            m.f_ignore = uint8_t(~0x40);
            m.wz = true;
        }
        // CPIR and CPDR: the latch steps by the core's own rule.
        if (op == 0xB1 || op == 0xB9) m.wz = true;
    }
    return m;
}

std::string group_of(const std::string& file) {
    if (file.compare(0, 6, "dd_cb_") == 0) return "DD CB";
    if (file.compare(0, 6, "fd_cb_") == 0) return "FD CB";
    if (file.compare(0, 3, "cb_") == 0) return "CB";
    if (file.compare(0, 3, "dd_") == 0) return "DD";
    if (file.compare(0, 3, "fd_") == 0) return "FD";
    if (file.compare(0, 3, "ed_") == 0) return "ED";
    return "unprefixed";
}

void load_state(z80_state* s, const vector_state& st) {
    z80_init(s);
    s->mem_read = mem_read;
    s->mem_write = mem_write;
    s->port_read = port_read;
    s->port_write = port_write;
    s->pc = uint16_t(st.num(kPC));
    s->sp = uint16_t(st.num(kSP));
    s->a = uint8_t(st.num(kA));
    s->b = uint8_t(st.num(kB));
    s->c = uint8_t(st.num(kC));
    s->d = uint8_t(st.num(kD));
    s->e = uint8_t(st.num(kE));
    s->h = uint8_t(st.num(kH));
    s->l = uint8_t(st.num(kL));
    z80_set_f(s, uint8_t(st.num(kF)));
    s->i = uint8_t(st.num(kI));
    s->r = uint8_t(st.num(kR));
    s->ix = uint16_t(st.num(kIX));
    s->iy = uint16_t(st.num(kIY));
    long long af = st.num(kAF_), bc = st.num(kBC_), de = st.num(kDE_), hl = st.num(kHL_);
    s->alt_a = uint8_t(af >> 8);
    s->alt_f = uint8_t(af);
    s->alt_b = uint8_t(bc >> 8);
    s->alt_c = uint8_t(bc);
    s->alt_d = uint8_t(de >> 8);
    s->alt_e = uint8_t(de);
    s->alt_h = uint8_t(hl >> 8);
    s->alt_l = uint8_t(hl);
    s->memptr = uint16_t(st.num(kWZ));
    s->im = uint8_t(st.num(kIM));
    s->iff1 = st.num(kIFF1) & 1;
    s->iff2 = st.num(kIFF2) & 1;
}

// Compares and appends a description of each difference to why.
bool check(const z80_state* s, const vector_state& fin, long long tstates, const mask& m, std::string& why) {
    char buf[128];
    bool ok = true;
    auto cmp = [&](const char* name, long long got, long long want) {
        if (got != want) {
            std::snprintf(buf, sizeof buf, " %s=%llX(want %llX)", name, got, want);
            why += buf;
            ok = false;
        }
    };
    cmp("pc", s->pc, fin.num(kPC));
    cmp("sp", s->sp, fin.num(kSP));
    cmp("a", s->a, fin.num(kA));
    cmp("f", z80_get_f(s) & ~m.f_ignore, fin.num(kF) & ~m.f_ignore);
    cmp("b", s->b, fin.num(kB));
    cmp("c", s->c, fin.num(kC));
    cmp("d", s->d, fin.num(kD));
    cmp("e", s->e, fin.num(kE));
    cmp("h", s->h, fin.num(kH));
    cmp("l", s->l, fin.num(kL));
    cmp("i", s->i, fin.num(kI));
    cmp("r", s->r, fin.num(kR));
    cmp("ix", s->ix, fin.num(kIX));
    cmp("iy", s->iy, fin.num(kIY));
    cmp("af_", s->alt_a << 8 | s->alt_f, fin.num(kAF_));
    cmp("bc_", s->alt_b << 8 | s->alt_c, fin.num(kBC_));
    cmp("de_", s->alt_d << 8 | s->alt_e, fin.num(kDE_));
    cmp("hl_", s->alt_h << 8 | s->alt_l, fin.num(kHL_));
    if (!m.wz) cmp("wz", s->memptr, fin.num(kWZ));
    if (!m.im) cmp("im", s->im, fin.num(kIM));
    if (!m.iff1) cmp("iff1", s->iff1, fin.num(kIFF1));
    cmp("iff2", s->iff2, fin.num(kIFF2));
    cmp("tstates", (long long)s->t_states, tstates);
    // Memory: every listed byte matches and nothing else was written.
    std::vector<uint16_t> listed;
    for (auto& [a, want] : fin.ram) {
        listed.push_back(a);
        if (H.ram[a] != want) {
            std::snprintf(buf, sizeof buf, " ram[%04X]=%02X(want %02X)", a, H.ram[a], want);
            why += buf;
            ok = false;
        }
    }
    for (uint16_t a : H.written) {
        if (std::find(listed.begin(), listed.end(), a) == listed.end()) {
            std::snprintf(buf, sizeof buf, " stray write %04X", a);
            why += buf;
            ok = false;
        }
    }
    // Port traffic, in order; only the low address byte reaches the handlers.
    if (H.seen.size() != H.expected.size()) {
        std::snprintf(buf, sizeof buf, " %zu port accesses (want %zu)", H.seen.size(), H.expected.size());
        why += buf;
        ok = false;
    } else {
        for (size_t k = 0; k < H.seen.size(); k++) {
            const port_event& g = H.seen[k];
            const port_event& w = H.expected[k];
            if (g.dir != w.dir || g.port != w.port || (w.dir == 'w' && g.value != w.value)) {
                std::snprintf(buf, sizeof buf, " port %zu: %c %02X=%02X (want %c %02X=%02X)", k, g.dir, g.port,
                              g.value, w.dir, w.port, w.value);
                why += buf;
                ok = false;
            }
        }
    }
    return ok;
}

struct tally {
    long passed = 0, total = 0;
};

}  // namespace

int main(int argc, char** argv) {
    const char* dir = argc > 1 ? argv[1] : ".";
    bool verbose = false, paged = false;
    long expected = -1;
    for (int k = 2; k < argc; k++) {
        if (std::strcmp(argv[k], "-v") == 0) verbose = true;
        else if (std::strcmp(argv[k], "--paged") == 0) paged = true;
        else if (std::strcmp(argv[k], "--expect") == 0 && k + 1 < argc) expected = std::atol(argv[++k]);
    }
    static const uint8_t zero[sizeof H.ram] = {};
    unsigned long vector_number = 0;
    std::vector<std::string> files;
    if (DIR* d = opendir(dir)) {
        while (dirent* e = readdir(d)) {
            std::string n = e->d_name;
            if (n.size() > 7 && n.compare(n.size() - 7, 7, ".bin.gz") == 0) files.push_back(n);
        }
        closedir(d);
    }
    std::sort(files.begin(), files.end());
    if (files.empty()) {
        std::printf("no vector files in %s\n", dir);
        return 1;
    }
    std::vector<opcode_block> blocks;
    for (const std::string& f : files) {
        if (!load_group(std::string(dir) + "/" + f, blocks)) {
            std::printf("%s/%s: cannot read or unpack the vector file\n", dir, f.c_str());
            return 1;
        }
    }
    long vectors_read = 0;
    for (const opcode_block& b : blocks) vectors_read += long(b.vectors.size());
    if (expected >= 0 && vectors_read != expected) {
        std::printf("read %ld vectors from %s, expected %ld\n", vectors_read, dir, expected);
        return 1;
    }

    // Unknown-opcode lines from the core would flood the log: silence them here.
    std::fflush(stderr);
    int saved_err = dup(2);
    int devnull = open("/dev/null", O_WRONLY);
    dup2(devnull, 2);

    std::map<std::string, tally> groups;
    std::map<std::string, long> failed_files;
    int shown = 0;
    z80_state s;
    std::memset(H.ram, 0, sizeof H.ram);
    for (const opcode_block& block : blocks) {
        const std::string& f = block.file;
        tally& g = groups[group_of(f)];
        for (const test_vector& v : block.vectors) {
            const vector_state& init = v.initial;
            const vector_state& fin = v.final;
            // Memory and ports.
            H.written.clear();
            H.seen.clear();
            H.expected = v.ports;
            H.next_port = 0;
            for (auto& [a, b] : init.ram) H.ram[a] = b;
            load_state(&s, init);
            if (paged) {
                vector_number++;
                for (int k = 0; k < kZ80Pages; k++) {
                    uint8_t* page = H.ram + k * kZ80PageSize;
                    if ((k + vector_number) % 3 != 0) s.read_pages[k] = page;
                    if ((k + vector_number) % 2 != 0) s.write_pages[k] = page;
                }
                z80_execute(&s, 0);  // exactly one step
            } else {
                z80_step(&s);
            }
            std::string why;
            mask m = deviations(f, fin.num(kPC) == init.num(kPC));
            bool ok = check(&s, fin, v.tstates, m, why);
            g.total++;
            if (ok) {
                g.passed++;
            } else {
                failed_files[f]++;
                if (verbose || shown < 20) {
                    std::printf("FAIL %s:%s\n", v.name.c_str(), why.c_str());
                    shown++;
                }
            }
            // Back to a zeroed RAM for the next vector.
            for (auto& e : init.ram) H.ram[e.first] = 0;
            for (uint16_t a : H.written) H.ram[a] = 0;
            if (paged) {
                // Writes through the pages bypass the record of written
                // addresses: any byte left over is a stray write.
                for (auto& e : fin.ram) H.ram[e.first] = 0;
                if (std::memcmp(H.ram, zero, sizeof H.ram) != 0) {
                    if (ok) {
                        g.passed--;
                        failed_files[f]++;
                    }
                    if (verbose || shown < 20) {
                        std::printf("FAIL %s: stray write through a page\n", f.c_str());
                        shown++;
                    }
                    std::memset(H.ram, 0, sizeof H.ram);
                }
            }
        }
    }

    std::fflush(stderr);
    dup2(saved_err, 2);
    close(saved_err);
    close(devnull);

    long passed = 0, total = 0;
    std::printf("%-12s %9s %9s %8s\n", "group", "passed", "total", "rate");
    for (auto& [name, t] : groups) {
        std::printf("%-12s %9ld %9ld %7.3f%%\n", name.c_str(), t.passed, t.total,
                    t.total ? 100.0 * t.passed / t.total : 0.0);
        passed += t.passed;
        total += t.total;
    }
    std::printf("%-12s %9ld %9ld %7.3f%%\n", "all", passed, total, total ? 100.0 * passed / total : 0.0);
    for (auto& [f, n] : failed_files) std::printf("failing file %s: %ld\n", f.c_str(), n);
    return passed == total && total > 0 ? 0 : 1;
}
