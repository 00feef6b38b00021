// The event loop and its nested modal loops.
#include "toolkit/Application.h"

#include <exception>

namespace tk {

void Application::Run(Form& form, const Bitmap& icon) {
  Attach(form);
  platform_.OpenWindow(form.Caption(), icon, form.Background());
  RunLoop([&form] { return form.Closed(); });
}

void Application::RunWhileBusy() {
  RunLoop([this] { return form_ && form_->Closed(); });
}

void Application::RunLoop(const std::function<bool()>& done) {
  while (!done()) {
    if (std::optional<Event> event = platform_.PollEvent()) {
      Dispatch(*event);
      continue;
    }
    if (FireDueTimer()) continue;
    if (PaintIfNeeded()) continue;
    if (!platform_.WaitForEvent(NextDeadline())) return;
  }
}

void Application::Dispatch(const Event& event) {
  if (std::holds_alternative<QuitEvent>(event)) {
    // The window has no say in being closed: the program ends without questions.
    if (form_) form_->Close();
  } else if (std::holds_alternative<ExposeEvent>(event)) {
    if (form_) form_->Invalidate();
  } else {
    DispatchInput(event);
  }
}

void Application::DispatchInput(const Event& event) {
  if (modal_) {
    if (auto* mouse = std::get_if<MouseEvent>(&event)) modal_->HandleMouse(*mouse);
    if (auto* key = std::get_if<KeyEvent>(&event)) modal_->HandleKey(*key);
    return;
  }
  if (!form_) return;
  Guarded([&] {
    if (auto* mouse = std::get_if<MouseEvent>(&event)) form_->HandleMouse(*mouse);
    if (auto* key = std::get_if<KeyEvent>(&event)) form_->HandleKey(*key);
  });
}

std::optional<int64_t> Application::NextDeadline() {
  if (!form_) return std::nullopt;
  std::optional<int64_t> next;
  for (Timer* timer : form_->Timers()) {
    if (!timer->Enabled()) continue;
    if (!timer->Deadline()) timer->SetDeadline(platform_.NowMs() + timer->IntervalMs());
    if (!next || *timer->Deadline() < *next) next = timer->Deadline();
  }
  return next;
}

bool Application::FireDueTimer() {
  if (!form_) return false;
  const int64_t now = platform_.NowMs();
  for (Timer* timer : form_->Timers()) {
    if (!timer->Enabled()) continue;
    if (!timer->Deadline()) timer->SetDeadline(now + timer->IntervalMs());
    const int64_t due = *timer->Deadline();
    if (due > now) continue;
    // Absolute deadlines keep the rhythm; a tick late by more than an interval starts afresh.
    const int64_t interval = timer->IntervalMs();
    timer->SetDeadline(now - due > interval ? now + interval : due + interval);
    Guarded([timer] {
      if (timer->on_tick) timer->on_tick(*timer);
    });
    return true;
  }
  return false;
}

bool Application::PaintIfNeeded() {
  if (!form_) return false;
  const bool box_dirty = modal_ && modal_->NeedsPaint();
  if (!form_->NeedsPaint() && !box_dirty) return false;
  PixelView frame = platform_.BeginFrame();
  form_->Paint(frame);
  form_->MarkPainted();
  if (modal_) {
    modal_->Paint(frame);
    modal_->MarkPainted();
  }
  platform_.Present();
  return true;
}

void Application::Guarded(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    ShowError(error.what());
  } catch (...) {
    ShowError("Unknown error");
  }
}

ModalResult Application::ShowModal(MessageBox box) {
  // One box at a time: a second request while a box is open gets no answer.
  if (modal_) return ModalResult::kNone;
  if (form_) form_->CancelInput();
  box.Place(platform_.LayoutScreenSize());
  modal_ = &box;
  RunLoop([this, &box] { return box.Done() || (form_ && form_->Closed()); });
  modal_ = nullptr;
  if (form_) form_->Invalidate();
  return box.Done() ? box.Result() : ModalResult::kNone;
}

void Application::ShowError(const std::string& message) {
  const std::string title = form_ ? form_->Caption() : std::string();
  ShowModal(MessageBox::Error(title, WithFullStop(message)));
}

}  // namespace tk
