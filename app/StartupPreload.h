// Start-up work that needs no window: opening the fonts and decoding the pictures, done on a second
// thread while the display is being set up; and, once the screen's scale is known, opening the fonts
// at that scale and resampling the pictures shown at the start, while the window is being opened.
#pragma once

#include <exception>
#include <functional>
#include <map>
#include <string>
#include <thread>

#include "app/USum.h"
#include "toolkit/Font.h"

class StartupPreload {
 public:
  // Opens the window's fonts in `fonts`, which must outlive the preload.
  explicit StartupPreload(tk::FontSource& fonts);
  ~StartupPreload();
  StartupPreload(const StartupPreload&) = delete;
  StartupPreload& operator=(const StartupPreload&) = delete;

  // Waits for the work under way; a font or picture that failed is reported here, as a StartupError
  // or FontError naming it.
  void Finish();
  // The decoded pictures, by component name; call after Finish(), and keep the preload alive while
  // the source is in use.
  PictureSource Pictures();

  // After Finish(): prepares the screen's `factor` on the second thread, and Finish() waits for it
  // again. Until then the fonts must not be used on any other thread. Nothing to do at 1×.
  void PrepareScale(double factor);
  // How each picture component is drawn on a scaled screen: the picture prepared for it, handed over
  // once, else the built-in drawing resampled. Its pictures are asked for only after Finish().
  ScaledPictureSource ScaledPictures();

 private:
  // Runs `work` on the worker, keeping what it throws for the Finish that waits for it.
  void StartWorker(std::function<void()> work);
  void WaitForWorker();
  void Preload();
  void PrepareScaled(double factor);

  tk::FontSource& fonts_;
  std::map<std::string, tk::Bitmap> pictures_;
  std::map<std::string, tk::Size> picture_sizes_;
  std::map<std::string, tk::Bitmap> scaled_pictures_;
  std::exception_ptr failure_;
  std::thread worker_;
};
