// Command line, input script and ROM set loading.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>
#include "runtime/core.h"
#include "runtime/files.h"
#include "runtime/runtime.h"

namespace {

// ---- command line ----

int parse(std::vector<const char*> args, run_options* o) {
    args.insert(args.begin(), "dunvel");
    return parse_command_line((int)args.size(), const_cast<char**>(args.data()), o);
}

TEST(CommandLine, DefaultsWithoutArguments) {
    run_options o;
    ASSERT_EQ(parse({}, &o), kParseOk);
    EXPECT_STREQ(o.rom_path, "roms");
    EXPECT_EQ(o.bios_path, nullptr);   // the driver then takes the game ROM directory
    EXPECT_STREQ(o.bios, "sy-r2.sy1");
    EXPECT_EQ(o.frames, -1);
    EXPECT_EQ(o.scale, 3);
    EXPECT_EQ(o.screenshot_count, 0);
}

TEST(CommandLine, EveryOptionSetsItsSetting) {
    run_options o;
    ASSERT_EQ(parse({"--rom-path", "g", "--bios-path", "s", "--bios", "b.bin", "--headless",
                     "--record", "out.mp4", "--frames", "42", "--input", "in.txt", "--interp",
                     "--verify", "--dump-misses", "m.txt", "--scale", "2", "--fullscreen", "--wav",
                     "a.wav", "--mute", "--screenshot", "7:shot:1.png"},
                    &o),
              kParseOk);
    EXPECT_STREQ(o.rom_path, "g");
    EXPECT_STREQ(o.bios_path, "s");
    EXPECT_STREQ(o.bios, "b.bin");
    EXPECT_EQ(o.headless, 1);
    EXPECT_STREQ(o.record_path, "out.mp4");
    EXPECT_EQ(o.frames, 42);
    EXPECT_STREQ(o.input_path, "in.txt");
    EXPECT_EQ(o.interp, 1);
    EXPECT_EQ(o.verify, 1);
    EXPECT_STREQ(o.miss_path, "m.txt");
    EXPECT_EQ(o.scale, 2);
    EXPECT_EQ(o.fullscreen, 1);
    EXPECT_STREQ(o.wav_path, "a.wav");
    EXPECT_EQ(o.mute, 1);
    ASSERT_EQ(o.screenshot_count, 1);
    EXPECT_EQ(o.screenshots[0].frame, 7);
    EXPECT_STREQ(o.screenshots[0].path, "shot:1.png");   // everything after the first colon
}

TEST(CommandLine, NumbersAndOverrides) {
    run_options o;
    ASSERT_EQ(parse({"--frames", "10", "--frames", "9223372036854775807", "--scale", "16"}, &o), kParseOk);
    EXPECT_EQ(o.frames, INT64_MAX);
    EXPECT_EQ(o.scale, 16);
}

TEST(CommandLine, BadAndHelpCases) {
    struct row {
        std::vector<const char*> args;
        int result;
        const char* error;   // the line before the usage text
    };
    const row rows[] = {
        {{"--frames"}, kParseBad, "error: --frames needs a value"},
        {{"--headless", "--rom-path"}, kParseBad, "error: --rom-path needs a value"},
        {{"--bogus"}, kParseBad, "error: unknown option '--bogus'"},
        {{"stray"}, kParseBad, "error: unknown option 'stray'"},
        {{"--rom-path=roms"}, kParseBad, "error: unknown option '--rom-path=roms'"},
        {{"--HEADLESS"}, kParseBad, "error: unknown option '--HEADLESS'"},
        {{"--screenshot", "12.png"}, kParseBad, "error: --screenshot '12.png' is not N:FILE"},
        {{"--screenshot", "12:"}, kParseBad, "error: --screenshot '12:' is not N:FILE"},
        {{"--screenshot", "x:a.png"}, kParseBad,
         "error: --screenshot 'x:a.png': the frame is not a whole number from 0 to 9223372036854775807"},
        {{"--screenshot", "-1:a.png"}, kParseBad,
         "error: --screenshot '-1:a.png': the frame is not a whole number from 0 to 9223372036854775807"},
        {{"--bogus", "--help"}, kParseBad, "error: unknown option '--bogus'"},
        {{"--help", "--bogus"}, kParseHelp, ""},
        {{"-h"}, kParseHelp, ""},
        {{"--frames", "--help"}, kParseBad,
         "error: --frames '--help' is not a whole number from 0 to 9223372036854775807"},
    };
    for (const row& r : rows) {
        run_options o;
        std::string joined;
        for (const char* a : r.args) joined += std::string(a) + " ";
        EXPECT_EQ(parse(r.args, &o), r.result) << joined;
        EXPECT_EQ(o.parse_error, r.error) << joined;
    }
}

// Numbers are whole decimal numbers in their range; anything else names the
// option and the value.
TEST(CommandLine, NumbersOutOfFormOrRange) {
    const char* const bad_frames[] = {"abc", "", "0x10", "10abc", "-1", "+5", " 5", "5 ", "1e3",
                                      "9223372036854775808", "99999999999999999999999"};
    for (const char* v : bad_frames) {
        run_options o;
        EXPECT_EQ(parse({"--frames", v}, &o), kParseBad) << v;
        EXPECT_EQ(o.parse_error,
                  std::string("error: --frames '") + v + "' is not a whole number from 0 to 9223372036854775807");
    }
    const char* const bad_scales[] = {"0", "17", "-3", "4x", "", "2147483648"};
    for (const char* v : bad_scales) {
        run_options o;
        EXPECT_EQ(parse({"--scale", v}, &o), kParseBad) << v;
        EXPECT_EQ(o.parse_error, std::string("error: --scale '") + v + "' is not a whole number from 1 to 16");
    }
    run_options o;
    EXPECT_EQ(parse({"--frames", "0", "--scale", "1", "--screenshot", "007:a.png"}, &o), kParseOk);
    EXPECT_EQ(o.frames, 0);
    EXPECT_EQ(o.screenshots[0].frame, 7);
}

TEST(CommandLine, AtMostSixtyFourScreenshots) {
    std::vector<std::string> values;
    for (int i = 0; i < 65; i++) values.push_back(std::to_string(i) + ":f" + std::to_string(i));
    std::vector<const char*> args;
    for (int i = 0; i < 64; i++) {
        args.push_back("--screenshot");
        args.push_back(values[i].c_str());
    }
    run_options o;
    ASSERT_EQ(parse(args, &o), kParseOk);
    EXPECT_EQ(o.screenshot_count, 64);
    EXPECT_EQ(o.screenshots[63].frame, 63);
    args.push_back("--screenshot");
    args.push_back(values[64].c_str());
    run_options o2;
    EXPECT_EQ(parse(args, &o2), kParseBad);
    EXPECT_EQ(o2.parse_error, "error: --screenshot '64:f64': at most 64 screenshots");
}

TEST(CommandLine, UsageTextIsSixteenAlignedLines) {
    char* text = nullptr;
    size_t len = 0;
    FILE* f = open_memstream(&text, &len);
    print_usage(f, "./dunvel");
    fclose(f);
    std::vector<std::string> lines;
    std::string all(text, len);
    free(text);
    ASSERT_FALSE(all.empty());
    ASSERT_EQ(all.back(), '\n');
    size_t start = 0;
    for (size_t nl; (nl = all.find('\n', start)) != std::string::npos; start = nl + 1)
        lines.push_back(all.substr(start, nl - start));
    ASSERT_EQ(lines.size(), 16u);
    EXPECT_EQ(lines[0], "usage: ./dunvel [options]");
    EXPECT_EQ(lines[8], "  --input FILE          scripted input (see docs/running.md)");
    for (size_t i = 1; i < lines.size(); i++) {
        EXPECT_EQ(lines[i].substr(0, 4), "  --") << lines[i];
        EXPECT_NE(lines[i][24], ' ') << lines[i];               // description after 2 + 22 characters
        EXPECT_EQ(lines[i].substr(22, 2), "  ") << lines[i];
    }
}

// ---- temporary files ----

class TempDir : public ::testing::Test {
protected:
    std::string dir;
    void SetUp() override {
        char tmpl[] = "/tmp/dunvel-core-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
    }
    void TearDown() override {
        std::string cmd = "rm -rf '" + dir + "'";
        ASSERT_EQ(system(cmd.c_str()), 0);
    }
    std::string path(const std::string& name) const { return dir + "/" + name; }
    void write(const std::string& name, const std::string& bytes) const {
        FILE* f = fopen(path(name).c_str(), "wb");
        ASSERT_NE(f, nullptr);
        fwrite(bytes.data(), 1, bytes.size(), f);
        fclose(f);
    }
    void write_filled(const std::string& name, size_t size, uint8_t fill = 0) const {
        write(name, std::string(size, (char)fill));
    }
};

// ---- input script ----

using InputScript = TempDir;

input_state_t frame_input(int64_t j) {
    input_state_t in{};
    apply_script_events(j, &in);
    return in;
}

TEST_F(InputScript, RangesSingleFramesAndCombinations) {
    write("s.txt",
          "# a comment line\n"
          "100-110 coin   # trailing comment\n"
          "300 start\n"
          "5 right+a\n"
          "6 ++p2d++\n"
          "7 +\n"
          "20-10 test\n"
          "garbage line\n"
          "\n"
          "8 select+coin2+service+start2+up+down+left+b+c+d+p2up\n");
    clear_script_events();
    ASSERT_EQ(load_input_script(path("s.txt").c_str()), 0);
    EXPECT_EQ(script_event_count, 7u);   // the "+" alone is an event that presses nothing

    EXPECT_EQ(frame_input(99).coin, 0);
    EXPECT_EQ(frame_input(100).coin, 1);
    EXPECT_EQ(frame_input(110).coin, 1);
    EXPECT_EQ(frame_input(111).coin, 0);
    EXPECT_EQ(frame_input(300).start, 1);
    EXPECT_EQ(frame_input(305).start, 1);
    EXPECT_EQ(frame_input(306).start, 0);
    EXPECT_EQ(frame_input(5).p1, 0x18);
    input_state_t f8 = frame_input(8);
    EXPECT_EQ(f8.p1, 0x08 | 0x10 | 0x01 | 0x02 | 0x04 | 0x20 | 0x40 | 0x80);   // overlaps "5 right+a"
    EXPECT_EQ(f8.p2, 0x80 | 0x01);
    EXPECT_EQ(f8.select, 1);
    EXPECT_EQ(f8.select2, 0);
    EXPECT_EQ(f8.coin2, 1);
    EXPECT_EQ(f8.service, 1);
    EXPECT_EQ(f8.start2, 1);
    for (int j = 0; j < 400; j++) EXPECT_EQ(frame_input(j).test, 0) << j;   // last below first
    clear_script_events();
}

TEST_F(InputScript, UnknownButtonNamesFileAndLine) {
    struct row {
        std::string text;
        std::string message;
    };
    const row rows[] = {
        {"10 coin\n300 Start\n", "s.txt:2: unknown button 'Start'\n"},
        {"\n100-110\n", "s.txt:2: unknown button '-110'\n"},   // a range without buttons
        {"1 a+b+x\n", "s.txt:1: unknown button 'x'\n"},
        // Long lines are one line each: the numbers count lines, not pieces.
        {"# pad\n# " + std::string(600, '-') + "\n10 coin+" + std::string(300, 'k') + "\n",
         "s.txt:3: unknown button '" + std::string(300, 'k') + "'\n"},
    };
    for (const row& r : rows) {
        write("s.txt", r.text);
        clear_script_events();
        testing::internal::CaptureStderr();
        EXPECT_EQ(load_input_script(path("s.txt").c_str()), -1);
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(err, path("") + r.message);
    }
    testing::internal::CaptureStderr();
    EXPECT_EQ(load_input_script(path("none.txt").c_str()), -1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "error: cannot open " + path("none.txt") + "\n");
    clear_script_events();
}

TEST_F(InputScript, LongCommentStaysAComment) {
    // A "coin" far into a comment presses nothing, and the line after it counts.
    write("s.txt", "# " + std::string(400, '.') + " 5 coin\n" + std::string(1000, ' ') + "9 start\n");
    clear_script_events();
    ASSERT_EQ(load_input_script(path("s.txt").c_str()), 0);
    ASSERT_EQ(script_event_count, 1u);
    EXPECT_EQ(frame_input(5).coin, 0);
    EXPECT_EQ(frame_input(9).start, 1);
    clear_script_events();
}

TEST_F(InputScript, OnlyRegularFilesAreScripts) {
    // A folder, an endless device and a FIFO without a writer are refused at once.
    ASSERT_EQ(mkfifo(path("fifo").c_str(), 0644), 0);
    for (std::string p : {dir, std::string("/dev/zero"), path("fifo")}) {
        if (p == "/dev/zero" && access("/dev/zero", R_OK) != 0) continue;
        testing::internal::CaptureStderr();
        EXPECT_EQ(load_input_script(p.c_str()), -1) << p;
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "error: cannot open " + p + ": not a regular file\n");
        EXPECT_EQ(script_event_count, 0u);
    }
}

