// System I/O ports and the serial calendar clock.
#pragma once
#include <cstdint>
#include "runtime/machine.h"

void io_set_inputs(const input_state_t& state);
void io_reset(uint32_t cabinet);
uint8_t io_read8(uint32_t address);
void io_write8(uint32_t address, uint8_t value);

uint64_t rtc_now();   // 48-bit packed present time (OV_RTC overrides the host clock)

// The calendar clock chip behind the ports: reset (part of io_reset), a write
// of the serial lines (bit 0 data, bit 1 clock, bit 2 strobe), and the two
// output bits as the status port shows them (bit 6 timing pulse, bit 7 data).
void rtc_reset();
void rtc_write(uint8_t lines);
uint8_t rtc_output_bits();
uint64_t rtc_time_register();   // the 48-bit time register, for tests and tools
