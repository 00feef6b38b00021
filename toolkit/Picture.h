// A picture at its own size, top-left on the component's corner, cut off at the component; on a
// scaled screen resampled once to the screen's resolution.
#pragma once

#include <optional>

#include "toolkit/Component.h"

namespace tk {

class Picture : public Component {
 public:
  // Gives the same picture drawn at a higher resolution; asked only on a scaled screen.
  using MasterSource = std::function<Bitmap()>;

  // `master`, if given, is what a scaled screen is resampled from, so that enlarged pictures stay
  // sharp; without it the picture is resampled from itself.
  Picture(std::string name, Rect bounds, Bitmap picture, MasterSource master = {})
      : Component(std::move(name), bounds), picture_(std::move(picture)), master_(std::move(master)) {}

  // The picture stands on the window: its own background, found from its border, is painted in the
  // window's colour exactly, at every scale.
  void StandOn(Color window);

  // Never stretched or centred; a strip it leaves uncovered shows what lies beneath.
  void Paint(Canvas& canvas) const override;

 private:
  // The picture at the screen's resolution: made on the first paint at a scale, then kept.
  const Bitmap& AtScale(double factor) const;

  Bitmap picture_;
  MasterSource master_;
  std::optional<Color> stands_on_;
  mutable Bitmap scaled_;
  mutable double scaled_factor_ = 1.0;
};

}  // namespace tk
