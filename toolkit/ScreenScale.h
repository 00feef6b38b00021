// How the fixed layout meets a screen of any size, and the one rounding rule between layout and
// device pixels that drawing and hit testing share.
#pragma once

#include "toolkit/Geometry.h"

namespace tk {

class ScreenScale {
 public:
  // Below this the layout is shown pixel for pixel: a factor just above 1 would only soften it.
  static constexpr double kSmallestEnlargement = 1.25;

  // `layout`: the extent the layout needs; `screen`: the screen in device pixels. Shrinks the layout
  // to fit a smaller screen, shows it 1:1 up to kSmallestEnlargement, and enlarges it by the real
  // factor that fits beyond.
  ScreenScale(Size layout, Size screen);
  // A fixed factor, as for drawing 1:1 into a bitmap of layout pixels.
  static ScreenScale WithFactor(double factor, Size screen);

  double Factor() const { return factor_; }
  Size Screen() const { return screen_; }
  // The screen measured in layout pixels: what the window must cover.
  Size LayoutScreen() const { return layout_screen_; }

  // A layout edge at `layout` lies on the device edge round(layout × factor); a rectangle's right
  // and bottom edges follow the same rule, so neighbours share their edges exactly.
  int ToDevice(int layout) const;
  Point ToDevice(Point layout) const { return {ToDevice(layout.x), ToDevice(layout.y)}; }
  Rect ToDevice(const Rect& layout) const;
  // The layout pixel whose device rectangle holds the device pixel: the inverse of ToDevice.
  int ToLayout(int device) const;
  Point ToLayout(Point device) const { return {ToLayout(device.x), ToLayout(device.y)}; }

 private:
  ScreenScale(double factor, Size screen);

  double factor_ = 1.0;
  Size screen_;
  Size layout_screen_;
};

}  // namespace tk
