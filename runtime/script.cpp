// The input script: scripted control input at fixed frames.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include "runtime/core.h"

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
    FILE* f = fopen(path, "r");
    if (!f) {
        fprintf(stderr, "error: cannot open %s\n", path);
        return -1;
    }
    char line[256];
    int line_no = 0;
    while (fgets(line, sizeof line, f)) {
        line_no++;
        char* hash = strchr(line, '#');
        if (hash) *hash = 0;
        long first = 0, last = 0;
        char word[200];
        if (sscanf(line, "%ld-%ld %199s", &first, &last, word) != 3) {
            if (sscanf(line, "%ld %199s", &first, word) != 2) continue;
            last = first > INT64_MAX - 5 ? INT64_MAX : first + 5;
        }
        script_event e{};
        e.first = first;
        e.last = last;
        char* save = nullptr;
        for (char* piece = strtok_r(word, "+", &save); piece; piece = strtok_r(nullptr, "+", &save)) {
            const button* found = nullptr;
            for (const button& b : button_table) {
                if (strcmp(b.name, piece) == 0) {
                    found = &b;
                    break;
                }
            }
            if (!found) {
                fprintf(stderr, "%s:%d: unknown button '%s'\n", path, line_no, piece);
                fclose(f);
                return -1;
            }
            apply_button(&e, *found);
        }
        if (append_event(e) != 0) {
            fclose(f);
            return -1;
        }
    }
    fclose(f);
    return 0;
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
