// Property setters that tell the owner only about real changes, and the press-and-click rules that
// every component shares.
#include "toolkit/Component.h"

#include <utility>

#include "toolkit/Check.h"

namespace tk {

void Component::AttachTo(ComponentOwner* owner) {
  owner_ = owner;
  if (owner_) Attached();
}

ComponentOwner& Component::Owner() const {
  TK_CHECK(owner_, "a component used the window before it was added to one");
  return *owner_;
}

void Component::SetBounds(const Rect& bounds) {
  if (bounds == bounds_) return;
  Changed(bounds_);  // where it was
  bounds_ = bounds;
  Changed();
}

void Component::SetVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  Changed();
}

void Component::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  EnabledChanged();
  Changed();
}

void Component::SetFocused(bool focused) {
  if (focused == focused_) return;
  focused_ = focused;
  Changed();
}

void Component::HandleMouse(const MouseEvent& event) {
  if (event.kind != MouseEvent::Kind::kMove && !PressedBy(event.button)) return;
  switch (event.kind) {
    case MouseEvent::Kind::kDown:
      MouseDown(event);
      break;
    case MouseEvent::Kind::kUp:
      MouseUp(event);
      break;
    case MouseEvent::Kind::kMove:
      MouseMove(event);
      break;
  }
}

void Component::HandleKey(const KeyEvent& event) {
  if (event.down) {
    KeyDown(event);
  } else {
    KeyUp(event);
  }
}

MouseArgs Component::ArgsFor(const MouseEvent& event) const {
  return {event.button, {event.position.x - Left(), event.position.y - Top()}};
}

void Component::MouseDown(const MouseEvent& event) {
  being_pressed_ = true;
  // Odd, so that a third quick press clicks again, as the first of a new pair.
  press_may_click_ = event.clicks % 2 == 1;
  if (on_mouse_down) on_mouse_down(*this, ArgsFor(event));
}

void Component::MouseUp(const MouseEvent& event) {
  const bool clicks =
      std::exchange(being_pressed_, false) && press_may_click_ && bounds_.Contains(event.position);
  // The mouse-up handler runs even when the click handler fails, so no button stays pressed.
  try {
    if (clicks) Click();
  } catch (...) {
    if (on_mouse_up) on_mouse_up(*this, ArgsFor(event));
    throw;
  }
  if (on_mouse_up) on_mouse_up(*this, ArgsFor(event));
}

void Component::CancelPress() { being_pressed_ = false; }

void Component::Click() {
  if (on_click) on_click(*this);
}

}  // namespace tk
