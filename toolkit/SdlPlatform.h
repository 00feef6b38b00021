// The real platform on SDL2: one borderless window covering the screen, painted through its surface.
#pragma once

#include <memory>

#include "toolkit/Platform.h"
#include "toolkit/ScreenScale.h"

namespace tk {

class SdlPlatform : public Platform {
 public:
  // `layout`: the extent the layout needs, to choose how it is scaled on this screen.
  explicit SdlPlatform(Size layout);
  ~SdlPlatform() override;

  // Settles what the libraries read from the environment as SDL starts; call it before the process
  // starts any thread, as it changes the environment.
  static void PrepareProcess();

  void OpenWindow(const std::string& title, const Bitmap& icon, Color background) override;
  // A window of `layout` layout pixels in the middle of the screen, at the screen's scale, for a
  // message of its own when the program has no window of its size; it keeps its size.
  void OpenSmallWindow(const std::string& title, const Bitmap& icon, Color background, Size layout);
  std::optional<Event> PollEvent() override;
  bool WaitForEvent(std::optional<int64_t> deadline_ms) override;
  void AnswerWindowSystem() override;
  int64_t NowMs() override;
  uint64_t HighResolutionCounter() override;
  const ScreenScale& Scale() const override { return *scale_; }
  PixelView BeginFrame() override;
  void Present(std::span<const Rect> device_areas) override;

 private:
  struct Window;
  void OpenWindowAt(const std::string& title, const Bitmap& icon, Color background, const Rect& device);
  std::optional<Event> Translate(const void* sdl_event);
  // The screen's size now: the X root window's where there is one, since SDL keeps the size it found at
  // start when the screen is resized under it.
  Size CurrentScreenSize() const;
  // Follows a screen that changed size: the window covers it again, at the scale for its size.
  void FollowScreenSize();
  // The window's surface after it was made or resized, and the frame painted for it where its pixels are
  // not 32-bit XRGB; false, reported, when SDL has none: frames are skipped until it has.
  bool TakeWindowSurface();
  // Makes the frame painted instead of a surface whose pixels are not 32-bit XRGB, and brings the
  // pixels of both into memory at once; false when the frame cannot be made.
  bool PrepareSurface();
  // Reports a frame that failed (once until one is shown) and owes the window a whole repaint.
  void ReportPaintFailure(const char* what);
  // Whether the repaint owed for a failed frame is due now: the loop is then handed an expose.
  bool RepaintDue();

  Size layout_;
  std::unique_ptr<ScreenScale> scale_;
  std::unique_ptr<Window> window_;
  bool covers_screen_ = true;
};

}  // namespace tk
