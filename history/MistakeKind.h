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
  kCarryWhereNone,  // one more than right (mod 10) where no carry comes in
  kWrongDigit,
};

// Indexed by place: 0 the units, 1 the tens, ... 4 the ten-thousands.
using ColumnKinds = std::array<MistakeKind, kSumBoxes>;

// The kind of each column of `boxes` (kSumBoxes characters, see above) for the task first + second.
// A blank box beyond the right sum's digits is right; a blank box whose right digit is only the
// carry of the column before (the thousands' 1 of 570 + 480) counts as the carry forgotten.
ColumnKinds KindsOfColumns(int32_t first, int32_t second, std::string_view boxes);

// One letter per kind, the same placement as the boxes (ten-thousands first): "RRRCR".
std::string KindLetters(const ColumnKinds& kinds);
ColumnKinds KindsFromLetters(std::string_view letters);

// "carry forgotten", "tens", for the text and CSV outputs.
const char* KindName(MistakeKind kind);
const char* PlaceName(int place);

}  // namespace history
