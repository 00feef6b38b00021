// The cost of one full frame of the main window: composing it (form.Paint) and presenting it, timed
// over many frames on the start screen and on a lesson screen with keypad, worksheet, task and
// chest.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include "app/Pictures.h"
#include "lesson/USum.h"
#include "toolkit/FontLibrary.h"
#include "toolkit/SdlPlatform.h"

namespace {

struct Timing {
  double mean_ms;
  double p95_ms;
};

// Frames painted before timing starts: the first ones also fill caches (glyphs, scaled text).
constexpr int kWarmUpFrames = 10;

Timing TimeFrames(tk::SdlPlatform& platform, const tk::Form& form, int frames) {
  for (int i = 0; i < kWarmUpFrames; ++i) {
    tk::Canvas canvas(platform.BeginFrame(), platform.Scale());
    form.Paint(canvas);
    platform.Present({});
  }
  std::vector<double> ms;
  for (int i = 0; i < frames; ++i) {
    const auto start = std::chrono::steady_clock::now();
    tk::Canvas canvas(platform.BeginFrame(), platform.Scale());
    form.Paint(canvas);
    platform.Present({});
    ms.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    while (platform.PollEvent()) {
    }
  }
  double sum = 0;
  for (double m : ms) sum += m;
  std::sort(ms.begin(), ms.end());
  const size_t p95 = static_cast<size_t>(std::ceil(0.95 * ms.size())) - 1;
  return {sum / ms.size(), ms[p95]};
}

void Print(const char* screen, Timing timing) {
  std::printf("frame_%s_mean_ms %.3f\nframe_%s_p95_ms %.3f\n", screen, timing.mean_ms, screen,
              timing.p95_ms);
}

}  // namespace

int main(int argc, char** argv) {
  const int frames = argc > 1 ? std::atoi(argv[1]) : 500;
  try {
    tk::SdlPlatform platform(kLayoutExtent);
    tk::Application application(platform);
    const std::unique_ptr<tk::SoundPlayer> sound = tk::MakeSdlSoundPlayer();
    tk::LcgRandom random;
    tk::FontLibrary fonts;
    TFSum window({application, fonts, *sound, random, LoadBuiltInPicture, BuiltInScaled});
    application.Attach(window);
    platform.OpenWindow(window.Caption(), LoadBuiltInIcon(), window.Background());

    Print("start", TimeFrames(platform, window, frames));
    // The busiest screen of a lesson: the girl's worksheet with its keypad, a task and the chest.
    window.ImSumClick(*window.ImSum);
    window.ImAClick(*window.ImA);
    window.ImZdClick(*window.ImZd);
    Print("lesson", TimeFrames(platform, window, frames));
  } catch (const std::exception& error) {
    std::fprintf(stderr, "frame_bench: %s\n", error.what());
    return 1;
  }
  return 0;
}