// ---- ROM set ----

using RomSet = TempDir;

// A small set in the shape of the real one.
game_descriptor_t small_descriptor() {
    game_descriptor_t d{};
    d.short_id = "t";
    d.title = "T";
    d.program_size = 0x40;
    d.layout[0] = {"p1", 0, 0, 0x10, 1};
    d.layout[1] = {"p2", 4, 0x20, 0x08, 0};
    d.sprite_size = 0x40;
    d.sprite_roms[0] = "c1";
    d.sprite_roms[1] = "c2";
    d.sprite_roms[2] = "c3";
    d.sprite_roms[3] = "c4";
    d.fix_rom = "s1";
    d.sound_rom = "m1";
    d.sample_roms[0] = "v1";
    d.sample_roms[1] = "v2";
    return d;
}

std::string bytes(std::initializer_list<int> list) {
    std::string s;
    for (int b : list) s.push_back((char)b);
    return s;
}

class RomSetFiles : public RomSet {
protected:
    void SetUp() override {
        RomSet::SetUp();
        std::string p1;
        for (int i = 0; i < 0x10; i++) p1.push_back((char)(0x10 + i));
        write("p1", p1);
        write("p2", bytes({0, 1, 2, 3, 0xA0, 0xA1, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6, 0xA7}));
        write("c1", bytes({0x11, 0x12, 0x13, 0x14}));
        write("c2", bytes({0x21, 0x22, 0x23, 0x24}));
        write("c3", bytes({0x31, 0x32}));
        write("c4", bytes({0x41, 0x42}));
        std::string bios(0x40000, 0);
        bios[0] = 0x12;
        bios[1] = 0x34;
        bios[0x20000] = 0x56;
        bios[0x20001] = 0x78;
        write("sy-r2.sy1", bios);
        write_filled("sytl.sytl", 0x20000);
        write_filled("sya1.sya1", 0x100);
        write_filled("sy-zt.zt", 0x10000);
        write_filled("s1", 0x100);
        write_filled("m1", 0x100);
        write_filled("v1", 0x10, 1);
        write_filled("v2", 0x20, 2);
    }
    std::string load(rom_set* set, const game_descriptor_t& d, int* status) {
        testing::internal::CaptureStderr();
        *status = load_rom_set(dir.c_str(), dir.c_str(), "sy-r2.sy1", d, set);
        return testing::internal::GetCapturedStderr();
    }
};

