// A standard push button of the desktop: caption in the window font; the only component that takes focus.
#pragma once

#include <string>

#include "toolkit/Component.h"
#include "toolkit/Font.h"

namespace tk {

class PushButton : public Component {
 public:
  PushButton(std::string name, Rect bounds, std::string caption, FontSpec font)
      : Component(std::move(name), bounds), caption_(std::move(caption)), font_(font) {}

  const std::string& Caption() const { return caption_; }
  bool Focused() const { return focused_; }
  bool Pushed() const { return pushed_; }

  void SetFocused(bool focused);
  // The sunken look, shown while the button is held down with the mouse or the space bar.
  void SetPushed(bool pushed);

  void Paint(Canvas& canvas) const override;

 private:
  std::string caption_;
  FontSpec font_;
  bool focused_ = false;
  bool pushed_ = false;
  mutable Bitmap rendered_;
};

}  // namespace tk
