// Collecting changed areas without letting the list grow without bound.
#include "toolkit/DirtyRegion.h"

namespace tk {

Rect Union(const Rect& a, const Rect& b) {
  if (a.Empty()) return b;
  if (b.Empty()) return a;
  const int left = std::min(a.left, b.left);
  const int top = std::min(a.top, b.top);
  return {left, top, std::max(a.Right(), b.Right()) - left, std::max(a.Bottom(), b.Bottom()) - top};
}

void DirtyRegion::Add(const Rect& area) {
  if (area.Empty()) return;
  for (Rect& rect : rects_) {
    if (rect.Intersect(area) == area) return;  // already covered
  }
  if (rects_.size() < kMostRects) {
    rects_.push_back(area);
  } else {
    rects_.back() = Union(rects_.back(), area);
  }
}

}  // namespace tk
