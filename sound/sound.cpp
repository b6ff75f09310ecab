// Placeholder until the sound system lands: silence.
#include "sound/sound.h"

int sound_init(const uint8_t*, uint64_t, const uint8_t*, const uint8_t* const*, const uint64_t*, int) { return 0; }
void sound_reset() {}
void sound_write_command(uint8_t) {}
uint8_t sound_read_reply() { return 0; }
void sound_select_rom(int) {}
void sound_shutdown() {}
void sound_sync() {}
uint64_t sound_pull_samples(sample_frame*, uint64_t) { return 0; }
