// What the translator and the statements check both read: text helpers, the
// comparison of instruction texts, and the routine manifests.
#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

// Problems found by the checks: each is printed to stderr after the prefix and
// counted.
extern int problems;
extern const char* problem_prefix;
void problem(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

bool read_file(const std::string& path, std::vector<uint8_t>& out);
std::vector<std::string> read_lines(const std::string& path);
std::vector<std::string> split(const std::string& s, char sep);
std::vector<std::string> words(const std::string& s);
bool parse_hex(const std::string& s, uint32_t* v);

// An instruction text in a form where two writings of the same instruction
// compare equal: lower case, no blanks, numbers as decimal values, Bcc/BRA/BSR
// sizes dropped (the length check covers them).
std::string normalise(const std::string& text);

struct range {
    uint32_t lo, hi;  // [lo, hi)
};

struct routine_row {
    std::string name;
    std::vector<uint32_t> entries;
    std::vector<range> stretch;
    std::set<uint32_t> returns, exits, inside;
    std::vector<std::pair<int, uint32_t>> pointers;  // A-register and offset of RAM longs used as write pointers
    bool free_choice = false, filler = false;
    std::string where;
    std::string file_line;              // manifest file name and line, for the generated code
    std::vector<std::string> comments;  // the comment lines written directly above the row
    int file = 0, quarter = 0;
};

struct quarter_manifest {
    std::string path, stem;
    int file = 0, quarter = 0;
    long routines = -1, fixed = -1, banked = -1, system = -1;
    std::vector<routine_row> rows;
    std::set<uint32_t> held_elsewhere;
};

bool parse_addr_list(const std::string& s, std::vector<uint32_t>& out);
// Reads a manifest; its problems are reported through problem(). False when
// the file cannot be read.
bool load_manifest(const std::string& path, quarter_manifest& q);
bool in_stretch(const routine_row& r, uint32_t a);
// 0 fixed program ROM, 1 banked window, 2 system ROM, -1 elsewhere.
int region_of(uint32_t a);
// Where a 68000 address lies in image.bin (the fixed program ROM, the banked
// window and the system ROM, in turn), or -1 outside them.
long image_offset(uint32_t a);
