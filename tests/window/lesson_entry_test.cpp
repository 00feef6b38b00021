// Writing the sum: where typed digits go, the carry mark and the pending carries, erasing, the error
// sound.
#include <ostream>
#include <string>
#include <vector>

#include "tests/window/LessonSupport.h"

namespace lesson_test {
namespace {

// Lets one field hold both the expected place and the absence of the mark, as no case expects the
// mark at -1.
constexpr int kHidden = -1;

struct CarryCase {
  const char* name;
  int score;
  int first;
  int second;
  // Strokes are separated by spaces. A stroke may name a column, a digit or both: in "E D7" the
  // first only selects the units, and the 7 goes to the tens selected after it.
  const char* strokes;
  const char* sum_row;  // ten-thousands to units
  int mark_left;        // where the carry mark stands, or kHidden
  // Carries still waiting to be used, 1 or 0: this one goes from the units into the tens, the next
  // from the tens into the hundreds. Typing a digit in the receiving column uses it up.
  int carry_d;
  int carry_s;
};

void PrintTo(const CarryCase& c, std::ostream* os) { *os << c.name; }

class CarryTest : public LessonTest, public testing::WithParamInterface<CarryCase> {};

TEST_P(CarryTest, MarkAndCarriesFollowTheAddendsOfTheTypedColumns) {
  const CarryCase& c = GetParam();
  OpenWorksheet(driver_);
  driver_.Lesson().Score = c.score;
  StartFirstTask(driver_, c.first, c.second);

  Type(driver_, c.strokes);

  EXPECT_EQ(SumRow(driver_), c.sum_row);
  const tk::Component& mark = driver_.Get("LUm");
  // A hidden mark keeps some position of its own, so its left edge counts only while it shows.
  EXPECT_EQ(mark.Visible() ? mark.Left() : kHidden, c.mark_left);
  EXPECT_EQ(driver_.Lesson().CarryD, c.carry_d);
  EXPECT_EQ(driver_.Lesson().CarryS, c.carry_s);
  EXPECT_TRUE(driver_.Sound().played.empty());
}

// For 58 + 67, the units give 8 + 7 = 15: the mark goes to 992 and the tens have a carry waiting.
// The tens give 5 + 6 + 1 = 12, which uses that carry, leaves one for the hundreds and moves the
// mark to 944. The hundreds use it without overflowing, so the mark stays. The addends decide
// this, not the digit typed: E0 carries just as E5 does.
INSTANTIATE_TEST_SUITE_P(
    Carries, CarryTest,
    testing::Values(
        CarryCase{"UnitsOverflow", 0, 58, 67, "E5", "....5", 992, 1, 0},
        CarryCase{"WrongDigitInAnOverflowingColumn", 0, 58, 67, "E0", "....0", 992, 1, 0},
        CarryCase{"TensTakeTheCarry", 0, 58, 67, "E5 D2", "...25", 944, 0, 1},
        CarryCase{"HundredsTakeTheCarry", 0, 58, 67, "E5 D2 S1", "..125", 944, 0, 0},
        CarryCase{"SecondUnitsDigitCarriesAgain", 0, 58, 67, "E5 D2 E3", "...23", 992, 1, 1},
        // 4 + 5 overflows only with the units' carry, which the first tens digit used up.
        CarryCase{"SecondTensDigitWithoutTheUnitsCarry", 0, 45, 55, "E0 D0 S1 D1", "..110", 944, 0, 0},
        CarryCase{"CarryOutOfTheHundredsIsOnlyShown", 11, 850, 170, "E0 D2 S0 T1", ".1020", 896, 0, 0},
        CarryCase{"NoCarry", 0, 12, 13, "E5 D2", "...25", kHidden, 0, 0},
        CarryCase{"DigitGoesToTheLastSelectedColumn", 0, 12, 13, "E D7", "...7.", kHidden, 0, 0},
        CarryCase{"ThousandsAndTenThousandsTakeAnyDigit", 0, 12, 13, "T9 DT8", "89...", kHidden, 0, 0}),
    [](const testing::TestParamInfo<CarryCase>& info) { return std::string(info.param.name); });

struct EraseCase {
  const char* name;
  const char* strokes;
  // A column may be named again, because an erase that was refused can succeed once the columns to
  // its left are empty.
  std::vector<std::string> erased_columns;  // selected and erased, in turn
  const char* sum_row;
};

void PrintTo(const EraseCase& c, std::ostream* os) { *os << c.name; }

class EraseTest : public LessonTest, public testing::WithParamInterface<EraseCase> {};

TEST_P(EraseTest, ErasesOnlyWhileNothingIsTypedLeftOfTheColumn) {
  const EraseCase& c = GetParam();
  OpenWorksheet(driver_);
  StartFirstTask(driver_, 58, 67);
  Type(driver_, c.strokes);
  const tk::Component& mark = driver_.Get("LUm");
  // The state is copied before erasing, since the reference follows the live component. It also
  // differs by case: E5 shows the mark for 58 + 67, while strokes in the thousands alone do not.
  const bool mark_shown = mark.Visible();
  const int mark_left = mark.Left();

  for (const std::string& column : c.erased_columns) {
    // The click on the box only selects the column; the eraser then acts on the selected column.
    driver_.Click("LSu" + column);
    driver_.Click("ImSnd");
  }

  EXPECT_EQ(SumRow(driver_), c.sum_row);
  // Erasing leaves the carry mark, the pointer and the selection alone, and makes no sound.
  EXPECT_EQ(mark.Visible(), mark_shown);
  EXPECT_EQ(mark.Left(), mark_left);
  EXPECT_TRUE(driver_.Get("ImT").Visible());
  EXPECT_NE(driver_.Lesson().SelColumn, SumColumn::kNone);
  EXPECT_TRUE(driver_.Sound().played.empty());
}

// A filled box anywhere to the left blocks the erase, not just the neighbour: with E5 S1 the tens
// are empty, yet the units stay. In S1 T1 the first S is refused, T is erased, and the second S
// then succeeds.
INSTANTIATE_TEST_SUITE_P(
    Erasing, EraseTest,
    testing::Values(EraseCase{"HundredsWithNothingLeftOfThem", "E5 D2 S1", {"S"}, "...25"},
                    EraseCase{"TensWaitForTheHundreds", "E5 D2 S1", {"D"}, "..125"},
                    EraseCase{"FromTheLeftOneByOne", "E5 D2 S1", {"S", "D", "E"}, "....."},
                    EraseCase{"UnitsWaitForTheTens", "E5 D2", {"E"}, "...25"},
                    EraseCase{"UnitsWaitForTheHundreds", "E5 S1", {"E"}, "..1.5"},
                    EraseCase{"ThousandsWaitForTheTenThousands", "T1 DT3", {"T"}, "31..."},
                    EraseCase{"ThousandsFreeTheHundreds", "S1 T1", {"S", "T", "S"}, "....."},
                    EraseCase{"TenThousandsAlways", "E5 D2 S1 T1 DT3", {"DT"}, ".1125"}),
    [](const testing::TestParamInfo<EraseCase>& info) { return std::string(info.param.name); });

TEST_F(LessonTest, KeyWithThePointerHiddenPlaysTheErrorSoundEachTime) {
  OpenWorksheet(driver_);
  StartFirstTask(driver_, 12, 13);

  // No column has been clicked, so the pointer is still hidden; each of the two presses must give
  // its own sound.
  Type(driver_, "3 3");

  EXPECT_EQ(SumRow(driver_), ".....");
  EXPECT_EQ(driver_.Sound().played,
            (std::vector<PlayedSound>{{"Sounds/boing.wav", false}, {"Sounds/boing.wav", false}}));
}

TEST_F(LessonTest, KeyWithThePointerShownButNoColumnSelectedDoesNothing) {
  OpenWorksheet(driver_);
  driver_.Click("LSuD");  // before the first task: the pointer shows, but no key responds yet
  StartFirstTask(driver_, 12, 13);

  Type(driver_, "3");

  EXPECT_EQ(SumRow(driver_), ".....");
  // Starting the task clears the selection but leaves the pointer showing. The error sound depends
  // on the pointer, so this key is ignored in silence.
  EXPECT_TRUE(driver_.Sound().played.empty());
}

}  // namespace
}  // namespace lesson_test
