// What the translator and the statements check both read (see manifest.h).
#include "translator/manifest.h"

#include <algorithm>
#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

int problems = 0;
const char* problem_prefix = "translation check: ";

void problem(const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    std::fputs(problem_prefix, stderr);
    std::vfprintf(stderr, fmt, ap);
    std::fputc('\n', stderr);
    va_end(ap);
    problems++;
}

bool read_file(const std::string& path, std::vector<uint8_t>& out) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    uint8_t buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.insert(out.end(), buf, buf + n);
    std::fclose(f);
    return true;
}

std::vector<std::string> read_lines(const std::string& path) {
    std::vector<std::string> lines;
    FILE* f = std::fopen(path.c_str(), "r");
    if (!f) return lines;
    char buf[4096];
    while (std::fgets(buf, sizeof buf, f)) {
        std::string s(buf);
        while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
        lines.push_back(s);
    }
    std::fclose(f);
    return lines;
}

std::vector<std::string> split(const std::string& s, char sep) {
    std::vector<std::string> out;
    std::string cur;
    for (char c : s) {
        if (c == sep) {
            out.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    out.push_back(cur);
    return out;
}

std::vector<std::string> words(const std::string& s) {
    std::vector<std::string> out;
    std::string cur;
    for (char c : s) {
        if (std::isspace((unsigned char)c)) {
            if (!cur.empty()) out.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    if (!cur.empty()) out.push_back(cur);
    return out;
}

bool parse_hex(const std::string& s, uint32_t* v) {
    if (s.empty() || s.size() > 8) return false;
    char* end = nullptr;
    unsigned long x = std::strtoul(s.c_str(), &end, 16);
    if (*end) return false;
    *v = (uint32_t)x;
    return true;
}

// ---- instruction text comparison ------------------------------------------------------

// Lower case, no blanks, every number (decimal or $hex, with its sign) as a
// decimal value; Bcc/BRA/BSR size suffixes dropped (the length check covers
// them); MULU/MULS/DIVU/DIVS/CHK/EXG/SWAP without a ".w"/".l" suffix.
std::string normalise(const std::string& text) {
    std::string t;
    for (char c : text)
        if (!std::isspace((unsigned char)c)) t += (char)std::tolower((unsigned char)c);
    // mnemonic
    std::string out;
    size_t i = 0;
    std::string mn;
    // the mnemonic ends at the first operand character; re-split on the original text
    std::vector<std::string> w = words(text);
    if (w.empty()) return "";
    mn = w[0];
    for (char& c : mn) c = (char)std::tolower((unsigned char)c);
    std::string rest = t.substr(mn.size());
    static const char* conds[] = {"ra", "sr", "hi", "ls", "cc", "cs", "ne", "eq", "vc", "vs",
                                  "pl", "mi", "ge", "lt", "gt", "le", "hs", "lo"};
    for (const char* c : conds) {
        std::string b = std::string("b") + c;
        if (mn == b + ".s" || mn == b + ".b" || mn == b + ".w") mn = b;
    }
    if (mn == "bhs") mn = "bcc";
    if (mn == "blo") mn = "bcs";
    for (const char* m : {"mulu", "muls", "divu", "divs", "chk"})
        if (mn == std::string(m) + ".w") mn = m;
    if (mn == "exg.l") mn = "exg";
    if (mn == "dbra") mn = "dbf";
    if (mn == "swap.w") mn = "swap";
    out = mn + " ";
    // numbers
    while (i < rest.size()) {
        char c = rest[i];
        bool prev_alnum = i > 0 && (std::isalnum((unsigned char)rest[i - 1]) || rest[i - 1] == '.');
        bool neg = false;
        size_t j = i;
        if (c == '-' && i + 1 < rest.size() && (rest[i + 1] == '$' || std::isdigit((unsigned char)rest[i + 1])) &&
            !prev_alnum) {
            neg = true;
            j++;
        }
        if (!prev_alnum && j < rest.size() && (rest[j] == '$' || std::isdigit((unsigned char)rest[j]))) {
            long long v = 0;
            size_t k = j;
            if (rest[k] == '$') {
                k++;
                while (k < rest.size() && std::isxdigit((unsigned char)rest[k])) {
                    v = v * 16 + std::stoi(std::string(1, rest[k]), nullptr, 16);
                    k++;
                }
            } else {
                while (k < rest.size() && std::isdigit((unsigned char)rest[k])) v = v * 10 + (rest[k++] - '0');
            }
            if (neg) v = -v;
            out += std::to_string(v);
            i = k;
            continue;
        }
        out += c;
        i++;
    }
    // an indexed operand written without its displacement has displacement 0:
    // "(a0," or "(pc," after the start, a blank or a comma gets a "0" before it
    // (by hand: a regular expression here costs most of the translator's time)
    std::string with_zero;
    with_zero.reserve(out.size() + 4);
    for (size_t k = 0; k < out.size(); k++) {
        if (out[k] == '(' && (k == 0 || out[k - 1] == ' ' || out[k - 1] == ',') && k + 3 < out.size() &&
            out[k + 3] == ',' &&
            ((out[k + 1] == 'a' && out[k + 2] >= '0' && out[k + 2] <= '7') || (out[k + 1] == 'p' && out[k + 2] == 'c')))
            with_zero += '0';
        with_zero += out[k];
    }
    return with_zero;
}

// ---- manifests ------------------------------------------------------------------------

bool parse_addr_list(const std::string& s, std::vector<uint32_t>& out) {
    for (const std::string& p : split(s, ',')) {
        uint32_t v;
        if (!parse_hex(p, &v)) return false;
        out.push_back(v);
    }
    return true;
}

bool load_manifest(const std::string& path, quarter_manifest& q) {
    std::vector<std::string> lines = read_lines(path);
    if (lines.empty()) {
        problem("%s: cannot read the manifest", path.c_str());
        return false;
    }
    q.path = path;
    size_t slash = path.find_last_of('/');
    q.stem = path.substr(slash == std::string::npos ? 0 : slash + 1);
    if (q.stem.size() > 4 && q.stem.substr(q.stem.size() - 4) == ".txt") q.stem.resize(q.stem.size() - 4);
    int number = 0;
    std::vector<std::string> comments;
    std::string previous;  // the row above, and its lowest entry
    uint32_t previous_lowest = 0;
    for (const std::string& raw : lines) {
        number++;
        std::string line = raw.substr(0, raw.find('#'));
        std::vector<std::string> w = words(line);
        if (w.empty()) {
            const size_t hash = raw.find('#');
            if (hash != std::string::npos) {
                // as a C++ line comment: no leading marks, no trailing blank or backslash
                std::string c = raw.substr(std::min(raw.find_first_not_of("# \t", hash), raw.size()));
                while (!c.empty() && (std::isspace((unsigned char)c.back()) || c.back() == '\\')) c.pop_back();
                comments.push_back(c);
            }
            continue;
        }
        std::vector<std::string> above;  // the comments since the last line that was no comment
        above.swap(comments);
        char where[512];
        std::snprintf(where, sizeof where, "%s:%d", q.stem.c_str(), number);
        if (w[0] == "quarter") {
            // quarter <file> <quarter> routines=N fixed=N banked=N system=N
            if (w.size() < 3) {
                problem("%s: quarter line needs file and quarter numbers", where);
                continue;
            }
            q.file = std::atoi(w[1].c_str());
            q.quarter = std::atoi(w[2].c_str());
            for (size_t i = 3; i < w.size(); i++) {
                size_t eq = w[i].find('=');
                if (eq == std::string::npos) continue;
                std::string k = w[i].substr(0, eq);
                long v = std::atol(w[i].c_str() + eq + 1);
                if (k == "routines") q.routines = v;
                else if (k == "fixed") q.fixed = v;
                else if (k == "banked") q.banked = v;
                else if (k == "system") q.system = v;
            }
            continue;
        }
        if (w[0] == "held-elsewhere") {
            for (size_t i = 1; i < w.size(); i++) {
                std::vector<uint32_t> v;
                if (!parse_addr_list(w[i], v)) problem("%s: bad address list %s", where, w[i].c_str());
                q.held_elsewhere.insert(v.begin(), v.end());
            }
            continue;
        }
        if (w[0].rfind("routine_", 0) != 0) {
            problem("%s: unknown line", where);
            continue;
        }
        routine_row r;
        r.name = w[0];
        r.where = where;
        r.file_line = q.stem + ".txt:" + std::to_string(number);
        r.comments = above;
        r.file = q.file;
        r.quarter = q.quarter;
        for (size_t i = 1; i < w.size(); i++) {
            size_t eq = w[i].find('=');
            std::string k = eq == std::string::npos ? w[i] : w[i].substr(0, eq);
            std::string v = eq == std::string::npos ? "" : w[i].substr(eq + 1);
            std::vector<uint32_t> list;
            if (k == "entries" || k == "returns" || k == "exits" || k == "inside") {
                if (!parse_addr_list(v, list)) {
                    problem("%s: bad address list %s", where, w[i].c_str());
                    continue;
                }
                if (k == "entries") r.entries = list;
                else if (k == "returns") r.returns.insert(list.begin(), list.end());
                else if (k == "exits") r.exits.insert(list.begin(), list.end());
                else r.inside.insert(list.begin(), list.end());
            } else if (k == "stretch") {
                for (const std::string& p : split(v, ',')) {
                    std::vector<std::string> ab = split(p, '-');
                    uint32_t lo, hi;
                    if (ab.size() != 2 || !parse_hex(ab[0], &lo) || !parse_hex(ab[1], &hi) || hi <= lo) {
                        problem("%s: bad stretch %s", where, p.c_str());
                        continue;
                    }
                    r.stretch.push_back({lo, hi});
                }
            } else if (k == "pointers") {
                // A5+38B2,A4+00C2: longs in RAM that the routine loads and writes through
                for (const std::string& p : split(v, ',')) {
                    uint32_t off;
                    if (p.size() < 4 || (p[0] != 'A' && p[0] != 'a') || p[1] < '0' || p[1] > '7' || p[2] != '+' ||
                        !parse_hex(p.substr(3), &off)) {
                        problem("%s: bad pointer slot %s", where, p.c_str());
                        continue;
                    }
                    r.pointers.push_back({p[1] - '0', off});
                }
            } else if (k == "choice") {
                r.free_choice = true;
            } else if (k == "filler") {
                r.filler = true;
            } else {
                problem("%s: unknown field %s", where, k.c_str());
            }
        }
        if (r.entries.empty() || r.stretch.empty()) {
            problem("%s: a routine needs entries and a stretch", where);
            continue;
        }
        char expect[32];
        uint32_t lowest = *std::min_element(r.entries.begin(), r.entries.end());
        std::snprintf(expect, sizeof expect, "routine_%06X", lowest);
        if (r.name != expect) problem("%s: %s should be named %s after its lowest entry", where, r.name.c_str(), expect);
        // Rows stay in address order, so that additions land in their place
        // and merges of several writers' rows stay apart.
        if (!previous.empty() && lowest < previous_lowest)
            problem("%s: %s comes after %s; rows go in ascending order of their lowest entry "
                    "(translator/sort_manifest.py %s sorts the manifest)",
                    where, r.name.c_str(), previous.c_str(), path.c_str());
        previous = r.name;
        previous_lowest = lowest;
        q.rows.push_back(r);
    }
    if (!q.file || !q.quarter) problem("%s: no quarter line", q.stem.c_str());
    return true;
}

bool in_stretch(const routine_row& r, uint32_t a) {
    for (const range& s : r.stretch)
        if (a >= s.lo && a < s.hi) return true;
    return false;
}

int region_of(uint32_t a) {
    if (a < 0x100000) return 0;
    if (a >= 0x200000 && a < 0x300000) return 1;
    if (a >= 0xC00000) return 2;
    return -1;
}

long image_offset(uint32_t a) {
    a &= 0xFFFFFF;
    if (a < 0x100000) return a;
    if (a >= 0x200000 && a < 0x300000) return 0x100000 + (a - 0x200000);
    if (a >= 0xC00000 && a < 0xC20000) return 0x200000 + (a - 0xC00000);
    return -1;
}
