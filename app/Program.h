// The program's parts, made in the order that brings the first frame soonest: the fonts and pictures
// are prepared on a second thread while the display is being set up and the window opened, and made
// ready for the screen's scale while the window's parts are made.
#pragma once

#include <functional>
#include <memory>
#include <variant>

#include "app/PracticeChooser.h"
#include "app/StartupPreload.h"
#include "history/BackgroundRecorder.h"
#include "lesson/USum.h"
#include "toolkit/FontLibrary.h"
#include "toolkit/SdlPlatform.h"

class Program {
 public:
  // Told the name of each step of the start-up as it ends (the start-up benchmark times them).
  using StepDone = std::function<void(const char* step)>;

  // Opens the window (its first frame comes with the loop). Throws, naming what is missing, when
  // there is no display, font or picture.
  explicit Program(const StepDone& step_done = {});
  ~Program();

  tk::SdlPlatform& Platform() { return *platform_; }
  tk::Application& App() { return *application_; }
  TFSum& Window() { return *window_; }

  // Gives the window to the loop, with everything its first frame needs ready; once that frame is
  // shown, the history starts being written and the reward's pictures are prepared on the second
  // thread.
  void ServeWindow();
  // Serves the window until it closes. Returns 0, or 1 when it closed with the pupil's score not
  // saved: that is said in one line on stderr and recorded in the history.
  int Run();

 private:
  // Made first and gone last: the run's history starts before the window and outlives it.
  std::unique_ptr<history::BackgroundRecorder> history_;
  // Between the window and the history: hears what the window records and chooses its tasks.
  std::unique_ptr<PracticeChooser> chooser_;
  tk::FontLibrary fonts_;
  // The preload in its stage, kept for the run: the window's pictures come from it. Made ready for the
  // screen while the window is made, finished for the first frame, preparing the reward after it.
  std::variant<std::monostate, ScalingForScreen, PicturesReady, RewardPreparing> preload_;
  std::unique_ptr<tk::SdlPlatform> platform_;
  std::unique_ptr<tk::Application> application_;
  std::unique_ptr<tk::SoundPlayer> sound_;
  tk::LcgRandom random_;
  std::unique_ptr<TFSum> window_;
};