TEST_F(RomSetFiles, GoodSetIsAssembled) {
    rom_set set;
    int status;
    std::string err = load(&set, small_descriptor(), &status);
    ASSERT_EQ(status, 0) << err;
    EXPECT_EQ(err, "");
    // Layout row 1 swapped: file 10 11 12 13 -> region 11 10 13 12.
    EXPECT_EQ(set.program[0], 0x11);
    EXPECT_EQ(set.program[1], 0x10);
    EXPECT_EQ(set.program[0x0F], 0x1E);
    EXPECT_EQ(set.program[0x10], 0);     // not covered by any row
    EXPECT_EQ(set.program[0x20], 0xA0);  // row 2: from file offset 4, not swapped
    EXPECT_EQ(set.program[0x27], 0xA7);
    EXPECT_EQ(set.program[0x28], 0);
    // Pairs interleaved bytewise; the second pair follows the first.
    const uint8_t sprites[] = {0x11, 0x21, 0x12, 0x22, 0x13, 0x23, 0x14, 0x24, 0x31, 0x41, 0x32, 0x42};
    for (size_t i = 0; i < sizeof sprites; i++) EXPECT_EQ(set.sprites[i], sprites[i]) << i;
    EXPECT_EQ(set.sprites[12], 0);
    // Only the first 128 KB of the system ROM is swapped.
    EXPECT_EQ(set.system_rom[0], 0x34);
    EXPECT_EQ(set.system_rom[1], 0x12);
    EXPECT_EQ(set.system_rom[0x20000], 0x56);
    EXPECT_EQ(set.system_rom_size, 0x40000u);
    ASSERT_EQ(set.sample_count, 2);
    EXPECT_EQ(set.sample_sizes[1], 0x20u);
    EXPECT_EQ(set.samples[1][0], 2);
    free_rom_set(&set);
}

