// The exit button and the score files: the question, the save on every answer, failures in the error
// box.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include "tests/window/LessonSupport.h"

namespace lesson_test {
namespace {

struct SeenBox {
  std::string title;
  std::string text;
};

class ExitTest : public LessonTest {
 protected:
  // Answers the next box that opens with `key` (or a close of the window), once, and keeps what it
  // showed.
  void AnswerNextBox(tk::Event key) {
    driver_.Platform().SetIdleHook([this, key] {
      const tk::MessageBox* box = driver_.App().OpenBox();
      if (!box || seen_box_) return false;
      seen_box_ = SeenBox{box->Title(), box->Text()};
      driver_.Queue(key);
      return true;
    });
  }

  // Right answer to a task of 12 + 13 in the girl's first task.
  void EarnAPoint() {
    OpenWorksheet(driver_);
    StartFirstTask(driver_, 12, 13);
    TypeSum(driver_, 25);
    driver_.Click("ImVv");
  }

  bool FolderIsEmpty() const { return std::filesystem::is_empty(folder_.Path()); }

  std::optional<SeenBox> seen_box_;
};

TEST_F(ExitTest, AsksBeforeItEnds) {
  AnswerNextBox(LetterKey('N'));

  driver_.Click("Button1");

  ASSERT_TRUE(seen_box_);
  EXPECT_EQ(seen_box_->title, "Warning");
  EXPECT_EQ(seen_box_->text, "РЕЗУЛЬТАТ БУДЕТ СОХРАНЕН. ЗАВЕРШИТЬ?");
}

TEST_F(ExitTest, AnswerNoStillSavesAndTheLessonGoesOn) {
  EarnAPoint();
  WaitForFall(driver_);

  Exit(driver_, 'N');

  EXPECT_EQ(ReadFile("AS.txt"), "1");
  EXPECT_FALSE(driver_.Window().Closed());
  StartNextTask(driver_, 31, 44);
  EXPECT_TRUE(driver_.Get("Ik3").Enabled());
}

TEST_F(ExitTest, EnterThenYesSavesTheBoysScoreAndCloses) {
  WriteFile("ES.txt", "41");
  driver_.Click("ImSum");
  driver_.Click("ImE");
  StartFirstTask(driver_, 12, 13);
  TypeSum(driver_, 25);
  driver_.Click("ImVv");

  // Enter presses the exit button; at the question it means the default answer, Yes.
  driver_.Queue(tk::KeyEvent{true, false, tk::Key::kEnter});
  driver_.Queue(tk::KeyEvent{false, false, tk::Key::kEnter});
  driver_.Queue(tk::KeyEvent{true, false, tk::Key::kEnter});
  driver_.Settle();

  EXPECT_EQ(ReadFile("ES.txt"), "42");
  EXPECT_FALSE(std::filesystem::exists("AS.txt"));
  EXPECT_TRUE(driver_.Window().Closed());
}

TEST_F(ExitTest, WithoutAPupilNothingIsWritten) {
  Exit(driver_, 'Y');

  EXPECT_TRUE(driver_.Window().Closed());
  EXPECT_TRUE(FolderIsEmpty());
}

TEST_F(ExitTest, FallGoesOnBeneathTheQuestionAndTheSaveHoldsItsPoint) {
  EarnAPoint();
  driver_.Press("Button1");
  driver_.Queue(
      tk::MouseEvent{tk::MouseEvent::Kind::kUp, tk::MouseButton::kLeft, driver_.CentreOf("Button1")});
  bool continue_shown_under_box = false;
  driver_.Platform().SetIdleHook([&] {
    if (!driver_.App().OpenBox() || continue_shown_under_box) return false;
    // Idle with the question open: the fall has run to its end beneath it.
    continue_shown_under_box = driver_.Get("ImContin").Visible();
    driver_.Queue(LetterKey('N'));
    return true;
  });

  driver_.Advance((kFallTicks + 10) * kTickMs);

  EXPECT_TRUE(continue_shown_under_box);
  EXPECT_EQ(driver_.GetLabel("LBall").Caption(), " 1 ");
  EXPECT_EQ(ReadFile("AS.txt"), "1");
  EXPECT_FALSE(driver_.Window().Closed());
}

TEST_F(ExitTest, InvalidScoreFileStopsTheChoiceOfPupilAfterTheRead) {
  WriteFile("AS.txt", "12a");
  AnswerNextBox(tk::KeyEvent{true, false, tk::Key::kEnter});

  OpenWorksheet(driver_);

  ASSERT_TRUE(seen_box_);
  EXPECT_EQ(seen_box_->text, "Invalid numeric input.");
  EXPECT_EQ(seen_box_->title, "Сложение чисел");
  EXPECT_TRUE(driver_.Get("ImA").Visible());
  EXPECT_FALSE(driver_.Get("ImA").Enabled());
  EXPECT_FALSE(driver_.Get("ImE").Visible());
  EXPECT_EQ(driver_.Lesson().Pupil, 1);
  EXPECT_EQ(driver_.Lesson().Score, 0);
  for (const char* later : {"Ik0", "ImVv", "LPlus", "L1Slag", "ImZd", "ImSunduk", "LBall"}) {
    EXPECT_FALSE(driver_.Get(later).Visible()) << later;
  }
  EXPECT_EQ(driver_.PixelAt(900, 195), tk::colors::kGreen.ToPixel()) << "no sum line";

  Exit(driver_, 'Y');

  // What could not be read may be a score after all: the exit leaves it as it was.
  EXPECT_EQ(ReadFile("AS.txt"), "12a");
  EXPECT_TRUE(driver_.Window().Closed());
}

// A score file that cannot be opened starts the pupil at 0 without a word and is kept; the exit then
// says that it could not save rather than closing as if it had, and the history knows it was not read.
TEST_F(ExitTest, AnUnopenableScoreFileIsKeptAndTheExitSaysSo) {
  std::filesystem::create_directory("AS.txt");  // opened by no one as a file, root included

  EarnAPoint();
  WaitForFall(driver_);

  EXPECT_EQ(driver_.App().OpenBox(), nullptr);
  EXPECT_EQ(driver_.Lesson().Score, 1);
  EXPECT_EQ(driver_.History().calls.front(), "pupil AS unread");
  AnswerNextBox(tk::KeyEvent{true, false, tk::Key::kEnter});
  Exit(driver_, 'Y');

  ASSERT_TRUE(seen_box_);
  EXPECT_EQ(seen_box_->text, "File access denied.");
  EXPECT_FALSE(driver_.Window().Closed());
  EXPECT_TRUE(std::filesystem::is_directory("AS.txt"));
}

// Another copy of the program holds the folder's lock for longer than a save waits: the exit says
// so, and the window stays open for another try.
TEST_F(ExitTest, ASaveThatAnotherCopyHoldsUpSaysSo) {
  EarnAPoint();
  WaitForFall(driver_);
  const int folder = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_EQ(flock(folder, LOCK_EX), 0);
  AnswerNextBox(tk::KeyEvent{true, false, tk::Key::kEnter});

  Exit(driver_, 'Y');
  close(folder);

  ASSERT_TRUE(seen_box_);
  EXPECT_EQ(seen_box_->text, "Another copy of the program is saving the score.");
  EXPECT_FALSE(driver_.Window().Closed());
  EXPECT_FALSE(std::filesystem::exists("AS.txt"));
}

TEST_F(ExitTest, FailedSaveKeepsTheWindowOpenEvenAfterYes) {
  EarnAPoint();
  WaitForFall(driver_);
  std::filesystem::create_directory("AS.txt");  // nothing can replace a folder
  AnswerNextBox(tk::KeyEvent{true, false, tk::Key::kEnter});

  Exit(driver_, 'Y');

  ASSERT_TRUE(seen_box_);
  EXPECT_EQ(seen_box_->title, "Сложение чисел");
  ASSERT_FALSE(seen_box_->text.empty());
  EXPECT_EQ(seen_box_->text.back(), '.');
  EXPECT_FALSE(driver_.Window().Closed());
  EXPECT_EQ(driver_.Lesson().Score, 1);

  std::filesystem::remove("AS.txt");
  Exit(driver_, 'Y');

  EXPECT_EQ(ReadFile("AS.txt"), "1");
  EXPECT_TRUE(driver_.Window().Closed());
}

// A shutdown closes the window in the middle of the lesson: the points are saved without a question.
TEST_F(ExitTest, TheDesktopsCloseSavesWithoutAsking) {
  EarnAPoint();
  WaitForFall(driver_);
  AnswerNextBox(LetterKey('N'));

  driver_.Queue(tk::QuitEvent{});
  driver_.Settle();

  EXPECT_FALSE(seen_box_) << "a box asked: " << seen_box_->text;
  EXPECT_EQ(ReadFile("AS.txt"), "1");
  EXPECT_TRUE(driver_.Window().Closed());
}

// A close that meets the exit question ends the question, and the exit button's own save follows.
TEST_F(ExitTest, ACloseWhileTheQuestionIsOpenLeavesTheSaveToTheExitButton) {
  EarnAPoint();
  WaitForFall(driver_);
  AnswerNextBox(tk::QuitEvent{});

  driver_.Click("Button1");

  ASSERT_TRUE(seen_box_);
  EXPECT_EQ(ReadFile("AS.txt"), "1");
  EXPECT_TRUE(driver_.Window().Closed());
}

// With no point earned, the file still holds all there is, be it kept unread: a close loses nothing.
TEST_F(ExitTest, AnUnopenableScoreFileWithNoPointEarnedLeavesNothingUnsaved) {
  std::filesystem::create_directory("AS.txt");
  OpenWorksheet(driver_);

  driver_.Queue(tk::QuitEvent{});
  driver_.Settle();

  EXPECT_TRUE(driver_.Window().Closed());
  EXPECT_FALSE(driver_.Window().ScoreNotSaved().has_value());
}

// A save that fails at the close has no box left to show in: the window closes all the same, and
// keeps what was not saved and why for the program to say as it ends. A later save that succeeds
// leaves nothing unsaved.
class CloseOutcomeTest;

struct CloseCase {
  const char* name;
  void (*close)(CloseOutcomeTest& test);
  std::optional<std::string> unsaved_reason;  // nothing: the score was saved in the end
};

void PrintTo(const CloseCase& row, std::ostream* out) { *out << row.name; }

class CloseOutcomeTest : public ExitTest, public testing::WithParamInterface<CloseCase> {
 public:
  // A folder in the score file's place, which no save can replace.
  void BlockTheScoreFile() { std::filesystem::create_directory("AS.txt"); }
  void CloseFromTheDesktop() {
    driver_.Queue(tk::QuitEvent{});
    driver_.Settle();
  }
  // The exit button's Yes; its failed save opens the error box, which `answer` meets.
  void ExitWithYes(tk::Event answer) {
    AnswerNextBox(answer);
    Exit(driver_, 'Y');
  }
};

TEST_P(CloseOutcomeTest, TheWindowClosesKeepingWhatWasNotSaved) {
  EarnAPoint();
  WaitForFall(driver_);

  GetParam().close(*this);

  EXPECT_TRUE(driver_.Window().Closed());
  const std::optional<UnsavedScore>& unsaved = driver_.Window().ScoreNotSaved();
  ASSERT_EQ(unsaved.has_value(), GetParam().unsaved_reason.has_value());
  if (!unsaved) return;
  EXPECT_EQ(unsaved->pupil, "AS");
  EXPECT_EQ(unsaved->score, 1);
  EXPECT_EQ(unsaved->file, "AS.txt");
  EXPECT_EQ(unsaved->reason, *GetParam().unsaved_reason);
}

void DesktopCloseFails(CloseOutcomeTest& test) {
  test.BlockTheScoreFile();
  test.CloseFromTheDesktop();
}

// Another copy holds the folder's lock past the save's patience; the desktop's close then comes
// while the error box says so.
void ExitHeldUpThenTheDesktopCloses(CloseOutcomeTest& test) {
  const int folder = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_EQ(flock(folder, LOCK_EX), 0);
  test.ExitWithYes(tk::QuitEvent{});
  close(folder);
}

void ExitFailsThenTheDesktopsCloseSaves(CloseOutcomeTest& test) {
  test.BlockTheScoreFile();
  test.ExitWithYes(tk::KeyEvent{true, false, tk::Key::kEnter});
  std::filesystem::remove("AS.txt");
  test.CloseFromTheDesktop();
}

INSTANTIATE_TEST_SUITE_P(
    Closes, CloseOutcomeTest,
    testing::Values(CloseCase{"DesktopCloseFails", DesktopCloseFails, "File access denied"},
                    CloseCase{"ExitHeldUpThenTheDesktopCloses", ExitHeldUpThenTheDesktopCloses,
                              "Another copy of the program is saving the score"},
                    CloseCase{"ExitFailsThenTheDesktopsCloseSaves", ExitFailsThenTheDesktopsCloseSaves,
                              std::nullopt}),
    [](const testing::TestParamInfo<CloseCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lesson_test
