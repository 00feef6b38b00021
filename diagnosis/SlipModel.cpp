// The slip shapes by the digits of the two numbers, and the slip rate's prior.
#include "diagnosis/SlipModel.h"

#include <array>
#include <cmath>

#include "history/MistakeKind.h"

namespace diagnosis {
namespace {

// The share of slips of each shape; each shape's share is spread over the answers it can make.
constexpr double kOneDigitChanged = 0.55;
constexpr double kNeighboursSwapped = 0.1;
constexpr double kDigitDropped = 0.08;
constexpr double kDigitAdded = 0.07;
constexpr double kAnythingElse = 0.2;
constexpr double kAnswersTheBoxesHold = 100000;
// Boxes left with a gap or empty: the same chance whatever was meant.
constexpr double kNoNumber = 0.05;
// The prior of the slip rate: Beta(1, 4).
constexpr int kPriorSlips = 1;
constexpr int kPriorRight = 4;

struct Digits {
  std::array<int, history::kSumBoxes + 2> digit{};  // most significant first
  int count = 0;
};

Digits DigitsOf(int32_t number) {
  Digits digits;
  std::array<int, history::kSumBoxes + 2> reversed{};
  do {
    reversed[digits.count++] = number % 10;
    number /= 10;
  } while (number > 0 && digits.count < static_cast<int>(reversed.size()));
  for (int index = 0; index < digits.count; ++index) {
    digits.digit[index] = reversed[digits.count - 1 - index];
  }
  return digits;
}

// `longer` with one of its digits taken out is `shorter`.
bool OneDropped(const Digits& longer, const Digits& shorter) {
  int skipped = 0;
  for (int index = 0; index < shorter.count; ++index) {
    if (shorter.digit[index] == longer.digit[index + skipped]) continue;
    if (++skipped > 1 || shorter.digit[index] != longer.digit[index + skipped]) return false;
  }
  return true;
}

// The shapes a slip can take, each spread over the answers it can make from a number of `count`
// digits.
enum class Shape { kOneDigitChanged, kNeighboursSwapped, kDigitDropped, kDigitAdded, kAnythingElse };

// The chance of one answer of `shape`, from a meant number of `count` digits (the shown number's for
// an added digit), as SameLength and ShapeOf tell them.
double ChanceOf(Shape shape, int count) {
  double chance = 0;
  switch (shape) {
    case Shape::kOneDigitChanged:
      chance = kOneDigitChanged / (9.0 * count);
      break;
    case Shape::kNeighboursSwapped:
      if (count > 1) chance = kNeighboursSwapped / (count - 1);
      break;
    case Shape::kDigitDropped:
      chance = kDigitDropped / count;
      break;
    case Shape::kDigitAdded:
      chance = kDigitAdded / (10.0 * count);
      break;
    case Shape::kAnythingElse:
      break;
  }
  return chance + kAnythingElse / kAnswersTheBoxesHold;
}

constexpr int kShapes = 5;
constexpr int kMostDigits = history::kSumBoxes + 2;

// The log of every chance above, worked out once: the diagnosis asks for one per answer and
// candidate, and a logarithm costs more than the rest of telling the shape.
struct LogChances {
  LogChances() {
    for (int shape = 0; shape < kShapes; ++shape) {
      for (int count = 1; count <= kMostDigits; ++count)
        of[shape][count] = std::log(ChanceOf(static_cast<Shape>(shape), count));
    }
  }
  std::array<std::array<double, kMostDigits + 1>, kShapes> of{};
};

Shape SameLength(const Digits& shown, const Digits& meant) {
  int first_difference = -1;
  int differences = 0;
  for (int index = 0; index < meant.count; ++index) {
    if (shown.digit[index] == meant.digit[index]) continue;
    if (differences++ == 0) first_difference = index;
  }
  if (differences == 1) return Shape::kOneDigitChanged;
  const int next = first_difference + 1;
  if (differences == 2 && next < meant.count && shown.digit[first_difference] == meant.digit[next] &&
      shown.digit[next] == meant.digit[first_difference]) {
    return Shape::kNeighboursSwapped;
  }
  return Shape::kAnythingElse;
}

}  // namespace

double LogSlipShape(int32_t shown, int32_t intended) {
  static const double kLogNoNumber = std::log(kNoNumber);
  static const LogChances kLogChances;
  if (shown < 0) return kLogNoNumber;
  const Digits seen = DigitsOf(shown);
  const Digits meant = DigitsOf(intended);
  Shape shape = Shape::kAnythingElse;
  int count = meant.count;
  if (seen.count == meant.count) shape = SameLength(seen, meant);
  if (seen.count + 1 == meant.count && OneDropped(meant, seen)) shape = Shape::kDigitDropped;
  if (seen.count == meant.count + 1 && OneDropped(seen, meant)) {
    shape = Shape::kDigitAdded;
    count = seen.count;
  }
  return kLogChances.of[static_cast<int>(shape)][count];
}

SlipRate::SlipRate(int answers)
    : answers_(answers), log_factorial_(answers + kPriorSlips + kPriorRight + 1) {
  for (size_t n = 1; n < log_factorial_.size(); ++n) {
    log_factorial_[n] = log_factorial_[n - 1] + std::log(static_cast<double>(n));
  }
}

// log B(slips + a, right + b) - log B(a, b), for whole a and b.
double SlipRate::LogChanceOf(int slips) const {
  const auto log_beta = [this](int a, int b) {
    return log_factorial_[a - 1] + log_factorial_[b - 1] - log_factorial_[a + b - 1];
  };
  return log_beta(slips + kPriorSlips, answers_ - slips + kPriorRight) -
         log_beta(kPriorSlips, kPriorRight);
}

double SlipRate::Estimate(int slips) const {
  return static_cast<double>(slips + kPriorSlips) / (answers_ + kPriorSlips + kPriorRight);
}

}  // namespace diagnosis
