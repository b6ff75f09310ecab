// The calendar clock chip: OV_RTC, the serial command protocol, shifting the
// time register out, and the timing-pulse and data outputs.
#include <cstdlib>
#include <ctime>
#include <string>
#include "runtime/cpu.h"
#include "runtime/tests/bus_fixture.h"

namespace {

class BusClock : public BusMap {
protected:
    void TearDown() override {
        unsetenv("OV_RTC");
        BusMap::TearDown();
    }
    void lines(uint8_t value, uint32_t port = 0x380051) { io_write8(port, value); }
    // Four data bits, least significant first, each on a clock rising edge,
    // then a strobe rising edge.
    void command(int cmd, uint32_t port = 0x380051) {
        for (int i = 0; i < 4; i++) {
            uint8_t d = (cmd >> i) & 1;
            lines(d, port);
            lines(d | 2, port);
        }
        lines(4, port);
        lines(0, port);
    }
    int data_out() { return io_read8(0x320001) >> 7 & 1; }
    int pulse_out() { return io_read8(0x320001) >> 6 & 1; }
};

uint64_t host_time() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    auto bcd = [](int v) { return static_cast<uint64_t>((v / 10) * 16 + v % 10); };
    return bcd(tm.tm_sec) | bcd(tm.tm_min) << 8 | bcd(tm.tm_hour) << 16 | bcd(tm.tm_mday) << 24 |
           uint64_t(tm.tm_wday) << 32 | uint64_t(tm.tm_mon + 1) << 36 | bcd(tm.tm_year % 100) << 40;
}

TEST_F(BusClock, FixedTimeFromTheEnvironment) {
    struct env_case {
        const char* text;
        uint64_t expected;    // 0: the host clock
    };
    const env_case cases[] = {
        {"2024-3-12 10:20:30", 0x243212102030},     // a Tuesday
        {"2000-1-1", 0x001601000000},               // a Saturday
        {"1999-12-31 23:59:59", 0x99C531235959},
        {"2024-2-29 0:0:0", 0x242429000000},
        {"2024-3-12 23", 0x243212230000},           // missing time fields are 0
        {"2024-3-12 10:20", 0x243212102000},
        {"2024-3-12 10:20:30 ", 0x243212102030},    // trailing blanks
        {"2024-3-12 25:61:99", 0},                  // out of range: the host clock
        {"123:456:789", 0},
        {"2020-02-30", 0},
        {"2023-2-29", 0},
        {"1900-2-29", 0},
        {"2000-2-29", 0x002229000000},
        {"2000-4-31", 0},
        {"2000-13-1", 0},
        {"2000-0-1", 0},
        {"2000-1-32", 0},
        {"2024-3", 0},
        {"yesterday", 0},
        {"2024-3-12x", 0},                          // trailing text
        {"2024-3-12 10:20:30 pm", 0},
        {"2024-3-12 1000:00:00", 0},
        {"2024-3-12 10:20:-1", 0},
        {"2024-3-12 -10:20:30", 0},
        {"-2024-3-12", 0},
        {"2024-3-12 10:-20:30", 0},
    };
    for (const auto& c : cases) {
        setenv("OV_RTC", c.text, 1);
        testing::internal::CaptureStderr();
        uint64_t before = c.expected ? c.expected : host_time();
        uint64_t got = rtc_now();
        uint64_t after = c.expected ? c.expected : host_time();
        rtc_now();   // read again: still one warning
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(got == before || got == after) << c.text << " gave " << std::hex << got;
        EXPECT_EQ(got >> 48, 0u) << c.text;
        // A value that is set but not usable is reported once; the host clock runs.
        std::string warning = std::string("warning: OV_RTC '") + c.text +
                              "' is not a date and time YEAR-MONTH-DAY HOUR:MINUTE:SECOND; using the host clock\n";
        EXPECT_EQ(err, c.expected || !*c.text ? "" : warning) << c.text;
    }
}

