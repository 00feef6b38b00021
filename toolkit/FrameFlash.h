// A thick outline the window lays over a rectangle for a short while, then takes away by itself.
#pragma once

#include "toolkit/Canvas.h"
#include "toolkit/Color.h"
#include "toolkit/Component.h"
#include "toolkit/Timer.h"

namespace tk {

class FrameFlash {
 public:
  // The flash is served by a timer of its own that the window's loop serves like any other; it is
  // not one of the window's components, so it never takes input and never shows in their list.
  explicit FrameFlash(ComponentOwner& owner);

  // Outlines `area` (layout pixels, `thickness` wide, inside it) in `color` for `duration_ms`. A
  // flash still showing is replaced, and its time starts again.
  void Show(const Rect& area, Color color, int thickness, int duration_ms);
  bool Showing() const { return timer_.Enabled(); }

  // Over the window's content, before a modal box.
  void Paint(Canvas& canvas) const;

 private:
  void End();

  ComponentOwner& owner_;
  Timer timer_;
  Rect area_;
  Color color_ = colors::kRed;
  int thickness_ = 1;
};

}  // namespace tk
