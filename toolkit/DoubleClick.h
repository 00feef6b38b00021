// Tells whether a press is the second press of a double-click: close in time and place to the last one.
#pragma once

#include <cstdint>
#include <cstdlib>

#include "toolkit/Geometry.h"

namespace tk {

class DoubleClickTracker {
 public:
  static constexpr int64_t kMaxIntervalMs = 500;  // the desktop's usual double-click time
  static constexpr int kMaxDistance = 2;          // within a 4 × 4 pixel square around the first press

  // Records a press and says whether it completes a double-click. A third quick press starts afresh.
  bool Press(Point at, int64_t time_ms) {
    const bool is_double = armed_ && time_ms - last_time_ms_ <= kMaxIntervalMs &&
                           std::abs(at.x - last_.x) <= kMaxDistance &&
                           std::abs(at.y - last_.y) <= kMaxDistance;
    armed_ = !is_double;
    last_ = at;
    last_time_ms_ = time_ms;
    return is_double;
  }

 private:
  bool armed_ = false;
  Point last_;
  int64_t last_time_ms_ = 0;
};

}  // namespace tk
