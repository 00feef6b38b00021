// A platform without a window for tests: a scripted event queue, a fake clock and an off-screen frame.
#pragma once

#include <deque>
#include <functional>

#include "toolkit/Platform.h"

namespace tk {

class HeadlessPlatform : public Platform {
 public:
  explicit HeadlessPlatform(Size screen = {1366, 768}) : screen_(screen) {}

  void OpenWindow(const std::string& title, const Bitmap& icon, Color background) override;
  std::optional<Event> PollEvent() override;
  // Moves the fake clock to a deadline that lies within the run limit; otherwise asks the idle
  // hook for more script, and says false when there is none.
  bool WaitForEvent(std::optional<int64_t> deadline_ms) override;
  int64_t NowMs() override { return now_ms_; }
  uint64_t HighResolutionCounter() override { return counter_; }
  Size LayoutScreenSize() const override { return screen_; }
  PixelView BeginFrame() override;
  void Present() override { ++presented_frames_; }

  // The script.
  void Push(Event event) { queue_.push_back(std::move(event)); }
  // The clock may run on to `limit_ms` while the loop waits for timers.
  void SetRunLimit(int64_t limit_ms) { limit_ms_ = limit_ms; }
  void SetNow(int64_t now_ms) { now_ms_ = now_ms; }
  void SetHighResolutionCounter(uint64_t counter) { counter_ = counter; }
  // Called when the loop would wait with nothing to do; returns true when it queued something.
  void SetIdleHook(std::function<bool()> hook) { idle_hook_ = std::move(hook); }

  // What a person would have seen.
  const Bitmap& Frame() const { return frame_; }
  int PresentedFrames() const { return presented_frames_; }
  bool WindowOpen() const { return window_open_; }

 private:
  Size screen_;
  std::deque<Event> queue_;
  int64_t now_ms_ = 0;
  int64_t limit_ms_ = 0;
  uint64_t counter_ = 0x9ABCDEF012345678;  // wider than 32 bits, as real counters are
  std::function<bool()> idle_hook_;
  Bitmap frame_;
  int presented_frames_ = 0;
  bool window_open_ = false;
};

}  // namespace tk
