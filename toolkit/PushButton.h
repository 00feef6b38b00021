// A standard push button of the desktop: caption in the window font, pressed by the mouse, by Enter
// and by the space bar; the only component that takes focus.
#pragma once

#include <string>

#include "toolkit/Component.h"

namespace tk {

class PushButton : public Component {
 public:
  PushButton(std::string name, Rect bounds, std::string caption, FontSpec font)
      : Component(std::move(name), bounds), caption_(std::move(caption)), font_(font) {}

  const std::string& Caption() const { return caption_; }
  // The sunken look, shown while the button is held down with the mouse or the space bar.
  bool Pushed() const { return pushed_; }

  bool AcceptsFocus() const override { return true; }
  // Push buttons lie above every picture and label.
  Layer StackingLayer() const override { return Layer::kControls; }
  void Paint(Canvas& canvas) const override;
  void CancelPress() override;

 protected:
  void MouseDown(const MouseEvent& event) override;
  void MouseUp(const MouseEvent& event) override;
  void MouseMove(const MouseEvent& event) override;
  void KeyDown(const KeyEvent& event) override;
  void KeyUp(const KeyEvent& event) override;

 private:
  void SetPushed(bool pushed);

  std::string caption_;
  FontSpec font_;
  bool pushed_ = false;
  bool space_held_ = false;
  mutable Bitmap rendered_;  // the caption at the scale it was last painted at
  mutable double rendered_factor_ = 1.0;
};

}  // namespace tk
