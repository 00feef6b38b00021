// The narrow seam under the toolkit: the window, the next event, presenting a frame, the clock.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "toolkit/Bitmap.h"
#include "toolkit/Clock.h"
#include "toolkit/Event.h"
#include "toolkit/ScreenScale.h"

namespace tk {

class Platform : public Clock {
 public:
  virtual ~Platform() = default;

  // Opens the one borderless window that covers the screen.
  virtual void OpenWindow(const std::string& title, const Bitmap& icon, Color background) = 0;

  // The next waiting event, if any; never blocks.
  virtual std::optional<Event> PollEvent() = 0;
  // Blocks until an event may be waiting or the deadline (on NowMs's clock) has passed. Returns
  // false only when nothing can ever arrive (a test platform that has run out of script).
  virtual bool WaitForEvent(std::optional<int64_t> deadline_ms) = 0;
  // For a handler that has to wait (a sound played to its end): answers the window system meanwhile,
  // its pings and its requests to show the picture again, and leaves all input queued in its order
  // for the loop. A platform without a window system has nothing to answer.
  virtual void AnswerWindowSystem() {}
  // A fine-grained counter for seeding, where the system has one.
  virtual uint64_t HighResolutionCounter() = 0;

  // How the layout is mapped onto the screen.
  virtual const ScreenScale& Scale() const = 0;
  // The screen in layout pixels: the part of the layout that can be seen.
  Size LayoutScreenSize() const { return Scale().LayoutScreen(); }
  // A frame to paint in the screen's own pixels, covering the screen; shown by Present().
  virtual PixelView BeginFrame() = 0;
  // Shows the areas of the frame (device pixels) that were painted again; none: the whole frame.
  virtual void Present(std::span<const Rect> device_areas) = 0;
};

}  // namespace tk
