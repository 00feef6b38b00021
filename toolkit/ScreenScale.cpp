// The choice of scale factor and the rounding rule between layout and device pixels.
#include "toolkit/ScreenScale.h"

#include <algorithm>
#include <cmath>

namespace tk {
namespace {

double FactorFor(Size layout, Size screen) {
  const double across = static_cast<double>(screen.width) / layout.width;
  const double down = static_cast<double>(screen.height) / layout.height;
  const double fit = std::min(across, down);
  if (fit >= 1.0 && fit < ScreenScale::kSmallestEnlargement) return 1.0;
  return fit;  // smaller: everything stays visible and reachable; larger: the screen is filled
}

}  // namespace

ScreenScale::ScreenScale(Size layout, Size screen) : ScreenScale(FactorFor(layout, screen), screen) {}

ScreenScale::ScreenScale(double factor, Size screen) : factor_(factor), screen_(screen) {
  layout_screen_ = {ToLayout(screen.width - 1) + 1, ToLayout(screen.height - 1) + 1};
}

ScreenScale ScreenScale::WithFactor(double factor, Size screen) { return ScreenScale(factor, screen); }

int ScreenScale::ToDevice(int layout) const { return static_cast<int>(std::lround(layout * factor_)); }

Rect ScreenScale::ToDevice(const Rect& layout) const {
  const int left = ToDevice(layout.left);
  const int top = ToDevice(layout.top);
  return {left, top, ToDevice(layout.Right()) - left, ToDevice(layout.Bottom()) - top};
}

int ScreenScale::ToLayout(int device) const {
  // A first guess, then the exact answer under the rounding rule.
  int layout = static_cast<int>(std::floor((device + 0.5) / factor_));
  while (ToDevice(layout + 1) <= device) ++layout;
  while (ToDevice(layout) > device) --layout;
  return layout;
}

}  // namespace tk
