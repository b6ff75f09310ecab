// The banked table of $0028xxxx longs at $28884E-$288B77 that six routines
// ($288894, $2888A4, $2888B4, $2888C2, $2888D2, $2888E2) run as code: its
// words read from the built image give every copy the same exits, and the
// translated routine at $288894 ends in the endless loop at $28892A whatever
// bit 7 of the byte at A0+40 held.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "runtime/cpu.h"
#include "runtime/memory.h"

void routine_288894();

namespace {

constexpr uint32_t kFirst = 0x28884E, kEnd = 0x288B78;

std::vector<uint8_t> banked_window() {
    std::vector<uint8_t> bytes(0x100000);
    std::string path = std::string(GAME_IMAGE_DIR) + "/image.bin";
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return {};
    const bool ok = std::fseek(f, 0x100000, SEEK_SET) == 0 && std::fread(bytes.data(), 1, bytes.size(), f) == bytes.size();
    std::fclose(f);
    return ok ? bytes : std::vector<uint8_t>{};
}

struct web_exits {
    std::set<std::pair<uint32_t, uint32_t>> calls;  // target, return address
    std::multiset<uint32_t> loop_heads;             // targets of backward branches
    std::set<uint32_t> illegal;
    int ori = 0, ori_zero = 0, moveq_d0 = 0, moveq_d1 = 0;
    bool left_the_table = false;
};

// Every instruction a copy holds: both ways of every conditional branch.
web_exits walk(const std::vector<uint8_t>& window, uint32_t entry) {
    auto word = [&](uint32_t a) { return uint16_t(window[a - 0x200000] << 8 | window[a - 0x200000 + 1]); };
    web_exits x;
    std::set<uint32_t> seen;
    std::vector<uint32_t> work{entry};
    while (!work.empty()) {
        const uint32_t a = work.back();
        work.pop_back();
        if (!seen.insert(a).second) continue;
        if (a < kFirst || a + 2 > kEnd) {
            x.left_the_table = true;
            continue;
        }
        const uint16_t w = word(a);
        if (w == 0x0028) {  // ORI.B #n,40(A0)
            if (a + 6 > kEnd) {
                x.left_the_table = true;
                continue;
            }
            x.ori++;
            if ((word(a + 2) & 0xFF) == 0) x.ori_zero++;
            work.push_back(a + 6);
            continue;
        }
        const int op = w >> 8;
        const uint32_t target = a + 2 + int8_t(w & 0xFF);
        if (op == 0x61) {
            x.calls.insert({target, a + 2});
        } else if (op == 0x60 || (op >= 0x62 && op <= 0x6F)) {
            if ((w & 0xFF) == 0) x.left_the_table = true;  // a word displacement would break the pattern
            if (target <= a) x.loop_heads.insert(target);
            work.push_back(target);
            if (op != 0x60) work.push_back(a + 2);
        } else if (op == 0x70 || op == 0x72) {
            (op == 0x70 ? x.moveq_d0 : x.moveq_d1)++;
            work.push_back(a + 2);
        } else if (op == 0x71 || op == 0x73) {
            x.illegal.insert(a);
        } else {
            x.left_the_table = true;
        }
    }
    return x;
}

TEST(TableWeb, EveryCopyHasTheSameExits) {
    const std::vector<uint8_t> window = banked_window();
    ASSERT_FALSE(window.empty()) << "no image at " << GAME_IMAGE_DIR;
    const std::set<std::pair<uint32_t, uint32_t>> calls = {
        {0x288818, 0x28887C}, {0x28885C, 0x288850}, {0x28885E, 0x288884}, {0x28886C, 0x288854},
        {0x28886E, 0x288888}, {0x28887E, 0x28888C}, {0x2888B4, 0x28886C}};
    const std::multiset<uint32_t> heads = {
        0x28884E, 0x288852, 0x288864, 0x288874, 0x28887C, 0x288884, 0x288886, 0x288894, 0x2888A4, 0x2888A4,
        0x2888B4, 0x2888B6, 0x2888BA, 0x2888C4, 0x2888CA, 0x2888D6, 0x2888DA, 0x2888E6, 0x2888F6, 0x2888FE,
        0x288900, 0x288910, 0x288916, 0x288920, 0x28892A, 0x288930, 0x288934, 0x28893A, 0x28894C, 0x288950,
        0x288952, 0x28895C, 0x288966, 0x28896A, 0x288976, 0x28897C, 0x28897C, 0x288986, 0x28898C, 0x2889A2,
        0x2889B4, 0x2889C4, 0x2889D0, 0x2889D6, 0x2889DE, 0x2889E0, 0x2889E8, 0x2889F0, 0x2889F0, 0x288A00,
        0x288A02, 0x288A0A, 0x288A10, 0x288A12, 0x288A20, 0x288A22, 0x288A30, 0x288A32, 0x288A38, 0x288A3E,
        0x288A42, 0x288A4C, 0x288A50, 0x288A52, 0x288A5C, 0x288A62, 0x288A6E, 0x288A82, 0x288A88, 0x288A8C,
        0x288A96, 0x288A9E, 0x288AA8, 0x288ABA, 0x288AC4, 0x288ACC, 0x288AE6};
    const std::set<uint32_t> illegal = {0x288B22, 0x288B26, 0x288B2A, 0x288B3A, 0x288B5E, 0x288B62, 0x288B76};
    for (uint32_t entry : {0x288894u, 0x2888A4u, 0x2888B4u, 0x2888C2u, 0x2888D2u, 0x2888E2u}) {
        SCOPED_TRACE(testing::Message() << "entry $" << std::hex << entry);
        const web_exits x = walk(window, entry);
        EXPECT_FALSE(x.left_the_table);
        EXPECT_EQ(x.calls, calls);
        EXPECT_EQ(x.loop_heads, heads);
        EXPECT_EQ(x.illegal, illegal);
        EXPECT_EQ(x.ori, 171);
        EXPECT_EQ(x.ori_zero, 1);
        EXPECT_EQ(x.moveq_d0, 8);
        EXPECT_EQ(x.moveq_d1, 4);
    }
}

// From $288894 the byte gets $06, then the ORs of the run at $2888A4 ($5C,
// $62, $7A, $A2) and the loop's $E0 and $F8; the loop's branch back to
// $28892A ends the slice.
TEST(TableWeb, RunEndsInTheLoopAt28892A) {
    static uint8_t program_rom[0x100000], system_rom[0x20000];
    memory_config config{program_rom, sizeof program_rom, system_rom, 1};
    memory_init(config);
    for (uint8_t initial : {0x00, 0x80, 0x01}) {
        SCOPED_TRACE(testing::Message() << "byte $" << std::hex << int(initial));
        std::memset(work_ram_ptr(), 0, 0x10000);
        cpu_state = cpu_context{};
        cpu_state.flag_s = 1;
        cpu_state.a[0] = 0x102000;
        cpu_state.a[7] = 0x10F000;
        work_ram_ptr()[0x2028] = initial;
        cycles = 0;
        slice_end = 1;
        native_insn_count = 0;
        cpu_state.pc = 0x288894;
        routine_288894();
        EXPECT_EQ(cpu_state.pc, 0x28892Au);
        EXPECT_EQ(work_ram_ptr()[0x2028], uint8_t(initial | 0xFE));
        EXPECT_EQ(cpu_state.a[7], 0x10F000u) << "no call on the way";
        EXPECT_EQ(native_insn_count, 15u);
        EXPECT_EQ(cycles, 7 * 20 + 4 * 10 + 4 * 8) << "seven ORIs, four branches taken, four not";
    }
}

}  // namespace
