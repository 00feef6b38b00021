// The scripted platform's queue, clock and frame.
#include "toolkit/HeadlessPlatform.h"

namespace tk {

void HeadlessPlatform::OpenWindow(const std::string&, const Bitmap&, Color) { window_open_ = true; }

std::optional<Event> HeadlessPlatform::PollEvent() {
  if (queue_.empty()) return std::nullopt;
  Event event = std::move(queue_.front());
  queue_.pop_front();
  return event;
}

bool HeadlessPlatform::WaitForEvent(std::optional<int64_t> deadline_ms) {
  if (!queue_.empty()) return true;
  if (deadline_ms && *deadline_ms <= limit_ms_) {
    if (*deadline_ms > now_ms_) now_ms_ = *deadline_ms;
    return true;
  }
  return idle_hook_ && idle_hook_();
}

PixelView HeadlessPlatform::BeginFrame() {
  if (frame_.GetSize() != screen_) frame_ = Bitmap(screen_.width, screen_.height);
  return frame_.View();
}

}  // namespace tk
