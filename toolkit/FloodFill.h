// The pixels joined to a starting set through neighbours that belong to one area: the flood fill.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "toolkit/Geometry.h"

namespace tk {

// Calls `reach` once for every pixel of a `size` grid that `inside` accepts and that is joined to
// one of `starts` through accepted pixels to the left, right, top or bottom. Iterative, so a large
// area cannot overflow the stack. `inside` may be asked again about a pixel it refused, so whatever
// `reach` changes must only be pixels already reached.
template <class Inside, class Reach>
void ForEachFilledPixel(Size size, std::span<const Point> starts, Inside inside, Reach reach) {
  std::vector<bool> seen(static_cast<std::size_t>(size.width) * size.height);
  std::vector<Point> pending;
  const auto visit = [&](Point p) {
    if (p.x < 0 || p.y < 0 || p.x >= size.width || p.y >= size.height) return;
    const std::size_t index = static_cast<std::size_t>(p.y) * size.width + p.x;
    if (seen[index] || !inside(p)) return;
    seen[index] = true;
    pending.push_back(p);
  };
  for (const Point start : starts) visit(start);
  while (!pending.empty()) {
    const Point p = pending.back();
    pending.pop_back();
    reach(p);
    visit({p.x + 1, p.y});
    visit({p.x - 1, p.y});
    visit({p.x, p.y + 1});
    visit({p.x, p.y - 1});
  }
}

}  // namespace tk
