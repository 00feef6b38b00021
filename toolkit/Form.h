// The window: owns its components in declaration order, the drawing surface, the focus, the capture,
// the open modal box and the one record of what must be painted again. It only routes input: each
// component answers the input it is handed.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/Component.h"
#include "toolkit/DirtyRegion.h"
#include "toolkit/FrameFlash.h"
#include "toolkit/MessageBox.h"
#include "toolkit/ModalScope.h"
#include "toolkit/Timer.h"
#include "toolkit/WindowSurface.h"

namespace tk {

class Form : public ComponentOwner {
 public:
  // `size`: the window's extent in layout pixels, which its drawing surface covers. The fonts and
  // the clock are the window's services: its components reach them through it.
  Form(std::string caption, Color background, Size size, FontSource& fonts, Clock& clock);

  const std::string& Caption() const { return caption_; }
  Size GetSize() const { return size_; }
  // The screen changed size: the window covers `size` layout pixels from now on and is painted anew.
  void Resize(Size size);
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
  WindowSurface& Surface() { return surface_; }
  // The keys go to `component` from now on; it must be one that takes the focus.
  void SetFocus(Component& component);
  Component* FocusedButton() const { return focus_; }

  // The timers' schedules, for the event loop: the earliest deadline, and the timer due at `now_ms`
  // (its tick taken), if any.
  std::optional<int64_t> NextTimerDeadline() const;
  Timer* TakeDueTimer(int64_t now_ms);

  // Outlines `area` in `color`, `thickness` layout pixels wide, over everything but a modal box, for
  // `duration_ms`; the components beneath stay as they are.
  void FlashFrame(const Rect& area, Color color, int thickness, int duration_ms) {
    flash_.Show(area, color, thickness, duration_ms);
  }

  // Input, in layout pixels. Mouse events reach the captured component, else the topmost hit;
  // keys reach the focused component; while a modal box is open, it takes them all.
  void HandleMouse(const MouseEvent& event);
  void HandleKey(const KeyEvent& event);
  // Ends a press in progress without running click handlers, as when a modal box opens.
  void CancelInput();
  // The topmost visible and enabled component at `at`: from the highest layer down, and within a
  // layer from the last declared to the first.
  Component* HitTest(Point at) const;

  // A modal box over the window, not owned: it takes all input for as long as the returned scope
  // lives, and closes when that scope ends, a throw included, so the window never keeps a box that is
  // gone.
  ModalScope OpenModal(MessageBox& box);
  const MessageBox* OpenModalBox() const { return modal_; }

  // Painting happens between events, only when something changed.
  bool NeedsPaint() const { return !dirty_.Empty(); }
  const DirtyRegion& Dirty() const { return dirty_; }
  void Invalidate() { dirty_.Add({0, 0, size_.width, size_.height}); }
  // Paints what changed since the last MarkPainted() onto the canvas, which maps it to the screen.
  void Paint(Canvas& canvas) const;
  void MarkPainted() { dirty_.Clear(); }

  void Close() { closed_ = true; }
  bool Closed() const { return closed_; }
  // The desktop asks the window to close (its close button, the end of the session, SIGTERM): run
  // just before it closes, unless a modal box is open. No box can be shown any more, so a failure
  // that leaves it goes to the standard error stream.
  std::function<void()> on_close_request;

  // ComponentOwner.
  void ComponentChanged(const Rect& area) override { dirty_.Add(area); }
  FontSource& Fonts() override { return fonts_; }
  Clock& GetClock() override { return clock_; }
  void ScheduleTimer(Timer& timer) override;

 private:
  friend class ModalScope;

  void Adopt(std::unique_ptr<Component> component);
  void Press(const MouseEvent& event);
  void Release(const MouseEvent& event);
  void CloseModal();
  // The components and the surface, without the modal box: what the flood fill looks at.
  void PaintContent(Canvas& canvas, const Rect& area) const;

  std::string caption_;
  Color background_;
  Size size_;
  FontSource& fonts_;
  Clock& clock_;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<Timer*> timers_;  // listed once, as they are added, for the loop's look at them
  FrameFlash flash_{*this};     // after the timers, which its own timer joins
  WindowSurface surface_;
  Component* focus_ = nullptr;
  Component* capture_ = nullptr;  // kept while the press lasts, even if the component is hidden
  MessageBox* modal_ = nullptr;
  DirtyRegion dirty_;
  bool closed_ = false;
};

}  // namespace tk
