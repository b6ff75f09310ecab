// The memory map: page tables after init and reset, mirrors, the bank register,
// the vector select, the backup-RAM lock, and the saved tables while recording.
#include <cstdio>
#include <string>
#include "runtime/tests/bus_fixture.h"

namespace {

struct read_case {
    uint32_t address;
    uint16_t word;
    const char* what;
};

TEST_F(BusMap, MapAfterInit) {
    const read_case cases[] = {
        {0x000000, 0xEEEE, "system ROM vectors on page 0"},
        {0x00007E, 0xEEEE, "last vector word"},
        {0x000080, 0x5000, "program ROM past the vectors"},
        {0x010000, 0x5001, "fixed program ROM page 1"},
        {0x0F0000, 0x500F, "fixed program ROM page 15"},
        {0x200000, 0x5010, "bank 0: program ROM from 1 MB"},
        {0x2F0000, 0x501F, "bank window last page"},
        {0xC00100, 0xC000, "system ROM first half"},
        {0xC10100, 0xC001, "system ROM second half"},
        {0xC20100, 0xC000, "mirror, even page"},
        {0xCF0100, 0xC001, "mirror, odd page"},
        {0xD00000, 0x0000, "backup RAM reads while locked"},
        {0x800000, 0xFFFF, "open bus"},
        {0xBFFFFE, 0xFFFF, "open bus, last word"},
        {0xE00000, 0xFFFF, "open bus above backup RAM"},
        {0xFFFFFE, 0xFFFF, "open bus, top"},
        {0x3E0000, 0xFFFF, "I/O region with no ports"},
    };
    for (const auto& c : cases) EXPECT_EQ(rd16(c.address), c.word) << c.what;
    EXPECT_EQ(rd8(0xE00001), 0xFF);
    EXPECT_EQ(fakes.log, "");
}

TEST_F(BusMap, WorkRamMirrorsAndRomIgnoresWrites) {
    wr8(0x100000, 0x5A);
    EXPECT_EQ(rd8(0x1F0000), 0x5A);
    wr16(0x1FFFFE, 0x1234);
    EXPECT_EQ(rd16(0x10FFFE), 0x1234);

    for (uint32_t a : {0x000080u, 0x010000u, 0x200000u, 0xC00100u, 0xC10100u}) {
        uint16_t before = rd16(a);
        wr16(a, 0x7777);
        wr8(a, 0x77);
        EXPECT_EQ(rd16(a), before) << std::hex << a;
    }
    EXPECT_EQ(bank_offset, 0u);
}

// A bank-register write, then what the window shows.
struct bank_case {
    int size;                 // 1 byte write, 2 word write
    uint32_t address;
    uint32_t value;
    uint32_t offset;          // bank_offset afterwards
    uint16_t window;          // the word at $200000 afterwards
};

TEST_F(BusMap, BankRegister) {
    const bank_case cases[] = {
        {1, 0x2FFFF0, 0x01, 0x100000, 0x5020},
        {2, 0x2FFFFE, 0x0001, 0x100000, 0x5020},
        {1, 0x2FFFEF, 0x01, 0x000000, 0x5010},     // below the register: nothing
        {2, 0x2FFFEE, 0x0001, 0x000000, 0x5010},
        {1, 0x2FFFF7, 0x02, 0x200000, 0x5010},     // 2 MB banked: bank 2 shows bank 0
        {1, 0x2FFFFF, 0x03, 0x300000, 0x5020},     // and bank 3 shows bank 1
        {2, 0x2FFFF8, 0xFFFF, 0x700000, 0x5020},   // only the low three bits count
        {1, 0x2FFFF0, 0xF8, 0x000000, 0x5010},
    };
    for (const auto& c : cases) {
        memory_reset();
        if (c.size == 1)
            wr8(c.address, static_cast<uint8_t>(c.value));
        else
            wr16(c.address, static_cast<uint16_t>(c.value));
        EXPECT_EQ(bank_offset, c.offset) << std::hex << c.address << " " << c.value;
        EXPECT_EQ(rd16(0x200000), c.window) << std::hex << c.address << " " << c.value;
        EXPECT_EQ(rd16(0x2F0000), c.window + 0xF) << std::hex << c.address << " " << c.value;
    }
}

TEST_F(BusMap, SmallProgramRomMirrorsAndIgnoresTheBankRegister) {
    build(0x80000);   // 512 KB
    EXPECT_EQ(rd16(0x080080), 0x5000) << "fixed region mirrors the 512 KB";
    EXPECT_EQ(rd16(0x090000), 0x5001);
    EXPECT_EQ(rd16(0x200080), 0x5000) << "window mirrors the ROM from its start";
    EXPECT_EQ(rd16(0x280080), 0x5000);
    EXPECT_EQ(rd16(0x2F0000), 0x5007);
    wr8(0x2FFFF0, 1);
    EXPECT_EQ(bank_offset, 0u);
    EXPECT_EQ(rd16(0x210000), 0x5001);

    build(0x100000);  // exactly 1 MB: no banked part either
    wr16(0x2FFFFE, 1);
    EXPECT_EQ(bank_offset, 0u);
    EXPECT_EQ(rd16(0x2F0000), 0x500F);
}

TEST_F(BusMap, OddSizedProgramRomMapsWholePagesOnly) {
    // 1 MB plus 64 KB plus a stray half page: the banked part is one page.
    program.assign(0x118000, 0x11);
    memory_init(memory_config{program.data(), 0x118000, system.data(), 1});
    for (uint32_t p = 0x20; p < 0x30; p++)
        EXPECT_EQ(read_page_table[p], program.data() + 0x100000) << std::hex << p;
}

TEST_F(BusMap, VectorSelect) {
    vector_select(0);
    EXPECT_EQ(rd16(0x000000), 0x0000) << "cartridge vectors";
    EXPECT_EQ(rd16(0x000080), 0x5000);
    vector_select(1);
    EXPECT_EQ(rd16(0x000000), 0xEEEE);
    vector_select(0);
    memory_reset();
    EXPECT_EQ(rd16(0x000000), 0xEEEE) << "reset brings the system vectors back";
}

TEST_F(BusMap, BackupRamLock) {
    wr16(0xD00000, 0x1234);
    EXPECT_EQ(rd16(0xD00000), 0x0000) << "locked after init";
    backup_ram_lock(0);
    wr16(0xD00000, 0x1234);
    wr8(0xDF0003, 0x56);
    EXPECT_EQ(rd16(0xDF0000), 0x1234) << "every page the same 64 KB";
    EXPECT_EQ(rd8(0xD00003), 0x56);
    backup_ram_lock(1);
    wr16(0xD00000, 0x9999);
    EXPECT_EQ(rd16(0xD00000), 0x1234);
    backup_ram_lock(0);
    memory_reset();
    wr16(0xD00000, 0x9999);
    EXPECT_EQ(rd16(0xD00000), 0x1234) << "reset locks again, contents stay";
    EXPECT_EQ(backup_ram_ptr()[0], 0x12);
}

TEST_F(BusMap, NoBackupRam) {
    build(0x300000, 0);
    backup_ram_lock(0);
    wr16(0xD00000, 0x1234);
    EXPECT_EQ(rd16(0xD00000), 0xFFFF);
    EXPECT_EQ(rd8(0xD00001), 0xFF);
}

TEST_F(BusMap, ResetKeepsRamAndRestoresTheMap) {
    wr16(0x100000, 0xBEEF);
    wr16(0x2FFFFE, 1);
    vector_select(0);
    backup_ram_lock(0);
    memory_reset();
    EXPECT_EQ(rd16(0x100000), 0xBEEF);
    EXPECT_EQ(work_ram_ptr()[1], 0xEF);
    EXPECT_EQ(bank_offset, 0u);
    EXPECT_EQ(rd16(0x200000), 0x5010);
    EXPECT_EQ(rd16(0x000000), 0xEEEE);
    EXPECT_EQ(write_page_table[0xD0], nullptr);
}

// While recording, the map operations write the saved tables; the live ones
// stay null until recording ends.
TEST_F(BusMap, MapChangesWhileRecordingGoToTheSavedTables) {
    vector_select(0);
    fake_begin_recording();
    wr16(0x2FFFFE, 1);         // through the slow path
    vector_select(1);
    backup_ram_lock(0);
    for (int p = 0; p < 256; p++) {
        EXPECT_EQ(read_page_table[p], nullptr) << p;
        EXPECT_EQ(write_page_table[p], nullptr) << p;
    }
    EXPECT_EQ(bank_offset, 0x100000u);
    memory_reset();
    for (int p = 0; p < 256; p++) EXPECT_EQ(read_page_table[p], nullptr) << p;
    fake_end_recording();
    EXPECT_EQ(rd16(0x200000), 0x5010);
    EXPECT_EQ(rd16(0x000000), 0xEEEE);
    EXPECT_EQ(write_page_table[0xD0], nullptr);

    fake_begin_recording();
    wr16(0x2FFFFE, 1);
    vector_select(0);
    backup_ram_lock(0);
    fake_end_recording();
    EXPECT_EQ(rd16(0x200000), 0x5020);
    EXPECT_EQ(rd16(0x000000), 0x0000);
    EXPECT_EQ(write_page_table[0xD0], backup_ram_ptr());
}

// The test ROM set from the build: its vectors and entry points where the map
// puts them.
std::vector<uint8_t> load_swapped(const char* name, size_t size) {
    std::string path = std::string(TESTROM_DIR) + "/" + name;
    std::vector<uint8_t> data(size);
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return {};
    size_t n = std::fread(data.data(), 1, size, f);
    std::fclose(f);
    if (n != size) return {};
    for (size_t i = 0; i + 1 < size; i += 2) std::swap(data[i], data[i + 1]);
    return data;
}

TEST(BusTestRom, BootsThroughTheSystemVectorsIntoTheGame) {
    std::vector<uint8_t> program = load_swapped("583-p1.p1", 0x100000);
    std::vector<uint8_t> banked = load_swapped("583-p2.sp2", 0x200000);
    std::vector<uint8_t> sys = load_swapped("sy-r2.sy1", 0x20000);
    ASSERT_FALSE(program.empty());
    ASSERT_FALSE(banked.empty());
    ASSERT_FALSE(sys.empty());
    program.insert(program.end(), banked.begin(), banked.end());
    reset_fakes();
    memory_init(memory_config{program.data(), program.size(), sys.data(), 1});

    EXPECT_EQ(rd32(0x000000), 0x0010F300u) << "system stack";
    EXPECT_EQ(rd32(0x000004), 0x00C1C000u) << "system reset entry";
    for (uint32_t v = 25; v <= 27; v++) {
        uint32_t handler = rd32(v * 4);
        EXPECT_GE(handler, 0xC1C000u);
        EXPECT_LT(handler, 0xC1F000u);
        EXPECT_NE(rd16(handler), 0x0000) << "handler has code";
    }
    EXPECT_EQ(rd16(0xC1C000), 0x46FC) << "move.w #imm,sr";

    vector_select(0);
    EXPECT_EQ(rd32(0x000004), 0x000F0000u) << "game entry";
    EXPECT_EQ(rd16(0x0F0000), 0x46FC);
    EXPECT_EQ(rd32(25 * 4) >> 16, 0x000Fu) << "game vertical-blank handler";

    EXPECT_EQ(rd32(0x200000), 0x424B0000u) << "\"BK\", bank 0, page 0";
    wr16(0x2FFFFE, 1);
    EXPECT_EQ(rd32(0x200000), 0x424B0100u);
    EXPECT_EQ(rd32(0x2F0000), 0x424B010Fu);
}

}  // namespace
