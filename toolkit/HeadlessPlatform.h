// A platform without a window for tests: a scripted event queue, a fake clock and an off-screen frame.
#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "toolkit/Platform.h"

namespace tk {

class HeadlessPlatform : public Platform {
 public:
  // A screen shown 1:1.
  explicit HeadlessPlatform(Size screen = {1366, 768}) : scale_(ScreenScale::WithFactor(1.0, screen)) {}
  // A screen that `layout` is fitted to by the scale rule.
  HeadlessPlatform(Size screen, Size layout) : scale_(layout, screen) {}

  void OpenWindow(const std::string& title, const Bitmap& icon, Color background) override;
  std::optional<Event> PollEvent() override;
  // Moves the fake clock to a deadline that lies within the run limit; otherwise asks the idle
  // hook for more script, and says false when there is none.
  bool WaitForEvent(std::optional<int64_t> deadline_ms) override;
  int64_t NowMs() override { return now_ms_; }
  uint64_t HighResolutionCounter() override { return kCounter; }
  const ScreenScale& Scale() const override { return scale_; }
  PixelView BeginFrame() override;
  void Present(std::span<const Rect> device_areas) override;

  // The screen changes size, as through xrandr; an ExposeEvent tells the window.
  void ChangeScreen(Size screen, Size layout) { scale_ = ScreenScale(layout, screen); }

  // The script. A press carries its own click count, as SDL's do: the script says which press is the
  // second of a double-click.
  void Push(Event event) { queue_.push_back(std::move(event)); }
  // The clock may run on to `limit_ms` while the loop waits for timers.
  void SetRunLimit(int64_t limit_ms) { limit_ms_ = limit_ms; }
  void SetNow(int64_t now_ms) { now_ms_ = now_ms; }
  // Called when the loop would wait with nothing to do; returns true when it queued something.
  void SetIdleHook(std::function<bool()> hook) { idle_hook_ = std::move(hook); }

  // What a person would have seen.
  const Bitmap& Frame() const { return frame_; }
  int PresentedFrames() const { return presented_frames_; }
  // The areas the last frame showed again; empty when it showed the whole frame.
  const std::vector<Rect>& LastPresentedAreas() const { return last_presented_areas_; }

 private:
  ScreenScale scale_;
  std::deque<Event> queue_;
  int64_t now_ms_ = 0;
  int64_t limit_ms_ = 0;
  static constexpr uint64_t kCounter = 0x9ABCDEF012345678;  // wider than 32 bits, as real ones are
  std::function<bool()> idle_hook_;
  Bitmap frame_;
  int presented_frames_ = 0;
  std::vector<Rect> last_presented_areas_;
};

}  // namespace tk
