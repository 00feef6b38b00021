// Misuse that would be undefined behaviour ends the program at once, naming the broken invariant,
// in release builds too.
#include <gtest/gtest.h>

#include <functional>

#include "tests/unit/FakeFonts.h"
#include "toolkit/Form.h"
#include "toolkit/HeadlessPlatform.h"
#include "toolkit/MessageBox.h"
#include "toolkit/Timer.h"

namespace {

struct Misuse {
  const char* name;
  std::function<void()> act;
  const char* report;  // what standard error must say
};

void TimerStartedOutsideAWindow() {
  tk::Timer timer("Timer", 100);
  timer.SetEnabled(true);
}

void SecondModalBox() {
  FakeFonts fonts;
  tk::HeadlessPlatform clock;
  tk::Form form("Form", {0, 128, 0}, {400, 300}, fonts, clock);
  tk::MessageBox first = tk::MessageBox::Error("Form", "One.");
  tk::MessageBox second = tk::MessageBox::Error("Form", "Two.");
  const tk::ModalScope open = form.OpenModal(first);
  const tk::ModalScope refused = form.OpenModal(second);
}

class InvariantTest : public testing::TestWithParam<Misuse> {
 protected:
  // Other tests leave threads behind (the history's): the child starts afresh rather than from a fork.
  void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_P(InvariantTest, EndsTheProgramNamingTheInvariant) {
  EXPECT_DEATH(GetParam().act(), GetParam().report);
}

INSTANTIATE_TEST_SUITE_P(
    Misuses, InvariantTest,
    testing::Values(
        Misuse{"ComponentWithoutItsWindow", TimerStartedOutsideAWindow,
               "Component.cpp:[0-9]+: invariant broken: owner_ \\(a component used the window before"},
        Misuse{"SecondModalBox", SecondModalBox,
               "Form.cpp:[0-9]+: invariant broken: !modal_ \\(one modal box at a time\\)"}),
    [](const testing::TestParamInfo<Misuse>& info) { return std::string(info.param.name); });

}  // namespace
