// Start-up work that needs no window, in the stages it must run in: opening the fonts and decoding the
// pictures on a second thread while the display is being set up and the window opened; once the
// screen's scale is known, resampling the pictures shown at the start on both threads while the
// window's parts are made; and, after the first frame, resampling the reward's pictures before any
// of them shows. Each stage is made only by the one before it, so no step can be taken out of turn:
//
//   PreloadStarted -Finish-> PicturesDecoded -PrepareScale-> ScalingForScreen -Finish->
//   PicturesReady -PrepareReward-> RewardPreparing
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

class PreloadStarted;
class PicturesAtHand;
class PicturesDecoded;
class ScalingForScreen;
class PicturesReady;
class RewardPreparing;

// The work behind the stages, on the second thread and beside it. Only the stages reach it.
class PreloadWork {
 public:
  ~PreloadWork();
  PreloadWork(const PreloadWork&) = delete;
  PreloadWork& operator=(const PreloadWork&) = delete;

 private:
  friend class PreloadStarted;
  friend class PicturesAtHand;
  friend class PicturesDecoded;
  friend class ScalingForScreen;
  friend class PicturesReady;
  friend class RewardPreparing;

  using PictureMap = std::map<std::string, tk::Bitmap>;
  // What the first stage makes: the decoded pictures and their sizes.
  struct Decoded {
    PictureMap pictures;
    std::map<std::string, tk::Size> sizes;
  };
  enum class FontUse { kNone, kHandedOver };

  explicit PreloadWork(tk::FontLibrary& fonts);
  // Waits for the work under way and takes its results, and the fonts back; a font or picture that
  // failed is reported here, as a StartupError or FontError naming it.
  void Finish();
  PictureSource Pictures();
  ScaledPictureSource ScaledPictures();
  void PrepareScale(double factor);
  void OpenScaledFonts(double factor);
  void PrepareReward(double factor);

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

// Every stage owns the work; moved on to the next stage, it leaves nothing behind. The sources the
// window was given stay valid as long as the last stage lives.
class PreloadStage {
 public:
  PreloadStage(PreloadStage&&) = default;
  PreloadStage& operator=(PreloadStage&&) = default;

 protected:
  explicit PreloadStage(std::unique_ptr<PreloadWork> work) : work_(std::move(work)) {}
  std::unique_ptr<PreloadWork> TakeWork() { return std::move(work_); }
  PreloadWork& Work() { return *work_; }

 private:
  std::unique_ptr<PreloadWork> work_;
};

class PreloadStarted : public PreloadStage {
 public:
  // Opens the window's fonts in `fonts`, which must outlive every stage, and decodes the pictures.
  // The fonts are the second thread's while it works on them: Finish() hands them back.
  explicit PreloadStarted(tk::FontLibrary& fonts);
  // Waits for the fonts and pictures; a font or picture that failed is thrown here, naming it.
  PicturesDecoded Finish() &&;
};

// A stage from which the window takes its pictures.
class PicturesAtHand : public PreloadStage {
 public:
  // The decoded pictures, by component name, each handed over once.
  PictureSource Pictures() { return Work().Pictures(); }
  // How each picture component is drawn on a scaled screen: the picture prepared for it, handed
  // over once, else the built-in drawing resampled.
  ScaledPictureSource ScaledPictures() { return Work().ScaledPictures(); }

 protected:
  using PreloadStage::PreloadStage;
};

class PicturesDecoded : public PicturesAtHand {
 public:
  // Resamples the pictures shown at the start for the screen's `factor` on the second thread; the
  // next stage's Finish() resamples them beside it. Nothing to do at 1×.
  ScalingForScreen PrepareScale(double factor) &&;

 private:
  friend class PreloadStarted;
  explicit PicturesDecoded(std::unique_ptr<PreloadWork> work) : PicturesAtHand(std::move(work)) {}
};

class ScalingForScreen : public PicturesAtHand {
 public:
  // On the thread that owns the fonts: opens the window's fonts at `factor`, for the first frame.
  // Nothing to do at 1×.
  void OpenScaledFonts(double factor) { Work().OpenScaledFonts(factor); }
  // Resamples beside the worker, then waits for it.
  PicturesReady Finish() &&;

 private:
  friend class PicturesDecoded;
  explicit ScalingForScreen(std::unique_ptr<PreloadWork> work) : PicturesAtHand(std::move(work)) {}
};

class PicturesReady : public PicturesAtHand {
 public:
  // After the first frame: resamples the pictures that only a reward shows for the screen's
  // `factor` on the second thread, so that no frame of a reward waits for one. Nothing to do at 1×.
  RewardPreparing PrepareReward(double factor) &&;

 private:
  friend class ScalingForScreen;
  explicit PicturesReady(std::unique_ptr<PreloadWork> work) : PicturesAtHand(std::move(work)) {}
};

// The last stage, kept for the run: the reward's pictures come from it.
class RewardPreparing : public PicturesAtHand {
 public:
  // Waits until the reward's pictures are made (a benchmark leaves their cost out of the reward).
  void Wait() { Work().WaitForWorker(); }

 private:
  friend class PicturesReady;
  explicit RewardPreparing(std::unique_ptr<PreloadWork> work) : PicturesAtHand(std::move(work)) {}
};
