// The window: owns its components in declaration order, the drawing surface, focus, capture, composition.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/Component.h"
#include "toolkit/DoubleClick.h"
#include "toolkit/PushButton.h"
#include "toolkit/Timer.h"
#include "toolkit/WindowSurface.h"

namespace tk {

class Form : public ComponentOwner {
 public:
  // `surface_size`: how far the window's own drawing surface reaches, in layout pixels.
  Form(std::string caption, Color background, Size surface_size);

  const std::string& Caption() const { return caption_; }
  Color Background() const { return background_; }

  // Components stack in the order they are added: a later one lies above an earlier one.
  template <class T>
  T* Add(std::unique_ptr<T> component) {
    T* added = component.get();
    Adopt(std::move(component));
    return added;
  }
  Component* Find(std::string_view name) const;
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
  const std::vector<Timer*>& Timers() const { return timers_; }
  WindowSurface& Surface() { return surface_; }
  PushButton* FocusedButton() const { return focus_; }

  // Input, in layout pixels. Mouse events reach the captured component, else the topmost hit.
  void HandleMouse(const MouseEvent& event);
  void HandleKey(const KeyEvent& event);
  // Ends a press in progress without running handlers, as when a modal box opens.
  void CancelInput();
  // The topmost visible and enabled component at `at`: the push button first, then the rest
  // from the last declared to the first.
  Component* HitTest(Point at) const;

  // Painting happens between events, only when something changed.
  bool NeedsPaint() const { return dirty_; }
  void Invalidate() { dirty_ = true; }
  void Paint(PixelView target) const;
  void MarkPainted() { dirty_ = false; }

  void Close() { closed_ = true; }
  bool Closed() const { return closed_; }

  void ComponentChanged(Component&) override { dirty_ = true; }

 private:
  void Adopt(std::unique_ptr<Component> component);
  void LeftDown(const MouseEvent& event);
  void LeftUp(const MouseEvent& event);
  void Moved(const MouseEvent& event);
  void ClickFocused();

  std::string caption_;
  Color background_;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<Timer*> timers_;
  WindowSurface surface_;
  PushButton* focus_ = nullptr;
  Component* capture_ = nullptr;   // kept while the press lasts, even if the component is hidden
  bool capture_is_double_ = false;
  bool space_held_ = false;
  DoubleClickTracker double_clicks_;
  bool dirty_ = true;
  bool closed_ = false;
};

}  // namespace tk
