// Miss tracking, the hot-spot profile, the exit statistics and the miss file.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>

#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "runtime/files.h"
#include "runtime/memory.h"
#include "runtime/runtime.h"
#include "runtime/verify.h"
#include "runtime/tests/verify_test_util.h"

namespace {

uint8_t program_rom[0x100000];
uint8_t system_rom[0x20000];

void put16(uint32_t address, uint16_t w) {
    program_rom[address] = uint8_t(w >> 8);
    program_rom[address + 1] = uint8_t(w);
}

class Tracking : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        for (uint32_t a = 0x010000; a < 0x020000; a += 2) put16(a, 0x4E71);   // nop
        put16(0x012000, 0x5281);                                              // addq.l #1, d1
        memory_config config{program_rom, sizeof program_rom, system_rom, 1};
        memory_init(config);
        interp_use_machine_memory();  // the profile's listing disassembles through the kit
        ASSERT_EQ(miss_bitmap_init(), 0);
    }
    void SetUp() override {
        verify_reset_tracking();
        unsetenv("OV_PROFILE");
        set_verify_mode(0);
        stat_native_blocks = stat_native_insns = stat_interp_insns = 0;
    }
    std::vector<uint32_t> listed() { return {miss_list_data(), miss_list_data() + miss_count()}; }
};

uint32_t profile_slot(uint32_t address) { return (address * 0x9E3779B1u) & 0xFFF; }

TEST_F(Tracking, MissesAreListedOncePerDispatchSlot) {
    const uint32_t recorded[] = {
        0x000100, 0x000101,   // bit 0 is ignored: the same slot
        0x000100,             // met again
        0x100200, 0x1FFFFE,   // work RAM has no slot
        0x300000, 0x3C0000,   // devices have none either
        0xC00400, 0xC20400,   // the system ROM's mirrors share one slot
        0x21FFFE, 0x2FFFFE,   // banked window
        0xCFFFFE, 0xD00000,   // the end of the system ROM range; backup RAM has no slot
        0x01000400,           // bits above 23 are dropped
        0x0FFFFE, 0x100000,
    };
    for (uint32_t a : recorded) record_miss(a);
    EXPECT_EQ(listed(), (std::vector<uint32_t>{0x000100, 0xC00400, 0x21FFFE, 0x2FFFFE, 0xCFFFFE, 0x000400, 0x0FFFFE}));
}

TEST_F(Tracking, MissListHoldsAtMost65536Addresses) {
    for (uint32_t a = 0; a < 2 * 70000; a += 2) record_miss(a);
    ASSERT_EQ(miss_count(), 65536u);
    EXPECT_EQ(miss_list_data()[65535], 2u * 65535);
    // Later misses are still remembered in the bitmap: meeting them again adds nothing.
    record_miss(0x0C00000);
    EXPECT_EQ(miss_count(), 65536u);
}

TEST_F(Tracking, ExecLineWithShareAndUncoveredCount) {
    stat_native_blocks = 10;
    stat_native_insns = 300;
    stat_interp_insns = 100;
    record_miss(0x000200);
    record_miss(0x000300);
    std::string out = capture_stderr([] { print_exec_stats(); });
    EXPECT_EQ(out,
              "[exec] native blocks 10, native instructions 300, interpreted instructions 100 (75.00% native), "
              "2 uncovered entry points\n");

    stat_native_blocks = stat_native_insns = stat_interp_insns = 0;
    verify_reset_tracking();
    out = capture_stderr([] { print_exec_stats(); });
    EXPECT_EQ(out,
              "[exec] native blocks 0, native instructions 0, interpreted instructions 0 (0.00% native), "
              "0 uncovered entry points\n");
}

TEST_F(Tracking, VerifyLineOnlyInVerifyMode) {
    verify_checked = 5;
    verify_mismatches = 1;
    std::string out = capture_stderr([] { print_exec_stats(); });
    EXPECT_EQ(out.find("[verify]"), std::string::npos);
    set_verify_mode(1);
    out = capture_stderr([] { print_exec_stats(); });
    EXPECT_EQ(out.substr(0, out.find('\n') + 1), "[verify] 5 blocks checked, 1 mismatches\n");
}

