// The start-up driver: command line, input script, ROM set, building the
// machine, the banner, the power-on reset and the frame loop.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>
#include "frontend/frontend.h"
#include "runtime/core.h"
#include "runtime/files.h"
#include "runtime/io.h"
#include "runtime/memory.h"
#include "runtime/runtime.h"
#include "runtime/verify.h"
#include "sound/sound.h"
#include "video/video.h"

void print_usage(FILE* out, const char* program) {
    fprintf(out,
            "usage: %s [options]\n"
            "  --rom-path DIR        game ROM files (default: roms)\n"
            "  --bios-path DIR       system ROM files (default: the ROM path)\n"
            "  --bios FILE           system ROM (default: sy-r2.sy1, KVR Asia/Europe)\n"
            "  --headless            no window; run as fast as possible\n"
            "  --record FILE.mp4     pipe frames to ffmpeg\n"
            "  --frames N            stop after N frames\n"
            "  --screenshot N:FILE   save frame N as PNG (repeatable)\n"
            "  --input FILE          scripted input (see docs/running.md)\n"
            "  --interp              run everything in the interpreter\n"
            "  --verify              re-run every recompiled block in the interpreter and compare\n"
            "  --dump-misses FILE    write interpreted entry points for the recompiler\n"
            "  --scale N             window scale (default 3)\n"
            "  --fullscreen          fullscreen, 4:3 letterboxed\n"
            "  --wav FILE            write the audio to a WAV file\n"
            "  --mute                no sound from the window\n",
            program ? program : "dunvel");
}

namespace {
// A whole decimal number from lo to hi: digits only, no sign, no blanks.
bool parse_whole(const char* text, size_t length, int64_t lo, int64_t hi, int64_t* out) {
    if (length == 0) return false;
    int64_t v = 0;
    for (size_t i = 0; i < length; i++) {
        if (text[i] < '0' || text[i] > '9') return false;
        int digit = text[i] - '0';
        if (v > (hi - digit) / 10) return false;
        v = v * 10 + digit;
    }
    if (v < lo) return false;
    *out = v;
    return true;
}

int bad(run_options* o, std::string message) {
    o->parse_error = std::move(message);
    return kParseBad;
}

std::string quoted(const char* text) { return std::string("'") + text + "'"; }
}  // namespace

