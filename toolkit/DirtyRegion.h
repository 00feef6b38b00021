// The parts of the window, in layout pixels, that changed since the last frame was painted.
#pragma once

#include <memory>
#include <vector>

#include "toolkit/Geometry.h"

// pixman's region, kept out of this header so that the lesson never sees pixman.
struct pixman_region32;

namespace tk {

class DirtyRegion {
 public:
  DirtyRegion();
  ~DirtyRegion();
  DirtyRegion(const DirtyRegion&) = delete;
  DirtyRegion& operator=(const DirtyRegion&) = delete;

  // An empty rectangle (a timer's, say) changes nothing that can be seen.
  void Add(const Rect& area);
  bool Empty() const;
  // Rectangles that do not overlap and together cover exactly every change.
  std::vector<Rect> Rects() const;
  void Clear();

 private:
  struct Free {
    void operator()(pixman_region32* region) const;
  };

  std::unique_ptr<pixman_region32, Free> region_;
};

}  // namespace tk
