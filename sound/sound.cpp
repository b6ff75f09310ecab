// Sound system: the Z80's memory map and ports, the command and reply latches
// with the command NMI, the choice of sound ROM, the sound reset, the lazy
// catch-up of the Z80 to 68000 time and the output sample ring.
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "runtime/machine.h"
#include "sound/sound_state.h"

namespace {
constexpr int64_t kCyclesPerFrame68k = 202752;
constexpr int kTracedCommands = 400;

uint8_t system_sound_padded[kSystemSoundRomSize];  // a short system sound ROM, padded with 0xFF

int64_t frame_number() { return cycles / kCyclesPerFrame68k; }
}  // namespace

z80_state sound_cpu;
const uint8_t* game_sound_rom = nullptr;
uint64_t game_sound_rom_size = 0;
const uint8_t* system_sound_rom = nullptr;
int sound_rom_system = 1;
uint8_t sound_cmd = 0, sound_reply = 0;
int cmd_pending = 0, nmi_enabled = 0, nmi_latched = 0;
int audio_trace = 0;
int trace_cmd_count = 0;
uint32_t sound_banks[4] = {0xF000, 0xE000, 0xC000, 0x8000};
const uint32_t sound_bank_sizes[4] = {0x800, 0x1000, 0x2000, 0x4000};
uint8_t sound_ram[2048];

int64_t sound_now = 0;
int64_t samples_generated = 0;
sample_frame sample_ring[kSampleRingFrames];
uint64_t ring_read = 0, ring_count = 0;
int64_t irq_entries = 0, nmi_entries = 0;
int64_t trace_last_frame = -1;

// ---- memory map ----

namespace {

// The program ROM the processor sees: the system's (128 KB) or the game's.
// Returns false when there is none (or it is empty): the bus floats.
bool current_rom(const uint8_t** rom, uint64_t* size, uint32_t* mask) {
    if (sound_rom_system) {
        *rom = system_sound_rom;
        *size = kSystemSoundRomSize;
        *mask = uint32_t(kSystemSoundRomSize - 1);
    } else {
        *rom = game_sound_rom;
        *size = game_sound_rom_size;
        *mask = uint32_t(*size - 1) & 0x3FFFF;
    }
    return *rom && *size != 0;
}

// ROM offset of an address below 0xF800, before the reduction modulo the size.
uint32_t rom_offset(uint16_t address, uint32_t mask) {
    if (address < 0x8000) return address;
    if (address < 0xC000) return (mask & sound_banks[3]) + (address & 0x3FFFu);
    if (address < 0xE000) return (mask & sound_banks[2]) + (address & 0x1FFFu);
    if (address < 0xF000) return (mask & sound_banks[1]) + (address & 0x0FFFu);
    return (mask & sound_banks[0]) + (address & 0x07FFu);
}

// The processor's fast memory path mirrors this map: the RAM pages read and
// write sound_ram, a ROM page reads the ROM directly when its 1 KB lie in one
// piece of the ROM (not across the wrap of an odd-sized one), and every other
// page, ROM writes included, goes through the callbacks. The pages follow the
// ROM choice and the banks; `mapped` remembers what they were built from.
struct page_map_key {
    const uint8_t* rom;
    uint64_t size;
    int system;
    uint32_t banks[4];
    bool operator==(const page_map_key&) const = default;
};
page_map_key mapped{};

page_map_key map_key() {
    page_map_key k{};
    k.rom = sound_rom_system ? system_sound_rom : game_sound_rom;
    k.size = sound_rom_system ? kSystemSoundRomSize : game_sound_rom_size;
    k.system = sound_rom_system;
    for (int w = 0; w < 4; w++) k.banks[w] = sound_banks[w];
    return k;
}

void map_pages() {
    mapped = map_key();
    const uint8_t* rom;
    uint64_t size;
    uint32_t mask;
    const bool have_rom = current_rom(&rom, &size, &mask);
    constexpr int kRamPage = 0xF800 / kZ80PageSize;
    for (int k = 0; k < kRamPage; k++) {
        sound_cpu.read_pages[k] = nullptr;
        sound_cpu.write_pages[k] = nullptr;
        if (!have_rom) continue;
        uint64_t start = rom_offset(uint16_t(k * kZ80PageSize), mask) % size;
        if (start + kZ80PageSize <= size) sound_cpu.read_pages[k] = rom + start;
    }
    for (int k = kRamPage; k < kZ80Pages; k++) {
        uint8_t* page = sound_ram + (k - kRamPage) * kZ80PageSize;
        sound_cpu.read_pages[k] = page;
        sound_cpu.write_pages[k] = page;
    }
}

}  // namespace

uint8_t z80_mem_read(void*, uint16_t address) {
    if (address >= 0xF800) return sound_ram[address & 0x07FF];
    const uint8_t* rom;
    uint64_t size;
    uint32_t mask;
    // No ROM (or an empty one): the bus floats.
    if (!current_rom(&rom, &size, &mask)) return 0xFF;
    return rom[rom_offset(address, mask) % size];
}

