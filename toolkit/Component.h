// The base of every visible component: name, bounds, visible and enabled flags, mouse handlers.
#pragma once

#include <functional>
#include <string>

#include "toolkit/Canvas.h"
#include "toolkit/Event.h"

namespace tk {

class Component;

// Told when a component changes how it looks or whether it can take input.
class ComponentOwner {
 public:
  virtual ~ComponentOwner() = default;
  virtual void ComponentChanged(Component& component) = 0;
};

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

  void SetLeft(int left) { SetBounds({left, bounds_.top, bounds_.width, bounds_.height}); }
  void SetTop(int top) { SetBounds({bounds_.left, top, bounds_.width, bounds_.height}); }
  void SetBounds(const Rect& bounds);
  void SetVisible(bool visible);
  void SetEnabled(bool enabled);

  // Whether mouse input can reach the component at all.
  bool TakesInput() const { return visible_ && enabled_; }

  virtual void Paint(Canvas& canvas) const = 0;

  ClickHandler on_click;
  MouseHandler on_mouse_down;
  MouseHandler on_mouse_up;

  void AttachTo(ComponentOwner* owner) { owner_ = owner; }

 protected:
  virtual void EnabledChanged() {}
  void Changed() {
    if (owner_) owner_->ComponentChanged(*this);
  }

 private:
  std::string name_;
  Rect bounds_;
  bool visible_ = true;
  bool enabled_ = true;
  ComponentOwner* owner_ = nullptr;
};

}  // namespace tk
