// How the fixed layout meets a screen of any size: shrunk to fit, shown 1:1, or enlarged by a whole
// factor.
#pragma once

#include "toolkit/Geometry.h"

namespace tk {

class ScreenScale {
 public:
  // `layout`: the extent the layout needs; `screen`: the screen in device pixels.
  ScreenScale(Size layout, Size screen);

  double Factor() const { return factor_; }
  Size Screen() const { return screen_; }
  // The screen measured in layout pixels: what the frame to paint must cover.
  Size LayoutScreen() const { return layout_screen_; }
  Point ToLayout(Point device) const;

 private:
  double factor_ = 1.0;
  Size screen_;
  Size layout_screen_;
};

}  // namespace tk
