// The 68000 disassembler: texts of known encodings, a sweep over every opcode
// word, and agreement with the binutils disassembler on which words are
// instructions and how long they are.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

#include "m68k/disasm.h"

namespace {

// Code the disassembler reads: a window of words at `code_base`; everything
// else reads as the filler word. Every read is recorded.
uint32_t code_base;
std::vector<uint16_t> code;
uint16_t filler = 0x7000;
uint32_t lowest_read, highest_read;   // byte range touched by the last call
int reads;

uint32_t word_at(uint32_t address) {
    reads++;
    if (address < lowest_read) lowest_read = address;
    if (address + 1 > highest_read) highest_read = address + 1;
    uint32_t off = address - code_base;
    if ((address & 1) == 0 && address >= code_base && off / 2 < code.size()) return code[off / 2];
    return filler;
}

std::string disassemble(uint32_t address, const std::vector<uint16_t>& words, int* length = nullptr) {
    code_base = address;
    code = words;
    lowest_read = 0xFFFFFFFF;
    highest_read = 0;
    reads = 0;
    char buffer[96];
    std::memset(buffer, 0x5A, sizeof buffer);
    int n = m68k_disassemble(buffer, address, word_at);
    if (length) *length = n;
    EXPECT_NE(std::memchr(buffer, 0, 80), nullptr) << "text longer than 80 bytes";
    return buffer;
}

}  // namespace


struct known_case {
    uint32_t address;
    std::vector<uint16_t> words;
    const char* text;
    int length;
};

