// A pupil at the worksheet, working as a person would: every step is a click at a component's
// place, and all that is known of a task is read off the screen.
#pragma once

#include <chrono>
#include <compare>
#include <functional>
#include <string>

#include "tests/e2e/AppSession.h"
#include "tests/e2e/DigitReader.h"

namespace e2e {

struct Task {
  int first = 0;
  int second = 0;
  auto operator<=>(const Task&) const = default;
};

class LessonPlayer {
 public:
  // `patience`: how long the program may take to show the outcome of one step.
  explicit LessonPlayer(AppSession& session, std::chrono::milliseconds patience = kScreenTimeout)
      : session_(session), patience_(patience) {}

  // Addition, then the girl: her score file is read now.
  void ChooseGirl();
  // The task button; returns once the first task shows.
  void StartFirstTask();
  // Types each digit 0 … 9 into the units box of the sum and learns its shape there; the box is
  // left holding the 9. Needs a task open.
  void LearnDigits();
  // The three above: the girl's first task open and the digits learnt, ready to play.
  void StartLesson() {
    ChooseGirl();
    StartFirstTask();
    LearnDigits();
  }

  Task ReadTask();
  // Selects the sum column of `place` (0 the units) and types `digit` there, without waiting.
  void TypeDigit(int place, int digit);
  // Selects the sum column of `place` and erases it, without waiting. The window erases a box only
  // while no box to its left holds a typed digit: erase from the left.
  void EraseDigit(int place);
  // Types every digit of `sum`, then waits until the sum row reads `sum`.
  void TypeSum(int sum);
  // Waits until the sum row reads `number` (a blank box counts nothing).
  void WaitForSumRow(int number);
  void PressEnter() { session_.ClickOn(kImVv); }
  // Answers `task` with `written` first, as a child who works it out wrong: typed column by column
  // from the units until the boxes run out, and checked, which the program answers with the error
  // sound. Then the right sum goes over it, the digits left of it erased, and is checked. Ends with
  // the continue button showing.
  void AnswerWrongThenRight(const Task& task, int written);
  // Returns once the smiley has fallen and the continue button shows.
  void WaitForContinue();
  // Reads the task on the screen, types its sum, presses Enter and waits for the continue button.
  Task SolveTask();
  // The continue button; returns once the next task shows.
  void Continue();
  // Enter, then Yes to the exit question; returns how the program ended.
  ExitStatus ExitWithYes();

  // A screen of the worksheet: the two addends' units show digits and the sum row is blank.
  bool ShowsNewTask(const Image& screen) const;
  bool ShowsContinue(const Image& screen) const;
  // A digit box with no caption: its silver alone.
  bool ShowsBlank(const Image& screen, const Component& box) const;

 private:
  // Types `number` into the sum row from the units until it or the boxes run out, without waiting;
  // returns how many boxes it filled.
  int TypeFromTheUnits(int number);
  int ReadRow(const Image& screen, const Component& (*box_of)(int), int places) const;
  // Waits for `condition`; throws with `what` in the message when it does not come.
  Image Await(const std::function<bool(const Image&)>& condition, const std::string& what,
              std::chrono::milliseconds timeout);

  AppSession& session_;
  std::chrono::milliseconds patience_;
  DigitReader reader_;
};

}  // namespace e2e
