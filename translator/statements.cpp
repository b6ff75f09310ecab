// The statements check: every statement of the quarters' statements files
// (written from the descriptions of the routines, apart from the fragments) is
// tested against the built image, the fragments' instruction list and the
// manifests. See docs/translation.md for the format.
//
//   dunvel_statements [-v|--verbose] <image dir> <summary file> <manifest file>...
//
// The statements of a manifest fileNN_qM.txt are read from fileNN_qM.statements
// beside it. Every failed statement is reported as
//   statement check: <file>:<line>: $<address>: <statement>: <what was found>
// and the exit status is then 1. A quarter whose statements do not yet cover
// all its routines is reported on one line. The summary file gets one line per
// quarter with the number of statements of each kind (-v prints it too).
//
// Paths run in the 68000 kit's interpreter over a flat memory: the image
// (writes to it are ignored), everything else zeroed RAM, and a vector table
// whose vector N points at HANDLER_BASE + 4 N, so that an exception shows up as
// the pc reaching that range (its vector and the pushed pc are then read off).
// The interpreter charges what the translated routines charge (the
// differential test holds the two together), including an exception's 34
// cycles after the instruction that raised it.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "m68k/disasm.h"
#include "m68k/interp.h"
#include "translator/decode.h"
#include "translator/manifest.h"

namespace {

// ---- memory --------------------------------------------------------------------------

constexpr uint32_t HANDLER_BASE = 0xFE0000;  // vector N's handler: HANDLER_BASE + 4 N
constexpr uint32_t STEP_LIMIT = 100000;

std::vector<uint8_t> mem(1u << 24);       // the whole 24-bit address space
std::vector<uint8_t> writable(1u << 24);  // 1 for RAM and device areas
std::vector<uint8_t> known(1u << 24);     // 1 where a fragment gives the byte
std::vector<std::pair<uint32_t, uint8_t>> journal;  // bytes written by a path, to undo
uint32_t bad_fetch = 0xFFFFFFFF;          // first instruction word fetched from bytes no fragment gives
uint32_t last_long_written = 0;           // the exception frame's pc is the last long a step writes


// The machine's map as the paths see it: the image (writes ignored), work RAM
// at $100000 (64 KB, repeated up to $1FFFFF), the device areas $300000-$7FFFFF
// and the backup RAM at $D00000 as plain zeroed memory, and open bus elsewhere
// (reads $FF, writes ignored).
bool is_ram(uint32_t a) {
    return (a >= 0x100000 && a < 0x110000) || (a >= 0x300000 && a < 0x800000) || (a >= 0xD00000 && a < 0xD10000);
}
uint32_t fold(uint32_t a) {
    a &= 0xFFFFFF;
    return a >= 0x110000 && a < 0x200000 ? 0x100000 | (a & 0xFFFF) : a;
}

uint8_t read8(uint32_t a) { return mem[fold(a)]; }
uint32_t read16(uint32_t a) { return (uint32_t)read8(a & ~1u) << 8 | read8(a | 1); }
uint32_t read32(uint32_t a) { return read16(a) << 16 | read16(a + 2); }

void write8(uint32_t a, uint32_t v) {
    a = fold(a);
    if (!writable[a]) return;  // ROM and open bus
    journal.push_back({a, mem[a]});
    mem[a] = (uint8_t)v;
}
void write16(uint32_t a, uint32_t v) {
    write8(a & ~1u, v >> 8);
    write8(a | 1, v);
}
void write32(uint32_t a, uint32_t v) {
    last_long_written = v;
    write16(a, v >> 16);
    write16(a + 2, v);
}

void undo_writes() {
    for (size_t i = journal.size(); i-- > 0;) mem[journal[i].first] = journal[i].second;
    journal.clear();
}

uint32_t fetch16(uint32_t a) {
    a &= 0xFFFFFE;
    // the vector table is no code (its longs point at the handlers here)
    if ((!known[a] || !known[a + 1] || a < 0x400) && bad_fetch == 0xFFFFFFFF) bad_fetch = a;
    return read16(a);
}

// The interpreter runs a path on the image and the journalled RAM above.
void use_image_memory() {
    interp_memory m;
    m.read8 = [](uint32_t a) -> uint32_t { return read8(a); };
    m.read16 = read16;
    m.read32 = read32;
    m.write8 = write8;
    m.write16 = write16;
    m.write32 = write32;
    m.fetch16 = fetch16;
    m.fetch32 = [](uint32_t a) { return fetch16(a) << 16 | fetch16(a + 2); };
    m.read_pc8 = [](uint32_t a) -> uint32_t { return read8(a); };
    m.read_pc16 = read16;
    m.read_pc32 = read32;
    m.dasm_read16 = read16;
    m.dasm_read32 = read32;
    interp_set_memory(m);
}

}  // namespace

