// Slips made among the digits the child wrote; blank boxes are not the child's digits and stay.
#include "tests/support/PupilSlips.h"

#include <utility>
#include <vector>

#include "history/MistakeKind.h"

namespace simulated {
namespace {

// Gives 0 to count - 1. `count` must be at least 1, since the distribution needs its lower bound
// no higher than its upper, so callers turn away empty lists first.
int Draw(int count, std::mt19937& random) {
  return std::uniform_int_distribution<int>(0, count - 1)(random);
}

std::vector<size_t> DigitBoxes(const std::string& boxes) {
  std::vector<size_t> digits;
  for (size_t index = 0; index < boxes.size(); ++index) {
    if (boxes[index] != history::kBlankBox) digits.push_back(index);
  }
  return digits;
}

// 0 and 9 have one neighbouring digit each, so they take no draw; the result stays a single digit.
char OffByOne(char digit, std::mt19937& random) {
  if (digit == '0') return '1';
  if (digit == '9') return '8';
  return static_cast<char>(digit + (Draw(2, random) == 0 ? -1 : 1));
}

char OtherDigit(char digit, std::mt19937& random) {
  // The step is 1 to 9 modulo 10, so the digit never comes back as itself: 7 with a draw of 4
  // gives 12, hence 2.
  return static_cast<char>('0' + (digit - '0' + 1 + Draw(9, random)) % 10);
}

// Neighbours in the child's row: two digit boxes side by side.
std::string SwapNeighbours(std::string boxes, const std::vector<size_t>& digits, std::mt19937& random) {
  std::vector<size_t> swappable;
  for (size_t at = 0; at + 1 < digits.size(); ++at) {
    const size_t left = digits[at];
    // A blank between two digits parts them, and equal digits would swap unseen: "1_2" and "33"
    // offer no pair and come back unchanged.
    if (digits[at + 1] == left + 1 && boxes[left] != boxes[left + 1]) swappable.push_back(left);
  }
  if (swappable.empty()) return boxes;
  const size_t left = swappable[Draw(static_cast<int>(swappable.size()), random)];
  std::swap(boxes[left], boxes[left + 1]);
  return boxes;
}

}  // namespace

std::string Slipped(SlipKind kind, std::string boxes, std::mt19937& random) {
  const std::vector<size_t> digits = DigitBoxes(boxes);
  if (digits.empty()) return boxes;
  // Taken before the single-box draw below, as a swap draws among pairs instead.
  if (kind == SlipKind::kNeighboursSwapped) return SwapNeighbours(std::move(boxes), digits, random);
  char& box = boxes[digits[Draw(static_cast<int>(digits.size()), random)]];
  switch (kind) {
    case SlipKind::kOffByOne:
      box = OffByOne(box, random);
      break;
    case SlipKind::kOtherDigit:
      box = OtherDigit(box, random);
      break;
    case SlipKind::kBoxLeftEmpty:
      box = history::kBlankBox;
      break;
    case SlipKind::kNeighboursSwapped:
      break;
  }
  return boxes;
}

// Splits `rate` evenly: 0.2 gives each kind 0.05.
std::vector<SlipModel> EveryKindOfSlip(double rate) {
  return {{SlipKind::kOffByOne, rate / 4},
          {SlipKind::kOtherDigit, rate / 4},
          {SlipKind::kNeighboursSwapped, rate / 4},
          {SlipKind::kBoxLeftEmpty, rate / 4}};
}

}  // namespace simulated
