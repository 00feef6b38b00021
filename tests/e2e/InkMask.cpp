// Thresholding a digit box against its silver, and comparing the masks.
#include "tests/e2e/InkMask.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "tests/e2e/Layout.h"

namespace e2e {
namespace {

// Turns a box of the screenshot into a row-by-row list of inked and plain pixels with a count of
// the inked ones, and scores two such lists by their shared ink. Of builds the list; Overlap
// accepts boxes a pixel apart in size, while equality wants the same size.
constexpr int kInkDistance = 192;

int FarthestChannel(Rgb a, Rgb b) {
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

}  // namespace

InkMask InkMask::Of(const Image& screen, Rect box) {
  if (!screen.Contains(box)) throw std::out_of_range("digit box outside the screenshot");
  InkMask mask;
  mask.size_ = {box.width, box.height};
  mask.ink_.reserve(static_cast<size_t>(box.width) * box.height);
  for (int y = box.top; y < box.Bottom(); ++y) {
    for (int x = box.left; x < box.Right(); ++x) {
      // A pixel exactly halfway, at distance 96, stays plain; 97 is ink.
      const bool inked = FarthestChannel(screen.At({x, y}), kSilver) > kInkDistance / 2;
      mask.ink_.push_back(inked);
      mask.inked_ += inked;
    }
  }
  return mask;
}

bool InkMask::SameSize(const InkMask& other) const {
  return size_.width == other.size_.width && size_.height == other.size_.height;
}

// The sizes are compared too, because a 2x6 and a 3x4 box give lists of equal length.
bool InkMask::operator==(const InkMask& other) const { return SameSize(other) && ink_ == other.ink_; }

double InkMask::Overlap(const InkMask& other) const {
  if (!NearlySameSize(other)) return 0;
  // Compared from the top-left corner, where the caption starts, over the part both boxes cover.
  const int width = std::min(size_.width, other.size_.width);
  const int height = std::min(size_.height, other.size_.height);
  int both = 0;
  int either = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Each mask is indexed with its own width, as their rows may differ in length by a pixel.
      const bool mine = ink_[static_cast<size_t>(y) * size_.width + x];
      const bool theirs = other.ink_[static_cast<size_t>(y) * other.size_.width + x];
      both += mine && theirs;
      either += mine || theirs;
    }
  }
  // Two blank masks count as alike, which also avoids dividing by zero. 30 shared pixels out of 40
  // give 0.75.
  return either == 0 ? 1.0 : static_cast<double>(both) / either;
}

bool InkMask::NearlySameSize(const InkMask& other) const {
  return std::abs(size_.width - other.size_.width) <= 1 &&
         std::abs(size_.height - other.size_.height) <= 1;
}

}  // namespace e2e