uint32_t image_read16(uint32_t a) { return read16(a); }

namespace {

// ---- the fragments' instructions -------------------------------------------------------

std::map<uint32_t, uint32_t> line_length;  // every line of the fragments: address -> length

bool is_boundary(uint32_t a) { return line_length.count(a) != 0; }

// The fragment line that holds a strictly inside it, or 0xFFFFFFFF.
uint32_t line_around(uint32_t a) {
    auto it = line_length.lower_bound(a);
    if (it == line_length.begin()) return 0xFFFFFFFF;
    --it;
    return it->first < a && a < it->first + it->second ? it->first : 0xFFFFFFFF;
}

bool all_known(uint32_t a, uint32_t n) {
    for (uint32_t i = 0; i < n; i++)
        if (!known[(a + i) & 0xFFFFFF]) return false;
    return true;
}

// ---- text ------------------------------------------------------------------------------

std::string hex6(uint32_t a) {
    char b[16];
    std::snprintf(b, sizeof b, "$%06X", a);
    return b;
}

// '*' matches any run of characters.
bool glob(const char* p, const char* s) {
    if (!*p) return !*s;
    if (*p == '*') {
        for (const char* t = s;; t++) {
            if (glob(p + 1, t)) return true;
            if (!*t) return false;
        }
    }
    return *s == *p && glob(p + 1, s + 1);
}

// Compares a stated instruction text with the kit's decoding of the bytes.
bool text_matches(const std::string& stated, const std::string& decoded) {
    auto norm = [](const std::string& t) {
        std::string n = normalise(t);
        while (!n.empty() && n.back() == ' ') n.pop_back();
        return n == "dc.w 19196" ? std::string("illegal") : n;  // the word $4AFC, however written
    };
    return glob(norm(stated).c_str(), norm(decoded).c_str());
}

bool parse_value(const std::string& s, uint32_t* v) {
    if (s.empty()) return false;
    bool neg = s[0] == '-';
    std::string t = neg ? s.substr(1) : s;
    if (t.empty()) return false;
    uint32_t x;
    if (t[0] == '$') {
        if (!parse_hex(t.substr(1), &x)) return false;
    } else {
        char* end = nullptr;
        unsigned long long y = std::strtoull(t.c_str(), &end, 10);
        if (*end || !std::isdigit((unsigned char)t[0]) || y > 0xFFFFFFFFull) return false;
        x = (uint32_t)y;
    }
    *v = neg ? (uint32_t)(0u - x) : x;
    return true;
}

bool parse_addr(const std::string& s, uint32_t* v) {
    return s.size() == 6 && parse_hex(s, v);
}

// ---- statements ------------------------------------------------------------------------

struct statement {
    std::string file;
    int line = 0;
    std::string text;     // as written, without its comment
    std::string routine;  // the block it stands in
    bool unmet = false;
    std::string kind;
    std::vector<std::string> args;  // the words after the kind
};

const char* const kKinds[] = {"insn", "decode", "call", "returns", "exits", "path", "unmet"};

// A check's verdict: met, not met (with what was found), or not understood.
struct verdict {
    enum { met, not_met, bad } state = met;
    std::string why;
    uint32_t address = 0xFFFFFFFF;
};

verdict fail(uint32_t address, std::string why) { return {verdict::not_met, std::move(why), address}; }
verdict bad(uint32_t address, std::string why) { return {verdict::bad, std::move(why), address}; }

std::map<std::string, const routine_row*> rows_by_name;

std::string rest_of(const std::vector<std::string>& w, size_t from) {
    std::string s;
    for (size_t i = from; i < w.size(); i++) s += (i > from ? " " : "") + w[i];
    return s;
}

verdict check_text(const statement& st, bool inside) {
    uint32_t a;
    if (st.args.size() < 2 || !parse_addr(st.args[0], &a)) return bad(0xFFFFFFFF, "needs an address and an instruction");
    const std::string stated = rest_of(st.args, 1);
    if (!inside && !is_boundary(a)) {
        const uint32_t around = line_around(a);
        return fail(a, around == 0xFFFFFFFF ? "is no instruction boundary of the fragments"
                                            : "is no instruction boundary: it lies inside the instruction at " +
                                                  hex6(around));
    }
    char dis[128];
    const int len = m68k_disassemble(dis, a, image_read16);
    if (!all_known(a, (uint32_t)len)) return fail(a, "the bytes there are not all given by the fragments");
    std::string d = dis;
    if (!text_matches(stated, d)) return fail(a, "the bytes decode as \"" + d + "\"");
    return {};
}

verdict check_call(const statement& st) {
    // call <addr|*> <target|*> return <addr>
    uint32_t a = 0, target = 0, ret;
    const auto& w = st.args;
    if (w.size() != 4 || w[2] != "return" || !parse_addr(w[3], &ret) || (w[0] != "*" && !parse_addr(w[0], &a)) ||
        (w[1] != "*" && !parse_addr(w[1], &target)))
        return bad(0xFFFFFFFF, "needs: call <address|*> <target|*> return <address>");
    const routine_row* row = rows_by_name[st.routine];
    if (row && !row->returns.count(ret)) return fail(ret, "the manifest states no return address " + hex6(ret));
    std::vector<uint32_t> candidates;
    if (w[0] == "*") {
        for (uint32_t back = 2; back <= 6; back += 2)
            if (is_boundary(ret - back)) candidates.push_back(ret - back);
    } else {
        candidates.push_back(a);
    }
    std::string found = "no call of the fragments ends at " + hex6(ret);
    for (uint32_t c : candidates) {
        insn in;
        decode_insn(c, in);
        if (!is_boundary(c)) {
            found = hex6(c) + " is no instruction boundary of the fragments";
            continue;
        }
        if (in.flow != flow_call) {
            found = "the instruction at " + hex6(c) + " is \"" + in.text + "\", no call";
            continue;
        }
        if (c + in.length != ret) {
            found = "the call at " + hex6(c) + " returns to " + hex6(c + in.length);
            continue;
        }
        if (w[1] != "*" && (!in.has_target || (in.target & 0xFFFFFF) != target)) {
            found = "the call at " + hex6(c) + " is \"" + in.text + "\"";
            continue;
        }
        return {};
    }
    return fail(w[0] == "*" ? ret : a, found);
}

verdict check_set(const statement& st) {
    const routine_row* row = rows_by_name[st.routine];
    std::set<uint32_t> stated;
    if (!(st.args.size() == 1 && st.args[0] == "-")) {
        for (const std::string& part : split(rest_of(st.args, 0), ',')) {
            std::vector<std::string> ws = words(part);
            uint32_t a;
            if (ws.size() != 1 || !parse_addr(ws[0], &a)) return bad(0xFFFFFFFF, "bad address list");
            stated.insert(a);
        }
    }
    const std::set<uint32_t>& manifest = st.kind == "returns" ? row->returns : row->exits;
    const uint32_t where = *std::min_element(row->entries.begin(), row->entries.end());
    if (stated == manifest) return {};
    std::string why = "the manifest states";
    if (manifest.empty()) why += " none";
    for (uint32_t a : manifest) why += (a == *manifest.begin() ? " " : ", ") + hex6(a);
    return fail(where, why);
}

// ---- paths ---------------------------------------------------------------------------------

struct location {  // a register, a flag or a memory cell
    enum { dreg, areg, flag, memory, sr } kind = dreg;
    int reg = 0;   // register number, flag bit of the CCR, or the base A register of a memory address (-1: absolute)
    int size = 4;  // bytes
    uint32_t offset = 0;
};

struct assignment {
    location where;
    uint32_t value;
};

struct forced_branch {
    uint32_t address;
    std::vector<bool> taken;  // per visit; the last one holds for the later visits
};

struct path_spec {
    uint32_t from = 0;
    enum { to_address, to_vector, to_return } end = to_address;
    uint32_t end_address = 0;
    uint32_t vector = 0;
    bool has_insns = false, has_cycles = false;
    uint64_t insns = 0, cycles = 0;
    std::vector<assignment> given, expect;
    std::vector<forced_branch> branches;
};

bool parse_location(const std::string& s, location& l, std::string& err) {
    if (s.rfind("mem.", 0) == 0) {
        // mem.b[$10FD00], mem.w[a5+$370], mem.l[a7-4]
        if (s.size() < 8 || s[5] != '[' || s.back() != ']') {
            err = "bad memory operand " + s;
            return false;
        }
        l.kind = location::memory;
        l.size = s[4] == 'b' ? 1 : s[4] == 'w' ? 2 : s[4] == 'l' ? 4 : 0;
        if (!l.size) {
            err = "bad memory size in " + s;
            return false;
        }
        std::string e = s.substr(6, s.size() - 7);
        if (e.size() >= 2 && (e[0] == 'a' || e[0] == 'A') && e[1] >= '0' && e[1] <= '7') {
            l.reg = e[1] - '0';
            l.offset = 0;
            if (e.size() > 2) {
                if (e[2] != '+' && e[2] != '-') {
                    err = "bad address " + e;
                    return false;
                }
                uint32_t off;
                if (!parse_value(e.substr(3), &off)) {
                    err = "bad offset in " + e;
                    return false;
                }
                l.offset = e[2] == '+' ? off : 0u - off;
            }
            return true;
        }
        l.reg = -1;
        if (!parse_value(e, &l.offset)) {
            err = "bad address " + e;
            return false;
        }
        return true;
    }
    std::string name = s;
    for (char& c : name) c = (char)std::tolower((unsigned char)c);
    l.size = 4;
    const size_t dot = name.find('.');
    if (dot != std::string::npos) {
        const std::string sz = name.substr(dot + 1);
        l.size = sz == "b" ? 1 : sz == "w" ? 2 : sz == "l" ? 4 : 0;
        name.resize(dot);
        if (!l.size) {
            err = "bad size in " + s;
            return false;
        }
    }
    if (name == "sp") name = "a7";
    if (name.size() == 2 && (name[0] == 'd' || name[0] == 'a') && name[1] >= '0' && name[1] <= '7') {
        l.kind = name[0] == 'd' ? location::dreg : location::areg;
        l.reg = name[1] - '0';
        return true;
    }
    static const char* const flags = "cvznx";  // CCR bits 0-4
    if (name.size() == 1 && std::strchr(flags, name[0]) && dot == std::string::npos) {
        l.kind = location::flag;
        l.reg = (int)(std::strchr(flags, name[0]) - flags);
        l.size = 1;
        return true;
    }
    if ((name == "sr" || name == "ccr") && dot == std::string::npos) {
        l.kind = location::sr;
        l.size = name == "sr" ? 2 : 1;
        return true;
    }
    err = "unknown register " + s;
    return false;
}

bool parse_path(const statement& st, path_spec& p, std::string& err) {
    const auto& w = st.args;
    size_t i = 0;
    if (w.size() < 3 || !parse_addr(w[0], &p.from) || w[1] != "->") {
        err = "needs: path <from> -> <end> ...";
        return false;
    }
    i = 2;
    if (w[i] == "return") {
        p.end = path_spec::to_return;
        i++;
    } else if (w[i] == "vector") {
        if (i + 3 >= w.size() + 0 || w[i + 2] != "at" || !parse_value(w[i + 1], &p.vector) ||
            !parse_addr(w[i + 3], &p.end_address)) {
            err = "needs: -> vector <number> at <pushed pc>";
            return false;
        }
        p.end = path_spec::to_vector;
        i += 4;
    } else if (parse_addr(w[i], &p.end_address)) {
        i++;
    } else {
        err = "the end of a path is an address, 'return' or 'vector N at ADDRESS'";
        return false;
    }
    enum { none, given, branch, expect } mode = none;
    for (; i < w.size(); i++) {
        const std::string& t = w[i];
        if (t == "given") { mode = given; continue; }
        if (t == "branch") { mode = branch; continue; }
        if (t == "expect") { mode = expect; continue; }
        const size_t eq = t.find('=');
        if (eq == std::string::npos || eq == 0) {
            err = "cannot read " + t;
            return false;
        }
        const std::string k = t.substr(0, eq), v = t.substr(eq + 1);
        if (mode == none && (k == "insns" || k == "cycles")) {
            uint32_t n;
            if (!parse_value(v, &n)) {
                err = "bad count " + t;
                return false;
            }
            (k == "insns" ? p.has_insns : p.has_cycles) = true;
            (k == "insns" ? p.insns : p.cycles) = n;
            continue;
        }
        if (mode == branch) {
            forced_branch b;
            if (!parse_addr(k, &b.address)) {
                err = "bad branch address " + k;
                return false;
            }
            for (const std::string& d : split(v, ',')) {
                // taken, not, taken*3
                const size_t star = d.find('*');
                uint32_t times = 1;
                if (star != std::string::npos && (!parse_value(d.substr(star + 1), &times) || times == 0)) {
                    err = "bad repeat in " + t;
                    return false;
                }
                const std::string dir = d.substr(0, star);
                if (dir != "taken" && dir != "not") {
                    err = "a branch is 'taken' or 'not': " + t;
                    return false;
                }
                b.taken.insert(b.taken.end(), times, dir == "taken");
            }
            p.branches.push_back(b);
            continue;
        }
        if (mode == none) {
            err = "'given', 'branch' or 'expect' before " + t;
            return false;
        }
        assignment a;
        if (!parse_location(k, a.where, err)) return false;
        if (!parse_value(v, &a.value)) {
            err = "bad value in " + t;
            return false;
        }
        (mode == given ? p.given : p.expect).push_back(a);
    }
    return true;
}

uint32_t reg(int id) { return interp_get_reg(nullptr, id); }

uint32_t size_mask(int size) { return size == 1 ? 0xFFu : size == 2 ? 0xFFFFu : 0xFFFFFFFFu; }

// The address of a memory location, from the registers at the start of the path.
uint32_t address_of(const location& l, const uint32_t start_regs[16]) {
    return (l.reg < 0 ? 0 : start_regs[8 + l.reg]) + l.offset;
}

uint32_t get(const location& l, const uint32_t start_regs[16]) {
    switch (l.kind) {
    case location::dreg: return reg(INTERP_REG_D0 + l.reg) & size_mask(l.size);
    case location::areg: return reg(INTERP_REG_A0 + l.reg) & size_mask(l.size);
    case location::flag: return (reg(INTERP_REG_SR) >> l.reg) & 1;
    case location::sr: return reg(INTERP_REG_SR) & size_mask(l.size);
    default: {
        const uint32_t a = address_of(l, start_regs);
        return l.size == 1 ? read8(a) : l.size == 2 ? read16(a) : read32(a);
    }
    }
}

std::string set(const location& l, uint32_t v, const uint32_t start_regs[16]) {
    const uint32_t m = size_mask(l.size);
    switch (l.kind) {
    case location::dreg:
    case location::areg: {
        const int id = (l.kind == location::dreg ? INTERP_REG_D0 : INTERP_REG_A0) + l.reg;
        interp_set_reg(id, (reg(id) & ~m) | (v & m));
        return "";
    }
    case location::flag:
        interp_set_reg(INTERP_REG_SR, (reg(INTERP_REG_SR) & ~(1u << l.reg)) | ((v & 1) << l.reg));
        return "";
    case location::sr:
        interp_set_reg(INTERP_REG_SR, (reg(INTERP_REG_SR) & ~m) | (v & m));
        return "";
    default: {
        const uint32_t a = address_of(l, start_regs);
        for (int i = 0; i < l.size; i++)
            if (!writable[fold(a + i)]) return "cannot set " + hex6(a & 0xFFFFFF) + ": no RAM there";
        for (int i = 0; i < l.size; i++) write8(a + i, v >> (8 * (l.size - 1 - i)));
        return "";
    }
    }
}

std::string describe(const location& l) {
    static const char* const flags = "cvznx";
    char b[64];
    switch (l.kind) {
    case location::dreg: std::snprintf(b, sizeof b, "d%d", l.reg); break;
    case location::areg: std::snprintf(b, sizeof b, "a%d", l.reg); break;
    case location::flag: std::snprintf(b, sizeof b, "%c", flags[l.reg]); return b;
    case location::sr: return l.size == 2 ? "sr" : "ccr";
    default:
        if (l.reg < 0) std::snprintf(b, sizeof b, "mem.%c[$%X]", " bw l"[l.size], l.offset);
        else std::snprintf(b, sizeof b, "mem.%c[a%d%+d]", " bw l"[l.size], l.reg, (int32_t)l.offset);
        return b;
    }
    if (l.size != 4) std::strcat(b, l.size == 1 ? ".b" : ".w");
    return b;
}

bool condition(int cc, uint32_t ccr) {
    const bool c = ccr & 1, v = ccr & 2, z = ccr & 4, n = ccr & 8;
    switch (cc) {
    case 0: return true;
    case 1: return false;
    case 2: return !c && !z;
    case 3: return c || z;
    case 4: return !c;
    case 5: return c;
    case 6: return !z;
    case 7: return z;
    case 8: return !v;
    case 9: return v;
    case 10: return !n;
    case 11: return n;
    case 12: return n == v;
    case 13: return n != v;
    case 14: return !z && n == v;
    default: return z || n != v;
    }
}

// Sets N, Z, V and C (changing as few as possible) so that condition cc is
// `want`; false when no setting does.
bool force_condition(int cc, bool want) {
    const uint32_t sr = reg(INTERP_REG_SR);
    int best = -1, best_changes = 5;
    for (uint32_t f = 0; f < 16; f++) {
        if (condition(cc, f) != want) continue;
        const int changes = __builtin_popcount((sr ^ f) & 15);
        if (changes < best_changes) {
            best = (int)f;
            best_changes = changes;
        }
    }
    if (best < 0) return false;
    interp_set_reg(INTERP_REG_SR, (sr & ~15u) | (uint32_t)best);
    return true;
}

// Forces the conditional branch at pc; an empty string when done.
std::string force_branch(uint32_t pc, bool taken) {
    const uint32_t op = read16(pc);
    if ((op & 0xF000) == 0x6000 && ((op >> 8) & 15) >= 2) {
        if (!force_condition((op >> 8) & 15, taken)) return "cannot force the branch";
        return "";
    }
    if ((op & 0xF0F8) == 0x50C8) {  // DBcc: taken when the condition is false and the counter does not run out
        const int cc = (op >> 8) & 15, r = op & 7;
        const uint32_t count = reg(INTERP_REG_D0 + r) & 0xFFFF;
        if (taken) {
            if (!force_condition(cc, false)) return "the condition of the DBcc is always true";
            if (count == 0) return "the DBcc cannot branch: d" + std::to_string(r) + ".w is 0";
            return "";
        }
        if (force_condition(cc, true)) return "";
        if (count != 0) return "the DBcc cannot fall through: d" + std::to_string(r) + ".w is not 0";
        return "";
    }
    return "no conditional branch there";
}

verdict check_path(const statement& st) {
    path_spec p;
    std::string err;
    if (!parse_path(st, p, err)) return bad(0xFFFFFFFF, err);
    interp_init();
    interp_set_cpu_type(1);
    use_image_memory();
    interp_set_reg(INTERP_REG_SR, 0x2700);
    for (int i = 0; i < 8; i++) interp_set_reg(INTERP_REG_D0 + i, 0);
    for (int i = 0; i < 7; i++) interp_set_reg(INTERP_REG_A0 + i, 0x00100000);
    interp_set_reg(INTERP_REG_A0 + 5, 0x00108000);
    interp_set_reg(INTERP_REG_A7, 0x0010F000);
    interp_set_reg(INTERP_REG_PC, p.from);
    uint32_t start_regs[16] = {};
    // registers first, so that memory addresses are formed from the given registers
    for (const assignment& a : p.given)
        if (a.where.kind != location::memory) set(a.where, a.value, start_regs);
    for (int i = 0; i < 16; i++) start_regs[i] = reg(i);
    struct cleanup {
        ~cleanup() { undo_writes(); }
    } undo;
    for (const assignment& a : p.given)
        if (a.where.kind == location::memory) {
            std::string e = set(a.where, a.value, start_regs);
            if (!e.empty()) return bad(p.from, e);
        }
    std::map<uint32_t, std::pair<const forced_branch*, size_t>> visits;
    for (const forced_branch& b : p.branches) visits[b.address] = {&b, 0};

    bad_fetch = 0xFFFFFFFF;
    const uint64_t insns0 = interp_instruction_count();
    uint64_t cycles = 0;
    bool reached = false;
    for (uint32_t step = 0; step < STEP_LIMIT; step++) {
        const uint32_t pc = reg(INTERP_REG_PC) & 0xFFFFFF;
        auto v = visits.find(pc);
        if (v != visits.end()) {
            const forced_branch& b = *v->second.first;
            const bool taken = b.taken[std::min(v->second.second, b.taken.size() - 1)];
            v->second.second++;
            std::string e = force_branch(pc, taken);
            if (!e.empty()) return fail(pc, "at " + hex6(pc) + ": " + e);
        }
        const uint32_t op = read16(pc);
        cycles += (uint64_t)interp_execute(1);
        if (bad_fetch != 0xFFFFFFFF)
            return fail(p.from, "the run reaches " + hex6(bad_fetch) + ", code that no fragment gives");
        if (interp_is_stopped()) return fail(p.from, "the run stops the processor at " + hex6(pc));
        const uint32_t now = reg(INTERP_REG_PC) & 0xFFFFFF;
        if (now >= HANDLER_BASE && now < HANDLER_BASE + 0x400) {
            const uint32_t vec = (now - HANDLER_BASE) / 4, pushed = last_long_written & 0xFFFFFF;
            if (p.end == path_spec::to_vector && vec == p.vector && pushed == p.end_address) {
                reached = true;
                break;
            }
            char b[96];
            std::snprintf(b, sizeof b, "the run raises vector %u at $%06X (after %llu instructions)", vec, pushed,
                          (unsigned long long)(interp_instruction_count() - insns0));
            return fail(p.from, b);
        }
        if (p.end == path_spec::to_address && now == p.end_address) {
            reached = true;
            break;
        }
        if (p.end == path_spec::to_return && (op == 0x4E75 || op == 0x4E73 || op == 0x4E77) &&
            reg(INTERP_REG_A7) > start_regs[15]) {
            reached = true;
            break;
        }
    }
    const uint64_t insns = interp_instruction_count() - insns0;
    if (!reached)
        return fail(p.from, "the run does not reach its end within " + std::to_string(STEP_LIMIT) +
                                " instructions (pc " + hex6(reg(INTERP_REG_PC) & 0xFFFFFF) + ")");
    std::string why;
    if (p.has_insns && insns != p.insns) why += "; " + std::to_string(insns) + " instructions";
    if (p.has_cycles && cycles != p.cycles) why += "; " + std::to_string(cycles) + " cycles";
    for (const assignment& a : p.expect) {
        const uint32_t got = get(a.where, start_regs), want = a.value & size_mask(a.where.size);
        if (got != (a.where.kind == location::flag ? (a.value & 1) : want)) {
            char b[96];
            std::snprintf(b, sizeof b, "; %s is $%X", describe(a.where).c_str(), got);
            why += b;
        }
    }
    if (!why.empty()) return fail(p.from, "the run gives" + why.substr(1));
    return {};
}

verdict check(const statement& st) {
    if (st.kind == "insn") return check_text(st, false);
    if (st.kind == "decode") return check_text(st, true);
    if (st.kind == "call") return check_call(st);
    if (st.kind == "returns" || st.kind == "exits") return check_set(st);
    return check_path(st);
}

// ---- the statements files ------------------------------------------------------------

struct quarter_report {
    std::string stem;
    size_t routines = 0;
    std::set<std::string> covered;
    std::map<std::string, long> counts;
    long inside = 0, inside_decoded = 0;
};

// '#' at the start of a line or followed by a blank starts a comment; an
// immediate (#3, #$20) does not.
std::string strip_comment(const std::string& line) {
    for (size_t i = 0; i < line.size(); i++)
        if (line[i] == '#' && (i == 0 || i + 1 == line.size() || std::isspace((unsigned char)line[i + 1])))
            return line.substr(0, i);
    return line;
}

int failures = 0;

// The address a statement is about: its first address, else its routine.
std::string statement_address(const statement& st) {
    uint32_t a;
    if (st.kind == "call" && st.args.size() == 4 && st.args[0] == "*" && parse_addr(st.args[3], &a)) return hex6(a);
    if (st.kind != "returns" && st.kind != "exits" && !st.args.empty() && parse_addr(st.args[0], &a)) return hex6(a);
    if (rows_by_name.count(st.routine)) {
        const routine_row& r = *rows_by_name[st.routine];
        return hex6(*std::min_element(r.entries.begin(), r.entries.end()));
    }
    return st.routine;
}

void report(const statement& st, const verdict& v) {
    failures++;
    std::string addr = v.address == 0xFFFFFFFF ? statement_address(st) : hex6(v.address);
    std::fprintf(stderr, "statement check: %s:%d: %s: %s: %s\n", st.file.c_str(), st.line, addr.c_str(),
                 st.text.c_str(), v.why.c_str());
}

void check_file(const std::string& path, const quarter_manifest& q, quarter_report& rep) {
    const std::string name = path.substr(path.find_last_of('/') + 1);
    std::set<std::string> in_quarter;
    for (const routine_row& r : q.rows) in_quarter.insert(r.name);
    std::map<std::string, std::set<std::string>> seen_kinds;  // routine -> kinds of its lines
    std::map<std::string, std::set<uint32_t>> decoded;
    std::map<std::string, int> header_line;
    std::string block;
    int number = 0;
    for (const std::string& raw : read_lines(path)) {
        number++;
        const std::string line = strip_comment(raw);
        std::vector<std::string> w = words(line);
        if (w.empty()) continue;
        statement st;
        st.file = name;
        st.line = number;
        st.text = rest_of(w, 0);
        if (w[0].rfind("routine_", 0) == 0 && w.size() == 1) {
            block = w[0];
            if (!in_quarter.count(block)) {
                st.routine = block;
                report(st, bad(0xFFFFFFFF, "no routine of that name in " + q.stem + ".txt"));
                block.clear();
                continue;
            }
            rep.covered.insert(block);
            header_line.insert({block, number});
            continue;
        }
        size_t k = 0;
        if (w[0] == "unmet") {
            st.unmet = true;
            k = 1;
        }
        if (k >= w.size() || std::find(std::begin(kKinds), std::end(kKinds) - 1, w[k]) == std::end(kKinds) - 1) {
            report(st, bad(0xFFFFFFFF, "unknown statement"));
            continue;
        }
        st.kind = w[k];
        st.args.assign(w.begin() + (long)k + 1, w.end());
        if (block.empty()) {
            report(st, bad(0xFFFFFFFF, "stands before any routine block"));
            continue;
        }
        st.routine = block;
        rep.counts[st.unmet ? "unmet" : st.kind]++;
        seen_kinds[block].insert(st.kind);
        const verdict v = check(st);
        if (v.state == verdict::bad) {
            report(st, v);
        } else if (st.unmet && v.state == verdict::met) {
            report(st, {verdict::not_met, "listed as unmet, but the code meets it", v.address});
        } else if (!st.unmet && v.state == verdict::not_met) {
            report(st, v);
        }
        if (!st.unmet && st.kind == "decode" && v.state == verdict::met) {
            uint32_t a;
            parse_addr(st.args[0], &a);
            decoded[block].insert(a);
        }
    }
    for (const routine_row& r : q.rows) {
        for (uint32_t a : r.inside) rep.inside_decoded += decoded[r.name].count(a);
        if (!rep.covered.count(r.name)) continue;
        for (const char* kind : {"returns", "exits"})
            if (!seen_kinds[r.name].count(kind)) {
                statement st;
                st.file = name;
                st.line = header_line[r.name];
                st.text = r.name;
                st.routine = r.name;
                report(st, bad(0xFFFFFFFF, std::string("the block has no '") + kind + "' line"));
            }
    }
}

}  // namespace

