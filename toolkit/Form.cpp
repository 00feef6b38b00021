// Routing of input to components, keyboard focus, the modal box and composition of the window.
#include "toolkit/Form.h"

#include <algorithm>
#include <utility>

#include "toolkit/Check.h"

namespace tk {
namespace {

// HitTest walks this order and PaintContent the opposite one, so the component drawn on top is
// also the first to get the mouse. A new layer must go into both lists, or its components are not
// painted or not hit.
constexpr Layer kLayersFromTop[] = {Layer::kModal, Layer::kControls, Layer::kContent};
constexpr Layer kLayersFromBottom[] = {Layer::kContent, Layer::kControls, Layer::kModal};

}  // namespace

Form::Form(std::string caption, Color background, Size size, FontSource& fonts, Clock& clock)
    : caption_(std::move(caption)),
      background_(background),
      size_(size),
      fonts_(fonts),
      clock_(clock),
      surface_(
          size,
          [this](PixelView target) {
            // No scale is passed, so the surface's pixels are layout pixels.
            Canvas canvas(target);
            PaintContent(canvas, target.Bounds());
          },
          [this](const Rect& area) { ComponentChanged(area); }) {
  Invalidate();
}

void Form::Resize(Size size) {
  size_ = size;
  surface_.Resize(size);
  for (const auto& component : components_) component->WindowSized(size_);
  if (modal_) modal_->WindowSized(size_);
  Invalidate();
}

// Takes ownership. Attaching comes first so that the component can already reach its owner when it
// is told the window's size. Within one layer, a component adopted later lies above the earlier
// ones.
void Form::Adopt(std::unique_ptr<Component> component) {
  component->AttachTo(this);
  component->WindowSized(size_);
  ComponentChanged(component->Bounds());
  components_.push_back(std::move(component));
}

void Form::SetFocus(Component& component) {
  TK_CHECK(component.AcceptsFocus(), "only a component that takes the focus can be given it");
  if (focus_ == &component) return;
  if (focus_) focus_->SetFocused(false);
  focus_ = &component;
  focus_->SetFocused(true);
}

void Form::ScheduleTimer(Timer& timer) {
  // The list holds plain pointers that the form does not own, and a timer scheduled again keeps
  // its single entry.
  if (std::find(timers_.begin(), timers_.end(), &timer) == timers_.end()) timers_.push_back(&timer);
}

// With duplicate names the component adopted first wins; an unknown name gives null.
Component* Form::Find(std::string_view name) const {
  for (const auto& component : components_) {
    if (component->Name() == name) return component.get();
  }
  return nullptr;
}

// Timers without a deadline are skipped, and the result is empty when none has one: deadlines of
// 120, none and 80 give 80.
std::optional<int64_t> Form::NextTimerDeadline() const {
  std::optional<int64_t> next;
  for (const Timer* timer : timers_) {
    const std::optional<int64_t> deadline = timer->Deadline();
    if (deadline && (!next || *deadline < *next)) next = deadline;
  }
  return next;
}

// Hands out one due tick per call, asking timers in the order they were scheduled; null means that
// none was due.
Timer* Form::TakeDueTimer(int64_t now_ms) {
  for (Timer* timer : timers_) {
    if (timer->TakeDueTick(now_ms)) return timer;
  }
  return nullptr;
}

Component* Form::HitTest(Point at) const {
  for (const Layer layer : kLayersFromTop) {
    for (auto it = components_.rbegin(); it != components_.rend(); ++it) {
      const Component& component = **it;
      // A hidden or disabled component does not block the mouse: the search goes on to whatever
      // lies beneath it.
      if (component.StackingLayer() == layer && component.TakesInput() &&
          component.Bounds().Contains(at)) {
        return it->get();
      }
    }
  }
  return nullptr;
}

void Form::HandleMouse(const MouseEvent& event) {
  // An open modal box gets every mouse event, even those outside its bounds, so nothing below it
  // reacts.
  if (modal_) {
    modal_->HandleMouse(event);
    return;
  }
  switch (event.kind) {
    case MouseEvent::Kind::kDown:
      Press(event);
      break;
    case MouseEvent::Kind::kUp:
      Release(event);
      break;
    case MouseEvent::Kind::kMove:
      // Moves go to the component holding the press, wherever the mouse is; without a press they
      // are dropped.
      if (capture_) capture_->HandleMouse(event);
      break;
  }
}

void Form::Press(const MouseEvent& event) {
  if (capture_) return;  // one press at a time
  Component* target = HitTest(event.position);
  // The component a button presses holds the mouse until that button lets go.
  if (!target || !target->PressedBy(event.button)) return;
  capture_ = target;
  target->HandleMouse(event);
}

void Form::Release(const MouseEvent& event) {
  if (capture_ && !capture_->PressedBy(event.button)) return;  // another button than the holding one
  // Capture ends before any handler runs, so a handler that opens a modal box finds the window calm.
  Component* target = std::exchange(capture_, nullptr);
  // A release with no press held still reaches the component under the mouse. Its mouse-up handler
  // can run, but Component::MouseUp does not click unless a press had started there.
  if (!target) target = HitTest(event.position);
  if (target) target->HandleMouse(event);
}

void Form::HandleKey(const KeyEvent& event) {
  Component* target = modal_ ? modal_ : focus_;
  // A key meant for a hidden or disabled target is dropped, not passed to another component.
  if (!target || !target->TakesInput()) return;
  target->HandleKey(event);
}

void Form::CancelInput() {
  if (Component* held = std::exchange(capture_, nullptr)) held->CancelPress();
  // The focused component may differ from the one holding the mouse, so its press is ended as
  // well.
  if (focus_) focus_->CancelPress();
}

ModalScope Form::OpenModal(MessageBox& box) {
  TK_CHECK(!modal_, "one modal box at a time");
  TK_CHECK(box.StackingLayer() == Layer::kModal, "only a modal box may lie over the window");
  // Ended before the box takes over the input: the release will go to the box, and the component
  // below would otherwise stay pressed.
  CancelInput();
  box.AttachTo(this);
  box.WindowSized(size_);
  modal_ = &box;  // only once placed: a box that failed to open is never left behind
  ComponentChanged(box.Bounds());
  return ModalScope(*this);
}

void Form::CloseModal() {
  if (!modal_) return;
  // The bounds are reported while the box is still known, so that the area it covered is painted
  // again.
  ComponentChanged(modal_->Bounds());
  modal_->AttachTo(nullptr);
  modal_ = nullptr;
}

void Form::PaintContent(Canvas& canvas, const Rect& area) const {
  // Painted from back to front: background, surface, then the layers, each in order of adoption.
  canvas.Fill(area, background_);
  surface_.ComposeOnto(canvas);
  for (const Layer layer : kLayersFromBottom) {
    for (const auto& component : components_) {
      if (component->StackingLayer() == layer && component->Visible() &&
          !component->Bounds().Intersect(area).Empty()) {
        component->Paint(canvas);
      }
    }
  }
}

void Form::Paint(Canvas& canvas) const {
  for (const Rect& area : dirty_.Rects()) {
    // Every changed rectangle gets its own clipped pass, so a component that spans two of them is
    // painted twice, each time cut to one rectangle.
    Canvas clipped = canvas.ClippedTo(area);
    PaintContent(clipped, area);
    flash_.Paint(clipped);
    // The open box is held apart from the adopted components, so it is painted here, last, above
    // the content and the flash.
    if (modal_ && !modal_->Bounds().Intersect(area).Empty()) modal_->Paint(clipped);
  }
}

}  // namespace tk
