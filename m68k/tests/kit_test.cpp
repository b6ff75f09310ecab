#include <gtest/gtest.h>

#include "m68k/alu.h"
#include "m68k/interp.h"
#include "m68k/tests/flat_host.h"

TEST(Workload, ShortRunChecksumAndInstructionCount) {
    const workload_result r = flat_run_workload(BENCH_SHORT_IMAGE);
    ASSERT_EQ(r.status, 1);
    EXPECT_EQ(r.d0, 0xCBA14B67u);
    EXPECT_EQ(r.checksum, 0xCBA14B67u);
    EXPECT_EQ(r.insns, 2963u + 107u * 1000u);
}