TEST_F(Tracking, ProfileListsHotSpotsLargestFirstThenEmpties) {
    // Two addresses that share a hash slot, and two of equal count.
    uint32_t a = 0x010000, b = 0;
    for (uint32_t x = 0x010002; x < 0x020000; x += 2)
        if (profile_slot(x) == profile_slot(a)) {
            b = x;
            break;
        }
    ASSERT_NE(b, 0u);
    uint32_t c = 0x010100, d = 0x010200;
    if (profile_slot(c) > profile_slot(d)) std::swap(c, d);   // c now has the lower slot
    ASSERT_NE(profile_slot(c), profile_slot(d));
    ASSERT_NE(profile_slot(c), profile_slot(a));
    ASSERT_NE(profile_slot(d), profile_slot(a));
    ASSERT_NE(profile_slot(c), (profile_slot(a) + 1) & 0xFFF);
    ASSERT_NE(profile_slot(d), (profile_slot(a) + 1) & 0xFFF);

    profile_add(0x012000, 0);   // a zero count leaves its slot free
    profile_add(a, 500);
    profile_add(b, 40);         // probes to the next slot
    profile_add(a, 500);
    profile_add(d, 70);
    profile_add(c, 70);
    profile_add(0x012000, 7);

    setenv("OV_PROFILE", "", 1);
    std::string out = capture_stderr([] { print_exec_stats(); });
    char expected[1024];
    std::snprintf(expected, sizeof expected,
                  "[profile]       1000 interpreted from $%06X  nop\n"
                  "[profile]         70 interpreted from $%06X  nop\n"
                  "[profile]         70 interpreted from $%06X  nop\n"
                  "[profile]         40 interpreted from $%06X  nop\n"
                  "[profile]          7 interpreted from $012000  addq.l  #1, d1\n",
                  a, c, d, b);
    EXPECT_EQ(out.substr(0, out.find("[exec]")), expected);

    out = capture_stderr([] { print_exec_stats(); });
    EXPECT_EQ(out.find("[profile]"), std::string::npos) << "the listing empties the profile";
}

TEST_F(Tracking, ProfileListsAtMostTwenty) {
    for (uint32_t i = 0; i < 30; i++) profile_add(0x010000 + 2 * i, 100 + i);
    setenv("OV_PROFILE", "1", 1);
    std::string out = capture_stderr([] { print_exec_stats(); });
    size_t lines = 0;
    for (size_t p = out.find("[profile]"); p != std::string::npos; p = out.find("[profile]", p + 1)) lines++;
    EXPECT_EQ(lines, 20u);
    EXPECT_EQ(out.find("[profile]        129 interpreted from $01003A  nop\n"), 0u);
}

class MissFile : public Tracking {
protected:
    std::string dir;
    void SetUp() override {
        Tracking::SetUp();
        char tmpl[] = "/tmp/verify_missfile_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
    }
    void TearDown() override {
        std::string cmd = "rm -rf " + dir;
        ASSERT_EQ(std::system(cmd.c_str()), 0);
    }
    std::vector<std::string> entries() {
        std::vector<std::string> names;
        if (DIR* d = opendir(dir.c_str())) {
            while (dirent* e = readdir(d))
                if (std::strcmp(e->d_name, ".") && std::strcmp(e->d_name, "..")) names.push_back(e->d_name);
            closedir(d);
        }
        return names;
    }
};

TEST_F(MissFile, MergesWithExistingFileSortedWithoutDuplicates) {
    std::string path = dir + "/misses.txt";
    write_file(path, "00C123\n0x000200\nno digits here\n");
    record_miss(0x000200);
    record_miss(0x000100);
    int result = 0;
    std::string out = capture_stderr([&] { result = dump_misses(path.c_str()); });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(read_file(path), "000100\n000200\n00C123\n");
    EXPECT_EQ(out, "[exec] 2 new entry points; " + path + " now lists 3\n");
    EXPECT_EQ(entries(), std::vector<std::string>{"misses.txt"}) << "no temporary file is left behind";
}

TEST_F(MissFile, NewFileAndRunWithoutMisses) {
    std::string path = dir + "/new.txt";
    record_miss(0x0C0010);
    record_miss(0x000010);
    std::string out = capture_stderr([&] { EXPECT_EQ(dump_misses(path.c_str()), 0); });
    EXPECT_EQ(read_file(path), "000010\n0C0010\n");

    // A run without misses still rewrites the file sorted and without duplicates.
    verify_reset_tracking();
    write_file(path, "  2F0000\n000010\n2f0000\n+0010\n1234567\n");
    out = capture_stderr([&] { EXPECT_EQ(dump_misses(path.c_str()), 0); });
    EXPECT_EQ(read_file(path), "000010\n2F0000\n1234567\n");
    EXPECT_EQ(out, "[exec] 0 new entry points; " + path + " now lists 3\n");
}

