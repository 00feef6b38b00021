// Reading the worksheet's digits off a screenshot, as a person who has learned their shapes: each
// digit is known by the ink mask it left in a box, and a box is read as the learned digit whose
// mask its own overlaps most.
#pragma once

#include <array>
#include <optional>

#include "tests/e2e/Geometry.h"
#include "tests/e2e/Image.h"
#include "tests/e2e/InkMask.h"

namespace e2e {

class DigitReader {
 public:
  // The part of a box that shows only its caption: its edges can lie under neighbours (the plus
  // sign's box, the carry mark).
  static Rect GlyphArea(Rect box) { return box.Inset(2); }

  void Learn(int digit, InkMask mask);
  // Throws unless all ten digits are learned and no two of them look alike.
  void CheckLearned() const;

  // The digit that a box shows, or nothing for a blank box. Throws when the ink is like no
  // learned digit.
  std::optional<int> Read(const Image& screen, Rect box) const;

 private:
  std::array<std::optional<InkMask>, 10> digits_;
};

}  // namespace e2e
