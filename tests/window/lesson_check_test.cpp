// Judging the typed sum: how it is read back, the right and wrong answers, help, the point and its
// ceiling.
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "tests/window/LessonSupport.h"

namespace lesson_test {
namespace {

// The tests compare the whole list of played sounds with these, so a missing, extra or repeated
// sound fails as surely as a wrong one.
const PlayedSound kWrong{"Sounds/boing.wav", false};
const PlayedSound kRight{"Sounds/Drum1.wav", true};
const PlayedSound kRightWithHelp{"Sounds/kuku.wav", true};

// One answer and its expected verdict. In `strokes` the letters pick a column and the digit fills
// it: E units, D tens, S hundreds, T thousands, DT ten thousands. `score` is the score before the
// task is drawn.
struct ReadBackCase {
  const char* name;
  int score;
  int first;
  int second;
  const char* strokes;
  int entered_sum;
  bool accepted;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ReadBackCase.
void PrintTo(const ReadBackCase& c, std::ostream* os) { *os << c.name; }

// LessonTest already is a test fixture, so only the parameter interface is added; TestWithParam
// would bring in a second testing::Test base.
class ReadBackTest : public LessonTest, public testing::WithParamInterface<ReadBackCase> {};

TEST_P(ReadBackTest, ReadsEveryColumn) {
  const ReadBackCase& c = GetParam();
  OpenWorksheet(driver_);
  // Set after the worksheet opens, because opening it loads the score from the pupil's file, and
  // before the task, because the score decides which digits can be drawn: 888 + 888 needs 11.
  driver_.Lesson().Score = c.score;
  StartFirstTask(driver_, c.first, c.second);
  Type(driver_, c.strokes);

  driver_.Click("ImVv");

  EXPECT_EQ(driver_.Lesson().EnteredSum, c.entered_sum);
  EXPECT_EQ(driver_.Sound().played, std::vector<PlayedSound>{c.accepted ? kRight : kWrong});
  EXPECT_EQ(driver_.Window().Timer1->Enabled(), c.accepted);
  // The point is counted at the click, before the fall has run.
  EXPECT_EQ(driver_.Lesson().Score, c.accepted ? c.score + 1 : c.score);
}

// An empty box counts as 0, so S1 E5 reads as 105 and passes for 52 + 53, just as S0 D5 E7 passes
// for 57. The ten thousands count too: DT7 beside a correct 25 reads as 70025 and is wrong.
INSTANTIATE_TEST_SUITE_P(
    Answers, ReadBackTest,
    testing::Values(ReadBackCase{"NothingTyped", 0, 12, 13, "", 0, false},
                    ReadBackCase{"WrongUnits", 0, 12, 13, "E6 D2", 26, false},
                    ReadBackCase{"Right", 0, 12, 13, "E5 D2", 25, true},
                    ReadBackCase{"OnlyTenThousands", 0, 12, 13, "DT5", 50000, false},
                    ReadBackCase{"TenThousandsBesideARightSum", 0, 12, 13, "E5 D2 DT7", 70025, false},
                    ReadBackCase{"TenThousandsBesideARightCarriedSum", 11, 55, 77, "E2 D3 S1 DT7", 70132,
                                 false},
                    ReadBackCase{"LeadingZero", 0, 25, 32, "S0 D5 E7", 57, true},
                    ReadBackCase{"ZeroDigitLeftEmpty", 0, 52, 53, "S1 E5", 105, true},
                    ReadBackCase{"FourDigits", 11, 888, 888, "T1 S7 D7 E6", 1776, true}),
    [](const testing::TestParamInfo<ReadBackCase>& info) { return std::string(info.param.name); });

TEST_F(LessonTest, RightAnswerHidesThePointerDisablesTheKeypadAndDropsTheSmiley) {
  OpenWorksheet(driver_);
  StartFirstTask(driver_, 12, 13);
  TypeSum(driver_, 25);

  driver_.Click("ImVv");

  EXPECT_FALSE(driver_.Get("ImT").Visible());
  for (const char* key : {"Ik0", "Ik5", "Ik9", "ImVv", "ImSnd", "ImHalp"})
    EXPECT_FALSE(driver_.Get(key).Enabled()) << key;
  const tk::Component& smiley = driver_.Get("ImS1");
  EXPECT_TRUE(smiley.Visible());
  // No time has been advanced since the click, so this is where the fall starts.
  EXPECT_EQ(smiley.Left(), 1282);
  EXPECT_EQ(smiley.Top(), 8);
  EXPECT_EQ(driver_.GetLabel("LBall").Caption(), " 0 ") << "the score label changes when the fall ends";
}

TEST_F(LessonTest, HelpShowsTheWholeEquation) {
  OpenWorksheet(driver_);
  // The second addend gets a hundreds digit only from score 11 on, and 305 needs one.
  driver_.Lesson().Score = 11;
  StartFirstTask(driver_, 47, 305);

  driver_.Click("ImHalp");

  EXPECT_TRUE(driver_.Get("LbHelp").Visible());
  EXPECT_EQ(driver_.GetLabel("LbHelp").Caption(), "  47 + 305 = 352");
}

TEST_F(LessonTest, RightAnswerAfterHelpEarnsNoPointButTheSmileyFalls) {
  OpenWorksheet(driver_);
  StartFirstTask(driver_, 12, 13);
  driver_.Click("ImHalp");
  TypeSum(driver_, 25);

  driver_.Click("ImVv");

  // Asking for help plays nothing itself; the single sound belongs to the check.
  EXPECT_EQ(driver_.Sound().played, std::vector<PlayedSound>{kRightWithHelp});
  EXPECT_EQ(driver_.Lesson().Score, 0);
  EXPECT_TRUE(driver_.Window().Timer1->Enabled());
  WaitForFall(driver_);
  EXPECT_TRUE(driver_.Get("ImContin").Visible());
  EXPECT_EQ(driver_.GetLabel("LBall").Caption(), " 0 ");
}

TEST_F(LessonTest, HelpStaysThroughAWrongAnswerAndStillWithholdsThePoint) {
  OpenWorksheet(driver_);
  StartFirstTask(driver_, 12, 13);
  driver_.Click("ImHalp");
  Type(driver_, "E4 D2");

  driver_.Click("ImVv");
  EXPECT_TRUE(driver_.Get("LbHelp").Visible());
  EXPECT_TRUE(driver_.Get("ImT").Visible());
  EXPECT_EQ(SumRow(driver_), "...24");
  // The wrong digits stay in their boxes, so replacing the units alone turns 24 into 25.
  Type(driver_, "E5");
  driver_.Click("ImVv");

  EXPECT_EQ(driver_.Sound().played, (std::vector<PlayedSound>{kWrong, kRightWithHelp}));
  EXPECT_EQ(driver_.Lesson().Score, 0);
}

// Points on the frame round the sum row: its left, top, right and bottom sides.
const tk::Point kOnTheSumRowFrame[] = {{843, 250}, {960, 203}, {1085, 250}, {960, 293}};

std::vector<uint32_t> SumRowFramePixels(WindowDriver& driver) {
  std::vector<uint32_t> pixels;
  for (const tk::Point at : kOnTheSumRowFrame) pixels.push_back(driver.PixelAt(at.x, at.y));
  return pixels;
}

// One expected pixel for each point, so a comparison fails if even one side of the frame differs.
// Green is what these points show with no frame drawn.
const std::vector<uint32_t> kAllGreen(std::size(kOnTheSumRowFrame), tk::colors::kGreen.ToPixel());
const std::vector<uint32_t> kAllRed(std::size(kOnTheSumRowFrame), tk::colors::kRed.ToPixel());

TEST_F(LessonTest, WrongSumFramesTheSumRowForHalfASecondAndChangesNothing) {
  OpenWorksheet(driver_);
  StartFirstTask(driver_, 12, 13);
  Type(driver_, "E4 D2");
  ASSERT_EQ(SumRowFramePixels(driver_), kAllGreen);

  driver_.Click("ImVv");
  // Taken after the verdict, so the later comparison covers just the time in which the frame shows
  // and goes.
  const LessonState judged = driver_.Lesson();

  EXPECT_EQ(SumRowFramePixels(driver_), kAllRed) << "seen at once";
  // 450 ms and then 550 ms after the click lie on either side of the half second.
  driver_.Advance(450);
  EXPECT_EQ(SumRowFramePixels(driver_), kAllRed);
  driver_.Advance(100);
  EXPECT_EQ(SumRowFramePixels(driver_), kAllGreen) << "gone after half a second";
  EXPECT_EQ(driver_.Lesson(), judged);
  EXPECT_EQ(SumRow(driver_), "...24");
  EXPECT_TRUE(driver_.Get("ImVv").Enabled());
  EXPECT_TRUE(driver_.Get("ImT").Visible());
  EXPECT_EQ(driver_.Sound().played, std::vector<PlayedSound>{kWrong});
}

TEST_F(LessonTest, WrongSumAgainShowsTheFrameItsWholeTimeAgainAndARightSumNone) {
  OpenWorksheet(driver_);
  StartFirstTask(driver_, 12, 13);
  driver_.Click("ImVv");
  driver_.Advance(400);
  driver_.Click("ImVv");
  // Now 800 ms after the first check but 400 ms after the second: a frame still timed from the
  // first would have gone at 500 ms. The next 200 ms take the second past its own half second.
  driver_.Advance(400);
  EXPECT_EQ(SumRowFramePixels(driver_), kAllRed) << "the second wrong sum counts its own time";
  driver_.Advance(200);
  ASSERT_EQ(SumRowFramePixels(driver_), kAllGreen);

  TypeSum(driver_, 25);
  driver_.Click("ImVv");

  EXPECT_EQ(SumRowFramePixels(driver_), kAllGreen);
  EXPECT_TRUE(driver_.Window().Timer1->Enabled()) << "the right sum's fall as before";
}

TEST_F(LessonTest, EleventhTaskFallsWithTheFirstSmiley) {
  OpenWorksheet(driver_);
  StartFirstTask(driver_, 12, 13);
  TypeSum(driver_, 25);
  driver_.Click("ImVv");
  WaitForFall(driver_);
  driver_.Lesson().TaskNo = 10;  // as after ten tasks
  StartNextTask(driver_, 31, 44);
  EXPECT_EQ(driver_.Lesson().TaskNo, 11);
  // The number goes from 11 to 1 in the check, not when the task is drawn, and whatever the
  // verdict. The right answer below then finds 1 and leaves it there.
  driver_.Click("ImVv");  // nothing typed: wrong, and still the number starts over
  EXPECT_EQ(driver_.Lesson().TaskNo, 1);
  EXPECT_FALSE(driver_.Get("ImS1").Visible());

  TypeSum(driver_, 75);
  driver_.Click("ImVv");

  EXPECT_EQ(driver_.Lesson().TaskNo, 1);
  EXPECT_TRUE(driver_.Get("ImS1").Visible());
  // This smiley already fell for the first task, so it must be back at its starting height.
  EXPECT_EQ(driver_.Get("ImS1").Top(), 8);
  EXPECT_FALSE(driver_.Get("ImS11").Visible());
}

TEST_F(LessonTest, ScoreStopsAtTheHighestNumber) {
  // One point more would not fit in int32_t, so a right answer here has to leave the score as it
  // is.
  constexpr int32_t kHighest = std::numeric_limits<int32_t>::max();
  OpenWorksheet(driver_);
  driver_.Lesson().Score = kHighest;
  StartFirstTask(driver_, 12, 13);
  TypeSum(driver_, 25);

  driver_.Click("ImVv");
  // The label is rewritten when the fall ends, so reading it sooner would not test the caption
  // after this answer.
  WaitForFall(driver_);

  EXPECT_EQ(driver_.Lesson().Score, kHighest);
  EXPECT_EQ(driver_.GetLabel("LBall").Caption(), " 2147483647 ");
}

}  // namespace
}  // namespace lesson_test
