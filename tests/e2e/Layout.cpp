// The start screen's components and the scale rule.
#include "tests/e2e/Layout.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace e2e {

std::vector<Component> StartScreenComponents() {
  std::vector<Component> shown(std::begin(kOperationButtons), std::end(kOperationButtons));
  shown.push_back(kButton1);
  for (const DigitBox& box : kDigitBoxes) shown.push_back(box.component);
  return shown;
}

ScreenMapping::ScreenMapping(Size screen) : screen_(screen) {
  const double fit = std::min(static_cast<double>(screen.width) / kLayoutExtent.width,
                              static_cast<double>(screen.height) / kLayoutExtent.height);
  // Shrunk to fit, 1:1 up to 1.25, and the real factor that fits beyond.
  if (fit < 1.0 || fit >= 1.25) factor_ = fit;
}

Rect ScreenMapping::ToScreen(Rect layout) const {
  // Every edge lands on the nearest device edge.
  const int left = static_cast<int>(std::lround(layout.left * factor_));
  const int top = static_cast<int>(std::lround(layout.top * factor_));
  const int right = static_cast<int>(std::lround(layout.Right() * factor_));
  const int bottom = static_cast<int>(std::lround(layout.Bottom() * factor_));
  return {left, top, right - left, bottom - top};
}

Point ScreenMapping::ToScreen(Point layout) const {
  return {static_cast<int>(std::lround(layout.x * factor_)),
          static_cast<int>(std::lround(layout.y * factor_))};
}

}  // namespace e2e
