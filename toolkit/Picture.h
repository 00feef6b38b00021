// A picture at its own pixel size, top-left on the component's corner, cut off at the component.
#pragma once

#include "toolkit/Component.h"

namespace tk {

class Picture : public Component {
 public:
  Picture(std::string name, Rect bounds, Bitmap picture)
      : Component(std::move(name), bounds), picture_(std::move(picture)) {}

  // Never stretched or centred; a strip it leaves uncovered shows what lies beneath.
  void Paint(Canvas& canvas) const override { canvas.DrawBitmap(picture_, {Left(), Top()}, Bounds()); }

 private:
  Bitmap picture_;
};

}  // namespace tk
