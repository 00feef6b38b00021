// The kind of each sum column of a checked answer, judged against the right sum and its carries.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace history {

// The sum row has five boxes: ten-thousands, thousands, hundreds, tens, units. As text they are kept
// in that order, a digit or kBlankBox each, exactly as the child saw them.
inline constexpr int kSumBoxes = 5;
inline constexpr char kBlankBox = '_';

enum class MistakeKind : uint8_t {
  kRight,
  kLeftEmpty,
  kCarryForgotten,  // one less than right (mod 10) where a carry comes in
  kCarryWhereNone,  // one more than right (mod 10) where no carry comes in; never the units
  kWrongDigit,
};

// Indexed by place: 0 the units, 1 the tens, ... 4 the ten-thousands.
using ColumnKinds = std::array<MistakeKind, kSumBoxes>;

// The kind of each column of `boxes` (kSumBoxes characters, see above) for the task first + second.
// A blank box beyond the right sum's digits is right; any other blank box is left empty. No carry
// comes into the units, so a wrong units digit is a wrong digit. The history keeps only the boxes as
// they were seen and judges them with this rule whenever it is read, so a better rule reaches old rows.
ColumnKinds KindsOfColumns(int32_t first, int32_t second, std::string_view boxes);

// One letter per kind, the same placement as the boxes (ten-thousands first): "RRRCR". Written
// beside the boxes for other readers of the file; the program itself never reads it back.
std::string KindLetters(const ColumnKinds& kinds);

// "carry forgotten", "tens", for the text and CSV outputs.
const char* KindName(MistakeKind kind);
const char* PlaceName(int place);

}  // namespace history
