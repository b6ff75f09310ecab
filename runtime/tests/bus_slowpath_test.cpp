// The bus slow paths: device decode for every kind of access, and the access
// log while native accesses are recorded.
#include <string>
#include "runtime/tests/bus_fixture.h"

namespace {

enum op { R8, R16, W8, W16 };

struct decode_case {
    op kind;
    uint32_t address;
    uint16_t value;       // written, or expected when read
    const char* calls;    // the device calls, in order
};

class BusSlowPath : public BusMap {};

TEST_F(BusSlowPath, Decode) {
    const decode_case cases[] = {
        // video chip: the 128 KB from $3C0000
        {R16, 0x3C0006, 0xABCD, "vr 3C0006;"},
        {R16, 0x3DFFFE, 0xABCD, "vr 3DFFFE;"},
        {R8, 0x3C0002, 0x00AB, "vr 3C0002;"},
        {R8, 0x3C0003, 0x00CD, "vr 3C0002;"},
        {W16, 0x3C0000, 0x1234, "vw 3C0000 1234;"},
        {W8, 0x3C0001, 0x0012, "vw 3C0000 1212;"},
        {W8, 0x3C0002, 0x0034, "vw 3C0002 3434;"},
        // palette: $400000-$7FFFFF
        {R16, 0x400002, 0x1234, "pr 400002;"},
        {R8, 0x7FFFFF, 0x0034, "pr 7FFFFE;"},
        {W16, 0x7FFFFE, 0x4321, "pw 7FFFFE 4321;"},
        {W8, 0x400001, 0x0056, "pr 400000;pw 400000 1256;"},
        {W8, 0x400000, 0x0056, "pr 400000;pw 400000 5634;"},
        // I/O ports: one byte at a time, the even byte first
        {R16, 0x320000, 0x5A3F, "reply;"},
        {W16, 0x320000, 0xAB12, "cmd AB;"},
        {W8, 0x320000, 0x0077, "cmd 77;"},
        {W8, 0x320001, 0x0077, ""},
        {R16, 0x300000, 0xFFFF, ""},
        {W16, 0x3A000E, 0x0000, "pal 1;"},
        {W16, 0x3A001E, 0x0000, "pal 0;"},
        // ports regions without ports, and open bus
        {R16, 0x3E0000, 0xFFFF, ""},
        {R8, 0x3FFFFF, 0x00FF, ""},
        {R16, 0x360000, 0xFFFF, ""},
        {R16, 0x800000, 0xFFFF, ""},
        {R8, 0xBFFFFF, 0x00FF, ""},
        {R16, 0xE00000, 0xFFFF, ""},
        {R8, 0xFFFFFF, 0x00FF, ""},
        {W16, 0x800000, 0x1234, ""},
        {W8, 0xE00001, 0x12, ""},
        {W16, 0x3E0000, 0x1234, ""},
    };
    for (const auto& c : cases) {
        fakes.log.clear();
        switch (c.kind) {
        case R8: EXPECT_EQ(bus_read8_slow(c.address), c.value) << std::hex << c.address; break;
        case R16: EXPECT_EQ(bus_read16_slow(c.address), c.value) << std::hex << c.address; break;
        case W8: bus_write8_slow(c.address, static_cast<uint8_t>(c.value)); break;
        case W16: bus_write16_slow(c.address, c.value); break;
        }
        EXPECT_EQ(fakes.log, c.calls) << std::hex << c.address;
    }
    EXPECT_EQ(fakes.watchdog_kicks, 0);
}

TEST_F(BusSlowPath, WordWritesReachOddPortsThroughTheLowByte) {
    bus_write16_slow(0x300000, 0x1200);
    EXPECT_EQ(fakes.watchdog_kicks, 1);
    bus_write8_slow(0x300000, 0x12);
    EXPECT_EQ(fakes.watchdog_kicks, 1) << "the even byte does not kick";
    vector_select(0);
    bus_write16_slow(0x3A0002, 0xFF00);
    EXPECT_EQ(rd16(0x000000), 0xEEEE) << "latch 1 set through $3A0003";
}

TEST_F(BusSlowPath, BankWindowWritesGoToTheBankRegister) {
    bus_write8_slow(0x2FFFF1, 0x01);
    EXPECT_EQ(bank_offset, 0x100000u);
    bus_write16_slow(0x2FFFFE, 0x0000);
    EXPECT_EQ(bank_offset, 0u);
    bus_write16_slow(0x280000, 0x0001);
    EXPECT_EQ(bank_offset, 0u);
}

TEST_F(BusSlowPath, RecordingLogsEveryAccessAndUsesTheSavedTables) {
    backup_ram_lock(0);
    work_ram_ptr()[0x10] = 0x12;
    work_ram_ptr()[0x11] = 0x34;
    fake_begin_recording();
    EXPECT_EQ(bus_read16_slow(0x100010), 0x1234);      // RAM through the saved entry
    EXPECT_EQ(bus_read8_slow(0x000081), 0x00);         // ROM
    bus_write16_slow(0x1F0020, 0xBEEF);                 // RAM mirror
    bus_write8_slow(0xD00001, 0x77);                    // unlocked backup RAM
    bus_write8_slow(0x000000, 0x99);                    // ROM: logged, ignored
    EXPECT_EQ(bus_read16_slow(0x3C0004), 0xABCD);      // device
    bus_write8_slow(0x3C0001, 0x12);
    EXPECT_EQ(bus_read8_slow(0x800000), 0xFF);         // open bus
    EXPECT_EQ(bus_read16_slow(0x320000), 0x5A3F);      // ports: one word record
    fake_end_recording();

    const bus_access expected[] = {
        {0, 2, 0x100010, 0x1234}, {0, 1, 0x000081, 0x00},   {1, 2, 0x1F0020, 0xBEEF},
        {1, 1, 0xD00001, 0x77},   {1, 1, 0x000000, 0x99},   {0, 2, 0x3C0004, 0xABCD},
        {1, 1, 0x3C0001, 0x12},   {0, 1, 0x800000, 0xFF},   {0, 2, 0x320000, 0x5A3F},
    };
    ASSERT_EQ(fakes.recorded.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); i++) {
        EXPECT_EQ(fakes.recorded[i].is_write, expected[i].is_write) << i;
        EXPECT_EQ(fakes.recorded[i].size, expected[i].size) << i;
        EXPECT_EQ(fakes.recorded[i].address, expected[i].address) << i;
        EXPECT_EQ(fakes.recorded[i].value, expected[i].value) << i;
    }
    EXPECT_EQ(fakes.log, "vr 3C0004;vw 3C0000 1212;reply;");
    EXPECT_EQ(rd16(0x100020), 0xBEEF);
    EXPECT_EQ(rd8(0xD00001), 0x77);
    EXPECT_EQ(rd8(0x000000), 0xEE);
}

TEST_F(BusSlowPath, UnmaskedAddressesAreCutTo24Bits) {
    EXPECT_EQ(bus_read16_slow(0xFF3C0007), 0xABCD);
    bus_write8_slow(0x01320000, 0x42);
    EXPECT_EQ(fakes.log, "vr 3C0006;cmd 42;");
}

}  // namespace
