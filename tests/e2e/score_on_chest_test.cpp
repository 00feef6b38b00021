// A score kept in the girl's file: chosen, she finds it on the chest and a task on the worksheet;
// the exit saves it back unchanged.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "tests/e2e/DigitReader.h"
#include "tests/e2e/LessonPlayer.h"
#include "tests/e2e/PixelChecks.h"
#include "tests/e2e/ProgramTest.h"

namespace e2e {
namespace {

// At 1366 × 768 the layout is shown 1:1, so these are screen pixels as well.
constexpr Size kScreen = kScreens[0];
// The score label " 41 ": moved left to 1273 for two digits, as tall as its 27-pixel bold line.
constexpr Rect kScoreLabel{1273, 646, 52, 33};
// Its leading blank: grey where the chest would show if the label had stayed at 1280.
constexpr Rect kScoreLeadingBlank{1273, 650, 5, 24};
constexpr Rgb kButtonShadowGrey = Rgb::FromHex(0xA0A0A0);

class ScoreOnChestTest : public ProgramTest {};

TEST_F(ScoreOnChestTest, ShowsTheKeptScoreAndATaskThenSavesTheScoreUnchanged) {
  AppSession& session = StartProgram(kScreen);
  session.WriteWorkingFile("AS.txt", "41");
  LessonPlayer player(session);

  player.ChooseGirl();
  player.StartFirstTask();
  const Image screen = session.Screenshot();

  EXPECT_GT(ShareNear(screen, kScoreLeadingBlank, kButtonShadowGrey, /*tolerance=*/8), 0.95)
      << "the score label's grey does not start at 1273";
  // Two bold digits: red ink over more than one digit's width, all inside the label.
  const auto [first_red, last_red] = ColumnsWith(screen, kScoreLabel.Inset(-8), kRed);
  EXPECT_GE(first_red, kScoreLeadingBlank.Right()) << "red left of the digits";
  EXPECT_LT(last_red, kScoreLabel.Right()) << "red right of the label";
  EXPECT_GT(last_red - first_red, 20) << "the red ink is not two digits wide";

  const Rect first_units = DigitReader::GlyphArea(FirstAddendBox(0).bounds);
  const Rect second_units = DigitReader::GlyphArea(SecondAddendBox(0).bounds);
  EXPECT_GT(ShareNear(screen, first_units, kNavy, /*tolerance=*/40), 0.03) << "no navy units digit";
  EXPECT_GT(ShareNear(screen, second_units, kPurple, /*tolerance=*/40), 0.03) << "no purple units digit";
  for (int place = 0; place < kSumPlaces; ++place) {
    EXPECT_EQ(ShareNear(screen, DigitReader::GlyphArea(SumBox(place).bounds), kSilver, /*tolerance=*/2),
              1.0)
        << SumBox(place).name << " is not blank silver";
  }

  EXPECT_EQ(player.ExitWithYes(), ExitStatus{});
  EXPECT_EQ(session.ReadWorkingFile("AS.txt"), "41");
}

}  // namespace
}  // namespace e2e
