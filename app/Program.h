// The program's parts, made in the order that brings the first frame soonest: the fonts and pictures
// are prepared on a second thread while the display is being set up and the window opened, and made
// ready for the screen's scale while the window's parts are made.
#pragma once

#include <functional>
#include <memory>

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
  // Serves the window until it closes.
  void Run();

 private:
  // Made first and gone last: the run's history starts before the window and outlives it.
  std::unique_ptr<history::BackgroundRecorder> history_;
  tk::FontLibrary fonts_;
  std::unique_ptr<StartupPreload> preload_;  // the window's picture source while it is made
  std::unique_ptr<tk::SdlPlatform> platform_;
  std::unique_ptr<tk::Application> application_;
  std::unique_ptr<tk::SoundPlayer> sound_;
  tk::LcgRandom random_;
  std::unique_ptr<TFSum> window_;
};
