// Learning the digits' masks and matching boxes against them.
#include "tests/e2e/DigitReader.h"

#include <sstream>
#include <stdexcept>

namespace e2e {
namespace {

// The same glyph in another ink differs only in a few edge pixels; different digits share far less.
constexpr double kSameDigitAtLeast = 0.8;

}  // namespace

// at() throws for a digit outside the table. Learning a digit again replaces its mask.
void DigitReader::Learn(int digit, InkMask mask) { digits_.at(digit) = std::move(mask); }

void DigitReader::CheckLearned() const {
  for (int a = 0; a < 10; ++a) {
    if (!digits_[a] || digits_[a]->Empty()) {
      throw std::logic_error("the digit " + std::to_string(a) + " was not learned");
    }
    // Compares each pair once; the masks below `a` have already passed the check above.
    for (int b = 0; b < a; ++b) {
      const double overlap = digits_[a]->Overlap(*digits_[b]);
      if (overlap >= kSameDigitAtLeast) {
        std::ostringstream why;
        why << "the digits " << b << " and " << a << " look alike (overlap " << overlap << ")";
        throw std::runtime_error(why.str());
      }
    }
  }
}

// An empty box gives nothing, while ink that resembles no learned digit throws, so a misread
// cannot pass for an empty box.
std::optional<int> DigitReader::Read(const Image& screen, Rect box) const {
  const InkMask seen = InkMask::Of(screen, GlyphArea(box));
  if (seen.Empty()) return std::nullopt;
  int best = -1;
  double best_overlap = 0;
  for (int digit = 0; digit < 10; ++digit) {
    if (!digits_[digit]) continue;
    const double overlap = seen.Overlap(*digits_[digit]);
    // Strictly greater, so the lower digit wins a tie.
    if (overlap > best_overlap) {
      best = digit;
      best_overlap = overlap;
    }
  }
  // A best overlap of 0.75 is refused rather than taken as a guess. If nothing overlapped at all,
  // the message shows -1 as the best digit.
  if (best_overlap < kSameDigitAtLeast) {
    std::ostringstream why;
    why << "the box at " << box << " shows " << seen.InkedPixels()
        << " pixels of ink like no learned digit (best " << best << ", overlap " << best_overlap << ")";
    throw std::runtime_error(why.str());
  }
  return best;
}

}  // namespace e2e
