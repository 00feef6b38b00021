// The fixture of every end-to-end test: one program on one screen of its own, ended cleanly at the
// end of the test; on failure the last screenshot is kept and the program's output is shown.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "tests/e2e/AppSession.h"

namespace e2e {

class ProgramTest : public testing::Test {
 protected:
  AppSession& StartProgram(Size screen, const Launch& launch = {});
  void TearDown() override;

  std::unique_ptr<AppSession> session_;

 private:
  void KeepEvidence();
};

// The screens the layout meets: a common laptop (1:1), a small netbook (shrunk) and a large
// monitor (doubled).
inline constexpr Size kScreens[] = {{1366, 768}, {1024, 600}, {2736, 1400}};

std::string ScreenName(const testing::TestParamInfo<Size>& info);

}  // namespace e2e
