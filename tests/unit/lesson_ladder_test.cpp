// The rung of the difficulty ladder a task was drawn on, from the score it was drawn at.
#include <gtest/gtest.h>

#include "lesson/Ladder.h"

namespace {

struct RungCase {
  int32_t score;
  int rung;
  int32_t points_to_next;
};

class LadderTest : public testing::TestWithParam<RungCase> {};

TEST_P(LadderTest, RungAndPointsToTheNextFollowTheDrawingThresholds) {
  EXPECT_EQ(ladder::Rung(GetParam().score), GetParam().rung) << GetParam().score;
  EXPECT_EQ(ladder::PointsToNextRung(GetParam().score), GetParam().points_to_next) << GetParam().score;
}

INSTANTIATE_TEST_SUITE_P(Table, LadderTest,
                         testing::Values(RungCase{0, 1, 6}, RungCase{5, 1, 1}, RungCase{6, 2, 4},
                                         RungCase{9, 2, 1}, RungCase{10, 3, 1}, RungCase{11, 4, 0},
                                         RungCase{2147483647, 4, 0}));

}  // namespace
