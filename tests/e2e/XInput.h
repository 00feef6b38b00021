// Mouse and keyboard input on an X display, through xdotool (the XTEST extension): what the
// server sees is what a person's hand would give.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "tests/e2e/Geometry.h"

namespace e2e {

class XInput {
 public:
  explicit XInput(std::string display) : display_(std::move(display)) {}

  // Screen pixels.
  void MoveTo(Point at);
  void PressLeft();
  void ReleaseLeft();
  void Click(Point at);
  // A key by its X keysym name: "Return", "space", "y".
  void Tap(const std::string& key);
  // xdotool commands with their arguments, all given by one xdotool as fast as it can.
  void Burst(const std::vector<std::string>& commands);

 private:
  void Xdotool(std::vector<std::string> arguments,
               std::chrono::milliseconds timeout = std::chrono::seconds(30));

  std::string display_;
};

}  // namespace e2e
