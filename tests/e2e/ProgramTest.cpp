// Starting and ending the program around each test, and what is kept when one fails.
#include "tests/e2e/ProgramTest.h"

#include <algorithm>
#include <filesystem>
#include <iostream>

namespace e2e {

AppSession& ProgramTest::StartProgram(Size screen, const Launch& launch) {
  session_ = std::make_unique<AppSession>(screen, launch);
  return *session_;
}

void ProgramTest::TearDown() {
  if (!session_) return;
  if (session_->Program().Running()) {
    // As at logout: SDL turns the signal into a quit, and the program must end without a fuss
    // (in a sanitizer build also without a leak or an error report).
    EXPECT_EQ(session_->Program().Terminate(), ExitStatus{}) << "when asked to end";
  }
  if (HasFailure()) KeepEvidence();
  session_.reset();
}

void ProgramTest::KeepEvidence() {
  const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(test.test_suite_name()) + "." + test.name();
  std::replace(name.begin(), name.end(), '/', '_');
  const std::filesystem::path kept = std::filesystem::path(E2E_OUTPUT_DIR) / (name + ".ppm");
  std::error_code error;
  std::filesystem::create_directories(kept.parent_path(), error);
  std::filesystem::copy_file(session_->LatestScreenshot(), kept,
                             std::filesystem::copy_options::overwrite_existing, error);
  if (!error) std::cout << "The last screenshot is kept in " << kept.string() << "\n";
  std::cout << "The program's output:\n" << session_->ProgramOutput() << "\n";
}

std::string ScreenName(const testing::TestParamInfo<Size>& info) {
  return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

}  // namespace e2e
