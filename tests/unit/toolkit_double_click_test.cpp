// Which presses make a double-click: close in time and place, and never three in a row.
#include <gtest/gtest.h>

#include <vector>

#include "toolkit/DoubleClick.h"

namespace {

// Feeds a fresh tracker a scripted run of presses and checks its answer after every press, not
// just the last. The tracker carries state from one press to the next, so the order of the steps
// matters.
struct PressStep {
  tk::Point at;
  int64_t time_ms;
  bool is_double;
};

struct DoubleClickCase {
  const char* name;
  std::vector<PressStep> presses;
};

class DoubleClickTest : public testing::TestWithParam<DoubleClickCase> {};

TEST_P(DoubleClickTest, ReportsTheSecondPressOfAPair) {
  tk::DoubleClickTracker tracker;
  for (const PressStep& step : GetParam().presses) {
    EXPECT_EQ(tracker.Press(step.at, step.time_ms), step.is_double) << "at " << step.time_ms;
  }
}

// A gap of 300 ms pairs, 501 does not; 2 pixels off on both axes pairs, 3 on one does not. The
// press at 200 is refused because the one at 100 already closed a pair.
INSTANTIATE_TEST_SUITE_P(
    Sequences, DoubleClickTest,
    testing::Values(
        DoubleClickCase{"QuickPair", {{{10, 10}, 0, false}, {{10, 10}, 300, true}}},
        DoubleClickCase{"SlowPair", {{{10, 10}, 0, false}, {{10, 10}, 501, false}}},
        DoubleClickCase{"SmallMove", {{{10, 10}, 0, false}, {{12, 8}, 100, true}}},
        DoubleClickCase{"TooFar", {{{10, 10}, 0, false}, {{13, 10}, 100, false}}},
        DoubleClickCase{
            "ThirdStartsAfresh",
            {{{5, 5}, 0, false}, {{5, 5}, 100, true}, {{5, 5}, 200, false}, {{5, 5}, 300, true}}}),
    [](const testing::TestParamInfo<DoubleClickCase>& info) { return info.param.name; });

}  // namespace
