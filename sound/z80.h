// Z80 sound processor: an instruction-stepping interpreter over one record.
// The outside world is reached only through the four callbacks; time is the
// record's T-state counter. The core keeps no global state.
#pragma once
#include <cstdint>

struct z80_state;

// The optional page tables of the fast memory path: 64 pages of 1 KB.
constexpr int kZ80PageShift = 10;
constexpr int kZ80PageSize = 1 << kZ80PageShift;
constexpr int kZ80Pages = 65536 / kZ80PageSize;

typedef uint8_t (*z80_mem_read_fn)(void* context, uint16_t address);
typedef void (*z80_mem_write_fn)(void* context, uint16_t address, uint8_t value);
// Port callbacks see only the low 8 bits of the port address; a handler that
// needs the high half reads it from the record.
typedef uint8_t (*z80_port_read_fn)(z80_state* state, uint8_t port);
typedef void (*z80_port_write_fn)(z80_state* state, uint8_t port, uint8_t value);

// The flags, kept unpacked. The packed F byte is S Z Y H X P/V N C from bit 7 down.
struct z80_flags {
    uint8_t s : 1, z : 1, y : 1, h : 1, x : 1, pv : 1, n : 1, c : 1;
};

struct z80_state {
    z80_mem_read_fn mem_read;
    z80_mem_write_fn mem_write;
    z80_port_read_fn port_read;
    z80_port_write_fn port_write;
    void* context;
    uint64_t t_states;
    uint16_t pc, sp, ix, iy;
    uint16_t memptr;
    uint8_t a, b, c, d, e, h, l;
    uint8_t alt_a, alt_b, alt_c, alt_d, alt_e, alt_h, alt_l;
    uint8_t alt_f;
    uint8_t i, r;
    z80_flags flags;
    uint8_t ei_delay;
    uint8_t im;
    uint8_t int_vector;
    uint8_t iff1 : 1, iff2 : 1, halted : 1, int_line : 1, nmi_pending : 1;

    // Optional fast memory path, filled by the owner after z80_init (which
    // clears it). Address a lies in page k = a >> kZ80PageShift; a non-null
    // read_pages[k] means that a read of a returns
    // read_pages[k][a & (kZ80PageSize - 1)] without calling mem_read, and a
    // non-null write_pages[k] that a write stores there without calling
    // mem_write. A null page goes through the callback, so with every page
    // null the callbacks see every access. The owner keeps the pages in step
    // with its memory map (bank switches); a page never points into the
    // record itself.
    const uint8_t* read_pages[kZ80Pages];
    uint8_t* write_pages[kZ80Pages];
    // Steps taken since z80_init (instructions, halted steps included).
    uint64_t steps;
    // The T-state count at the start of the step in progress, for the
    // callbacks; and the PC at the start of the last step that z80_step or
    // z80_execute took, set when they return.
    uint64_t step_t_states;
    uint16_t step_pc;
    // A callback sets this to end z80_execute after the step in progress.
    uint8_t run_stop;
    // Set by the core during a run when the requests may have changed (EI,
    // RETN, any callback), so that z80_execute looks at them after the step.
    uint8_t run_check;
};

void z80_init(z80_state* state);
void z80_step(z80_state* state);
// Steps the processor (each step exactly as z80_step) until it has spent at
// least `t_states` T-states, and returns the T-states spent. The run ends
// early, after the step in progress, when a callback sets `run_stop`, when an
// NMI or a maskable interrupt has been accepted, and when a step leaves PC at
// one of the interrupt entry points 0x0038 or 0x0066; so an owner whose
// interrupt line follows a device, or who counts entries, can look between
// runs. `run_stop` is cleared at the start of every run. A budget of 0 still
// runs one step.
uint64_t z80_execute(z80_state* state, uint64_t t_states);
void z80_request_nmi(z80_state* state);
void z80_request_irq(z80_state* state, uint8_t data);
uint16_t z80_fetch16(z80_state* state);
void z80_dump_registers(z80_state* state);

// Instruction executors (entered after the opcode byte has been fetched).
void z80_exec_opcode(z80_state* state, uint8_t op);
void z80_exec_cb(z80_state* state, uint8_t op);
void z80_exec_ed(z80_state* state, uint8_t op);
void z80_exec_index(z80_state* state, uint8_t op, uint16_t* index);  // index: &ix or &iy
void z80_ind_step(z80_state* state);
void z80_outd_step(z80_state* state);

// The packed F byte from the flags, and the flags from a packed byte.
uint8_t z80_get_f(const z80_state* state);
void z80_set_f(z80_state* state, uint8_t f);