TEST(Disassembler, KnownEncodings) {
    const known_case cases[] = {
        // moves and addressing modes
        {0x1000, {0x2218}, "move.l  (a0)+, d1", 2},
        {0x1000, {0x3F00}, "move.w  d0, -(a7)", 2},
        {0x1000, {0x1029, 0xFFFE}, "move.b  -$2(a1), d0", 4},
        {0x1000, {0x2030, 0x1804}, "move.l  $4(a0,d1.l), d0", 4},
        {0x1000, {0x3031, 0xA0F0}, "move.w  -$10(a1,a2.w), d0", 4},
        {0x1000, {0x23FC, 0x1234, 0x5678, 0x0010, 0xF000}, "move.l  #$12345678, $10F000.l", 10},
        {0x1000, {0x11F8, 0x8000, 0x0100}, "move.b  $8000.w, $0100.w", 6},
        {0x1000, {0x303A, 0x0010}, "move.w  $001012(pc), d0", 4},
        {0x1000, {0x303B, 0x00FE}, "move.w  $001000(pc,d0.w), d0", 4},
        {0x1000, {0x2C48}, "movea.l a0, a6", 2},
        {0x1000, {0x7CFF}, "moveq   #-1, d6", 2},
        {0x1000, {0x48E7, 0xFFFE}, "movem.l d0-d7/a0-a6, -(a7)", 4},
        {0x1000, {0x4CDF, 0x7FFF}, "movem.l (a7)+, d0-d7/a0-a6", 4},
        {0x1000, {0x4892, 0x0105}, "movem.w d0/d2/a0, (a2)", 4},
        {0x1000, {0x01C9, 0x0004}, "movep.l d0, $4(a1)", 4},
        {0x1000, {0x40E7}, "move.w  sr, -(a7)", 2},
        {0x1000, {0x46FC, 0x2700}, "move.w  #$2700, sr", 4},
        {0x1000, {0x4E60}, "move.l  a0, usp", 2},
        // arithmetic and logic
        {0x1000, {0x0640, 0x0100}, "addi.w  #$100, d0", 4},
        {0x1000, {0x0C39, 0x00FF, 0x0010, 0xFD80}, "cmpi.b  #$FF, $10FD80.l", 8},
        {0x1000, {0x027C, 0xF8FF}, "andi.w  #$F8FF, sr", 4},
        {0x1000, {0x003C, 0x0010}, "ori.b   #$10, ccr", 4},
        {0x1000, {0x5288}, "addq.l  #1, a0", 2},
        {0x1000, {0x5142}, "subq.w  #8, d2", 2},
        {0x1000, {0xD1C1}, "adda.l  d1, a0", 2},
        {0x1000, {0x9581}, "subx.l  d1, d2", 2},
        {0x1000, {0xD309}, "addx.b  -(a1), -(a1)", 2},
        {0x1000, {0xB549}, "cmpm.w  (a1)+, (a2)+", 2},
        {0x1000, {0xB36E, 0x0002}, "eor.w   d1, $2(a6)", 4},
        {0x1000, {0xC2FC, 0x0140}, "mulu.w  #$140, d1", 4},
        {0x1000, {0x81C3}, "divs.w  d3, d0", 2},
        {0x1000, {0xC342}, "exg     d1, d2", 2},
        {0x1000, {0xCB8E}, "exg     d5, a6", 2},
        {0x1000, {0xC109}, "abcd    -(a1), -(a0)", 2},
        {0x1000, {0x4480}, "neg.l   d0", 2},
        {0x1000, {0x4A2D, 0x0005}, "tst.b   $5(a5)", 4},
        {0x1000, {0x4AD0}, "tas     (a0)", 2},
        {0x1000, {0x4880}, "ext.w   d0", 2},
        {0x1000, {0x4838, 0x0010}, "nbcd    $0010.w", 4},
        {0x1000, {0x4841}, "swap    d1", 2},
        // shifts and bits
        {0x1000, {0xE548}, "lsl.w   #2, d0", 2},
        {0x1000, {0xE02A}, "lsr.b   d0, d2", 2},
        {0x1000, {0xE298}, "ror.l   #1, d0", 2},
        {0x1000, {0xE1D0}, "asl.w   (a0)", 2},
        {0x1000, {0x0800, 0x0007}, "btst    #7, d0", 4},
        {0x1000, {0x08E8, 0x0003, 0x0010}, "bset    #3, $10(a0)", 6},
        {0x1000, {0x0303}, "btst    d1, d3", 2},
        // control flow
        {0x1000, {0x6000, 0x0100}, "bra     $001102", 4},
        {0x1000, {0x6700 | 0xFC}, "beq     $000FFE", 2},
        {0x001234, {0x61FF}, "bsr     $001235", 2},
        {0x1000, {0x51C8, 0xFFFC}, "dbf     d0, $000FFE", 4},
        {0x1000, {0x56C1}, "sne     d1", 2},
        {0xC00400, {0x4EB9, 0x00C0, 0x0500}, "jsr     $C00500.l", 6},
        {0x1000, {0x4EFB, 0x0002}, "jmp     $001004(pc,d0.w)", 4},
        {0x1000, {0x41FA, 0xFFFE}, "lea     $001000(pc), a0", 4},
        {0x1000, {0x4879, 0x0001, 0x0000}, "pea     $010000.l", 6},
        {0x1000, {0x4E56, 0xFFF8}, "link    a6, #-$8", 4},
        {0x1000, {0x4E5E}, "unlk    a6", 2},
        {0x1000, {0x4E4F}, "trap    #15", 2},
        {0x1000, {0x4E72, 0x2000}, "stop    #$2000", 4},
        {0x1000, {0x4E75}, "rts", 2},
        {0x1000, {0x4E73}, "rte", 2},
        {0x1000, {0x4E71}, "nop", 2},
        {0x1000, {0x4AFC}, "illegal", 2},
        {0x1000, {0x4181}, "chk.w   d1, d0", 2},
        // words that are no 68000 instruction, or use a mode the instruction forbids
        {0x1000, {0xA000}, "dc.w    $A000", 2},
        {0x1000, {0xF200}, "dc.w    $F200", 2},
        {0x1000, {0x00C0}, "dc.w    $00C0", 2},      // ori with size 3
        {0x1000, {0x1048}, "dc.w    $1048", 2},      // move.b from an address register
        {0x1000, {0x5108}, "dc.w    $5108", 2},      // subq.b to an address register
        {0x1000, {0x4E7A}, "dc.w    $4E7A", 2},      // movec is no 68000 instruction
        {0x1000, {0x49C0}, "dc.w    $49C0", 2},      // extb.l is no 68000 instruction
        {0x1000, {0x4E90 | 0x18}, "dc.w    $4E98", 2},  // jsr (a0)+
        {0x1000, {0x0E50}, "dc.w    $0E50", 2},      // moves
        {0x1000, {0xE8C0}, "dc.w    $E8C0", 2},      // bit-field instruction
        {0x1000, {0x7100}, "dc.w    $7100", 2},
        {0x1000, {0x23FD}, "dc.w    $23FD", 2},      // mode 7 register 5
        {0x1000, {0x0C3A}, "dc.w    $0C3A", 2},      // cmpi with a PC-relative operand
    };
    for (const known_case& c : cases) {
        int length = 0;
        std::string text = disassemble(c.address, c.words, &length);
        EXPECT_EQ(text, c.text) << "words starting " << std::hex << c.words[0];
        EXPECT_EQ(length, c.length) << c.text;
    }
}

