// The rewrite in place under faults that only a preloaded library can cause (see
// tests/support/SaveFaults.cpp): a disk that fills up in the middle of the write, and a close that
// fails once everything is written and flushed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "storage/InPlaceRewrite.h"
#include "storage/IoError.h"
#include "tests/support/ScratchFolder.h"

namespace storage_test {
namespace {

struct FaultCase {
  const char* name;
  const char* fault;
  std::string old_bytes;
  std::string new_bytes;
  std::string bytes_after;
  int error;  // the I/O error the rewrite reports, 0 for none
};

void PrintTo(const FaultCase& fault_case, std::ostream* out) { *out << fault_case.name; }

class InPlaceFaultTest : public testing::TestWithParam<FaultCase> {
 protected:
  void SetUp() override {
    const char* preload = std::getenv("LD_PRELOAD");
    if (preload == nullptr || std::string(preload).find("save_faults") == std::string::npos) {
      GTEST_SKIP() << "run with the save_faults library preloaded";
    }
  }
  void TearDown() override { unsetenv("SAVE_FAULT"); }

  ScratchFolder folder_;
  std::string path_ = folder_ / "AS.txt";
};

// The file holds what it tells: the old bytes when it reports a failure, the new ones when not.
TEST_P(InPlaceFaultTest, LeavesTheOldScoreOrTheNewOneAndSaysWhich) {
  const FaultCase& fault_case = GetParam();
  WriteFile(path_, fault_case.old_bytes);
  setenv("SAVE_FAULT", fault_case.fault, 1);

  int error = 0;
  try {
    storage::RewriteFileInPlace(path_, fault_case.new_bytes);
  } catch (const storage::IoError& failure) {
    error = failure.Code();
  }
  unsetenv("SAVE_FAULT");

  EXPECT_EQ(error, fault_case.error);
  EXPECT_EQ(ReadFile(path_), fault_case.bytes_after);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, InPlaceFaultTest,
    testing::Values(
        // Measured: "19\n" was left, neither the old score nor the new one.
        FaultCase{"ShortWriteThenDiskFull", "short-write-then-enospc", "99\n", "100", "99\n", ENOSPC},
        FaultCase{"ShortWriteThenDiskFullPastTheOldEnd", "short-write-then-enospc", "9", "100", "9",
                  ENOSPC},
        FaultCase{"ShortWriteThenDiskFullInALongerFile", "short-write-then-enospc", "4242 points\n", "7",
                  "4242 points\n", ENOSPC},
        // Measured: "I/O error 5." was shown though the file held the new score.
        FaultCase{"CloseFailsAfterTheRewrite", "close-fails", "99\n", "100", "100", 0}),
    [](const testing::TestParamInfo<FaultCase>& info) { return info.param.name; });

}  // namespace
}  // namespace storage_test
