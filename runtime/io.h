// System I/O ports and the serial calendar clock.
#pragma once
#include <cstdint>
#include "runtime/machine.h"

void io_set_inputs(const input_state_t& state);
void io_reset(uint32_t cabinet);
uint8_t io_read8(uint32_t address);
void io_write8(uint32_t address, uint8_t value);

uint64_t rtc_now();   // 48-bit packed present time (OV_RTC overrides the host clock)
