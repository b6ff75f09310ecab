// Every reference recording (testdata/ym2610) run through the model as the
// sound adapter drives it: the same int32 outputs frame for frame and the same
// port reads. A failure names the case and gives its measures (level,
// correlation at zero lag and per window, best lag, largest difference).
#include <gtest/gtest.h>

#include <string>

#include "reference_cases.h"

namespace {

class Recording : public ::testing::TestWithParam<std::string> {};

TEST_P(Recording, MatchesTheReference) {
    const std::string& name = GetParam();
    std::string error;
    ym_case_output ours, ref;
    ASSERT_TRUE(ym_load_recording(YM_TESTDATA_DIR, name, ref, error)) << error;
    ASSERT_TRUE(ym_run_script(YM_TESTDATA_DIR, name, ours, error)) << error;
    ASSERT_EQ(ours.frames.size(), ref.frames.size()) << name;
    const ym_case_measures m = ym_compare(ours, ref);
    EXPECT_TRUE(m.exact()) << name << " differs from the reference: " << m.describe();
}

std::vector<std::string> case_names() {
    std::string error;
    return ym_case_names(YM_TESTDATA_DIR, error);
}

INSTANTIATE_TEST_SUITE_P(Ym2610, Recording, ::testing::ValuesIn(case_names()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

TEST(Recordings, CaseListIsReadable) {
    // A missing CASES file must not pass as an empty run.
    std::string error;
    EXPECT_FALSE(ym_case_names(YM_TESTDATA_DIR, error).empty()) << error;
}

}  // namespace
