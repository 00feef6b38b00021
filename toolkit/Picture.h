// A picture at its own size, top-left on the component's corner, cut off at the component; on a
// scaled screen resampled once to the screen's resolution.
#pragma once

#include <optional>

#include "toolkit/Component.h"

namespace tk {

class Picture : public Component {
 public:
  // Gives the same picture at a device size, made from a drawing at a higher resolution so that
  // enlarged pictures stay sharp; asked only on a scaled screen.
  using ScaledSource = std::function<Bitmap(Size device_size)>;

  // Without `scaled`, a scaled screen shows the picture resampled from itself.
  Picture(std::string name, Rect bounds, Bitmap picture, ScaledSource scaled = {})
      : Component(std::move(name), bounds),
        picture_(std::move(picture)),
        scaled_source_(std::move(scaled)) {}

  // The device size a picture of `size` is drawn at on a screen of `factor`: wide enough to cover
  // its device rectangle wherever the rounding puts its edges.
  static Size ScaledSize(Size size, double factor);

  // The picture stands on the window: its own background, found from its border, is painted in the
  // window's colour exactly, at every scale.
  void StandOn(Color window);

  // Never stretched or centred; a strip it leaves uncovered shows what lies beneath.
  void Paint(Canvas& canvas) const override;

 private:
  // The picture at the screen's resolution: made on the first paint at a scale, then kept.
  const Bitmap& AtScale(double factor) const;

  Bitmap picture_;
  ScaledSource scaled_source_;
  std::optional<Color> stands_on_;
  mutable Bitmap scaled_;
  mutable double scaled_factor_ = 1.0;
};

}  // namespace tk
