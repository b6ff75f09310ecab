// The input script: scripted control input at fixed frames.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>
#include <unistd.h>
#include "runtime/core.h"
#include "runtime/files.h"

script_event* script_events;
size_t script_event_count;

namespace {
struct button {
    const char* name;
    int kind;      // 1 player 1 bits, 2 player 2 bits, 3-9 one byte := 1
    uint8_t bits;
};

const button button_table[23] = {
    {"up", 1, 0x01},     {"down", 1, 0x02},     {"left", 1, 0x04},     {"right", 1, 0x08},
    {"a", 1, 0x10},      {"b", 1, 0x20},        {"c", 1, 0x40},        {"d", 1, 0x80},
    {"p2up", 2, 0x01},   {"p2down", 2, 0x02},   {"p2left", 2, 0x04},   {"p2right", 2, 0x08},
    {"p2a", 2, 0x10},    {"p2b", 2, 0x20},      {"p2c", 2, 0x40},      {"p2d", 2, 0x80},
    {"start", 3, 0},     {"start2", 4, 0},      {"select", 5, 0},      {"coin", 6, 0},
    {"coin2", 7, 0},     {"service", 8, 0},     {"test", 9, 0},
};

void apply_button(script_event* e, const button& b) {
    switch (b.kind) {
    case 1: e->p1 |= b.bits; break;
    case 2: e->p2 |= b.bits; break;
    case 3: e->start = 1; break;
    case 4: e->start2 = 1; break;
    case 5: e->select = 1; break;
    case 6: e->coin = 1; break;
    case 7: e->coin2 = 1; break;
    case 8: e->service = 1; break;
    case 9: e->test = 1; break;
    default: break;
    }
}

int append_event(const script_event& e) {
    script_event* grown = static_cast<script_event*>(
        realloc(script_events, (script_event_count + 1) * sizeof(script_event)));
    if (!grown) {
        fprintf(stderr, "error: out of memory reading the input script\n");
        return -1;
    }
    script_events = grown;
    script_events[script_event_count++] = e;
    return 0;
}
}  // namespace

int load_input_script(const char* path) {
    // Only a regular file is a script: a folder or a device (which would never
    // end) is refused, and a FIFO is not waited for.
    std::string why;
    int fd = open_regular_input(path, &why);
    FILE* f = fd >= 0 ? fdopen(fd, "r") : nullptr;
    if (!f) {
        if (fd >= 0) close(fd);
        if (fd >= 0 || why == strerror(ENOENT))
            fprintf(stderr, "error: cannot open %s\n", path);
        else
            fprintf(stderr, "error: cannot open %s: %s\n", path, why.c_str());
        return -1;
    }
    // Lines of any length, each read whole: a comment stays a comment, and
    // line numbers count lines.
    char* line = nullptr;
    size_t capacity = 0;
    long line_no = 0;
    int result = 0;
    while (getline(&line, &capacity, f) >= 0) {
        line_no++;
        char* hash = strchr(line, '#');
        if (hash) *hash = 0;
        long first = 0, last = 0;
        // The buttons word is as long as the line allows.
        std::vector<char> word(strlen(line) + 1);
        std::string width = std::to_string(word.size() - 1 ? word.size() - 1 : 1);
        if (sscanf(line, ("%ld-%ld %" + width + "s").c_str(), &first, &last, word.data()) != 3) {
            if (sscanf(line, ("%ld %" + width + "s").c_str(), &first, word.data()) != 2) continue;
            last = first > INT64_MAX - 5 ? INT64_MAX : first + 5;
        }
        script_event e{};
        e.first = first;
        e.last = last;
        char* save = nullptr;
        bool known = true;
        for (char* piece = strtok_r(word.data(), "+", &save); piece && known;
             piece = strtok_r(nullptr, "+", &save)) {
            const button* found = nullptr;
            for (const button& b : button_table) {
                if (strcmp(b.name, piece) == 0) {
                    found = &b;
                    break;
                }
            }
            if (!found) {
                fprintf(stderr, "%s:%ld: unknown button '%s'\n", path, line_no, piece);
                known = false;
                break;
            }
            apply_button(&e, *found);
        }
        if (!known || append_event(e) != 0) {
            result = -1;
            break;
        }
    }
    if (result == 0 && ferror(f)) {
        fprintf(stderr, "error: cannot read %s: %s\n", path, strerror(errno));
        result = -1;
    }
    free(line);
    fclose(f);
    return result;
}

void apply_script_events(int64_t frame, input_state_t* input) {
    for (size_t i = 0; i < script_event_count; i++) {
        const script_event& e = script_events[i];
        if (frame < e.first || frame > e.last) continue;
        input->p1 |= e.p1;
        input->p2 |= e.p2;
        input->start |= e.start;
        input->start2 |= e.start2;
        input->select |= e.select;
        input->coin |= e.coin;
        input->coin2 |= e.coin2;
        input->service |= e.service;
        input->test |= e.test;
    }
}

void clear_script_events() {
    free(script_events);
    script_events = nullptr;
    script_event_count = 0;
}
