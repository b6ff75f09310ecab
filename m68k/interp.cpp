// Placeholder until the interpreter lands.
#include "m68k/interp.h"
