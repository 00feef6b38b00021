// The window's name as the desktop reads it: older window managers and task lists show the legacy
// WM_NAME, which must hold the caption ungarbled, as _NET_WM_NAME does.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/e2e/ProgramTest.h"
#include "tests/e2e/WindowName.h"

namespace e2e {
namespace {

class WindowNameTest : public ProgramTest {};

TEST_F(WindowNameTest, TheLegacyNameHoldsTheCaptionUngarbled) {
  AppSession& session = StartProgram({1366, 768});
  EXPECT_EQ(LegacyWindowName(session.Display()), std::optional<std::string>("Сложение чисел"));
}

}  // namespace
}  // namespace e2e
