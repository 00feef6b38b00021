// The push button: its answer to mouse and keys, and its look: raised or sunken bevel, centred
// caption, dotted focus rectangle.
#include "toolkit/PushButton.h"

#include "toolkit/ButtonLook.h"

namespace tk {
namespace {

void Bevel(Canvas& canvas, const Rect& r, Color top_left, Color bottom_right) {
  canvas.Fill({r.left, r.top, r.width, 1}, top_left);
  canvas.Fill({r.left, r.top, 1, r.height}, top_left);
  canvas.Fill({r.left, r.Bottom() - 1, r.width, 1}, bottom_right);
  canvas.Fill({r.Right() - 1, r.top, 1, r.height}, bottom_right);
}

void DottedFrame(Canvas& canvas, const Rect& r, Color color) {
  for (int x = r.left; x < r.Right(); x += 2) {
    canvas.Fill({x, r.top, 1, 1}, color);
    canvas.Fill({x, r.Bottom() - 1, 1, 1}, color);
  }
  for (int y = r.top; y < r.Bottom(); y += 2) {
    canvas.Fill({r.left, y, 1, 1}, color);
    canvas.Fill({r.Right() - 1, y, 1, 1}, color);
  }
}

Rect Inset(const Rect& r, int by) {
  return {r.left + by, r.top + by, r.width - 2 * by, r.height - 2 * by};
}

}  // namespace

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
    rendered_ = Owner().Fonts().Get(ScaledBy(font_, canvas.Factor())).Render(caption_);
    rendered_factor_ = canvas.Factor();
  }
  PaintButtonLook(canvas, Bounds(), rendered_, Focused(), pushed_);
}

Point PaintButtonLook(Canvas& canvas, const Rect& outer, const Bitmap& caption, bool focused,
                      bool pushed) {
  canvas.Fill(outer, colors::kButtonFace);
  // The focused button is also the default one: a black frame around the bevel.
  Rect bevel = outer;
  if (focused) {
    canvas.Frame(outer, colors::kWindowText);
    bevel = Inset(outer, 1);
  }
  if (pushed) {
    canvas.Frame(bevel, colors::kButtonShadow);
  } else {
    Bevel(canvas, bevel, colors::kButtonHighlight, colors::kButtonDarkShadow);
    Bevel(canvas, Inset(bevel, 1), colors::kButtonFace, colors::kButtonShadow);
  }
  // The caption is centred in device pixels: it was rendered at the screen's resolution.
  const Rect device = canvas.Scale().ToDevice(outer);
  const int shift = pushed ? canvas.Scale().ToDevice(outer.left + 1) - device.left : 0;
  const Point at{device.left + (device.width - caption.Width()) / 2 + shift,
                 device.top + (device.height - caption.Height()) / 2 + shift};
  canvas.DrawCoverageAtDevice(caption, at, colors::kWindowText, Inset(bevel, 1));
  if (focused) DottedFrame(canvas, Inset(bevel, 2), colors::kWindowText);
  return at;
}

}  // namespace tk
