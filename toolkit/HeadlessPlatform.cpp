// The scripted platform's queue, clock and frame.
#include "toolkit/HeadlessPlatform.h"

namespace tk {

// Plays a queued script of events against a clock that waiting moves forward without real delay,
// and records the frames and areas presented.
void HeadlessPlatform::OpenWindow(const std::string&, const Bitmap&, Color) {}

std::optional<Event> HeadlessPlatform::PollEvent() {
  if (queue_.empty()) return std::nullopt;
  Event event = std::move(queue_.front());
  queue_.pop_front();
  return event;
}

bool HeadlessPlatform::WaitForEvent(std::optional<int64_t> deadline_ms) {
  if (!queue_.empty()) return true;
  // With a limit of 500, a deadline of 300 moves the clock to 300, while 600 leaves it alone and
  // asks the idle hook. A deadline already past never turns the clock back.
  if (deadline_ms && *deadline_ms <= limit_ms_) {
    if (*deadline_ms > now_ms_) now_ms_ = *deadline_ms;
    return true;
  }
  return idle_hook_ && idle_hook_();
}

PixelView HeadlessPlatform::BeginFrame() {
  const Size screen = scale_.Screen();
  if (frame_.GetSize() != screen) frame_ = Bitmap(screen.width, screen.height);
  return frame_.View();
}

void HeadlessPlatform::Present(std::span<const Rect> device_areas) {
  ++presented_frames_;
  last_presented_areas_.assign(device_areas.begin(), device_areas.end());
}

}  // namespace tk
