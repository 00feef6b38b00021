// The unstable mistakes a child makes now and then on top of its habits: each a kind of change to
// the boxes, made to a share of the answers.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace simulated {

enum class SlipKind : uint8_t {
  kOffByOne,           // one digit one more or one less
  kOtherDigit,         // one digit replaced by any other digit
  kNeighboursSwapped,  // two neighbouring digits swapped
  kBoxLeftEmpty,       // one digit's box left blank
};

// More than about a third of the answers slipping would be a child not attending at all, not slips.
inline constexpr double kMaxSlipRate = 0.35;

struct SlipModel {
  SlipKind kind = SlipKind::kOtherDigit;
  double rate = 0.0;  // share of answers with this slip, 0 to kMaxSlipRate
};

// `rate` of the answers slipping, shared evenly among the four kinds of slip.
std::vector<SlipModel> EveryKindOfSlip(double rate);

// `boxes` (the sum row as MistakeKind.h describes it) with one slip of `kind` among its digits. A
// swap of two neighbours that are the same digit, or of an answer of one digit, leaves it as it was:
// such a slip shows nothing.
std::string Slipped(SlipKind kind, std::string boxes, std::mt19937& random);

}  // namespace simulated
