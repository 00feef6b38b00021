// Routing of input to components, keyboard focus, the modal box and composition of the window.
#include "toolkit/Form.h"

#include <utility>

#include "toolkit/Check.h"

namespace tk {
namespace {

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
            Canvas canvas(target);
            PaintContent(canvas, target.Bounds());
          },
          [this](const Rect& area) { ComponentChanged(area); }) {
  Invalidate();
}

void Form::Resize(Size size) {
  size_ = size;
  surface_.Resize(size);
  Invalidate();
}

void Form::Adopt(std::unique_ptr<Component> component) {
  component->AttachTo(this);
  // The first component that takes the keyboard focus keeps it: nothing else can take it.
  if (component->AcceptsFocus() && !focus_) {
    focus_ = component.get();
    focus_->SetFocused(true);
  }
  if (auto* timer = dynamic_cast<Timer*>(component.get())) timers_.push_back(timer);
  ComponentChanged(component->Bounds());
  components_.push_back(std::move(component));
}

Component* Form::Find(std::string_view name) const {
  for (const auto& component : components_) {
    if (component->Name() == name) return component.get();
  }
  return nullptr;
}

std::optional<int64_t> Form::NextTimerDeadline() const {
  std::optional<int64_t> next;
  for (const Timer* timer : timers_) {
    const std::optional<int64_t> deadline = timer->Deadline();
    if (deadline && (!next || *deadline < *next)) next = deadline;
  }
  return next;
}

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
      if (component.StackingLayer() == layer && component.TakesInput() &&
          component.Bounds().Contains(at)) {
        return it->get();
      }
    }
  }
  return nullptr;
}

void Form::HandleMouse(const MouseEvent& event) {
  // Only the left button presses anything: other buttons would leave a picture button half pressed.
  if (event.button != MouseButton::kLeft && event.kind != MouseEvent::Kind::kMove) return;
  if (modal_) {
    modal_->HandleMouse(event);
    return;
  }
  switch (event.kind) {
    case MouseEvent::Kind::kDown:
      LeftDown(event);
      break;
    case MouseEvent::Kind::kUp:
      LeftUp(event);
      break;
    case MouseEvent::Kind::kMove:
      if (capture_) capture_->HandleMouse(event);
      break;
  }
}

void Form::LeftDown(const MouseEvent& event) {
  if (capture_) return;
  Component* target = HitTest(event.position);
  if (!target) return;
  capture_ = target;
  MouseEvent press = event;
  press.clicks = double_clicks_.Press(event.position, event.time_ms) ? 2 : 1;
  target->HandleMouse(press);
}

void Form::LeftUp(const MouseEvent& event) {
  // Capture ends before any handler runs, so a handler that opens a modal box finds the window calm.
  Component* target = std::exchange(capture_, nullptr);
  if (!target) target = HitTest(event.position);
  if (target) target->HandleMouse(event);
}

void Form::HandleKey(const KeyEvent& event) {
  Component* target = modal_ ? modal_ : focus_;
  if (!target || !target->TakesInput() || event.repeat) return;
  target->HandleKey(event);
}

void Form::CancelInput() {
  if (Component* held = std::exchange(capture_, nullptr)) held->CancelPress();
  if (focus_) focus_->CancelPress();
}

void Form::OpenModal(Component& box) {
  TK_CHECK(!modal_, "one modal box at a time");
  TK_CHECK(box.StackingLayer() == Layer::kModal, "only a modal box may lie over the window");
  CancelInput();
  modal_ = &box;
  box.AttachTo(this);
  ComponentChanged(box.Bounds());
}

void Form::CloseModal() {
  if (!modal_) return;
  ComponentChanged(modal_->Bounds());
  modal_->AttachTo(nullptr);
  modal_ = nullptr;
}

void Form::PaintContent(Canvas& canvas, const Rect& area) const {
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
    Canvas clipped = canvas.ClippedTo(area);
    PaintContent(clipped, area);
    if (modal_ && !modal_->Bounds().Intersect(area).Empty()) modal_->Paint(clipped);
  }
}

}  // namespace tk