int main(int argc, char** argv) {
    problem_prefix = "statement check: ";
    bool verbose = false;
    if (argc > 1 && (std::strcmp(argv[1], "-v") == 0 || std::strcmp(argv[1], "--verbose") == 0)) {
        verbose = true;
        argv++;
        argc--;
    }
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s [-v|--verbose] <image dir> <summary file> <manifest file>...\n", argv[0]);
        return 2;
    }
    const std::string image_dir = argv[1], summary_path = argv[2];
    std::vector<uint8_t> image, image_known;
    if (!read_file(image_dir + "/image.bin", image) || !read_file(image_dir + "/known.bin", image_known) ||
        image.size() != image_known.size()) {
        std::fprintf(stderr, "statement check: cannot read the image in %s\n", image_dir.c_str());
        return 1;
    }
    for (uint32_t a = 0; a < (1u << 24); a++) {
        writable[a] = is_ram(a);
        const long o = image_offset(a);
        if (o < 0) {
            mem[a] = writable[a] ? 0 : 0xFF;
            continue;
        }
        if ((size_t)o < image.size()) {
            mem[a] = image[o];
            known[a] = image_known[o];
        }
    }
    for (uint32_t v = 0; v < 256; v++) {  // the vector table points at the recognisable handlers
        const uint32_t h = HANDLER_BASE + 4 * v;
        for (int i = 0; i < 4; i++) mem[4 * v + i] = (uint8_t)(h >> (24 - 8 * i));
    }
    for (const std::string& line : read_lines(image_dir + "/lines.txt")) {
        std::vector<std::string> w = words(line);
        uint32_t a;
        if (w.size() >= 2 && parse_hex(w[0], &a)) line_length[a] = (uint32_t)std::atoi(w[1].c_str());
    }
    interp_init();

    std::vector<std::string> paths(argv + 3, argv + argc);
    std::sort(paths.begin(), paths.end());
    std::vector<quarter_manifest> quarters(paths.size());
    for (size_t i = 0; i < paths.size(); i++)
        if (!load_manifest(paths[i], quarters[i])) return 1;
    for (const quarter_manifest& q : quarters)
        for (const routine_row& r : q.rows) rows_by_name[r.name] = &r;

    std::vector<quarter_report> reports;
    for (size_t i = 0; i < paths.size(); i++) {
        const quarter_manifest& q = quarters[i];
        quarter_report rep;
        rep.stem = q.stem;
        rep.routines = q.rows.size();
        for (const routine_row& r : q.rows) rep.inside += (long)r.inside.size();
        std::string sp = paths[i];
        if (sp.size() > 4 && sp.substr(sp.size() - 4) == ".txt") sp.resize(sp.size() - 4);
        sp += ".statements";
        if (FILE* f = std::fopen(sp.c_str(), "r")) {
            std::fclose(f);
            check_file(sp, q, rep);
        }
        if (rep.covered.size() < rep.routines)
            std::printf("%s: %zu of %zu routines have statements\n", q.stem.c_str(), rep.covered.size(), rep.routines);
        reports.push_back(rep);
    }

    FILE* out = std::fopen(summary_path.c_str(), "w");
    if (!out) {
        std::fprintf(stderr, "statement check: cannot write %s\n", summary_path.c_str());
        return 1;
    }
    for (const quarter_report& r : reports) {
        std::string s = r.stem + ": " + std::to_string(r.covered.size()) + " of " + std::to_string(r.routines) +
                        " routines;";
        for (const char* k : kKinds) s += std::string(" ") + k + " " + std::to_string(r.counts.count(k) ? r.counts.at(k) : 0);
        s += "; inside entries decoded " + std::to_string(r.inside_decoded) + " of " + std::to_string(r.inside);
        std::fprintf(out, "%s\n", s.c_str());
        if (verbose) std::printf("%s\n", s.c_str());
    }
    std::fclose(out);
    if (failures || problems) {
        std::fprintf(stderr, "statement check: %d statement(s) not met\n", failures + problems);
        std::remove(summary_path.c_str());
        return 1;
    }
    return 0;
}
