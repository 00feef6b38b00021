// The parts of the window, in layout pixels, that changed since the last frame was painted.
#pragma once

#include <vector>

#include "toolkit/Geometry.h"

namespace tk {

class DirtyRegion {
 public:
  // An empty rectangle (a timer's, say) changes nothing that can be seen.
  void Add(const Rect& area);
  bool Empty() const { return rects_.empty(); }
  // Rectangles that together cover every change; they may overlap.
  const std::vector<Rect>& Rects() const { return rects_; }
  void Clear() { rects_.clear(); }

 private:
  // Beyond this many, new areas merge into the last one: composition stays cheap either way.
  static constexpr size_t kMostRects = 32;

  std::vector<Rect> rects_;
};

// The smallest rectangle that holds both; an empty one adds nothing.
Rect Union(const Rect& a, const Rect& b);

}  // namespace tk
