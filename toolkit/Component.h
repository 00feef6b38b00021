// The base of every component: name, bounds, visible, enabled and focused flags, the handlers,
// and the component's own answer to the input that the window routes to it.
#pragma once

#include <functional>
#include <string>

#include "toolkit/Canvas.h"
#include "toolkit/Clock.h"
#include "toolkit/Event.h"
#include "toolkit/Font.h"

namespace tk {

class Component;
class Timer;

// What a component may ask of the window that owns it.
class ComponentOwner {
 public:
  virtual ~ComponentOwner() = default;
  // `area` (layout pixels) must be painted again.
  virtual void ComponentChanged(const Rect& area) = 0;
  virtual FontSource& Fonts() = 0;
  virtual Clock& GetClock() = 0;
  // `timer` lies in the window: the event loop is to serve its ticks.
  virtual void ScheduleTimer(Timer& timer) = 0;
};

// Where a component lies in the window's stacking: a later layer above an earlier one.
enum class Layer { kContent, kControls, kModal };

class Component {
 public:
  using ClickHandler = std::function<void(Component& sender)>;
  using MouseHandler = std::function<void(Component& sender, const MouseArgs& args)>;

  Component(std::string name, Rect bounds) : name_(std::move(name)), bounds_(bounds) {}
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  const std::string& Name() const { return name_; }
  const Rect& Bounds() const { return bounds_; }
  int Left() const { return bounds_.left; }
  int Top() const { return bounds_.top; }
  int Width() const { return bounds_.width; }
  int Height() const { return bounds_.height; }
  bool Visible() const { return visible_; }
  bool Enabled() const { return enabled_; }
  bool Focused() const { return focused_; }
  // Whether the mouse pressed this component and has not yet let go.
  bool BeingPressed() const { return being_pressed_; }

  void SetLeft(int left) { SetBounds({left, bounds_.top, bounds_.width, bounds_.height}); }
  void SetTop(int top) { SetBounds({bounds_.left, top, bounds_.width, bounds_.height}); }
  void SetBounds(const Rect& bounds);
  void SetVisible(bool visible);
  void SetEnabled(bool enabled);
  void SetFocused(bool focused);

  // Whether mouse input can reach the component at all.
  bool TakesInput() const { return visible_ && enabled_; }
  // Only the left button presses a component: another would leave a picture button half pressed.
  bool PressedBy(MouseButton button) const { return button == MouseButton::kLeft; }
  virtual bool AcceptsFocus() const { return false; }
  virtual Layer StackingLayer() const { return Layer::kContent; }

  virtual void Paint(Canvas& canvas) const = 0;

  // Input the window hands over: mouse events in window coordinates, to the component under the
  // mouse or to the one holding the press; keys to the focused component.
  void HandleMouse(const MouseEvent& event);
  void HandleKey(const KeyEvent& event);
  // Ends a press without a click, as when a modal box opens over it.
  virtual void CancelPress();
  // The window the component lies in is `window` big: told when it joins and whenever that changes.
  virtual void WindowSized(Size) {}

  ClickHandler on_click;
  MouseHandler on_mouse_down;
  MouseHandler on_mouse_up;

  void AttachTo(ComponentOwner* owner);

 protected:
  // A press starts; the second press of a double-click will not click.
  virtual void MouseDown(const MouseEvent& event);
  // The press ends; it clicks when it ends over the component.
  virtual void MouseUp(const MouseEvent& event);
  virtual void MouseMove(const MouseEvent&) {}
  virtual void KeyDown(const KeyEvent&) {}
  virtual void KeyUp(const KeyEvent&) {}
  virtual void EnabledChanged() {}
  virtual void Attached() {}

  void Click();
  bool IsAttached() const { return owner_ != nullptr; }
  ComponentOwner& Owner() const;
  // The component looks different: its bounds are painted again.
  void Changed() { Changed(bounds_); }
  void Changed(const Rect& area) {
    if (owner_) owner_->ComponentChanged(area);
  }

 private:
  MouseArgs ArgsFor(const MouseEvent& event) const;

  std::string name_;
  Rect bounds_;
  bool visible_ = true;
  bool enabled_ = true;
  bool focused_ = false;
  bool being_pressed_ = false;
  bool press_may_click_ = false;
  ComponentOwner* owner_ = nullptr;
};

}  // namespace tk
