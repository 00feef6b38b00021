// Collecting changed areas in a pixman region, which merges them without overlap.
#include "toolkit/DirtyRegion.h"

#include <pixman.h>

namespace tk {

void DirtyRegion::Free::operator()(pixman_region32* region) const {
  // Releases what pixman allocated inside the region; the delete after it frees only the struct
  // itself.
  pixman_region32_fini(region);
  delete region;
}

// pixman needs the region initialised before any other call, including the one in the deleter.
DirtyRegion::DirtyRegion() : region_(new pixman_region32_t) { pixman_region32_init(region_.get()); }

DirtyRegion::~DirtyRegion() = default;

void DirtyRegion::Add(const Rect& area) {
  if (area.Empty()) return;
  pixman_region32_union_rect(region_.get(), region_.get(), area.left, area.top,
                             static_cast<unsigned>(area.width), static_cast<unsigned>(area.height));
}

bool DirtyRegion::Empty() const { return !pixman_region32_not_empty(region_.get()); }

std::vector<Rect> DirtyRegion::Rects() const {
  int count = 0;
  // The boxes belong to the region, so they are copied out before a later Add or Clear can change
  // them.
  const pixman_box32_t* boxes = pixman_region32_rectangles(region_.get(), &count);
  std::vector<Rect> rects;
  rects.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    const pixman_box32_t& box = boxes[i];
    // A box holds two corners, the second one exclusive: x1 10 and x2 30 give a width of 20.
    rects.push_back({box.x1, box.y1, box.x2 - box.x1, box.y2 - box.y1});
  }
  return rects;
}

void DirtyRegion::Clear() { pixman_region32_clear(region_.get()); }

}  // namespace tk
