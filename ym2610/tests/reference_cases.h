// The YM2610 reference recordings (testdata/ym2610, described in its
// FORMAT.md): a case's register script is run through our model set up as the
// sound adapter sets it up, and its three outputs and port reads are compared
// with the recorded ones.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct ym_port_read {
    uint64_t frame;  // frames generated before the read
    uint32_t port;
    uint32_t value;
    bool operator==(const ym_port_read&) const = default;
};

struct ym_case_output {
    std::vector<int32_t> frames;      // o0, o1, o2 per frame
    std::vector<ym_port_read> reads;
};

// Case names of the set, in running order (the CASES file).
std::vector<std::string> ym_case_names(const std::string& dir, std::string& error);
// The recorded output and reads of a case; false with a message on failure.
bool ym_load_recording(const std::string& dir, const std::string& name, ym_case_output& out, std::string& error);
// Runs a case's script through our model; false with a message on a bad script.
bool ym_run_script(const std::string& dir, const std::string& name, ym_case_output& out, std::string& error);

// How one output of ours compares with the recorded one.
struct ym_output_measures {
    uint64_t frames = 0;
    uint64_t equal = 0;        // frames with the same value
    double rms_ref = 0, rms_ours = 0;
    double level = 1;          // rms_ours / rms_ref (1 when both are silent)
    double corr = 1;           // correlation at zero lag (1 when both are silent)
    int best_lag = 0;          // offset of ours (frames, -4..4) that correlates best
    double worst_window = 1;   // lowest correlation over 4096-frame windows that sound
    double max_abs_diff = 0;
};
struct ym_case_measures {
    ym_output_measures out[3];
    bool reads_equal = true;
    bool exact() const;
    // Level within 1%, correlation 0.999 or better at zero lag and in every
    // sounding window (no lasting drift), the same reads.
    bool close() const;
    std::string describe() const;
};
ym_case_measures ym_compare(const ym_case_output& ours, const ym_case_output& ref);
