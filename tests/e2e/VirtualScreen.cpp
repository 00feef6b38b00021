// Finding a free display number and starting Xvfb there.
#include "tests/e2e/VirtualScreen.h"

#include <unistd.h>

#include <fstream>
#include <stdexcept>

#include "tests/e2e/Polling.h"

namespace e2e {
namespace {

// Displays below this are left to people and other tools on the machine.
constexpr int kFirstDisplay = 100;
constexpr int kDisplaysToTry = 200;
constexpr auto kStartTimeout = std::chrono::seconds(30);

bool DisplayLooksTaken(int number) {
  const std::string n = std::to_string(number);
  return std::filesystem::exists("/tmp/.X11-unix/X" + n) ||
         std::filesystem::exists("/tmp/.X" + n + "-lock");
}

// The server that holds a display number writes its process id into the number's lock file.
bool HoldsLock(int number, pid_t server) {
  std::ifstream lock("/tmp/.X" + std::to_string(number) + "-lock");
  pid_t holder = 0;
  return lock >> holder && holder == server;
}

bool AcceptsConnections(const std::string& display) {
  const ExitStatus probe = RunCommand({.argv = {"xdpyinfo", "-display", display}}, kStartTimeout);
  return probe == ExitStatus{};
}

}  // namespace

VirtualScreen::VirtualScreen(Size size, const std::filesystem::path& log_folder) : size_(size) {
  // Runs that start at the same moment spread over the range instead of racing for one number.
  const int offset = static_cast<int>(getpid() % kDisplaysToTry);
  for (int i = 0; i < kDisplaysToTry; ++i) {
    const int number = kFirstDisplay + (offset + i) % kDisplaysToTry;
    if (!DisplayLooksTaken(number) && TryStart(number, log_folder)) return;
  }
  throw std::runtime_error("no free display number for Xvfb");
}

bool VirtualScreen::TryStart(int number, const std::filesystem::path& log_folder) {
  const std::string display = ":" + std::to_string(number);
  const std::string screen = std::to_string(size_.width) + "x" + std::to_string(size_.height) + "x24";
  // -noreset: by default the server resets whenever its last client leaves, and refuses connections
  // meanwhile; the readiness probe's leaving would then race the program's first connection.
  auto server = std::make_unique<ChildProcess>(
      SpawnOptions{.argv = {"Xvfb", display, "-noreset", "-nolisten", "tcp", "-screen", "0", screen},
                   .output_file = (log_folder / ("Xvfb" + display.substr(1) + ".log")).string()});
  // A server that loses the race for the number exits; the one that wins holds the lock.
  const bool settled =
      PollUntil([&] { return !server->Running() || HoldsLock(number, server->Pid()); }, kStartTimeout);
  if (!settled || !server->Running()) return false;
  if (!PollUntil([&] { return !server->Running() || AcceptsConnections(display); }, kStartTimeout,
                 std::chrono::milliseconds(100)) ||
      !server->Running()) {
    return false;
  }
  display_ = display;
  server_ = std::move(server);
  return true;
}

}  // namespace e2e
