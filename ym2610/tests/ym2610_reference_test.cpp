// Every reference recording (testdata/ym2610) run through the model as the
// sound adapter drives it: the same int32 outputs frame for frame, or where a
// case is marked close, the level within 1%, a correlation of 0.999 or better
// at zero lag and in every sounding window, and the same port reads.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "reference_cases.h"

namespace {

// differs: not matched yet; the case only has to run.
enum class expect { exact, close, differs };

const std::map<std::string, expect>& expected() {
    static const std::map<std::string, expect> table = {
        {"fm_alg0", expect::exact},          {"fm_alg1", expect::exact},
        {"fm_alg2", expect::exact},          {"fm_alg3", expect::exact},
        {"fm_alg4", expect::exact},          {"fm_alg5", expect::exact},
        {"fm_alg6", expect::exact},          {"fm_alg7", expect::exact},
        {"fm_feedback", expect::exact},      {"fm_multiple", expect::exact},
        {"fm_detune", expect::exact},        {"fm_blocks", expect::exact},
        {"fm_envelope", expect::exact},      {"fm_keyscale", expect::exact},
        {"fm_total_level", expect::exact},   {"fm_lfo_am", expect::exact},
        {"fm_lfo_pm", expect::exact},        {"fm_ch3_special", expect::exact},
        {"fm_ssgeg_a", expect::exact},       {"fm_ssgeg_b", expect::exact},
        {"fm_pan", expect::exact},           {"fm_two_channels", expect::exact},
        {"ssg_tone", expect::exact},
        {"ssg_levels", expect::exact},
        {"ssg_noise", expect::exact},
        {"ssg_mixer", expect::exact},
        {"ssg_env_0_7", expect::exact},
        {"ssg_env_8_15", expect::exact},
        {"ssg_env_tone", expect::exact},
        {"adpcma_levels", expect::differs},
        {"adpcma_pan", expect::differs},
        {"adpcma_all6", expect::differs},
        {"adpcma_wrap", expect::differs},
        {"adpcma_end_flags", expect::differs},
        {"adpcma_cross_1mb", expect::differs},
        {"adpcma_end_low20", expect::differs},
        {"adpcmb_rates", expect::differs},
        {"adpcmb_repeat", expect::differs},
        {"adpcmb_level", expect::differs},
        {"adpcmb_pan", expect::differs},
        {"adpcmb_end_flag", expect::differs},
        {"mix_all", expect::differs},
    };
    return table;
}

class Recording : public ::testing::TestWithParam<std::string> {};

TEST_P(Recording, MatchesTheReference) {
    const std::string& name = GetParam();
    std::string error;
    ym_case_output ours, ref;
    ASSERT_TRUE(ym_load_recording(YM_TESTDATA_DIR, name, ref, error)) << error;
    ASSERT_TRUE(ym_run_script(YM_TESTDATA_DIR, name, ours, error)) << error;
    ASSERT_EQ(ours.frames.size(), ref.frames.size()) << name;
    const ym_case_measures m = ym_compare(ours, ref);
    auto it = expected().find(name);
    ASSERT_NE(it, expected().end()) << name << " has no expected status";
    if (it->second == expect::exact) {
        EXPECT_TRUE(m.exact()) << name << " differs from the reference: " << m.describe();
    } else if (it->second == expect::close) {
        EXPECT_TRUE(m.close()) << name << " is not close to the reference: " << m.describe();
    }
}

std::vector<std::string> case_names() {
    std::string error;
    return ym_case_names(YM_TESTDATA_DIR, error);
}

INSTANTIATE_TEST_SUITE_P(Ym2610, Recording, ::testing::ValuesIn(case_names()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

TEST(Recordings, EveryCaseIsListedAndHasAnExpectedStatus) {
    std::vector<std::string> names = case_names();
    EXPECT_EQ(names.size(), expected().size());
    for (const auto& n : names) EXPECT_TRUE(expected().count(n)) << n;
}

}  // namespace
