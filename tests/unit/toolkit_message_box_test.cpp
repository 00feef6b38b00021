// The message boxes' answers by key and mouse, and the full stop of error messages.
#include <gtest/gtest.h>

#include "tests/unit/FakeFonts.h"
#include "toolkit/HeadlessPlatform.h"
#include "toolkit/MessageBox.h"

namespace {

TEST(FullStopTest, IsAddedAfterLettersAndDigitsOnly) {
  EXPECT_EQ(tk::WithFullStop("File access denied"), "File access denied.");
  EXPECT_EQ(tk::WithFullStop("I/O error 16"), "I/O error 16.");
  EXPECT_EQ(tk::WithFullStop("Готово"), "Готово.");
  EXPECT_EQ(tk::WithFullStop("Done."), "Done.");
  EXPECT_EQ(tk::WithFullStop("What!"), "What!");  // "!" comes before "." in code order
  EXPECT_EQ(tk::WithFullStop(""), "");
}

tk::KeyEvent Down(tk::Key key, char letter = 0) { return {true, false, key, letter}; }

struct KeyAnswer {
  tk::KeyEvent key;
  bool done;
  tk::ModalResult result;
};

class QuestionKeyTest : public testing::TestWithParam<KeyAnswer> {};

TEST_P(QuestionKeyTest, AnswersByKey) {
  tk::MessageBox box = tk::MessageBox::Question("Warning", "?");
  box.HandleKey(GetParam().key);
  EXPECT_EQ(box.Done(), GetParam().done);
  EXPECT_EQ(box.Result(), GetParam().result);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, QuestionKeyTest,
    testing::Values(KeyAnswer{Down(tk::Key::kEnter), true, tk::ModalResult::kYes},
                    KeyAnswer{Down(tk::Key::kSpace), true, tk::ModalResult::kYes},
                    KeyAnswer{Down(tk::Key::kEscape), true, tk::ModalResult::kNo},
                    KeyAnswer{Down(tk::Key::kLetter, 'Y'), true, tk::ModalResult::kYes},
                    KeyAnswer{Down(tk::Key::kLetter, 'N'), true, tk::ModalResult::kNo},
                    KeyAnswer{Down(tk::Key::kLetter, 'Q'), false, tk::ModalResult::kNone},
                    // A key held since before the box opened repeats, and must not answer for the user.
                    KeyAnswer{{true, true, tk::Key::kEnter, 0}, false, tk::ModalResult::kNone}));

TEST(QuestionTest, TabMovesTheFocusSoEnterAnswersNo) {
  tk::MessageBox box = tk::MessageBox::Question("Warning", "?");
  box.HandleKey(Down(tk::Key::kTab));
  box.HandleKey(Down(tk::Key::kEnter));
  EXPECT_EQ(box.Result(), tk::ModalResult::kNo);
}

// What a box measures its text with when it is placed: the window's fonts, fake ones here.
struct BoxOwner : tk::ComponentOwner {
  FakeFonts fonts;
  tk::HeadlessPlatform clock;
  void ComponentChanged(const tk::Rect&) override {}
  tk::FontSource& Fonts() override { return fonts; }
  tk::Clock& GetClock() override { return clock; }
  void ScheduleTimer(tk::Timer&) override {}
};

void PlaceOnScreen(tk::MessageBox& box) {
  static BoxOwner owner;
  box.AttachTo(&owner);
  box.Place({1366, 768});
}

tk::Point CentreOf(const tk::Rect& area) {
  return {area.left + area.width / 2, area.top + area.height / 2};
}

tk::MouseEvent Mouse(tk::MouseEvent::Kind kind, tk::Point at) {
  return {kind, tk::MouseButton::kLeft, at};
}

TEST(QuestionTest, MouseAnswersOnReleaseOverThePressedButton) {
  tk::MessageBox box = tk::MessageBox::Question("Warning", "?");
  PlaceOnScreen(box);
  const tk::Point no = CentreOf(box.ButtonBounds(1));
  box.HandleMouse(Mouse(tk::MouseEvent::Kind::kDown, no));
  EXPECT_FALSE(box.Done());
  box.HandleMouse(Mouse(tk::MouseEvent::Kind::kUp, no));
  EXPECT_EQ(box.Result(), tk::ModalResult::kNo);
}

TEST(QuestionTest, ReleaseOffTheButtonAnswersNothing) {
  tk::MessageBox box = tk::MessageBox::Question("Warning", "?");
  PlaceOnScreen(box);
  box.HandleMouse(Mouse(tk::MouseEvent::Kind::kDown, CentreOf(box.ButtonBounds(0))));
  box.HandleMouse(Mouse(tk::MouseEvent::Kind::kUp, CentreOf(box.ButtonBounds(1))));
  EXPECT_FALSE(box.Done());
}

TEST(QuestionTest, TheTitleBarCloseBoxIsNotYes) {
  tk::MessageBox box = tk::MessageBox::Question("Warning", "?");
  PlaceOnScreen(box);
  const tk::Point close = CentreOf(box.CloseBoxBounds());
  box.HandleMouse(Mouse(tk::MouseEvent::Kind::kDown, close));
  box.HandleMouse(Mouse(tk::MouseEvent::Kind::kUp, close));
  EXPECT_TRUE(box.Done());
  EXPECT_EQ(box.Result(), tk::ModalResult::kNone);
}

TEST(QuestionTest, IsCentredOnTheScreen) {
  tk::MessageBox box = tk::MessageBox::Question("Warning", "РЕЗУЛЬТАТ БУДЕТ СОХРАНЕН. ЗАВЕРШИТЬ?");
  PlaceOnScreen(box);
  const tk::Point centre = CentreOf(box.Bounds());
  EXPECT_NEAR(centre.x, 683, 1);
  EXPECT_NEAR(centre.y, 384, 1);
}

// A message with a file's whole path in it takes a line of its own for the path: the box grows by
// lines, as wide as its widest one, not as wide as the whole text in one line.
TEST(MessageBoxTest, AMessageOfSeveralLinesIsMeasuredLineByLine) {
  tk::MessageBox one_line = tk::MessageBox::Error("Title", "a long first line");
  tk::MessageBox three_lines = tk::MessageBox::Error("Title", "a long first line\nshort\nlast");
  PlaceOnScreen(one_line);
  PlaceOnScreen(three_lines);
  EXPECT_EQ(three_lines.Bounds().width, one_line.Bounds().width);
  // Lines of the 16-pixel text font beside the icon, which is 32 high.
  EXPECT_EQ(three_lines.Bounds().height - one_line.Bounds().height, 3 * 16 - 32);
}

}  // namespace