int parse_command_line(int argc, char** argv, run_options* o) {
    static const std::string kFrameRange = "a whole number from 0 to " + std::to_string(INT64_MAX);
    for (int i = 1; i < argc; i++) {
        const char* arg = argv[i];
        if (strcmp(arg, "--help") == 0 || strcmp(arg, "-h") == 0) return kParseHelp;
        if (strcmp(arg, "--headless") == 0) { o->headless = 1; continue; }
        if (strcmp(arg, "--interp") == 0) { o->interp = 1; continue; }
        if (strcmp(arg, "--verify") == 0) { o->verify = 1; continue; }
        if (strcmp(arg, "--fullscreen") == 0) { o->fullscreen = 1; continue; }
        if (strcmp(arg, "--mute") == 0) { o->mute = 1; continue; }

        static const char* const kValueOptions[] = {
            "--rom-path", "--bios-path", "--bios", "--record", "--frames",
            "--input", "--dump-misses", "--scale", "--wav", "--screenshot"};
        bool takes_value = false;
        for (const char* name : kValueOptions) takes_value |= strcmp(arg, name) == 0;
        if (!takes_value) return bad(o, "error: unknown option " + quoted(arg));
        if (i + 1 >= argc) return bad(o, std::string("error: ") + arg + " needs a value");
        const char* value = argv[++i];

        if (strcmp(arg, "--rom-path") == 0) o->rom_path = value;
        else if (strcmp(arg, "--bios-path") == 0) o->bios_path = value;
        else if (strcmp(arg, "--bios") == 0) o->bios = value;
        else if (strcmp(arg, "--record") == 0) o->record_path = value;
        else if (strcmp(arg, "--input") == 0) o->input_path = value;
        else if (strcmp(arg, "--dump-misses") == 0) o->miss_path = value;
        else if (strcmp(arg, "--wav") == 0) o->wav_path = value;
        else if (strcmp(arg, "--frames") == 0) {
            if (!parse_whole(value, strlen(value), 0, INT64_MAX, &o->frames))
                return bad(o, "error: --frames " + quoted(value) + " is not " + kFrameRange);
        } else if (strcmp(arg, "--scale") == 0) {
            int64_t scale = 0;
            if (!parse_whole(value, strlen(value), 1, kMaxWindowScale, &scale))
                return bad(o, "error: --scale " + quoted(value) + " is not a whole number from 1 to " +
                                  std::to_string(kMaxWindowScale));
            o->scale = (int32_t)scale;
        } else {   // --screenshot N:FILE
            const char* colon = strchr(value, ':');
            if (!colon || colon[1] == 0)
                return bad(o, "error: --screenshot " + quoted(value) + " is not N:FILE");
            if (o->screenshot_count >= kMaxScreenshots)
                return bad(o, "error: --screenshot " + quoted(value) + ": at most " +
                                  std::to_string(kMaxScreenshots) + " screenshots");
            int64_t frame = 0;
            if (!parse_whole(value, (size_t)(colon - value), 0, INT64_MAX, &frame))
                return bad(o, "error: --screenshot " + quoted(value) + ": the frame is not " + kFrameRange);
            screenshot_request& r = o->screenshots[o->screenshot_count++];
            r.frame = frame;
            r.path = colon + 1;
        }
    }
    return kParseOk;
}

namespace {
const native_code_span* code_spans;
size_t code_span_count;
}  // namespace

void set_native_code_spans(const native_code_span* spans, size_t count) {
    code_spans = spans;
    code_span_count = count;
}

size_t count_changed_routines(const native_code_span* spans, size_t count, const uint8_t* program,
                              uint64_t program_size, const uint8_t* system_rom, uint64_t system_rom_size) {
    std::set<uint32_t> changed;
    for (size_t i = 0; i < count; i++) {
        const native_code_span& span = spans[i];
        for (uint32_t k = 0; k < span.length && !changed.count(span.routine); k++) {
            const uint32_t a = span.address + k;
            const uint8_t* rom = program;
            uint64_t size = program_size, offset;
            if (a < 0x100000) {
                offset = a;
            } else if (a >= 0x200000 && a < 0x300000) {
                offset = 0x100000 + (a - 0x200000);   // the banked window's first bank
            } else if (a >= 0xC00000 && a < 0xC20000) {
                rom = system_rom;
                size = system_rom_size;
                offset = a - 0xC00000;
            } else {
                continue;
            }
            if (!rom || offset >= size || rom[offset] != (uint8_t)span.bytes[k]) changed.insert(span.routine);
        }
    }
    return changed.size();
}

namespace {
// The output files, checked before anything runs: two outputs that name one
// file would destroy each other (a bad command line), and a path that cannot
// take the file (a special file, a missing folder, no permission) would lose
// the run's output at its end (a start-up failure).
int check_outputs(const run_options& o, const char* program) {
    struct output {
        const char* option;
        const char* path;
    };
    std::vector<output> outputs;
    if (o.wav_path) outputs.push_back({"--wav", o.wav_path});
    if (o.miss_path) outputs.push_back({"--dump-misses", o.miss_path});
    if (o.record_path) outputs.push_back({"--record", o.record_path});
    for (int i = 0; i < o.screenshot_count; i++) outputs.push_back({"--screenshot", o.screenshots[i].path});
    std::vector<std::string> identities;
    for (const output& out : outputs) identities.push_back(output_identity(out.path));
    for (size_t i = 0; i < outputs.size(); i++) {
        for (size_t k = 0; k < i; k++) {
            if (identities[i] != identities[k]) continue;
            fprintf(stderr, "error: %s '%s' and %s '%s' name the same file\n", outputs[k].option,
                    outputs[k].path, outputs[i].option, outputs[i].path);
            print_usage(stderr, program);
            return 2;
        }
    }
    for (const output& out : outputs) {
        std::string why;
        if (!output_path_usable(out.path, &why)) {
            fprintf(stderr, "error: cannot write %s: %s\n", out.path, why.c_str());
            return 1;
        }
    }
    return 0;
}
}  // namespace

