// Placeholder until the YM2610 model lands.
