// The choice of scale factor and the mapping of device pixels back to layout pixels.
#include "toolkit/ScreenScale.h"

#include <algorithm>
#include <cmath>

namespace tk {

ScreenScale::ScreenScale(Size layout, Size screen) : screen_(screen) {
  const double across = static_cast<double>(screen.width) / layout.width;
  const double down = static_cast<double>(screen.height) / layout.height;
  const double fit = std::min(across, down);
  if (fit < 1.0) {
    factor_ = fit;  // everything stays visible and reachable
  } else if (fit >= 2.0) {
    factor_ = std::floor(fit);  // whole factors keep edges crisp
  }
  layout_screen_ = {static_cast<int>(std::ceil(screen.width / factor_ - 1e-9)),
                    static_cast<int>(std::ceil(screen.height / factor_ - 1e-9))};
}

Point ScreenScale::ToLayout(Point device) const {
  return {static_cast<int>(std::floor(device.x / factor_)),
          static_cast<int>(std::floor(device.y / factor_))};
}

}  // namespace tk
