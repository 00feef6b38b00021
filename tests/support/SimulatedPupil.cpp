// The simulated pupil: the right column procedure with the unknown facts put in, or a wrong procedure,
// then a slip now and then.
#include "tests/support/SimulatedPupil.h"

#include <algorithm>

#include "history/MistakeKind.h"
#include "lesson/LadderDraw.h"

namespace simulated {
namespace {

// The two digits are ordered before the lookup because the map's keys are (smaller, larger): 8 + 7
// and 7 + 8 both find the entry {7, 8}. A pair without an entry gets its right sum.
int ColumnResult(const PupilTraits& traits, int a, int b) {
  const auto unknown = traits.unknown_facts.find({std::min(a, b), std::max(a, b)});
  return unknown == traits.unknown_facts.end() ? a + b : unknown->second;
}

// Right to left; in a column where both addends have a digit the pupil's own result for their sum.
int32_t WithFacts(const PupilTraits& traits, int32_t first, int32_t second) {
  const int shorter = std::min(report::DigitCount(first), report::DigitCount(second));
  const int longer = std::max(report::DigitCount(first), report::DigitCount(second));
  int32_t written = 0;
  int32_t power = 1;
  int carry = 0;
  for (int place = 0; place < longer; ++place, power *= 10) {
    const int a = report::DigitAt(first, place);
    const int b = report::DigitAt(second, place);
    // The carry is added after the lookup, so a wrong fact concerns the two digits alone. With {7,
    // 8} -> 14, 47 + 38 gives 14 in the units (write 4, carry 1), then 4 + 3 + 1 = 8: 84 instead
    // of 85.
    const int total = (place < shorter ? ColumnResult(traits, a, b) : a + b) + carry;
    written += total % 10 * power;
    carry = total / 10;
  }
  // After the loop `power` is one place past the longer number, so a last carry becomes the
  // leading digit: 57 + 68 leaves 25 written, carry 1 and power 100, hence 125.
  return written + carry * power;
}

}  // namespace

// The procedure is asked before the facts, in the same order as in SimulatedPupil::Written, so
// both judge the same mistake. A pupil with neither trait finds every task relevant, which lets
// PlayRelevant count each one.
bool Shows(const PupilTraits& traits, int32_t first, int32_t second) {
  if (traits.procedure) return report::Written(*traits.procedure, first, second) != first + second;
  if (!traits.unknown_facts.empty()) return WithFacts(traits, first, second) != first + second;
  return true;
}

SimulatedPupil::SimulatedPupil(PupilTraits traits, uint32_t seed)
    : traits_(std::move(traits)), random_(seed) {}

// Both bounds of the distribution are inclusive, so the result is 0 to count - 1 and `count` must
// be at least 1.
int SimulatedPupil::Next(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }

int32_t SimulatedPupil::Written(int32_t first, int32_t second) const {
  if (traits_.procedure) return report::Written(*traits_.procedure, first, second);
  return WithFacts(traits_, first, second);
}

// One of the digits written becomes another digit.
void SimulatedPupil::Slip(std::string& boxes) {
  const size_t first_digit = boxes.find_first_not_of(history::kBlankBox);
  const size_t index = first_digit + Next(static_cast<int>(boxes.size() - first_digit));
  // The shift is 1 to 9, never a multiple of 10, so the digit always changes: 8 with Next(9) == 4
  // becomes (8 + 5) % 10 = 3.
  boxes[index] = static_cast<char>('0' + (boxes[index] - '0' + 1 + Next(9)) % 10);
}

std::string SimulatedPupil::FirstAnswer(int32_t first, int32_t second) {
  std::string boxes = Boxes(Written(first, second));
  if (std::uniform_real_distribution<double>(0.0, 1.0)(random_) < traits_.slip_rate) Slip(boxes);
  return boxes;
}

history::TaskRecord SimulatedPupil::Answer(int32_t first, int32_t second, int32_t score, int64_t at_ms) {
  history::TaskRecord task;
  task.shown_at = at_ms;
  task.addend1 = first;
  task.addend2 = second;
  task.score = score;
  const std::string right = Boxes(first + second);
  // The second entry is the right answer itself, so the last check is always right; the break
  // keeps a right first answer from being checked twice. Checks fall 20 and 40 seconds after the
  // task is shown.
  for (const std::string& boxes : {FirstAnswer(first, second), right}) {
    const bool is_right = boxes == right;
    task.checks.push_back({at_ms + 20000 * static_cast<int64_t>(task.checks.size() + 1), boxes, is_right,
                           history::KindsOfColumns(first, second, boxes)});
    if (is_right) break;
  }
  task.outcome = task.checks.size() == 1 ? history::Outcome::kFirstTry : history::Outcome::kAfterMistake;
  task.ended_at = task.checks.back().at;
  task.point_given = true;
  return task;
}

std::pair<int32_t, int32_t> SimulatedPupil::DrawTask(int32_t score) {
  auto next = [this](int count) { return Next(count); };
  return ladder::DrawTask(score, next);
}

std::vector<history::TaskRecord> SimulatedPupil::PlayRelevant(int32_t score, int relevant,
                                                              int64_t start_ms) {
  std::vector<history::TaskRecord> tasks;
  // Tasks that do not show the trait are kept in the result but not counted, so it may hold more
  // than `relevant` tasks. The ladder must be able to draw a relevant task at `score`, or the loop
  // does not end.
  for (int played = 0; played < relevant;) {
    const auto [first, second] = DrawTask(score);
    if (Shows(traits_, first, second)) ++played;
    tasks.push_back(Answer(first, second, score, start_ms + 60000 * static_cast<int64_t>(tasks.size())));
  }
  return tasks;
}

std::string Boxes(int32_t number) {
  const std::string digits = std::to_string(number);
  // The min keeps the unsigned subtraction from wrapping: a number with more digits than boxes
  // comes back whole, without blanks.
  return std::string(history::kSumBoxes - std::min<size_t>(digits.size(), history::kSumBoxes),
                     history::kBlankBox) +
         digits;
}

}  // namespace simulated