// Every opcode word, with several kinds of extension words behind it: the
// length is even and 2..10, and the disassembler reads nothing but the
// instruction's own words.
TEST(Disassembler, EveryOpcodeWord) {
    const uint16_t fillers[] = {0x0000, 0xFFFF, 0x8001, 0x7000};
    for (uint16_t f : fillers) {
        filler = f;
        for (uint32_t op = 0; op < 0x10000; op++) {
            int length = 0;
            std::string text = disassemble(0x0FFFF0, {uint16_t(op)}, &length);
            ASSERT_TRUE(length >= 2 && length <= 10 && length % 2 == 0) << std::hex << op << " " << text;
            ASSERT_FALSE(text.empty());
            ASSERT_EQ(lowest_read, 0x0FFFF0u) << std::hex << op;
            ASSERT_LE(highest_read, 0x0FFFF0u + length) << std::hex << op << " " << text;
            if (text.rfind("dc.w", 0) == 0) {
                ASSERT_EQ(length, 2) << text;
            }
        }
    }
    filler = 0x7000;
}

// Lays every opcode word out in 10-byte slots padded with "moveq #0,d0" and
// lets the binutils disassembler (68000 only) say where each instruction ends.
// Both must agree on which words are instructions and on their lengths. Line F
// (coprocessor words, which binutils still decodes) and subq.b to an address
// register (which binutils accepts, the 68000 does not) are left out.
TEST(Disassembler, AgreesWithBinutilsOnLengths) {
    char path[] = "/tmp/disasm_test_XXXXXX";
    int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    std::vector<uint8_t> image;
    image.reserve(655360);
    for (uint32_t op = 0; op < 0x10000; op++) {
        const uint16_t words[5] = {uint16_t(op), 0x7000, 0x7000, 0x7000, 0x7000};
        for (uint16_t w : words) {
            image.push_back(uint8_t(w >> 8));
            image.push_back(uint8_t(w));
        }
    }
    ASSERT_EQ(write(fd, image.data(), image.size()), ssize_t(image.size()));
    close(fd);

    std::string command = std::string(M68K_OBJDUMP_PATH) + " -D -b binary -m m68k:68000 " + path;
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::vector<std::pair<uint32_t, bool>> starts;   // address, is an instruction
    char line[512];
    while (std::fgets(line, sizeof line, pipe)) {
        unsigned address = 0;
        int used = 0;
        if (std::sscanf(line, " %x:%n", &address, &used) != 1 || used == 0 || line[used] != '\t') continue;
        const char* tab = std::strchr(line + used + 1, '\t');
        if (!tab) continue;   // continuation of a long instruction's bytes
        starts.push_back({address, std::strncmp(tab + 1, ".short", 6) != 0});
    }
    pclose(pipe);
    unlink(path);
    ASSERT_GT(starts.size(), 65536u);
    starts.push_back({uint32_t(image.size()), true});

    code_base = 0;
    code.clear();
    filler = 0x7000;
    std::map<uint32_t, std::pair<int, bool>> theirs;   // op -> length, valid
    for (size_t i = 0; i + 1 < starts.size(); i++)
        if (starts[i].first % 10 == 0)
            theirs[starts[i].first / 10] = {int(starts[i + 1].first - starts[i].first), starts[i].second};
    ASSERT_EQ(theirs.size(), 65536u);

    int disagreements = 0;
    for (uint32_t op = 0; op < 0x10000; op++) {
        if ((op >> 12) == 0xF) continue;
        if ((op & 0xF1F8) == 0x5108) continue;
        int length = 0;
        std::string text = disassemble(op * 10, {uint16_t(op)}, &length);
        bool valid = text.rfind("dc.w", 0) != 0;
        if (op == 0x4AFD) continue;   // binutils' "swbeg" pseudo-instruction
        if (valid != theirs[op].second || (valid && length != theirs[op].first)) {
            if (++disagreements <= 20)
                ADD_FAILURE() << std::hex << op << ": ours \"" << text << "\" length " << std::dec << length
                              << ", binutils " << (theirs[op].second ? "instruction" : "no instruction")
                              << " length " << theirs[op].first;
        }
    }
    EXPECT_EQ(disagreements, 0);
}
