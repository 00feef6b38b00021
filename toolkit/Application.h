// The event loop: one event at a time, timer ticks that never stack, painting only when idle,
// nested loops for modal boxes, and the error box for a failure that escapes a handler.
#pragma once

#include <deque>
#include <functional>
#include <string>

#include "toolkit/Form.h"
#include "toolkit/MessageBox.h"
#include "toolkit/Platform.h"

namespace tk {

class Application {
 public:
  explicit Application(Platform& platform) : platform_(platform) {}

  Platform& GetPlatform() { return platform_; }

  // Serves `form` in the window the platform has opened (none on a scripted platform in tests).
  void Attach(Form& form) { form_ = &form; }
  // Runs the loop until the attached form closes.
  void Run();
  // Runs `work` once, the first time the loop has nothing to do: after the first frame is shown.
  // For preparing what the first frame does not need without delaying it.
  void WhenFirstIdle(std::function<void()> work) { first_idle_ = std::move(work); }
  // Runs the loop while the platform has something to deliver: for tests on a scripted platform.
  void RunWhileBusy();

  // A modal box in a loop of its own: the form takes no input meanwhile, but ticks and repaints go
  // on. One box at a time: a question asked while a box is open is refused (kNone) and reported on
  // the standard error stream.
  ModalResult ShowModal(MessageBox box);
  // The error box: the message with its full stop, captioned with the form's caption. Asked while
  // another box is open, it waits and opens once that box has closed.
  void ShowError(const std::string& message);

  const MessageBox* OpenBox() const { return form_ ? form_->OpenModalBox() : nullptr; }

 private:
  void RunLoop(const std::function<bool()>& done);
  void Dispatch(const Event& event);
  void CloseOnRequest();
  bool FireDueTimer();
  bool ShowWaitingError();
  bool PaintIfNeeded();
  bool RunFirstIdleWork();
  // Runs a handler; a failure that leaves it is shown in the error box and the loop goes on.
  void Guarded(const std::function<void()>& handler);

  Platform& platform_;
  Form* form_ = nullptr;
  std::deque<std::string> waiting_errors_;
  std::function<void()> first_idle_;
};

}  // namespace tk
