// Mouse routing, keyboard focus and composition of the window.
#include "toolkit/Form.h"

#include <utility>

namespace tk {
namespace {

MouseArgs ArgsFor(const Component& target, const MouseEvent& event) {
  return {event.button, {event.position.x - target.Left(), event.position.y - target.Top()}};
}

}  // namespace

Form::Form(std::string caption, Color background, Size surface_size)
    : caption_(std::move(caption)),
      background_(background),
      surface_(
          surface_size, [this](PixelView target) { Paint(target); }, [this] { Invalidate(); }) {}

void Form::Adopt(std::unique_ptr<Component> component) {
  component->AttachTo(this);
  // The first push button takes the keyboard focus and keeps it: nothing else can take it.
  if (auto* button = dynamic_cast<PushButton*>(component.get()); button && !focus_) {
    focus_ = button;
    focus_->SetFocused(true);
  }
  // The loop looks at the timers on every pass: they are listed once, here.
  if (auto* timer = dynamic_cast<Timer*>(component.get())) timers_.push_back(timer);
  components_.push_back(std::move(component));
  dirty_ = true;
}

Component* Form::Find(std::string_view name) const {
  for (const auto& component : components_) {
    if (component->Name() == name) return component.get();
  }
  return nullptr;
}

Component* Form::HitTest(Point at) const {
  for (auto it = components_.rbegin(); it != components_.rend(); ++it) {
    if (dynamic_cast<PushButton*>(it->get()) && (*it)->TakesInput() && (*it)->Bounds().Contains(at)) {
      return it->get();
    }
  }
  for (auto it = components_.rbegin(); it != components_.rend(); ++it) {
    if ((*it)->TakesInput() && (*it)->Bounds().Contains(at)) return it->get();
  }
  return nullptr;
}

void Form::HandleMouse(const MouseEvent& event) {
  // Only the left button presses anything: other buttons would leave a picture button half pressed.
  if (event.button != MouseButton::kLeft && event.kind != MouseEvent::Kind::kMove) return;
  switch (event.kind) {
    case MouseEvent::Kind::kDown: LeftDown(event); break;
    case MouseEvent::Kind::kUp: LeftUp(event); break;
    case MouseEvent::Kind::kMove: Moved(event); break;
  }
}

void Form::LeftDown(const MouseEvent& event) {
  if (capture_) return;
  Component* target = HitTest(event.position);
  if (!target) return;
  capture_ = target;
  capture_is_double_ = double_clicks_.Press(event.position, event.time_ms);
  if (auto* button = dynamic_cast<PushButton*>(target)) button->SetPushed(true);
  if (target->on_mouse_down) target->on_mouse_down(*target, ArgsFor(*target, event));
}

void Form::LeftUp(const MouseEvent& event) {
  Component* target = capture_;
  const bool ends_press = target != nullptr;
  const bool clicks = ends_press && !capture_is_double_ && target->Bounds().Contains(event.position);
  // Capture ends before any handler runs, so a handler that opens a modal box finds the window calm.
  capture_ = nullptr;
  if (!target) target = HitTest(event.position);
  if (!target) return;
  if (auto* button = dynamic_cast<PushButton*>(target)) button->SetPushed(false);
  // The mouse-up handler runs even when the click handler fails, so no button stays pressed.
  try {
    if (clicks && target->on_click) target->on_click(*target);
  } catch (...) {
    if (target->on_mouse_up) target->on_mouse_up(*target, ArgsFor(*target, event));
    throw;
  }
  if (target->on_mouse_up) target->on_mouse_up(*target, ArgsFor(*target, event));
}

void Form::Moved(const MouseEvent& event) {
  if (auto* button = dynamic_cast<PushButton*>(capture_)) {
    button->SetPushed(button->Bounds().Contains(event.position));
  }
}

void Form::HandleKey(const KeyEvent& event) {
  if (!focus_ || !focus_->TakesInput() || event.repeat) return;
  if (event.key == Key::kEnter && event.down) {
    ClickFocused();
  } else if (event.key == Key::kSpace && event.down && !capture_) {
    space_held_ = true;
    focus_->SetPushed(true);
  } else if (event.key == Key::kSpace && !event.down && space_held_) {
    space_held_ = false;
    focus_->SetPushed(false);
    ClickFocused();
  }
}

void Form::ClickFocused() {
  if (focus_->on_click) focus_->on_click(*focus_);
}

void Form::CancelInput() {
  // A picture button held down gets its mouse-up, so that it shows its normal look again.
  if (Component* held = std::exchange(capture_, nullptr); held && held->on_mouse_up) {
    held->on_mouse_up(*held, MouseArgs{});
  }
  space_held_ = false;
  if (focus_) focus_->SetPushed(false);
}

void Form::Paint(PixelView target) const {
  Canvas canvas(target);
  canvas.Fill(target.Bounds(), background_);
  surface_.ComposeOnto(target);
  for (const auto& component : components_) {
    if (component->Visible() && !dynamic_cast<PushButton*>(component.get())) component->Paint(canvas);
  }
  // Push buttons lie above every picture and label.
  for (const auto& component : components_) {
    if (component->Visible() && dynamic_cast<PushButton*>(component.get())) component->Paint(canvas);
  }
}

}  // namespace tk
