// Start-up work that needs no window: opening the fonts and decoding the pictures, done on a second
// thread while the display is being set up; once the screen's scale is known, opening the fonts at
// that scale and resampling the pictures shown at the start, while the window is being opened; and,
// after the first frame, resampling the reward's smileys before any of them falls.
#pragma once

#include <exception>
#include <functional>
#include <future>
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
  // After the first frame: resamples the smileys of the reward for the screen's `factor` on the
  // second thread, so that no frame of a fall waits for one. Nothing to do at 1×.
  void PrepareReward(double factor);
  // How each picture component is drawn on a scaled screen: the picture prepared for it, handed over
  // once, else the built-in drawing resampled. Its pictures are asked for only after Finish().
  ScaledPictureSource ScaledPictures();

 private:
  // Runs `work` on the worker, keeping what it throws for the Finish that waits for it.
  void StartWorker(std::function<void()> work);
  void WaitForWorker();
  void Preload();
  void PrepareScaled(double factor);
  std::map<std::string, tk::Bitmap> ScaledReward(double factor) const;
  // The picture prepared for `name` at `size`, taken out of the preload; empty when there is none.
  tk::Bitmap TakePrepared(const std::string& name, tk::Size size);

  tk::FontSource& fonts_;
  std::map<std::string, tk::Bitmap> pictures_;
  std::map<std::string, tk::Size> picture_sizes_;
  std::map<std::string, tk::Bitmap> scaled_pictures_;
  // The reward's smileys while the worker prepares them; taken into scaled_pictures_ when first asked.
  std::future<std::map<std::string, tk::Bitmap>> reward_pictures_;
  std::exception_ptr failure_;
  std::thread worker_;
};