TEST_F(RomSetFiles, EachFailureAndItsLines) {
    const std::string missing = "error: missing ROM files; see docs/running.md for the expected set\n";
    struct row {
        const char* name;
        std::string content;     // "" with remove: the file is deleted
        bool remove;
        std::string expected;    // with DIR for the directory
    };
    const row rows[] = {
        {"c3", "", true, "error: cannot open DIR/c3\n" + missing},
        {"p2", std::string(10, 0), false, "error: p2 is smaller than the layout expects\n" + missing},
        // Each refusal names the file and what was expected, then the summary.
        {"c2", std::string(3, 0), false,
         "error: c1 is 4 bytes but c2 is 3: the two files of a sprite pair must be the same size\n" + missing},
        {"c4", std::string(3, 0), false,
         "error: c3 is 2 bytes but c4 is 3: the two files of a sprite pair must be the same size\n" + missing},
        {"sytl.sytl", std::string(0x1FFFF, 0), false,
         "error: sytl.sytl is 131071 bytes; at least 131072 expected\n" + missing},
        {"sy-zt.zt", std::string(0xFFFF, 0), false, "error: sy-zt.zt is 65535 bytes; at least 65536 expected\n" + missing},
        {"sya1.sya1", "", false, "error: sya1.sya1 is empty\n" + missing},
        {"s1", "", false, "error: s1 is empty\n" + missing},
        {"m1", "", false, "error: m1 is empty\n" + missing},
        {"sy-r2.sy1", std::string(0x1FFFF, 0), false, "error: sy-r2.sy1 is not a 128 KB system ROM\n"},
        {"v1", "", true, "error: cannot open DIR/v1\n"},
        {"v2", "", true, "error: cannot open DIR/v2\n"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        SetUp();
        if (r.remove)
            ASSERT_EQ(unlink(path(r.name).c_str()), 0);
        else
            write(r.name, r.content);
        rom_set set;
        int status;
        std::string err = load(&set, small_descriptor(), &status);
        EXPECT_EQ(status, 1);
        std::string expected = r.expected;
        for (size_t at = 0; (at = expected.find("DIR", at)) != std::string::npos; at += dir.size())
            expected.replace(at, 3, dir);
        EXPECT_EQ(err, expected);
        TearDown();
    }
}

TEST_F(RomSetFiles, AllEightAreTriedBeforeTheSummary) {
    ASSERT_EQ(unlink(path("c3").c_str()), 0);
    ASSERT_EQ(unlink(path("s1").c_str()), 0);
    ASSERT_EQ(unlink(path("sy-zt.zt").c_str()), 0);
    rom_set set;
    int status;
    std::string err = load(&set, small_descriptor(), &status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(err, "error: cannot open " + path("sy-zt.zt") + "\n" + "error: cannot open " + path("c3") +
                       "\n" + "error: cannot open " + path("s1") + "\n" +
                       "error: missing ROM files; see docs/running.md for the expected set\n");
}

TEST_F(RomSetFiles, DirectoriesAndOverlongPathsAreNotFiles) {
    ASSERT_EQ(unlink(path("m1").c_str()), 0);
    ASSERT_EQ(mkdir(path("m1").c_str(), 0755), 0);
    rom_set set;
    int status;
    std::string err = load(&set, small_descriptor(), &status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(err, "error: cannot open " + path("m1") + ": not a regular file\n" +
                       "error: missing ROM files; see docs/running.md for the expected set\n");

    // A FIFO is refused at once, without waiting for a writer.
    ASSERT_EQ(rmdir(path("m1").c_str()), 0);
    ASSERT_EQ(mkfifo(path("m1").c_str(), 0644), 0);
    err = load(&set, small_descriptor(), &status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(err, "error: cannot open " + path("m1") + ": not a regular file\n" +
                       "error: missing ROM files; see docs/running.md for the expected set\n");

    // A path over 1023 characters is refused, not cut to the name of another file.
    std::string deep = dir;
    for (int i = 0; i < 4; i++) {
        deep += "/" + std::string(200, 'd');
        ASSERT_EQ(mkdir(deep.c_str(), 0755), 0);
    }
    std::string name = std::string(1023 - deep.size() - 1, 'x') + std::string(60, 'y');
    std::string cut = (deep + "/" + name).substr(0, 1023);
    FILE* f = fopen(cut.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    fputs("cut", f);
    fclose(f);
    uint64_t size = 99;
    testing::internal::CaptureStderr();
    EXPECT_EQ(load_rom_file(deep.c_str(), name.c_str(), &size), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "error: cannot open " + deep + "/" + name + ": File name too long\n");
}

TEST_F(RomSetFiles, SpritePairsBeyondTheRegionFail) {
    write_filled("c1", 0x20);
    write_filled("c2", 0x20);   // the first pair fills the 0x40-byte region
    rom_set set;
    int status;
    std::string err = load(&set, small_descriptor(), &status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(err, "error: c3 and c4 (2 x 2 bytes) do not fit the 64-byte sprite region after 64 bytes\n"
                   "error: missing ROM files; see docs/running.md for the expected set\n");
}

TEST_F(RomSetFiles, LayoutBoundsDoNotWrapAround) {
    // Offset + length past 4 GB must not wrap to a small number and pass the check.
    const rom_layout_entry rows[] = {
        {"p1", 0xFFFFFFF8u, 0, 0x10, 0},
        {"p1", 0, 0xFFFFFFF8u, 0x10, 0},
        {"p1", 0, 0, 0xFFFFFFFFu, 0},
    };
    for (const rom_layout_entry& row : rows) {
        game_descriptor_t d = small_descriptor();
        d.layout[0] = row;
        d.layout[1] = {};
        testing::internal::CaptureStderr();
        EXPECT_EQ(load_rom_layout(dir.c_str(), d), nullptr);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "error: p1 is smaller than the layout expects\n");
    }
}

TEST(RomFiles, ByteswapLeavesAnOddLastByte) {
    uint8_t b[] = {1, 2, 3, 4, 5};
    byteswap_words(b, 5);
    EXPECT_EQ(std::string((char*)b, 5), bytes({2, 1, 4, 3, 5}));
}

TEST_F(RomSet, RealDescriptorSpritePairsAndShortProgramRom) {
    write_filled("583-p1.p1", 0x100000, 0);
    {
        std::string p1(0x100000, 0);
        p1[0] = 0x12;
        p1[1] = 0x34;
        write("583-p1.p1", p1);
    }
    write_filled("583-p2.sp2", 0x100000);   // the row asks for 2 MB
    testing::internal::CaptureStderr();
    EXPECT_EQ(load_rom_layout(dir.c_str(), game_descriptor), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "error: 583-p2.sp2 is smaller than the layout expects\n");

    write_filled("583-p2.sp2", 0x200000);
    uint8_t* program = load_rom_layout(dir.c_str(), game_descriptor);
    ASSERT_NE(program, nullptr);
    EXPECT_EQ(program[0], 0x34);
    EXPECT_EQ(program[1], 0x12);
    free(program);

    for (int i = 1; i <= 8; i++)
        write_filled("583-c" + std::to_string(i) + ".c" + std::to_string(i), 0x1000, (uint8_t)i);
    uint8_t* sprites = load_sprite_rom_pairs(dir.c_str(), game_descriptor);
    ASSERT_NE(sprites, nullptr);
    EXPECT_EQ(sprites[0], 1);
    EXPECT_EQ(sprites[1], 2);
    EXPECT_EQ(sprites[2 * 0x1000], 3);
    EXPECT_EQ(sprites[3 * 2 * 0x1000 + 1], 8);
    EXPECT_EQ(sprites[4 * 2 * 0x1000], 0);
    free(sprites);
}

// ---- native code against the ROM set ----

TEST(NativeCode, RoutinesWhoseBytesDifferAreCounted) {
    std::vector<uint8_t> program(0x300000, 0), system(0x20000, 0);
    program[0x001000] = 0x4E;
    program[0x001001] = 0x75;
    program[0x100010] = 0x60;        // the banked window's $200010
    system[0x000400] = 0x12;         // $C00400
    const native_code_span spans[] = {
        {0, 0x001000, 2, "\x4E\x75"},
        {1, 0x200010, 1, "\x60"},
        {2, 0xC00400, 1, "\x12"},
        {2, 0x001001, 1, "\x75"},   // a second span of routine 2
    };
    EXPECT_EQ(count_changed_routines(spans, 4, program.data(), program.size(), system.data(), system.size()), 0u);
    program[0x001001] = 0x71;        // routine 0, and routine 2's second span
    EXPECT_EQ(count_changed_routines(spans, 4, program.data(), program.size(), system.data(), system.size()), 2u);
    system[0x000400] = 0;            // routine 2 counts once
    program[0x100010] = 0;
    EXPECT_EQ(count_changed_routines(spans, 4, program.data(), program.size(), system.data(), system.size()), 3u);
    // Code beyond a short ROM differs from it.
    EXPECT_EQ(count_changed_routines(spans + 2, 1, program.data(), program.size(), system.data(), 0x400), 1u);
}

// ---- output files ----

using OutputFiles = TempDir;

TEST_F(OutputFiles, AStopShortOfCompletionLeavesTheOldFileAndNoTemporaryFile) {
    write("out.txt", "old");
    output_file out;
    ASSERT_EQ(output_open(path("out.txt").c_str(), &out), 0);
    std::string temp = out.temp;
    fputs("new", out.stream);
    fflush(out.stream);
    EXPECT_EQ(access(temp.c_str(), F_OK), 0);
    output_abandon_all();   // what a fatal stop or an exit does
    EXPECT_NE(access(temp.c_str(), F_OK), 0);
    output_discard(&out);
    FILE* f = fopen(path("out.txt").c_str(), "r");
    ASSERT_NE(f, nullptr);
    char text[8] = {};
    EXPECT_EQ(fread(text, 1, sizeof text, f), 3u);
    fclose(f);
    EXPECT_STREQ(text, "old");
}

}  // namespace