TEST_F(MissFile, LongExistingFileGrowsTheMergeBuffer) {
    std::string path = dir + "/long.txt";
    std::string text;
    for (uint32_t a = 0; a < 10000; a++) {
        char line[16];
        std::snprintf(line, sizeof line, "%06X\n", 0x200000 + 2 * (9999 - a));
        text += line;
    }
    write_file(path, text);
    record_miss(0x000002);
    std::string out = capture_stderr([&] { EXPECT_EQ(dump_misses(path.c_str()), 0); });
    std::string back = read_file(path);
    EXPECT_EQ(back.substr(0, 14), "000002\n200000\n");
    EXPECT_EQ(back.size(), 7u * 10001);
    EXPECT_EQ(out, "[exec] 1 new entry points; " + path + " now lists 10001\n");
}

TEST_F(MissFile, UnwritableTargetIsReportedAndKeepsWhatWasThere) {
    record_miss(0x000100);
    int failures = output_failures();
    struct row {
        std::string path;
        std::string reason;
    };
    std::string blocked = dir + "/blocked";
    ASSERT_EQ(mkdir(blocked.c_str(), 0755), 0);
    write_file(blocked + "/keep", "x");
    std::string fifo = dir + "/fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    const row rows[] = {
        {dir + "/nowhere/misses.txt", "No such file or directory"},
        {blocked, "Is a directory"},
        {fifo, "not a regular file"},   // neither read (it would never end) nor replaced
    };
    for (const row& r : rows) {
        int result = 0;
        std::string out = capture_stderr([&] { result = dump_misses(r.path.c_str()); });
        EXPECT_EQ(result, -1) << r.path;
        EXPECT_EQ(out, "error: cannot write " + r.path + ": " + r.reason + "\n");
    }
    EXPECT_EQ(output_failures(), failures + 3) << "each failure makes the run fail";
    EXPECT_EQ(read_file(blocked + "/keep"), "x");
    struct stat st;
    ASSERT_EQ(stat(fifo.c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    auto names = entries();
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"blocked", "fifo"})) << "nothing is left behind";
}

TEST_F(MissFile, LinksAreFollowedAndPermissionsKept) {
    ASSERT_EQ(mkdir((dir + "/real").c_str(), 0755), 0);
    std::string target = dir + "/real/misses.txt";
    write_file(target, "000200\n");
    ASSERT_EQ(chmod(target.c_str(), 0640), 0);
    std::string link = dir + "/link.txt";
    ASSERT_EQ(symlink("real/misses.txt", link.c_str()), 0);
    record_miss(0x000100);
    std::string out = capture_stderr([&] { EXPECT_EQ(dump_misses(link.c_str()), 0); });
    EXPECT_EQ(out, "[exec] 1 new entry points; " + link + " now lists 2\n");
    struct stat st;
    ASSERT_EQ(lstat(link.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode)) << "the link stays a link";
    EXPECT_EQ(read_file(target), "000100\n000200\n");
    ASSERT_EQ(stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);

    // A link to a file that does not exist yet creates that file.
    std::string dangling = dir + "/dangling.txt";
    ASSERT_EQ(symlink("real/new.txt", dangling.c_str()), 0);
    capture_stderr([&] { EXPECT_EQ(dump_misses(dangling.c_str()), 0); });
    EXPECT_EQ(read_file(dir + "/real/new.txt"), "000100\n");
}

TEST_F(MissFile, ConcurrentWritersLoseNoEntry) {
    // Sixteen processes, each with its own misses, merge into one file at once.
    std::string path = dir + "/shared.txt";
    std::vector<pid_t> children;
    for (int k = 0; k < 16; k++) {
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            verify_reset_tracking();
            for (uint32_t a = 0; a < 200; a++) record_miss(0x010000 * k + 2 * a);
            FILE* quiet = std::freopen("/dev/null", "w", stderr);
            _exit(quiet && dump_misses(path.c_str()) == 0 ? 0 : 1);
        }
        children.push_back(pid);
    }
    for (pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    std::string text = read_file(path);
    EXPECT_EQ(text.size(), 7u * 16 * 200);
    EXPECT_EQ(entries(), std::vector<std::string>{"shared.txt"});
}

}  // namespace
