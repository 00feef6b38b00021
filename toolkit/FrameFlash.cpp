// The frame flash: painted while its timer runs, the area repainted when it ends.
#include "toolkit/FrameFlash.h"

namespace tk {

FrameFlash::FrameFlash(ComponentOwner& owner) : owner_(owner), timer_("FrameFlash", 0) {
  timer_.AttachTo(&owner_);
  timer_.on_tick = [this](Component&) { End(); };
}

void FrameFlash::Show(const Rect& area, Color color, int thickness, int duration_ms) {
  if (Showing()) owner_.ComponentChanged(area_);
  area_ = area;
  color_ = color;
  thickness_ = thickness;
  timer_.SetInterval(duration_ms);
  // Stopping first makes a flash that is still showing count its time afresh.
  timer_.SetEnabled(false);
  timer_.SetEnabled(true);
  owner_.ComponentChanged(area_);
}

void FrameFlash::End() {
  timer_.SetEnabled(false);
  owner_.ComponentChanged(area_);
}

void FrameFlash::Paint(Canvas& canvas) const {
  if (Showing()) canvas.Frame(area_, color_, thickness_);
}

}  // namespace tk
