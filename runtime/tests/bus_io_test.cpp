// The system I/O ports: inputs (active-low), coin and status bits, the sound
// latches, the watchdog and the system latches.
#include <string>
#include "runtime/tests/bus_fixture.h"

namespace {

class BusPorts : public BusMap {};

input_state_t inputs(std::initializer_list<std::pair<int, uint8_t>> set) {
    input_state_t s{};
    uint8_t* bytes = reinterpret_cast<uint8_t*>(&s);
    for (auto [index, value] : set) bytes[index] = value;
    return s;
}

enum { P1, P2, START, START2, SELECT, SELECT2, COIN, COIN2, SERVICE, TEST };

struct read_case {
    input_state_t in;
    uint32_t cabinet;
    uint32_t address;
    uint8_t expected;
};

TEST_F(BusPorts, InputsAreActiveLow) {
    const read_case cases[] = {
        {inputs({}), 1, 0x300000, 0xFF},
        {inputs({}), 1, 0x340000, 0xFF},
        {inputs({}), 1, 0x380000, 0xFF},
        {inputs({}), 1, 0x300001, 0xFF},
        {inputs({}), 1, 0x300081, 0xBF},
        {inputs({}), 1, 0x31FF81, 0xBF},
        {inputs({{TEST, 1}}), 1, 0x300081, 0x3F},
        {inputs({{TEST, 1}}), 1, 0x300001, 0xFF},
        {inputs({}), 1, 0x320001, 0x3F},
        {inputs({{COIN, 1}, {COIN2, 1}, {SERVICE, 1}}), 1, 0x320001, 0x38},
        {inputs({{COIN2, 0x80}}), 1, 0x320001, 0x3D},
        {inputs({{P1, 0x11}}), 1, 0x300000, 0xEE},
        {inputs({{P1, 0x11}}), 1, 0x31FFFE, 0xEE},
        {inputs({{P2, 0x80}}), 1, 0x340000, 0x7F},
        {inputs({{P2, 0x80}}), 1, 0x340001, 0xFF},
        {inputs({{START, 1}}), 1, 0x380000, 0xFE},
        {inputs({{SELECT, 2}}), 1, 0x380000, 0xFD},
        {inputs({{START2, 0xFF}}), 1, 0x380000, 0xFB},
        {inputs({{SELECT2, 1}}), 1, 0x380000, 0xF7},
        {inputs({{START, 1}}), 1, 0x380001, 0xFF},
        {inputs({}), 0, 0x380000, 0x7F},
        {inputs({{P1, 0xFF}, {P2, 0xFF}}), 1, 0x3A0000, 0xFF},
        {inputs({{P1, 0xFF}}), 1, 0x360000, 0xFF},
    };
    for (const auto& c : cases) {
        io_reset(c.cabinet);
        io_set_inputs(c.in);
        EXPECT_EQ(io_read8(c.address), c.expected) << std::hex << c.address;
    }
    EXPECT_EQ(fakes.log, "");
}

TEST_F(BusPorts, ResetClearsTheInputs) {
    io_set_inputs(inputs({{P1, 0xFF}, {COIN, 1}}));
    io_reset(1);
    EXPECT_EQ(io_read8(0x300000), 0xFF);
    EXPECT_EQ(io_read8(0x320001) & 0x07, 0x07);
}

TEST_F(BusPorts, SoundLatchesAndWatchdog) {
    EXPECT_EQ(io_read8(0x320000), 0x5A);
    io_write8(0x320000, 0x81);
    io_write8(0x33FFFE, 0x82);
    io_write8(0x320001, 0x83);
    EXPECT_EQ(fakes.log, "reply;cmd 81;cmd 82;");

    io_write8(0x300000, 0);
    EXPECT_EQ(fakes.watchdog_kicks, 0);
    io_write8(0x300001, 0);
    io_write8(0x31FFFF, 0xFF);
    EXPECT_EQ(fakes.watchdog_kicks, 2);
}

std::string probe() {
    std::string s = read_page_table[0] == read_page_table[1] - 0x10000 ? "cart" : "sys";
    s += write_page_table[0xD0] ? " unlocked" : " locked";
    if (!fakes.log.empty()) s += " " + fakes.log;
    fakes.log.clear();
    return s;
}

TEST_F(BusPorts, SystemLatches) {
    struct latch_case {
        uint32_t address;
        const char* after;
    };
    const latch_case cases[] = {
        {0x3A0013, "cart locked"},
        {0x3A0003, "sys locked"},
        {0x3A0013, "cart locked"},
        {0x3A0023, "sys locked"},          // mirror of $3A0003
        {0x3BFFF3, "cart locked"},         // mirror of $3A0013
        {0x3A001D, "cart unlocked"},
        {0x3A000D, "cart locked"},
        {0x3A001D, "cart unlocked"},
        {0x3A0002, "cart unlocked"},       // even: ignored
        {0x3A0012, "cart unlocked"},
        {0x3A0001, "cart unlocked"},       // latches 0, 2, 3, 4: no effect
        {0x3A0005, "cart unlocked"},
        {0x3A0017, "cart unlocked"},
        {0x3A0019, "cart unlocked"},
        {0x3A000B, "cart unlocked fix 1;sndrom 1;"},
        {0x3A001B, "cart unlocked fix 0;sndrom 0;"},
        {0x3A000F, "cart unlocked pal 1;"},
        {0x3A001F, "cart unlocked pal 0;"},
    };
    // Page 1 is program ROM page 1; page 0 is program ROM page 0 only with the
    // cartridge vectors (a different host buffer otherwise).
    EXPECT_EQ(probe(), "sys locked");
    for (const auto& c : cases) {
        io_write8(c.address, 0x00);
        EXPECT_EQ(probe(), c.after) << std::hex << c.address;
    }
}

}  // namespace
