// The kit's decoder against its users on all 65,536 opcode words: the words it
// calls instructions are the ones the interpreter's table runs as instructions
// and the disassembler names; its length is what the interpreter fetches when
// it runs the word and what the disassembler and the translator step over; its
// cost is the interpreter's base cost and the one the translator charges.
//
// Each word is placed at $1000 with zero extension words after it. The
// interpreter's length is what it fetches while running the word once from a
// reset state (instruction words come only through the fetch callbacks).
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "m68k/decode.h"
#include "m68k/interp.h"
#include "m68k/tests/flat_host.h"
#include "translator/decode.h"

uint32_t image_read16(uint32_t address) {
    address &= 0xFFFFFE;
    return (uint32_t)flat_ram[address] << 8 | flat_ram[address + 1];
}

namespace {

constexpr uint32_t kAt = 0x1000;

struct reading {
    bool defined;
    int length;  // bytes; 0 when not defined
    int cost;
};

void place(uint16_t op) {
    std::memset(flat_ram + kAt, 0, 16);
    flat_ram[kAt] = (uint8_t)(op >> 8);
    flat_ram[kAt + 1] = (uint8_t)op;
}

reading interpreter(uint16_t op) {
    place(op);
    interp_init();
    flat_attach();
    interp_set_reg(INTERP_REG_SR, 0x2700);
    interp_set_reg(INTERP_REG_SP, 0x8000);
    interp_set_reg(INTERP_REG_PC, kAt);
    std::vector<flat_access> log;
    flat_log = &log;
    interp_execute(1);
    flat_log = nullptr;
    int fetched = 0;
    for (const flat_access& a : log)
        if (a.kind == FLAT_FETCH) fetched += a.size;
    const bool defined = interp_opcode_defined(op);
    return {defined, defined ? fetched : 0, interp_opcode_cycles(op)};
}

reading disassembler(uint16_t op) {
    place(op);
    char text[96];
    const int length = interp_disassemble(text, kAt, 1);
    // ILLEGAL ($4AFC) has a name but runs as the illegal-instruction exception.
    const bool defined = std::strncmp(text, "dc.w", 4) != 0 && std::strcmp(text, "illegal") != 0;
    return {defined, defined ? length : 0, 0};
}

reading translator(uint16_t op) {
    place(op);
    insn in;
    decode_insn(kAt, in);
    const bool defined = in.flow != flow_exception;
    int cost = in.cost;
    // The translator adds the fixed count of a shift by an immediate count.
    if ((op & 0xF000) == 0xE000 && (op & 0xC0) != 0xC0 && !(op & 0x20)) cost -= 2 * ((op >> 9) & 7 ? (op >> 9) & 7 : 8);
    return {defined, defined ? (int)in.length : 0, cost};
}

reading record(uint16_t op) {
    const m68k_opcode o = m68k_decode(op);
    const bool defined = m68k_defined(o);
    return {defined, defined ? (int)o.length : 0, o.cost};
}

std::string hex(uint32_t op) {
    char b[8];
    std::snprintf(b, sizeof b, "$%04X", op);
    return b;
}

std::string triple(const char* what, int r, int i, int d, int t) {
    return std::string(what) + " " + std::to_string(r) + "/" + std::to_string(i) + "/" + std::to_string(d) + "/" +
           std::to_string(t);
}

TEST(DecoderAgreement, AllOpcodeWords) {
    flat_clear();
    int defined = 0;
    std::vector<std::string> faults;
    for (uint32_t w = 0; w < 65536; w++) {
        const uint16_t op = (uint16_t)w;
        const reading r = record(op), i = interpreter(op), d = disassembler(op), t = translator(op);
        const std::string by = " by decoder/interpreter/disassembler/translator";
        if (r.defined != i.defined || r.defined != d.defined || r.defined != t.defined)
            faults.push_back(hex(op) + triple(": defined", r.defined, i.defined, d.defined, t.defined) + by);
        else if (r.length != i.length || r.length != d.length || r.length != t.length)
            faults.push_back(hex(op) + triple(": length", r.length, i.length, d.length, t.length) + by);
        else if (r.cost != i.cost || (r.defined && r.cost != t.cost))
            faults.push_back(hex(op) + ": cost " + std::to_string(r.cost) + " in the decoder, " + std::to_string(i.cost) +
                             " in the interpreter, " + std::to_string(t.cost) + " in the translator");
        defined += r.defined;
    }
    for (const std::string& f : faults) ADD_FAILURE() << f;
    EXPECT_EQ(defined, 45815);
}

}  // namespace
