// xdotool commands.
#include "tests/e2e/XInput.h"

#include <stdexcept>
#include <vector>

#include "tests/e2e/ChildProcess.h"

namespace e2e {

void XInput::Xdotool(std::vector<std::string> arguments, std::chrono::milliseconds timeout) {
  arguments.insert(arguments.begin(), "xdotool");
  const ExitStatus status =
      RunCommand({.argv = arguments, .environment = {{"DISPLAY", display_}}}, timeout);
  if (status != ExitStatus{}) throw std::runtime_error("xdotool " + arguments[1] + " failed");
}

void XInput::MoveTo(Point at) {
  Xdotool({"mousemove", "--sync", std::to_string(at.x), std::to_string(at.y)});
}

void XInput::PressLeft() { Xdotool({"mousedown", "1"}); }

void XInput::ReleaseLeft() { Xdotool({"mouseup", "1"}); }

void XInput::Click(Point at) {
  MoveTo(at);
  PressLeft();
  ReleaseLeft();
}

void XInput::Tap(const std::string& key) { Xdotool({"key", key}); }

// The server serves the program's drawing between the burst's requests, so a burst of thousands
// takes its time on a loaded machine.
void XInput::Burst(const std::vector<std::string>& commands) {
  Xdotool(commands, std::chrono::minutes(5));
}

}  // namespace e2e