void z80_mem_write(void*, uint16_t address, uint8_t value) {
    if (address >= 0xF800) sound_ram[address & 0x07FF] = value;
}

// ---- ports ----

namespace {

// A Z80 input from ports 8 to 0xB selects the bank of a window; the bank
// number is the high byte of the port address, which the instruction took
// from A (IN A,(n)) or from B (IN r,(C) and the block inputs).
void select_bank(z80_state* state, uint8_t port) {
    int k = port & 3;
    uint8_t opcode = z80_mem_read(nullptr, uint16_t(state->pc - 2));
    uint8_t high = opcode == 0xDB ? state->a : state->b;
    sound_banks[k] = uint32_t(high) * sound_bank_sizes[k];
    map_pages();
}

void nmi_control(uint8_t port) {
    nmi_enabled = (port & 0x10) == 0;
    if (!nmi_enabled) {
        nmi_latched = 0;
        return;
    }
    if (!cmd_pending) {
        nmi_latched = 0;
    } else if (!nmi_latched) {
        z80_request_nmi(&sound_cpu);
        nmi_latched = 1;
    }
}

}  // namespace

namespace {

// While sound_sync runs the processor, sound_now follows the step in progress
// (the time at which it began), and every port access ends the run after its
// step so that the catch-up can look at the chip's timers and flags again.
bool in_run = false;
int64_t run_now = 0;     // sound_now at the start of the run
uint64_t run_start = 0;  // the processor's T-state count at the start of the run

void port_access(z80_state* state) {
    if (!in_run) return;
    sound_now = run_now + int64_t(state->step_t_states - run_start);
    state->run_stop = 1;
}

}  // namespace

uint8_t z80_port_in(z80_state* state, uint8_t port) {
    port_access(state);
    switch (port & 0x0F) {
    case 0x0:
        cmd_pending = 0;
        nmi_latched = 0;
        return sound_cmd;
    case 0x4:
        ym_timers_update();
        return ym_timer_status & 3;
    case 0x5:
        ym_timers_update();
        return ym_mirror_read();
    case 0x6:
        ym_timers_update();
        sound_generate_to_now();
        return ym_read(2);
    case 0x7:
        ym_timers_update();
        return 0;
    case 0x8: case 0x9: case 0xA: case 0xB:
        select_bank(state, port);
        return 0;
    default:
        return 0;
    }
}

void z80_port_out(z80_state* state, uint8_t port, uint8_t value) {
    port_access(state);
    switch (port & 0x0F) {
    case 0x0: sound_cmd = 0; break;
    case 0x4: case 0x5: case 0x6: case 0x7: ym_port_write(port & 0x0F, value); break;
    case 0x8: nmi_control(port); break;
    case 0xC: sound_reply = value; break;
    default: break;
    }
}

// ---- start-up, latches, ROM select, reset ----

namespace {

void init_common(const uint8_t* game_rom, uint64_t game_rom_size, const uint8_t* system_rom,
                 const uint8_t* const* sample_roms, const uint64_t* sample_sizes, int sample_count) {
    audio_trace = std::getenv("OV_AUDIO_TRACE") != nullptr;
    ym_setup(sample_roms, sample_sizes, sample_count);
    game_sound_rom = game_rom;
    game_sound_rom_size = game_rom_size;
    system_sound_rom = system_rom;
    sound_cmd = 0;
    sound_reply = 0;
    sound_reset();
}

}  // namespace

int sound_init(const uint8_t* game_rom, uint64_t game_rom_size, const uint8_t* system_rom,
               const uint8_t* const* sample_roms, const uint64_t* sample_sizes, int sample_count) {
    // Without a length the system sound ROM is taken to be a full 128 KB.
    return sound_init_sized(game_rom, game_rom_size, system_rom, system_rom ? kSystemSoundRomSize : 0, sample_roms,
                            sample_sizes, sample_count);
}

int sound_init_sized(const uint8_t* game_rom, uint64_t game_rom_size, const uint8_t* system_rom,
                     uint64_t system_rom_size, const uint8_t* const* sample_roms, const uint64_t* sample_sizes,
                     int sample_count) {
    if (!game_rom || game_rom_size == 0) {
        std::fprintf(stderr, "error: the sound program ROM is empty\n");
        return 1;
    }
    if (!system_rom || system_rom_size == 0) {
        std::fprintf(stderr, "error: the system sound ROM is empty\n");
        return 1;
    }
    if (system_rom_size < kSystemSoundRomSize) {
        std::memset(system_sound_padded, 0xFF, sizeof system_sound_padded);
        std::memcpy(system_sound_padded, system_rom, system_rom_size);
        system_rom = system_sound_padded;
    }
    init_common(game_rom, game_rom_size, system_rom, sample_roms, sample_sizes, sample_count);
    return 0;
}

