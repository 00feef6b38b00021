// Which pixels of a digit box carry a glyph's ink, and how much two such masks overlap.
#pragma once

#include <vector>

#include "tests/e2e/Geometry.h"
#include "tests/e2e/Image.h"

namespace e2e {

class InkMask {
 public:
  // The box's pixels that lie more than halfway from its silver to the ink. The three inks (navy,
  // purple, red) all lie 192 from silver in their farthest channel, so a glyph gives the same
  // mask in any of them, its blended edge included.
  static InkMask Of(const Image& screen, Rect box);

  bool Empty() const { return inked_ == 0; }
  int InkedPixels() const { return inked_; }
  // Shared ink over the ink of either (intersection over union): 1 for the same shape, 0 for
  // shapes that do not touch. On a screen enlarged by a real factor, boxes of one layout size may
  // differ by a pixel; masks that differ by more share nothing.
  double Overlap(const InkMask& other) const;
  bool operator==(const InkMask& other) const;

 private:
  bool SameSize(const InkMask& other) const;
  bool NearlySameSize(const InkMask& other) const;

  Size size_;
  std::vector<bool> ink_;
  int inked_ = 0;
};

}  // namespace e2e
