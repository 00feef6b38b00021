// The steps of a lesson as clicks, and the screens that show each step has been taken.
#include "tests/e2e/LessonPlayer.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "tests/e2e/PixelChecks.h"
#include "tests/e2e/TaskDigits.h"

namespace e2e {
namespace {

// The drum sound is played to its end before the smiley falls for 2.97 s.
constexpr std::chrono::milliseconds kDrumAndFall{5000};

// The triangles beside the continue button: solid yellow on green, the yellow a sixth of each.
constexpr Rgb kTriangleYellow = Rgb::FromHex(0xE8F008);
// About half of the sixth that is yellow, which leaves room for edge pixels blended with the
// green.
constexpr double kTriangleYellowAtLeast = 0.08;

// The five sum boxes, typed from the units, show a longer number's rightmost five digits.
static_assert(kSumPlaces == 5);
// Ten to the power of kSumPlaces, used as a modulus to get what the row shows of a longer number;
// the assertion ties the two together.
constexpr int kSumRowHolds = 100'000;

}  // namespace

// Returns the very screen on which the condition held, so that a caller such as LearnDigits can
// read from it without taking another that may differ.
Image LessonPlayer::Await(const std::function<bool(const Image&)>& condition, const std::string& what,
                          std::chrono::milliseconds timeout) {
  Observation seen = session_.WaitForScreen(condition, timeout);
  if (!seen.held) {
    throw std::runtime_error("no " + what + " within " + std::to_string(timeout.count()) + " ms");
  }
  return std::move(seen.screen);
}

bool LessonPlayer::ShowsBlank(const Image& screen, const Component& box) const {
  return InkMask::Of(screen, DigitReader::GlyphArea(session_.Mapping().ToScreen(box.bounds))).Empty();
}

bool LessonPlayer::ShowsNewTask(const Image& screen) const {
  for (int place = 0; place < kSumPlaces; ++place) {
    if (!ShowsBlank(screen, SumBox(place))) return false;
  }
  // Only the units are sure to be filled, since a short addend leaves its higher boxes blank.
  return !ShowsBlank(screen, FirstAddendBox(0)) && !ShowsBlank(screen, SecondAddendBox(0)) &&
         !ShowsContinue(screen);
}

bool LessonPlayer::ShowsContinue(const Image& screen) const {
  for (const Component& triangle : {kImDwn, kImUp}) {
    const Rect region = session_.Mapping().ToScreen(triangle.bounds);
    if (ShareNear(screen, region, kTriangleYellow, /*tolerance=*/40) < kTriangleYellowAtLeast) {
      return false;
    }
  }
  return true;
}

void LessonPlayer::ChooseGirl() {
  session_.ClickOn(kImSum);
  session_.ClickOn(kImA);
}

void LessonPlayer::StartFirstTask() {
  session_.ClickOn(kImZd);
  Await([this](const Image& screen) { return ShowsNewTask(screen); }, "first task", patience_);
}

void LessonPlayer::LearnDigits() {
  const Rect units = DigitReader::GlyphArea(session_.Mapping().ToScreen(SumBox(0).bounds));
  session_.ClickOn(SumBox(0));
  // Each wait below needs the shape to change, so the box must not already show 0 when this
  // starts; a blank box will do. Nothing can be read with ReadTask or WaitForSumRow until the
  // digits are learned.
  InkMask previous = InkMask::Of(session_.Screenshot(), units);
  for (int digit = 0; digit < 10; ++digit) {
    session_.ClickOn(kKeys[digit]);
    // A new shape in the box: the key's digit has replaced the one before.
    const Image screen = Await(
        [&](const Image& seen) {
          const InkMask mask = InkMask::Of(seen, units);
          return !mask.Empty() && mask != previous;
        },
        "digit " + std::to_string(digit) + " in the units box of the sum", patience_);
    previous = InkMask::Of(screen, units);
    reader_.Learn(digit, previous);
  }
  reader_.CheckLearned();
}

int LessonPlayer::ReadRow(const Image& screen, const Component& (*box_of)(int), int places) const {
  int number = 0;
  int place_value = 1;
  // The count must suit the row: SecondAddendBox(4) would be the first addend's units box. A blank
  // between digits reads like a 0, so 1, blank, 5 gives 105.
  for (int place = 0; place < places; ++place, place_value *= 10) {
    // A blank box counts nothing, as a leading blank does on paper.
    const Rect box = session_.Mapping().ToScreen(box_of(place).bounds);
    if (const std::optional<int> digit = reader_.Read(screen, box)) number += *digit * place_value;
  }
  return number;
}

Task LessonPlayer::ReadTask() {
  // Both addends come from one screenshot, so they belong to the same task. There is no wait here:
  // the task must already show.
  const Image screen = session_.Screenshot();
  return {ReadRow(screen, FirstAddendBox, kAddendPlaces),
          ReadRow(screen, SecondAddendBox, kAddendPlaces)};
}

void LessonPlayer::TypeDigit(int place, int digit) {
  session_.ClickOn(SumBox(place));
  session_.ClickOn(kKeys[digit]);
}

void LessonPlayer::EraseDigit(int place) {
  session_.ClickOn(SumBox(place));
  session_.ClickOn(kImSnd);
}

int LessonPlayer::TypeFromTheUnits(int number) {
  const int filled = std::min(Places(number), kSumPlaces);
  for (int place = 0; place < filled; ++place) TypeDigit(place, Digit(number, place));
  return filled;
}

// Boxes to the left of the sum are not cleared, so digits left there from a longer answer would
// make the wait time out.
void LessonPlayer::TypeSum(int sum) {
  TypeFromTheUnits(sum);
  WaitForSumRow(sum);
}

void LessonPlayer::AnswerWrongThenRight(const Task& task, int written) {
  const int filled = TypeFromTheUnits(written);
  // Without the modulus a long answer would never match: 18181818, written for 9999 + 9999, shows
  // as 81818.
  WaitForSumRow(written % kSumRowHolds);
  PressEnter();
  const int sum = task.first + task.second;
  // Runs from the left because of the window's rule for erasing. For 47 + 38 answered 715, three
  // boxes are filled and 85 needs two, so only the hundreds are erased; the other two are typed
  // over.
  for (int place = filled - 1; place >= Places(sum); --place) EraseDigit(place);
  TypeSum(sum);
  PressEnter();
  WaitForContinue();
}

void LessonPlayer::WaitForSumRow(int number) {
  Await([&](const Image& screen) { return ReadRow(screen, SumBox, kSumPlaces) == number; },
        std::to_string(number) + " in the sum row", patience_);
}

void LessonPlayer::WaitForContinue() {
  Await([this](const Image& screen) { return ShowsContinue(screen); },
        "continue button after the smiley's fall", patience_ + kDrumAndFall);
}

Task LessonPlayer::SolveTask() {
  const Task task = ReadTask();
  TypeSum(task.first + task.second);
  PressEnter();
  WaitForContinue();
  return task;
}

void LessonPlayer::Continue() {
  session_.ClickOn(kImContin);
  // The solved task's screen cannot pass for the new one, as its sum row is still filled.
  Await([this](const Image& screen) { return ShowsNewTask(screen); }, "next task", patience_);
}

ExitStatus LessonPlayer::ExitWithYes() {
  session_.Input().Tap("Return");
  // The question must cover the window's green middle before "y" is pressed, or the key could
  // arrive with no question to answer.
  Await([](const Image& screen) { return !ShowsGreenMiddle(screen); }, "exit question", patience_);
  session_.Input().Tap("y");
  const std::optional<ExitStatus> ended = session_.Program().WaitForExit(patience_);
  if (!ended) throw std::runtime_error("the program still runs after Yes");
  return *ended;
}

}  // namespace e2e
