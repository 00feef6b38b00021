// The picture button's swap to its pressed look and back.
#include "toolkit/PictureButton.h"

namespace tk {

void PictureButton::MouseDown(const MouseEvent& event) {
  Component::MouseDown(event);
  ShowPressedLook(true);
}

void PictureButton::MouseUp(const MouseEvent& event) {
  const bool was_pressed = BeingPressed();
  // The pressed look stays while the click handler runs, and goes however that handler ends.
  try {
    Component::MouseUp(event);
  } catch (...) {
    if (was_pressed) ShowPressedLook(false);
    throw;
  }
  if (was_pressed) ShowPressedLook(false);
}

void PictureButton::CancelPress() {
  const bool was_pressed = BeingPressed();
  Component::CancelPress();
  if (was_pressed) ShowPressedLook(false);
}

void PictureButton::ShowPressedLook(bool pressed) {
  if (!pressed_look_) return;
  SetVisible(!pressed);
  pressed_look_->SetVisible(pressed);
}

}  // namespace tk
