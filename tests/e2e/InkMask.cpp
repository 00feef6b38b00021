// Thresholding a digit box against its silver, and comparing the masks.
#include "tests/e2e/InkMask.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "tests/e2e/Layout.h"

namespace e2e {
namespace {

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

bool InkMask::operator==(const InkMask& other) const { return SameSize(other) && ink_ == other.ink_; }

double InkMask::Overlap(const InkMask& other) const {
  if (!SameSize(other)) return 0;
  int both = 0;
  int either = 0;
  for (size_t i = 0; i < ink_.size(); ++i) {
    both += ink_[i] && other.ink_[i];
    either += ink_[i] || other.ink_[i];
  }
  return either == 0 ? 1.0 : static_cast<double>(both) / either;
}

}  // namespace e2e
