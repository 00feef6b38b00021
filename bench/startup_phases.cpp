// Where the program's time to its first frame goes, phase by phase, measured inside its own
// start-up: loading (from the spawn, when started by startup_probe), SDL's video start and opening
// the window (with the fonts and pictures prepared beside them), the main window (with the fonts and
// pictures made ready for the screen's scale beside it), composing the first frame and presenting
// it. Prints "phase_ms <name> <ms>" lines, then serves the window until it is asked to quit.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

#include "app/Program.h"

namespace {

using Clock = std::chrono::steady_clock;

class PhaseClock {
 public:
  // Prints the time since the previous phase ended under `name`.
  void EndPhase(const char* name) {
    const Clock::time_point now = Clock::now();
    std::printf("phase_ms %s %.2f\n", name,
                std::chrono::duration<double, std::milli>(now - last_).count());
    last_ = now;
  }

 private:
  Clock::time_point last_ = Clock::now();
};

// The spawn time that startup_probe hands down, on the same monotonic clock.
std::optional<Clock::time_point> SpawnTime() {
  const char* text = std::getenv("STARTUP_PROBE_SPAWN_NS");
  if (!text) return std::nullopt;
  return Clock::time_point(std::chrono::nanoseconds(std::strtoll(text, nullptr, 10)));
}

}  // namespace

int main() {
  PhaseClock clock;
  if (const std::optional<Clock::time_point> spawned = SpawnTime()) {
    std::printf("phase_ms exec-to-main %.2f\n",
                std::chrono::duration<double, std::milli>(Clock::now() - *spawned).count());
  }
  try {
    Program program([&clock](const char* step) { clock.EndPhase(step); });
    tk::SdlPlatform& platform = program.Platform();
    TFSum& window = program.Window();
    program.ServeWindow();
    clock.EndPhase("waiting-for-scaled-pictures");
    tk::Canvas canvas(platform.BeginFrame(), platform.Scale());
    window.Paint(canvas);
    clock.EndPhase("compose-first-frame");
    platform.Present({});
    clock.EndPhase("present-first-frame");
    std::fflush(stdout);
    program.App().RunWhileBusy();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "startup_phases: %s\n", error.what());
    return 1;
  }
  return 0;
}
