// The translator: reads the partial ROM image that the fragments build, the
// instruction list of the fragments and the routine manifests; checks the
// anchors; and writes the generated routine sources and the entry table.
//
//   dunvel_translate [--namespace=NAME] [--verbose] <image dir> <output dir> <manifest file>...
//
// With --namespace the routines and the entry table are declared inside that
// namespace (hand-written test programs, kept apart from the game's routines).
// --verbose lists the loop heads held by quarters not yet written (otherwise
// only counted).
//
// Exit status 0 when every check passed and the sources were written, 1 after
// the messages of the failed checks. The costs come from the 68000 kit's own
// cost table (interp_opcode_cycles), so translated code and the interpreter
// charge from one table.
#include <algorithm>
#include <cctype>
#include <cstdint>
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

// ---- the image --------------------------------------------------------------------

std::vector<uint8_t> image_bytes, image_known;

}  // namespace

bool image_is_known(uint32_t a, uint32_t n) {
    for (uint32_t i = 0; i < n; i++) {
        long o = image_offset(a + i);
        if (o < 0 || o >= (long)image_known.size() || !image_known[o]) return false;
    }
    return true;
}
uint32_t image_read16(uint32_t a) {
    a &= 0xFFFFFE;
    long o = image_offset(a);
    if (o < 0 || o + 1 >= (long)image_bytes.size()) return 0xFFFF;
    return (uint32_t)image_bytes[o] << 8 | image_bytes[o + 1];
}

