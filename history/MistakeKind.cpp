// Judging each sum column: the right digit and the carry coming in, from the addends alone.
#include "history/MistakeKind.h"

namespace history {
namespace {

constexpr char kLetters[] = {'R', 'E', 'C', 'N', 'W'};

struct RightColumn {
  int digit;           // -1 beyond the right sum's digits
  bool carry_in;       // the right computation carries into this column
  bool takes_a_carry;  // a column the one before it can carry into: every one but the units
};

RightColumn RightColumnAt(int32_t first, int32_t second, int place) {
  int carry = 0;
  for (int p = 0; p < place; ++p) {
    carry = (first % 10 + second % 10 + carry) / 10;
    first /= 10;
    second /= 10;
  }
  const int column_sum = first % 10 + second % 10 + carry;
  const bool addends_ended = first == 0 && second == 0;
  const int digit = addends_ended && carry == 0 ? -1 : column_sum % 10;
  return {digit, carry == 1, place > 0};
}

MistakeKind KindOf(const RightColumn& right, char box) {
  // A box the child did not fill tells nothing of carries, even where its digit is a carry alone.
  if (box < '0' || box > '9') return right.digit < 0 ? MistakeKind::kRight : MistakeKind::kLeftEmpty;
  const int typed = box - '0';
  // A zero before the right sum's first digit does not change the number the check reads.
  const int digit = right.digit < 0 ? 0 : right.digit;
  if (typed == digit) return MistakeKind::kRight;
  if (right.carry_in && typed == (digit + 9) % 10) return MistakeKind::kCarryForgotten;
  if (right.takes_a_carry && !right.carry_in && typed == (digit + 1) % 10)
    return MistakeKind::kCarryWhereNone;
  return MistakeKind::kWrongDigit;
}

}  // namespace

ColumnKinds KindsOfColumns(int32_t first, int32_t second, std::string_view boxes) {
  ColumnKinds kinds{};
  for (int place = 0; place < kSumBoxes; ++place) {
    const size_t index = boxes.size() - 1 - place;
    const char box = place < static_cast<int>(boxes.size()) ? boxes[index] : kBlankBox;
    kinds[place] = KindOf(RightColumnAt(first, second, place), box);
  }
  return kinds;
}

std::string KindLetters(const ColumnKinds& kinds) {
  std::string letters(kSumBoxes, 'R');
  for (int place = 0; place < kSumBoxes; ++place) {
    letters[kSumBoxes - 1 - place] = kLetters[static_cast<int>(kinds[place])];
  }
  return letters;
}

const char* KindName(MistakeKind kind) {
  switch (kind) {
    case MistakeKind::kRight:
      return "right";
    case MistakeKind::kLeftEmpty:
      return "left empty";
    case MistakeKind::kCarryForgotten:
      return "carry forgotten";
    case MistakeKind::kCarryWhereNone:
      return "carry where none";
    case MistakeKind::kWrongDigit:
      return "wrong digit";
  }
  return "?";
}

const char* PlaceName(int place) {
  static const char* const kNames[kSumBoxes] = {"units", "tens", "hundreds", "thousands",
                                                "ten-thousands"};
  return place >= 0 && place < kSumBoxes ? kNames[place] : "?";
}

}  // namespace history
