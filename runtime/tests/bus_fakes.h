// Stand-ins for the devices and the runtime around the system bus, so the bus
// tests can see every call the bus makes. Each call is appended to a text log.
#pragma once
#include <cstdint>
#include <string>
#include <vector>
#include "runtime/verify.h"

struct bus_fakes {
    std::string log;                      // "vr 3C0002;vw 3C0000 1212;..."
    uint16_t video_value = 0xABCD;        // what video_reg_read returns
    uint16_t palette_value = 0x1234;      // what palette_read returns
    uint8_t sound_reply = 0x5A;
    int watchdog_kicks = 0;
    std::vector<bus_access> recorded;     // record_bus_access calls
};
extern bus_fakes fakes;

void reset_fakes();
// Turns native access recording on and off the way verification does: the
// live tables move into the saved ones and the live ones go null.
void fake_begin_recording();
void fake_end_recording();