int runtime_main(int argc, char** argv, const game_descriptor_t& descriptor,
                 const entry_point* entries, size_t count) {
    frontend_early_init();
    run_options opts;
    const char* program = argc > 0 ? argv[0] : "dunvel";
    int parsed = parse_command_line(argc, argv, &opts);
    if (parsed == kParseHelp) {
        print_usage(stderr, program);
        exit(0);
    }
    if (parsed == kParseBad) {
        fprintf(stderr, "%s\n", opts.parse_error.c_str());
        print_usage(stderr, program);
        return 2;
    }
    if (!opts.bios_path) opts.bios_path = opts.rom_path;
    if (int status = check_outputs(opts, program)) return status;

    if (opts.input_path && load_input_script(opts.input_path) != 0) return 1;

    // The images live until the process ends (the memory map and the sound
    // system read them); kept here, they stay reachable also after a failed
    // start-up. A second run in the same process (tests) first lets go of
    // the images of the run before it, which has ended.
    static rom_set roms;
    free_rom_set(&roms);
    if (load_rom_set(opts.rom_path, opts.bios_path, opts.bios, descriptor, &roms) != 0) return 1;

    int only = opts.interp || count == 0;
    // Native routines run on a ROM set whose code differs from the code they
    // were rebuilt from: their results may well differ from the interpreter's.
    if (!only && code_spans) {
        size_t changed = count_changed_routines(code_spans, code_span_count, roms.program, descriptor.program_size,
                                                roms.system_rom, roms.system_rom_size);
        if (changed)
            fprintf(stderr,
                    "warning: the ROM set's code differs from the code of %zu native routines; "
                    "--verify compares them with the interpreter\n",
                    changed);
    }

    memory_config config{};
    config.program_rom = roms.program;
    config.program_rom_size = descriptor.program_size;
    config.system_rom = roms.system_rom;
    config.has_backup_ram = 1;
    memory_init(config);
    io_reset(1);
    int decoded = gfx_decode(roms.sprites, descriptor.sprite_size, roms.fix, roms.fix_size, roms.system_fix,
                             roms.shrink, descriptor.fix_bank_type);
    // The tile decoding keeps copies of its own: the images it read go.
    for (uint8_t** image : {&roms.sprites, &roms.fix, &roms.system_fix, &roms.shrink}) {
        free(*image);
        *image = nullptr;
    }
    if (decoded != 0) {
        fprintf(stderr, "error: out of memory decoding the tiles\n");
        return 1;
    }
    if (sound_init_sized(roms.sound, roms.sound_size, roms.system_sound, roms.system_sound_size,
                         roms.samples, roms.sample_sizes, roms.sample_count) != 0)
        return 1;

    build_dispatch_tables(entries, count, only);
    set_verify_mode(opts.verify);

    if (frontend_init(descriptor.title, opts.scale, opts.fullscreen, opts.headless, opts.record_path) != 0)
        return 1;
    if (opts.mute) frontend_set_mute();
    if (opts.wav_path && wav_open(opts.wav_path) != 0) {
        frontend_shutdown();
        return 1;
    }

    install_stop_handlers();
    fprintf(stderr, "[stravik] %s: %zu recompiled entry points%s\n", descriptor.short_id, count,
            only ? ", interpreter only" : "");
    power_on_reset();
    return run_frame_loop(opts);
}
