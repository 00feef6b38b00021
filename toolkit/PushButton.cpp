// The push button: its answer to mouse and keys, and its caption fitted to the scale it is painted at.
#include "toolkit/PushButton.h"

#include "toolkit/ButtonLook.h"

namespace tk {

void PushButton::SetPushed(bool pushed) {
  if (pushed == pushed_) return;
  pushed_ = pushed;
  Changed();
}

void PushButton::MouseDown(const MouseEvent& event) {
  SetPushed(true);
  Component::MouseDown(event);
}

void PushButton::MouseMove(const MouseEvent& event) {
  // Held off the button it pops out; dragged back it is pushed again.
  if (BeingPressed()) SetPushed(Bounds().Contains(event.position));
}

void PushButton::MouseUp(const MouseEvent& event) {
  // The look comes back before the click handler runs, which may open a modal box.
  SetPushed(false);
  Component::MouseUp(event);
}

void PushButton::KeyDown(const KeyEvent& event) {
  if (event.repeat) return;  // a key held down presses once
  if (event.key == Key::kEnter) {
    Click();
  } else if (event.key == Key::kSpace && !BeingPressed()) {
    // Held by the mouse, the button clicks on the mouse's release; a press held on anything else
    // does not stop the space bar.
    space_held_ = true;
    SetPushed(true);
  }
}

void PushButton::KeyUp(const KeyEvent& event) {
  // The space bar clicks on release, as the mouse does.
  if (event.key != Key::kSpace || !space_held_) return;
  space_held_ = false;
  SetPushed(false);
  Click();
}

void PushButton::CancelPress() {
  Component::CancelPress();
  space_held_ = false;
  SetPushed(false);
}

void PushButton::Paint(Canvas& canvas) const {
  if (rendered_.Empty() || rendered_factor_ != canvas.Factor()) {
    const Rect room = CaptionRoom(canvas.Scale(), Bounds());
    rendered_ =
        FittedCaption(Owner().Fonts(), font_, canvas.Factor(), caption_, {room.width, room.height});
    rendered_factor_ = canvas.Factor();
  }
  PaintButtonLook(canvas, Bounds(), rendered_, Focused(), pushed_);
}

}  // namespace tk
