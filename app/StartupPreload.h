// Start-up work that needs no window: opening the fonts and decoding the pictures, done on a second
// thread while the display is being set up and the window opened; once the screen's scale is known,
// resampling the pictures shown at the start on both threads while the window's parts are made; and,
// after the first frame, resampling the reward's pictures before any of them shows.
#pragma once

#include <functional>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <thread>

#include "app/ScalingJobs.h"
#include "lesson/USum.h"
#include "toolkit/FontLibrary.h"

class StartupPreload {
 public:
  // Opens the window's fonts in `fonts`, which must outlive the preload. The fonts are the second
  // thread's while it works on them: Finish() hands them back.
  explicit StartupPreload(tk::FontLibrary& fonts);
  ~StartupPreload();
  StartupPreload(const StartupPreload&) = delete;
  StartupPreload& operator=(const StartupPreload&) = delete;

  // Waits for the work under way and takes its results, and the fonts back; a font or picture that
  // failed is reported here, as a StartupError or FontError naming it.
  void Finish();
  // The decoded pictures, by component name; call after Finish(), and keep the preload alive while
  // the source is in use.
  PictureSource Pictures();

  // After Finish(): resamples the pictures shown at the start for the screen's `factor` on the
  // second thread, and Finish() resamples them beside it and waits for the rest. Nothing to do at 1×.
  void PrepareScale(double factor);
  // After Finish(), on the thread that owns the fonts: opens the window's fonts at `factor`, for the
  // first frame. Nothing to do at 1×.
  void OpenScaledFonts(double factor);
  // After the first frame: resamples the pictures of the reward (the smileys, and the continue
  // button and its arrows shown after the fall) for the screen's `factor` on the second thread, so
  // that no frame of a reward waits for one. Nothing to do at 1×.
  void PrepareReward(double factor);
  // How each picture component is drawn on a scaled screen: the picture prepared for it, handed over
  // once, else the built-in drawing resampled. Its pictures are asked for only after Finish().
  ScaledPictureSource ScaledPictures();

 private:
  using PictureMap = std::map<std::string, tk::Bitmap>;
  // What the first stage makes: the decoded pictures and their sizes.
  struct Decoded {
    PictureMap pictures;
    std::map<std::string, tk::Size> sizes;
  };
  enum class FontUse { kNone, kHandedOver };

  // Runs `work` on the worker, whose result (or what it threw) waits in the future returned; with
  // kHandedOver the fonts are the worker's until it ends.
  template <typename Result>
  std::future<Result> StartWorker(std::function<Result()> work, FontUse fonts);
  void WaitForWorker();
  Decoded Preload();
  PictureMap ScaledReward(double factor) const;
  // The picture prepared for `name` at `size`, taken out of the preload; empty when there is none.
  tk::Bitmap TakePrepared(const std::string& name, tk::Size size);

  tk::FontLibrary& fonts_;
  // The worker's results, each taken once by the thread that started it.
  std::future<Decoded> decoded_;
  std::future<void> scaled_;
  std::unique_ptr<ScalingJobs> scaling_;  // the start's pictures while two threads resample them
  // The reward's pictures while the worker prepares them; taken into scaled_pictures_ when first asked.
  std::future<PictureMap> reward_pictures_;
  PictureMap pictures_;
  std::map<std::string, tk::Size> picture_sizes_;  // only read once taken, on either thread
  PictureMap scaled_pictures_;
  bool failed_ = false;  // nothing more is prepared after a failure
  std::thread worker_;
};