namespace {

// A generated file is built in memory and written only when its content
// changed: the build re-reads the outputs after this step, so an unchanged
// quarter is not compiled again.
struct output_file {
    std::string path;
    char* text = nullptr;
    size_t size = 0;
    FILE* f = nullptr;
    explicit output_file(std::string p) : path(std::move(p)), f(open_memstream(&text, &size)) {}
    ~output_file() {
        if (f) std::fclose(f);
        std::free(text);
    }
    output_file(const output_file&) = delete;
    output_file& operator=(const output_file&) = delete;
    // Writes the file unless it already holds the same bytes; false when it cannot.
    bool finish() {
        std::fclose(f);
        f = nullptr;
        std::vector<uint8_t> old;
        if (read_file(path, old) && old.size() == size && (size == 0 || std::memcmp(old.data(), text, size) == 0))
            return true;
        const std::string tmp = path + ".tmp";
        FILE* out = std::fopen(tmp.c_str(), "wb");
        if (!out) return false;
        const bool ok = std::fwrite(text, 1, size, out) == size;
        if (std::fclose(out) != 0 || !ok) return false;
        return std::rename(tmp.c_str(), path.c_str()) == 0;
    }
};

// ---- a routine's instructions ---------------------------------------------------------

struct routine_code {
    const routine_row* row;
    std::map<uint32_t, insn> code;     // decoded instructions by address
    std::set<uint32_t> labels;         // addresses jumped to inside the routine
    std::set<uint32_t> slice_exits;    // targets of followed backward branches
    std::set<uint32_t> call_returns;   // address after every JSR/BSR
    bool ok = true;
};

void decode_routine(routine_code& rc) {
    const routine_row& r = *rc.row;
    std::vector<uint32_t> work(r.entries.begin(), r.entries.end());
    while (!work.empty()) {
        uint32_t a = work.back();
        work.pop_back();
        if (rc.code.count(a) || !in_stretch(r, a)) continue;
        insn in;
        decode_insn(a, in);
        if (!image_is_known(a, in.length)) {
            problem("%s: %s: the code at $%06X is not known (no fragment gives it)", r.where.c_str(),
                    r.name.c_str(), a);
            rc.ok = false;
            continue;
        }
        rc.code[a] = in;
        const uint32_t next = a + in.length;
        if (in.flow == flow_call) rc.call_returns.insert(next);
        if (in.has_target && in.flow == flow_branch && !(in.target & 1) && in_stretch(r, in.target)) {
            rc.labels.insert(in.target);
            if (in.target <= a) rc.slice_exits.insert(in.target);
            work.push_back(in.target);
        }
        if (in.falls_through) work.push_back(next);
    }
}

// ---- emission ----------------------------------------------------------------------------

// Fragment file and line of every instruction start in lines.txt (the first
// fragment that gives it), and the instruction lengths, for the comments of
// the generated code.
std::map<uint32_t, std::pair<int, std::string>> fragment_lines;

// "0070C8_sprite_chain.s:12" for an instruction start, "inside ..." for an
// address within a fragment instruction (an entry on an operand word).
std::string fragment_line_of(uint32_t a) {
    auto it = fragment_lines.upper_bound(a);
    if (it == fragment_lines.begin()) return "";
    --it;
    if (it->first == a) return it->second.second;
    if (a < it->first + (uint32_t)it->second.first) return "inside " + it->second.second;
    return "";
}

void emit_routine(FILE* out, const routine_code& rc) {
    const routine_row& r = *rc.row;
    std::fprintf(out, "\n// ---- %s (%s) ----\n", r.name.c_str(), r.file_line.c_str());
    for (const std::string& c : r.comments) std::fprintf(out, "// %s\n", c.c_str());
    std::fprintf(out, "// entries");
    for (uint32_t e : r.entries) std::fprintf(out, " $%06X", e);
    std::fprintf(out, "\nvoid %s() {\n    cpu_context& s = cpu_state;\n    switch (s.pc) {\n", r.name.c_str());
    std::vector<uint32_t> sorted(r.entries.begin(), r.entries.end());
    std::sort(sorted.begin(), sorted.end());
    for (uint32_t e : sorted) std::fprintf(out, "    case 0x%06Xu: goto L_%06X;\n", e, e);
    std::fprintf(out, "    default: fatal_bad_entry(s.pc);\n    }\n");
    std::set<uint32_t> need(rc.labels.begin(), rc.labels.end());
    need.insert(r.entries.begin(), r.entries.end());
    uint32_t expected_next = 0xFFFFFFFF;
    for (const auto& [a, in] : rc.code) {
        if (expected_next != 0xFFFFFFFF && expected_next != a) {
            // the previous instruction fell through to an address decoded elsewhere
            std::fprintf(out, "    goto L_%06X;\n", expected_next);
        }
        const std::string from = fragment_line_of(a);
        std::fprintf(out, "    // %06X  %-40s %s\n", a, in.text.c_str(), from.c_str());
        if (need.count(a)) std::fprintf(out, "L_%06X:\n", a);
        std::string body =
            emit_insn(in, [&](uint32_t t) { return !(t & 1) && rc.code.count(t) && in_stretch(r, t); });
        std::fputs(body.c_str(), out);
        const uint32_t next = a + in.length;
        if (in.falls_through) {
            if (!rc.code.count(next)) {
                std::fprintf(out, "    s.pc = 0x%06Xu;  // the stretch ends here\n    return;\n", next);
                expected_next = 0xFFFFFFFF;
            } else {
                expected_next = next;
            }
        } else {
            expected_next = 0xFFFFFFFF;
        }
    }
    if (expected_next != 0xFFFFFFFF) std::fprintf(out, "    goto L_%06X;\n", expected_next);
    std::fprintf(out, "}\n");
}

// Labels that a fall-through "goto" needs are added by a second look.
void add_fallthrough_labels(routine_code& rc) {
    uint32_t expected_next = 0xFFFFFFFF;
    for (const auto& [a, in] : rc.code) {
        if (expected_next != 0xFFFFFFFF && expected_next != a) rc.labels.insert(expected_next);
        const uint32_t next = a + in.length;
        expected_next = (in.falls_through && rc.code.count(next)) ? next : 0xFFFFFFFF;
    }
    if (expected_next != 0xFFFFFFFF) rc.labels.insert(expected_next);
}

// What the checks and the writers share.
struct translation {
    std::string space;                                // --namespace: the generated code's namespace
    bool verbose = false;
    std::string image_dir, out_dir;
    std::set<uint32_t> boundaries;                    // every fragment instruction's address
    std::vector<quarter_manifest> quarters;           // by file name
    std::map<uint32_t, const routine_row*> owner;     // entry address -> its routine
    std::set<uint32_t> held_elsewhere;                // loop heads other quarters' routines hold
    std::vector<routine_code> all;                    // every routine, in the quarters' order
};

// 1. Every fragment instruction was assembled as written.
void check_fragment_lines(translation& t) {
    for (const std::string& line : read_lines(t.image_dir + "/lines.txt")) {
        std::vector<std::string> w = words(line);
        if (w.size() < 4) continue;
        uint32_t a;
        parse_hex(w[0], &a);
        const int len = std::atoi(w[1].c_str());
        std::string text = line.substr(line.find(w[2]) + w[2].size());
        std::string mn = words(text)[0];
        t.boundaries.insert(a);
        fragment_lines.emplace(a, std::make_pair(len, w[2]));
        if (mn == ".word" || mn == ".long") continue;
        char dis[128];
        const int dlen = m68k_disassemble(dis, a, image_read16);
        if (normalise(dis) != normalise(text) || dlen != len)
            problem("%s: written \"%s\" (%d bytes) but assembled as \"%s\" (%d bytes)", w[2].c_str(),
                    text.c_str() + text.find_first_not_of(' '), len, dis, dlen);
    }
}

// 2. The manifests, and which routine owns each entry.
void load_manifests(translation& t, std::vector<std::string> paths) {
    std::sort(paths.begin(), paths.end());
    for (const std::string& p : paths) {
        quarter_manifest q;
        if (load_manifest(p, q)) t.quarters.push_back(q);
    }
    for (const quarter_manifest& q : t.quarters) {
        t.held_elsewhere.insert(q.held_elsewhere.begin(), q.held_elsewhere.end());
        for (const routine_row& r : q.rows)
            for (uint32_t e : r.entries) {
                if (t.owner.count(e)) problem("%s: entry $%06X is already owned by %s", r.where.c_str(), e,
                                              t.owner[e]->name.c_str());
                t.owner[e] = &r;
            }
    }
    for (const quarter_manifest& q : t.quarters)
        for (const routine_row& r : q.rows) {
            routine_code rc;
            rc.row = &r;
            t.all.push_back(rc);
        }
}

// 3. One routine decoded and checked against its manifest row.
void check_routine(const translation& t, routine_code& rc) {
    const routine_row& r = *rc.row;
    for (uint32_t e : r.entries) {
        if (e & 1) problem("%s: entry $%06X is odd", r.where.c_str(), e);
        if (!in_stretch(r, e)) problem("%s: entry $%06X lies outside the stretch", r.where.c_str(), e);
        if (!t.boundaries.count(e) && !r.inside.count(e))
            problem("%s: entry $%06X is no instruction boundary of the fragments", r.where.c_str(), e);
    }
    decode_routine(rc);
    // The filler flag should agree with the image: bytes inside the
    // stretch that no fragment gives.
    long unknown = 0;
    for (const range& st : r.stretch)
        for (uint32_t a = st.lo; a < st.hi; a++)
            if (!image_is_known(a, 1)) unknown++;
    if (unknown && !r.filler)
        problem("%s: %s: %ld bytes of its stretch are not given by any fragment; flag it filler", r.where.c_str(),
                r.name.c_str(), unknown);
    if (!unknown && r.filler)
        problem("%s: %s: flagged filler, but every byte of its stretch is known; drop the flag", r.where.c_str(),
                r.name.c_str());
    for (uint32_t ret : r.returns)
        if (!rc.call_returns.count(ret))
            problem("%s: stated return address $%06X follows no call of the routine", r.where.c_str(), ret);
    for (uint32_t ret : rc.call_returns)
        if (!r.returns.count(ret))
            problem("%s: the call returning to $%06X is not stated in the manifest", r.where.c_str(), ret);
    for (uint32_t x : r.exits) {
        if (!rc.slice_exits.count(x))
            problem("%s: stated exit $%06X is the target of no backward branch of the routine",
                    r.where.c_str(), x);
        if (!t.owner.count(x) && !t.held_elsewhere.count(x))
            problem("%s: exit $%06X is no entry of any routine", r.where.c_str(), x);
    }
    for (uint32_t x : rc.slice_exits)
        if (!r.exits.count(x))
            problem("%s: the loop at $%06X is not stated as an exit", r.where.c_str(), x);
    add_fallthrough_labels(rc);
}

// 4. Completeness of each quarter, and the figures printed.
void check_quarters(const translation& t) {
    for (const quarter_manifest& q : t.quarters) {
        if (q.routines < 0) continue;  // no stated totals (hand-written test programs)
        long n[3] = {0, 0, 0};
        for (const routine_row& r : q.rows)
            for (uint32_t e : r.entries)
                if (region_of(e) >= 0) n[region_of(e)]++;
        const long rows = (long)q.rows.size();
        if (q.routines >= 0 && rows > q.routines)
            problem("%s: %ld routines, more than the %ld stated", q.stem.c_str(), rows, q.routines);
        if (rows == q.routines) {
            if (n[0] != q.fixed || n[1] != q.banked || n[2] != q.system)
                problem("%s: complete, but entries %ld/%ld/%ld where %ld/%ld/%ld are stated", q.stem.c_str(), n[0],
                        n[1], n[2], q.fixed, q.banked, q.system);
        } else {
            std::printf("%s: %ld of %ld routines, entries %ld of %ld fixed, %ld of %ld banked, %ld of %ld system\n",
                        q.stem.c_str(), rows, q.routines, n[0], q.fixed, n[1], q.banked, n[2], q.system);
        }
        if (n[0] > q.fixed || n[1] > q.banked || n[2] > q.system)
            problem("%s: more entries than stated", q.stem.c_str());
    }
    {
        // Loop heads owned by quarters not yet written are expected: one line,
        // the addresses only on request.
        long waiting = 0;
        for (uint32_t h : t.held_elsewhere)
            if (!t.owner.count(h)) {
                waiting++;
                if (t.verbose) std::printf("loop head $%06X: held by a routine of a quarter not yet written\n", h);
            }
        if (waiting)
            std::printf("%ld loop heads held by routines of quarters not yet written%s\n", waiting,
                        t.verbose ? "" : " (--verbose lists them)");
    }

    {
        long choice = 0, filler = 0;
        for (const routine_code& rc : t.all) {
            choice += rc.row->free_choice;
            filler += rc.row->filler;
        }
        std::printf("%zu routines, %ld with an encoding chosen by house style, %ld with unknown filler\n", t.all.size(),
                    choice, filler);
    }
}

int cannot_write(const output_file& o) {
    std::fprintf(stderr, "translation check: cannot write %s\n", o.path.c_str());
    return 1;
}

// 5. One source file per quarter.
int write_sources(const translation& t) {
    size_t index = 0;
    for (const quarter_manifest& q : t.quarters) {
        output_file source(t.out_dir + "/" + q.stem + ".cpp");
        FILE* out = source.f;
        std::fprintf(out, "// Generated by the translator from %s: file %d, quarter %d. Do not edit.\n",
                     q.stem.c_str(), q.file, q.quarter);
        std::fprintf(out, "#include \"generated/support.h\"\n");
        if (!t.space.empty()) std::fprintf(out, "namespace %s {\n", t.space.c_str());
        for (size_t i = 0; i < q.rows.size(); i++) emit_routine(out, t.all[index + i]);
        if (!t.space.empty()) std::fprintf(out, "}  // namespace %s\n", t.space.c_str());
        index += q.rows.size();
        if (!source.finish()) return cannot_write(source);
    }
    return 0;
}

// The entry table and the bytes each routine was rebuilt from.
int write_entry_table(const translation& t) {
    output_file table(t.out_dir + "/entry_table.cpp");
    FILE* out = table.f;
    std::fprintf(out, "// Generated by the translator. Do not edit.\n#include \"generated/descriptor.h\"\n\n");
    if (!t.space.empty())
        std::fprintf(out, "namespace %s {\nextern const entry_point entry_table[];\nextern const size_t entry_table_count;\n",
                     t.space.c_str());
    std::set<std::string> names;
    for (const auto& [a, r] : t.owner) names.insert(r->name);
    for (const std::string& n : names) std::fprintf(out, "void %s();\n", n.c_str());
    std::fprintf(out, "\nconst entry_point entry_table[%zu] = {\n", t.owner.empty() ? (size_t)1 : t.owner.size());
    for (const auto& [a, r] : t.owner) std::fprintf(out, "    {0x%06Xu, %s},\n", a, r->name.c_str());
    if (t.owner.empty()) std::fprintf(out, "    {0, nullptr},\n");
    std::fprintf(out, "};\nconst size_t entry_table_count = %zu;\n", t.owner.size());
    // The bytes each routine was rebuilt from, as runs of whole instructions, so
    // that the runtime can tell a ROM set whose code differs from them.
    if (!t.space.empty())
        std::fprintf(out, "extern const native_code_span native_code_spans[];\n"
                          "extern const size_t native_code_span_count;\n");
    std::fprintf(out, "\nconst native_code_span native_code_spans[] = {\n");
    size_t spans = 0;
    for (size_t index = 0; index < t.all.size(); index++) {
        const routine_code& rc = t.all[index];
        auto it = rc.code.begin();
        while (it != rc.code.end()) {
            uint32_t start = it->first, end = start;
            while (it != rc.code.end() && it->first == end) {
                end += it->second.length;
                ++it;
            }
            std::fprintf(out, "    {%zuu, 0x%06Xu, %uu, \"", index, start, end - start);
            for (uint32_t a = start; a < end; a++) std::fprintf(out, "\\x%02X", image_bytes[image_offset(a)]);
            std::fprintf(out, "\"},\n");
            spans++;
        }
    }
    if (spans == 0) std::fprintf(out, "    {0, 0, 0, \"\"},\n");
    std::fprintf(out, "};\nconst size_t native_code_span_count = %zu;\n", spans);
    if (!t.space.empty()) std::fprintf(out, "}  // namespace %s\n", t.space.c_str());
    if (!table.finish()) return cannot_write(table);
    return 0;
}

int write_pointer_slots(const translation& t) {
    // The RAM pointer slots, for the differential test's random states.
    output_file slots(t.out_dir + "/pointer_slots.txt");
    for (const routine_code& rc : t.all)
        for (const auto& [reg, off] : rc.row->pointers)
            std::fprintf(slots.f, "%s %d %X\n", rc.row->name.c_str(), reg, off);
    if (!slots.finish()) return cannot_write(slots);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    translation t;
    while (argc > 1 && std::strncmp(argv[1], "--", 2) == 0) {
        if (std::strncmp(argv[1], "--namespace=", 12) == 0) {
            t.space = argv[1] + 12;
        } else if (std::strcmp(argv[1], "--verbose") == 0) {
            t.verbose = true;
        } else {
            std::fprintf(stderr, "%s: unknown option %s\n", argv[0], argv[1]);
            return 2;
        }
        argv++;
        argc--;
    }
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s [--namespace=NAME] [--verbose] <image dir> <output dir> <manifest file>...\n",
                     argv[0]);
        return 2;
    }
    t.image_dir = argv[1];
    t.out_dir = argv[2];
    if (!read_file(t.image_dir + "/image.bin", image_bytes) || !read_file(t.image_dir + "/known.bin", image_known) ||
        image_bytes.size() != image_known.size()) {
        std::fprintf(stderr, "translation check: cannot read the image in %s\n", t.image_dir.c_str());
        return 1;
    }
    interp_init();
    interp_set_cpu_type(1);

    check_fragment_lines(t);
    load_manifests(t, std::vector<std::string>(argv + 3, argv + argc));
    for (routine_code& rc : t.all) check_routine(t, rc);
    check_quarters(t);
    if (problems) {
        std::fprintf(stderr, "translation check: %d problem(s)\n", problems);
        return 1;
    }
    if (int status = write_sources(t)) return status;
    if (int status = write_entry_table(t)) return status;
    if (int status = write_pointer_slots(t)) return status;
    std::printf("translated %zu routines, %zu entries\n", t.all.size(), t.owner.size());
    return 0;
}