void sound_reset() {
    z80_init(&sound_cpu);
    nmi_enabled = 0;
    cmd_pending = 0;
    std::memset(sound_ram, 0, sizeof sound_ram);
    ym_state_clear();  // mirror, timer control and status cleared, both timers stopped
    sound_cpu.mem_read = z80_mem_read;
    sound_cpu.mem_write = z80_mem_write;
    sound_cpu.port_read = z80_port_in;
    sound_cpu.port_write = z80_port_out;
    nmi_latched = 0;
    sound_banks[0] = 0xF000;
    sound_banks[1] = 0xE000;
    sound_banks[2] = 0xC000;
    sound_banks[3] = 0x8000;
    map_pages();
    sound_now = cycles / 3;
    ym_reset();
    samples_generated = sound_now / kZ80ClocksPerFrame;
}

void sound_write_command(uint8_t value) {
    sound_sync();
    sound_cmd = value;
    cmd_pending = 1;
    if (nmi_enabled) {
        if (!nmi_latched) z80_request_nmi(&sound_cpu);
        nmi_latched = 1;
    } else {
        nmi_latched = 0;
    }
    if (audio_trace) {
        int before = trace_cmd_count;
        if (trace_cmd_count < INT_MAX) trace_cmd_count++;  // stays put rather than overflowing
        if (before < kTracedCommands)
            std::fprintf(stderr, "[audio] cmd %02X frame %lld bios=%d\n", value, (long long)frame_number(),
                         sound_rom_system);
    }
}

uint8_t sound_read_reply() {
    sound_sync();
    return sound_reply;
}

void sound_select_rom(int system) {
    if (system == sound_rom_system) return;
    sound_sync();
    if (audio_trace)
        std::fprintf(stderr, "[audio] select %s frame %lld\n", system ? "BIOS" : "cart", (long long)frame_number());
    uint8_t cmd = sound_cmd, reply = sound_reply;
    sound_rom_system = system;
    sound_reset();
    sound_cmd = cmd;
    sound_reply = reply;
}

void sound_shutdown() {}

// ---- sound time and the sample ring ----

void sound_sync() {
    const int64_t target = cycles / 3;
    if (!sound_cpu.mem_read) return;  // never reset: there is no sound processor to run
    if (!(map_key() == mapped)) map_pages();  // the ROM or a bank was changed from outside
    while (sound_now < target) {
        sound_cpu.int_line = (ym_timer_status & 3) != 0;
        // Run up to the target or the next timer expiry, whichever is first:
        // until then nothing but the processor's own port accesses (which end
        // the run) can change the timers, their flags or the interrupt line.
        int64_t until = target;
        if (timer_a_next < until) until = timer_a_next;
        if (timer_b_next < until) until = timer_b_next;
        run_now = sound_now;
        run_start = sound_cpu.t_states;
        in_run = true;
        uint64_t spent = z80_execute(&sound_cpu, until > sound_now ? uint64_t(until - sound_now) : 0);
        in_run = false;
        // A run ends after any step that reaches an entry point, so only its
        // last step can have entered one.
        if (sound_cpu.pc == 0x0038 && sound_cpu.step_pc != 0x0038) irq_entries += 1;
        else if (sound_cpu.pc == 0x0066 && sound_cpu.step_pc != 0x0066) nmi_entries += 1;
        sound_now = run_now + int64_t(spent);
        ym_timers_update();
    }
}

void sound_generate_to_now() {
    const int64_t target = sound_now / kZ80ClocksPerFrame;
    while (samples_generated < target) {
        uint64_t pos = (ring_read + ring_count) & (kSampleRingFrames - 1);
        uint64_t n = uint64_t(target - samples_generated);
        if (n > kSampleRingFrames - pos) n = kSampleRingFrames - pos;
        ym_generate(sample_ring + pos, n);
        samples_generated += int64_t(n);
        ring_count += n;
        if (ring_count > kSampleRingFrames) {
            // The oldest frames were just overwritten.
            ring_read = (ring_read + ring_count) & (kSampleRingFrames - 1);
            ring_count = kSampleRingFrames;
        }
    }
}

uint64_t sound_pull_samples(sample_frame* out, uint64_t max) {
    sound_sync();
    sound_generate_to_now();
    if (audio_trace) {
        int64_t frame = frame_number();
        if (frame != trace_last_frame && frame % 60 == 0) {
            std::fprintf(stderr,
                         "[audio] f=%lld pc=%04X bios=%d banks=%05X/%05X/%05X/%05X cmd=%02X rpy=%02X ring=%zu n=%lld "
                         "ym=%02X ctrl=%02X ip=%d w=%lld key=%lld irq=%lld nmi=%lld\n",
                         (long long)frame, sound_cpu.pc, sound_rom_system, sound_banks[0], sound_banks[1],
                         sound_banks[2], sound_banks[3], sound_cmd, sound_reply, (size_t)ring_count,
                         (long long)samples_generated, ym_timer_status, ym_timer_ctrl, int(sound_cpu.int_line),
                         (long long)ym_data_writes, (long long)ym_key_writes, (long long)irq_entries,
                         (long long)nmi_entries);
            trace_last_frame = frame;
        }
    }
    uint64_t n = max < ring_count ? max : ring_count;
    for (uint64_t k = 0; k < n; k++) out[k] = sample_ring[(ring_read + k) & (kSampleRingFrames - 1)];
    ring_read = (ring_read + n) & (kSampleRingFrames - 1);
    ring_count -= n;
    return n;
}
