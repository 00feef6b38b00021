// The event loop and its nested modal loops.
#include "toolkit/Application.h"

#include <cstdio>
#include <exception>
#include <vector>

#include "toolkit/Check.h"

namespace tk {

void Application::Run() {
  TK_CHECK(form_, "the loop serves a window: attach one first");
  RunLoop([this] { return form_->Closed(); });
  // Errors still waiting when the window closed are not lost without a word.
  for (const std::string& message : waiting_errors_) {
    std::fprintf(stderr, "%s\n", WithFullStop(message).c_str());
  }
  waiting_errors_.clear();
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
    if (ShowWaitingError()) continue;
    if (PaintIfNeeded()) continue;
    if (RunFirstIdleWork()) continue;
    if (!platform_.WaitForEvent(form_ ? form_->NextTimerDeadline() : std::nullopt)) return;
  }
}

void Application::Dispatch(const Event& event) {
  if (!form_) return;
  if (std::holds_alternative<QuitEvent>(event)) {
    CloseOnRequest();
  } else if (std::holds_alternative<ExposeEvent>(event)) {
    // The screen may have changed size: the window then covers it at its new scale.
    if (form_->GetSize() != platform_.LayoutScreenSize()) form_->Resize(platform_.LayoutScreenSize());
    form_->Invalidate();
  } else {
    Guarded([&] {
      if (auto* mouse = std::get_if<MouseEvent>(&event)) form_->HandleMouse(*mouse);
      if (auto* key = std::get_if<KeyEvent>(&event)) form_->HandleKey(*key);
    });
  }
}

// The window has no say in being closed: the program ends without questions. A box that is open
// ends with the window, and whoever opened it goes on from there; otherwise the window does its
// last work first.
void Application::CloseOnRequest() {
  if (!OpenBox() && form_->on_close_request) {
    try {
      form_->on_close_request();
    } catch (const std::exception& error) {
      std::fprintf(stderr, "%s\n", WithFullStop(error.what()).c_str());
    }
  }
  form_->Close();
}

bool Application::FireDueTimer() {
  if (!form_) return false;
  Timer* timer = form_->TakeDueTimer(platform_.NowMs());
  if (!timer) return false;
  Guarded([timer] {
    if (timer->on_tick) timer->on_tick(*timer);
  });
  return true;
}

bool Application::ShowWaitingError() {
  if (OpenBox() || waiting_errors_.empty()) return false;
  const std::string message = std::move(waiting_errors_.front());
  waiting_errors_.pop_front();
  ShowError(message);
  return true;
}

bool Application::PaintIfNeeded() {
  if (!form_ || !form_->NeedsPaint()) return false;
  Canvas canvas(platform_.BeginFrame(), platform_.Scale());
  form_->Paint(canvas);
  std::vector<Rect> areas;
  for (const Rect& area : form_->Dirty().Rects()) {
    const Rect device = platform_.Scale().ToDevice(area).Intersect(canvas.DeviceBounds());
    if (!device.Empty()) areas.push_back(device);
  }
  form_->MarkPainted();
  if (!areas.empty()) platform_.Present(areas);
  return true;
}

bool Application::RunFirstIdleWork() {
  if (!first_idle_) return false;
  const std::function<void()> work = std::move(first_idle_);
  first_idle_ = nullptr;
  Guarded(work);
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
  TK_CHECK(form_, "a modal box needs the window it lies over");
  if (OpenBox()) {
    std::fprintf(stderr, "a second message box was refused while one is open: %s: %s\n",
                 box.Title().c_str(), box.Text().c_str());
    return ModalResult::kNone;
  }
  const ModalScope open = form_->OpenModal(box);
  RunLoop([this, &box] { return box.Done() || form_->Closed(); });
  return box.Done() ? box.Result() : ModalResult::kNone;
}

void Application::ShowError(const std::string& message) {
  if (OpenBox()) {
    waiting_errors_.push_back(message);
    return;
  }
  ShowModal(MessageBox::Error(form_ ? form_->Caption() : std::string(), WithFullStop(message)));
}

}  // namespace tk
