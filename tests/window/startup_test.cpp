// The window right after start: every component in its stored state, the lesson at its start values.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/window/WindowDriver.h"

namespace {

// The tests compare a freshly built window, before any input, with tables of expected names and
// values. The two sets work by membership: a component missing from the first must be hidden, and
// one missing from the second must be enabled. A new component therefore changes the expected
// total, possibly a set, and the index of each component created after it.
const std::set<std::string> kVisibleAtStart = {"ImSum", "ImMin", "ImUmn", "ImDelen", "LS1T", "LS1S",
                                               "LS1D",  "LS1E",  "LS2T",  "LS2S",    "LS2D", "LS2E",
                                               "LSuDT", "LSuT",  "LSuS",  "LSuD",    "LSuE", "Button1"};
const std::set<std::string> kDisabledAtStart = {"Ik0",  "Ik1",   "Ik2",    "Ik3",   "Ik4",
                                                "Ik5",  "Ik6",   "Ik7",    "Ik8",   "Ik9",
                                                "ImVv", "ImSnd", "ImHalp", "Timer1"};
const std::vector<std::string> kDigitBoxes = {"LS1T", "LS1S",  "LS1D", "LS1E", "LS2T", "LS2S", "LS2D",
                                              "LS2E", "LSuDT", "LSuT", "LSuS", "LSuD", "LSuE"};

TEST(StartupTest, EveryComponentHasItsStoredVisibilityAndEnabledState) {
  WindowDriver driver;
  // An assertion, so a wrong total stops the test before the loop reports every component.
  ASSERT_EQ(driver.Window().Components().size(), 81u);
  for (const auto& component : driver.Window().Components()) {
    SCOPED_TRACE(component->Name());
    // A set's count is 0 or 1, so this compares visibility with membership in both directions.
    EXPECT_EQ(component->Visible(), kVisibleAtStart.count(component->Name()) == 1);
    EXPECT_EQ(component->Enabled(), kDisabledAtStart.count(component->Name()) == 0);
  }
}

TEST(StartupTest, ComponentsAreCreatedInDeclarationOrder) {
  WindowDriver driver;
  const auto& components = driver.Window().Components();
  // Indices start at zero, so Timer1 at 80 is the last of 81. The landmarks are samples: a
  // component inserted between two of them shifts the later ones and shows roughly where the order
  // changed.
  const std::vector<std::pair<size_t, std::string>> landmarks = {
      {0, "Ik7"},    {9, "Ik0"},    {10, "IkD0"}, {20, "ImVv"},     {26, "ImSum"},
      {36, "LS1T"},  {49, "LPlus"}, {58, "ImZd"}, {62, "ImContin"}, {65, "ImSunduk"},
      {66, "LBall"}, {77, "ImS11"}, {78, "LUm"},  {79, "Button1"},  {80, "Timer1"}};
  for (const auto& [index, name] : landmarks) EXPECT_EQ(components[index]->Name(), name);
}

TEST(StartupTest, DigitBoxesShowZeroAndTheLessonHoldsItsStartValues) {
  WindowDriver driver;
  for (const std::string& name : kDigitBoxes) EXPECT_EQ(driver.GetLabel(name).Caption(), "0") << name;
  EXPECT_EQ(driver.Lesson().TaskNo, 0);
  EXPECT_EQ(driver.Lesson().SmileLeft, 1282);
  EXPECT_EQ(driver.Lesson().Score, 0);
  EXPECT_EQ(driver.Lesson().Pupil, 0);
  EXPECT_EQ(driver.Lesson().SelColumn, SumColumn::kNone);
  EXPECT_FALSE(driver.Window().Timer1->Enabled());
}

TEST(StartupTest, SeedsTheGeneratorOnceFromTheLowBitsOfTheCounter) {
  WindowDriver driver;
  // Comparing the whole vector checks the value and also that seeding happened exactly once.
  EXPECT_EQ(driver.Random().seeds, (std::vector<uint32_t>{0x12345678u}));
}

TEST(StartupTest, TheExitButtonHoldsTheKeyboardFocus) {
  WindowDriver driver;
  // Pointers are compared, so it must be the very same button object; key presses such as Enter
  // depend on this focus.
  EXPECT_EQ(driver.Window().FocusedButton(), driver.Window().Button1);
}

TEST(StartupTest, AutoSizedLabelsTakeTheSizeOfTheirCaption) {
  WindowDriver driver;
  // Stored sizes are those of the captions in their fonts; the left edge stays where it was stored.
  for (const char* name : {"LPlus", "L1Slag", "L2Slag", "LSum", "LBall"}) {
    const tk::Component& label = driver.Get(name);
    EXPECT_GT(label.Width(), 0) << name;
    // Wrapping the literal in std::string compares the text rather than two pointers. LPlus may be
    // 75 to 79 high, the others 31 to 35, leaving room for small differences in font metrics.
    EXPECT_NEAR(label.Height(), name == std::string("LPlus") ? 77 : 33, 2) << name;
  }
  // Sizing to the caption must move the right edge, not this one.
  EXPECT_EQ(driver.Get("L1Slag").Left(), 424);
}

}  // namespace
