// Drives a real main window on the headless platform as a person would: presses, releases and
// clicks at a component's centre through the real hit test, keys, the passing of time, pixels.
#pragma once

#include <memory>
#include <string>

#include "lesson/USum.h"
#include "tests/window/Fakes.h"
#include "toolkit/HeadlessPlatform.h"

class WindowDriver {
 public:
  // A screen shown 1:1.
  explicit WindowDriver(tk::Size screen = {1366, 768});
  // A screen that the window's layout is fitted to by the scale rule; input stays in layout pixels.
  WindowDriver(tk::Size screen, tk::Size layout);

  TFSum& Window() { return *window_; }
  LessonState& Lesson() { return window_->Lesson(); }
  tk::HeadlessPlatform& Platform() { return platform_; }
  tk::Application& App() { return application_; }
  RecordingSoundPlayer& Sound() { return sound_; }
  ScriptedRandom& Random() { return random_; }
  RecordingHistory& History() { return history_; }
  ScriptedChooser& Chooser() { return chooser_; }

  tk::Component& Get(const std::string& name);
  tk::Label& GetLabel(const std::string& name);

  // Mouse input at a point, or at the centre of a component; each runs the loop until it is idle.
  void PressAt(tk::Point at, tk::MouseButton button = tk::MouseButton::kLeft);
  void ReleaseAt(tk::Point at, tk::MouseButton button = tk::MouseButton::kLeft);
  void MoveTo(tk::Point at);
  void ClickAt(tk::Point at);
  void Press(const std::string& name) { PressAt(CentreOf(name)); }
  void Release(const std::string& name) { ReleaseAt(CentreOf(name)); }
  void Click(const std::string& name) { ClickAt(CentreOf(name)); }
  // Two presses that the desktop counts as one double-click.
  void DoubleClick(const std::string& name);
  tk::Point CentreOf(const std::string& name);

  void KeyDown(tk::Key key, char letter = 0);
  void KeyUp(tk::Key key, char letter = 0);
  void Tap(tk::Key key, char letter = 0);

  // Queues an event without running the loop (for script that a modal loop will consume).
  void Queue(tk::Event event) { platform_.Push(std::move(event)); }
  // Runs the loop over everything queued, then paints.
  void Settle();
  // Lets `ms` milliseconds pass on the fake clock, with every tick that falls due.
  void Advance(int64_t ms);

  // What the screen shows now.
  uint32_t PixelAt(int x, int y);

 private:
  void Start();
  tk::MouseEvent Mouse(tk::MouseEvent::Kind kind, tk::Point at, tk::MouseButton button);

  tk::HeadlessPlatform platform_;
  tk::Application application_{platform_};
  RecordingSoundPlayer sound_;
  ScriptedRandom random_;
  RecordingHistory history_;
  ScriptedChooser chooser_;
  std::unique_ptr<TFSum> window_;
};
