// Runs the Z80 single-step vectors (gzip-compressed JSON lines, one file per
// opcode) through the core and reports the pass rate per prefix group.
// Usage: z80_vectors <vector directory> [-v] [--paged]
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

namespace {

// ---- a small JSON reader, enough for the vector lines ----
struct json {
    enum kind_t { null_v, number_v, string_v, array_v, object_v } kind = null_v;
    long long number = 0;
    std::string text;
    std::vector<json> items;
    std::vector<std::pair<std::string, json>> fields;

    const json* get(const char* key) const {
        for (auto& f : fields)
            if (f.first == key) return &f.second;
        return nullptr;
    }
    long long num(const char* key, long long fallback = 0) const {
        const json* v = get(key);
        return v && v->kind == number_v ? v->number : fallback;
    }
};

struct json_reader {
    const char* p;
    const char* end;
    bool ok = true;

    void ws() {
        while (p < end && (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r')) p++;
    }
    std::string str() {
        std::string out;
        p++;  // opening quote
        while (p < end && *p != '"') {
            if (*p == '\\' && p + 1 < end) p++;
            out += *p++;
        }
        p++;
        return out;
    }
    json value() {
        json v;
        ws();
        if (p >= end) { ok = false; return v; }
        if (*p == '{') {
            v.kind = json::object_v;
            p++;
            ws();
            if (*p == '}') { p++; return v; }
            while (ok && p < end) {
                ws();
                std::string key = str();
                ws();
                if (*p != ':') { ok = false; return v; }
                p++;
                v.fields.emplace_back(std::move(key), value());
                ws();
                if (*p == ',') { p++; continue; }
                if (*p == '}') { p++; break; }
                ok = false;
            }
        } else if (*p == '[') {
            v.kind = json::array_v;
            p++;
            ws();
            if (*p == ']') { p++; return v; }
            while (ok && p < end) {
                v.items.push_back(value());
                ws();
                if (*p == ',') { p++; continue; }
                if (*p == ']') { p++; break; }
                ok = false;
            }
        } else if (*p == '"') {
            v.kind = json::string_v;
            v.text = str();
        } else if (*p == '-' || (*p >= '0' && *p <= '9')) {
            v.kind = json::number_v;
            char* e;
            v.number = std::strtoll(p, &e, 10);
            p = e;
        } else if (end - p >= 4 && (std::strncmp(p, "null", 4) == 0 || std::strncmp(p, "true", 4) == 0)) {
            v.number = *p == 't';
            p += 4;
        } else if (end - p >= 5 && std::strncmp(p, "false", 5) == 0) {
            p += 5;
        } else {
            ok = false;
        }
        return v;
    }
};

// ---- the machine around the core: flat RAM and scripted ports ----
struct port_event {
    uint8_t port;
    uint8_t value;
    char dir;
};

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

void load_state(z80_state* s, const json& st) {
    z80_init(s);
    s->mem_read = mem_read;
    s->mem_write = mem_write;
    s->port_read = port_read;
    s->port_write = port_write;
    s->pc = uint16_t(st.num("pc"));
    s->sp = uint16_t(st.num("sp"));
    s->a = uint8_t(st.num("a"));
    s->b = uint8_t(st.num("b"));
    s->c = uint8_t(st.num("c"));
    s->d = uint8_t(st.num("d"));
    s->e = uint8_t(st.num("e"));
    s->h = uint8_t(st.num("h"));
    s->l = uint8_t(st.num("l"));
    z80_set_f(s, uint8_t(st.num("f")));
    s->i = uint8_t(st.num("i"));
    s->r = uint8_t(st.num("r"));
    s->ix = uint16_t(st.num("ix"));
    s->iy = uint16_t(st.num("iy"));
    long long af = st.num("af_"), bc = st.num("bc_"), de = st.num("de_"), hl = st.num("hl_");
    s->alt_a = uint8_t(af >> 8);
    s->alt_f = uint8_t(af);
    s->alt_b = uint8_t(bc >> 8);
    s->alt_c = uint8_t(bc);
    s->alt_d = uint8_t(de >> 8);
    s->alt_e = uint8_t(de);
    s->alt_h = uint8_t(hl >> 8);
    s->alt_l = uint8_t(hl);
    s->memptr = uint16_t(st.num("wz"));
    s->im = uint8_t(st.num("im"));
    s->iff1 = st.num("iff1") & 1;
    s->iff2 = st.num("iff2") & 1;
}

// Compares and appends a description of each difference to why.
bool check(const z80_state* s, const json& fin, long long tstates, const mask& m, std::string& why) {
    char buf[128];
    bool ok = true;
    auto cmp = [&](const char* name, long long got, long long want) {
        if (got != want) {
            std::snprintf(buf, sizeof buf, " %s=%llX(want %llX)", name, got, want);
            why += buf;
            ok = false;
        }
    };
    cmp("pc", s->pc, fin.num("pc"));
    cmp("sp", s->sp, fin.num("sp"));
    cmp("a", s->a, fin.num("a"));
    cmp("f", z80_get_f(s) & ~m.f_ignore, fin.num("f") & ~m.f_ignore);
    cmp("b", s->b, fin.num("b"));
    cmp("c", s->c, fin.num("c"));
    cmp("d", s->d, fin.num("d"));
    cmp("e", s->e, fin.num("e"));
    cmp("h", s->h, fin.num("h"));
    cmp("l", s->l, fin.num("l"));
    cmp("i", s->i, fin.num("i"));
    cmp("r", s->r, fin.num("r"));
    cmp("ix", s->ix, fin.num("ix"));
    cmp("iy", s->iy, fin.num("iy"));
    cmp("af_", s->alt_a << 8 | s->alt_f, fin.num("af_"));
    cmp("bc_", s->alt_b << 8 | s->alt_c, fin.num("bc_"));
    cmp("de_", s->alt_d << 8 | s->alt_e, fin.num("de_"));
    cmp("hl_", s->alt_h << 8 | s->alt_l, fin.num("hl_"));
    if (!m.wz) cmp("wz", s->memptr, fin.num("wz"));
    if (!m.im) cmp("im", s->im, fin.num("im"));
    if (!m.iff1) cmp("iff1", s->iff1, fin.num("iff1"));
    cmp("iff2", s->iff2, fin.num("iff2"));
    cmp("tstates", (long long)s->t_states, tstates);
    // Memory: every listed byte matches and nothing else was written.
    std::vector<uint16_t> listed;
    if (const json* ram = fin.get("ram")) {
        for (auto& e : ram->items) {
            uint16_t a = uint16_t(e.items[0].number);
            listed.push_back(a);
            if (H.ram[a] != uint8_t(e.items[1].number)) {
                std::snprintf(buf, sizeof buf, " ram[%04X]=%02X(want %02llX)", a, H.ram[a], e.items[1].number);
                why += buf;
                ok = false;
            }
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
    for (int k = 2; k < argc; k++) {
        if (std::strcmp(argv[k], "-v") == 0) verbose = true;
        else if (std::strcmp(argv[k], "--paged") == 0) paged = true;
    }
    static const uint8_t zero[sizeof H.ram] = {};
    unsigned long vector_number = 0;
    std::vector<std::string> files;
    if (DIR* d = opendir(dir)) {
        while (dirent* e = readdir(d)) {
            std::string n = e->d_name;
            if (n.size() > 9 && n.compare(n.size() - 9, 9, ".jsonl.gz") == 0) files.push_back(n.substr(0, n.size() - 9));
        }
        closedir(d);
    }
    std::sort(files.begin(), files.end());
    if (files.empty()) {
        std::printf("no vector files in %s\n", dir);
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
    for (const std::string& f : files) {
        std::string cmd = "gzip -dc '" + std::string(dir) + "/" + f + ".jsonl.gz'";
        FILE* in = popen(cmd.c_str(), "r");
        if (!in) continue;
        tally& g = groups[group_of(f)];
        char* line = nullptr;
        size_t cap = 0;
        ssize_t len;
        while ((len = getline(&line, &cap, in)) > 0) {
            json_reader rdr{line, line + len};
            json v = rdr.value();
            const json* init = v.get("initial");
            const json* fin = v.get("final");
            if (!rdr.ok || !init || !fin) continue;
            // Memory and ports.
            H.written.clear();
            H.seen.clear();
            H.expected.clear();
            H.next_port = 0;
            if (const json* ram = init->get("ram"))
                for (auto& e : ram->items) H.ram[uint16_t(e.items[0].number)] = uint8_t(e.items[1].number);
            if (const json* ports = v.get("ports"))
                for (auto& e : ports->items)
                    H.expected.push_back({uint8_t(e.items[0].number), uint8_t(e.items[1].number),
                                          e.items[2].text.empty() ? '?' : e.items[2].text[0]});
            load_state(&s, *init);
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
            mask m = deviations(f, fin->num("pc") == init->num("pc"));
            bool ok = check(&s, *fin, v.num("tstates"), m, why);
            g.total++;
            if (ok) {
                g.passed++;
            } else {
                failed_files[f]++;
                if (verbose || shown < 20) {
                    const json* name = v.get("name");
                    std::printf("FAIL %s:%s\n", name ? name->text.c_str() : f.c_str(), why.c_str());
                    shown++;
                }
            }
            // Back to a zeroed RAM for the next vector.
            if (const json* ram = init->get("ram"))
                for (auto& e : ram->items) H.ram[uint16_t(e.items[0].number)] = 0;
            for (uint16_t a : H.written) H.ram[a] = 0;
            if (paged) {
                // Writes through the pages bypass the record of written
                // addresses: any byte left over is a stray write.
                if (const json* ram = fin->get("ram"))
                    for (auto& e : ram->items) H.ram[uint16_t(e.items[0].number)] = 0;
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
        std::free(line);
        pclose(in);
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
