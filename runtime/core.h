// The start-up driver's pieces: settings from the command line, the input
// script, the ROM set and the frame loop.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include "generated/descriptor.h"
#include "runtime/machine.h"

constexpr int kMaxScreenshots = 64;

struct screenshot_request {
    int64_t frame;
    const char* path;
};

struct run_options {
    const char* rom_path = "roms";
    const char* bios_path = nullptr;     // null: the game ROM directory
    const char* bios = "sy-r2.sy1";
    int headless = 0;
    const char* record_path = nullptr;
    int64_t frames = -1;                 // negative: no limit
    const char* input_path = nullptr;
    int interp = 0;
    int verify = 0;
    const char* miss_path = nullptr;
    int32_t scale = 3;
    int fullscreen = 0;
    const char* wav_path = nullptr;
    int mute = 0;
    screenshot_request screenshots[kMaxScreenshots] = {};
    int screenshot_count = 0;
    std::string parse_error;             // the line that says what was wrong (kParseBad)
};

enum { kParseOk = 0, kParseHelp = 1, kParseBad = 2 };

// Reads the command line into opts (which holds the defaults). Returns
// kParseOk, kParseHelp ("--help" or "-h" met first) or kParseBad; a bad command
// line leaves the line naming the option and value in opts->parse_error. Numbers
// are whole decimal numbers: frames from 0, scale from 1 to kMaxWindowScale.
int parse_command_line(int argc, char** argv, run_options* opts);
void print_usage(FILE* out, const char* program);

// Input script
struct script_event {
    int64_t first, last;
    uint8_t p1, p2, start, start2, select, select2, coin, coin2, service, test;
};
extern script_event* script_events;
extern size_t script_event_count;
int load_input_script(const char* path);   // 0, or -1 after its message
void apply_script_events(int64_t frame, input_state_t* input);
void clear_script_events();

// ROM set
uint8_t* load_rom_file(const char* dir, const char* name, uint64_t* size_out);
void byteswap_words(uint8_t* buffer, uint64_t length);
uint8_t* load_rom_layout(const char* dir, const game_descriptor_t& descriptor);
uint8_t* load_sprite_rom_pairs(const char* dir, const game_descriptor_t& descriptor);

struct rom_set {
    uint8_t* program;             // descriptor.program_size bytes, 68000 order
    uint8_t* system_rom;
    uint64_t system_rom_size;
    uint8_t* system_fix;          // "sytl.sytl"
    uint64_t system_fix_size;
    uint8_t* system_sound;        // "sya1.sya1"
    uint64_t system_sound_size;
    uint8_t* shrink;              // "sy-zt.zt"
    uint64_t shrink_size;
    uint8_t* sprites;             // descriptor.sprite_size bytes
    uint8_t* fix;
    uint64_t fix_size;
    uint8_t* sound;
    uint64_t sound_size;
    uint8_t* samples[8];
    uint64_t sample_sizes[8];
    int sample_count;
};

// Loads and checks the whole set; 0, or 1 after the messages (and with every
// image released).
int load_rom_set(const char* rom_dir, const char* bios_dir, const char* bios_name,
                 const game_descriptor_t& descriptor, rom_set* set);
void free_rom_set(rom_set* set);   // releases every image and clears the record

// Frame loop and shutdown; returns the exit status.
int run_frame_loop(const run_options& opts);
void request_stop();   // asks the frame loop to end after the current frame
// Clears any earlier stop request and makes SIGINT, SIGTERM, SIGHUP, SIGQUIT and
// SIGPIPE ask for a stop; the driver calls it before it announces the run.
void install_stop_handlers();
