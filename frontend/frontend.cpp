// Placeholder until the host frontend lands: headless only.
#include "frontend/frontend.h"

void frontend_early_init() {}
int frontend_init(const char*, int, int, int, const char*) { return 0; }
int frontend_frame(const uint32_t*, input_state_t*) { return 1; }
void frontend_shutdown() {}
int wav_open(const char*) { return 0; }
void frontend_set_mute() {}
void frontend_audio_out(const sample_frame*, uint64_t) {}
int png_write(const char*, const uint32_t*, int, int) { return -1; }