TEST_F(BusClock, ResetAndCommand3LoadTheTimeRegister) {
    setenv("OV_RTC", "2024-3-12 10:20:30", 1);
    io_reset(1);
    EXPECT_EQ(rtc_time_register(), 0x243212102030u);
    setenv("OV_RTC", "2000-1-1", 1);
    EXPECT_EQ(rtc_time_register(), 0x243212102030u) << "the register does not count";
    command(3);
    EXPECT_EQ(rtc_time_register(), 0x001601000000u);
}

TEST_F(BusClock, ShiftModeReadsTheRegisterOutLeastSignificantBitFirst) {
    setenv("OV_RTC", "2024-3-12 10:20:30", 1);
    io_reset(1);
    command(1);
    uint64_t read = 0;
    for (int i = 0; i < 48; i++) {
        read |= uint64_t(data_out()) << i;
        lines(1);        // data 1 in
        lines(1 | 2);    // clock edge
    }
    EXPECT_EQ(read, 0x243212102030u);
    EXPECT_EQ(rtc_time_register(), 0xFFFFFFFFFFFFu) << "48 ones shifted in";
    command(3, 0x3800D1);   // a mirror of the serial port
    EXPECT_EQ(rtc_time_register(), 0x243212102030u);
}

TEST_F(BusClock, OnlyRisingEdgesCount) {
    // The clock held high over three writes shifts once: the command is 8
    // (pulse every 6000000 cycles), where three shifts would make it 14.
    for (int d : {0, 0, 0}) {
        lines(d);
        lines(d | 2);
    }
    lines(1);
    lines(1 | 2);
    lines(1 | 2);
    lines(1 | 2);
    lines(4);
    cycles = 93750;
    EXPECT_EQ(pulse_out(), 0);
    cycles = 6000000;
    EXPECT_EQ(pulse_out(), 1);
}

TEST_F(BusClock, SerialLinesOnlyAtTheSerialPortAndItsMirrors) {
    cycles = 93750;
    for (uint32_t port : {0x380053u, 0x380050u, 0x380153u, 0x3A0051u}) {
        command(8, port);
        EXPECT_EQ(pulse_out(), 1) << std::hex << port << " changed the clock";
    }
    command(8, 0x39FFD1);
    EXPECT_EQ(pulse_out(), 0);
}

TEST_F(BusClock, ClockAndStrobeTogetherShiftFirst) {
    for (int d : {0, 0, 0}) {
        lines(d);
        lines(d | 2);
    }
    lines(1);
    lines(1 | 2 | 4);   // the fourth bit and the strobe at once: command 8
    cycles = 6000000;
    EXPECT_EQ(pulse_out(), 1);
    cycles = 93750;
    EXPECT_EQ(pulse_out(), 0);
}

TEST_F(BusClock, TimingPulse) {
    struct pulse_case {
        int cmd;             // -1: after reset
        int64_t half;
    };
    const pulse_case cases[] = {
        {-1, 93750},   {4, 93750},     {5, 23437},      {6, 2929},       {7, 1464},
        {8, 6000000},  {9, 60000000},  {10, 180000000}, {11, 360000000},
    };
    for (const auto& c : cases) {
        io_reset(1);
        if (c.cmd >= 0) command(c.cmd);
        for (auto [t, expected] : {std::pair{c.half - 1, 0}, {c.half, 1}, {2 * c.half - 1, 1}, {2 * c.half, 0}}) {
            cycles = t;
            EXPECT_EQ(pulse_out(), expected) << "command " << c.cmd << " cycle " << t;
        }
    }
}

TEST_F(BusClock, OtherCommandsShowTheOneHertzWave) {
    setenv("OV_RTC", "2024-3-12 10:20:31", 1);   // bit 0 of the register is 1
    for (int cmd : {0, 2, 12, 13, 14, 15}) {
        io_reset(1);
        command(1);
        cycles = 0;
        EXPECT_EQ(data_out(), 1) << "shift mode shows the register";
        command(cmd);
        EXPECT_EQ(data_out(), 0) << cmd;
        cycles = 6000000;
        EXPECT_EQ(data_out(), 1) << cmd;
        cycles = 12000000;
        EXPECT_EQ(data_out(), 0) << cmd;
    }
}

}  // namespace
