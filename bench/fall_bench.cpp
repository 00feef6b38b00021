// One whole fall of the smiley in the real program code, on the real event loop: its length from
// the enter button's return to the tick that stops the timer, against the nominal 297 ticks of
// 10 ms, the cost of one tick (its handler and the repaint it causes), and the CPU time of the whole
// reward, from the enter button to the frame that shows the score and the continue button. Run from a
// working folder that holds Sounds/, as the program is. Prints "key value" lines for bench/run.sh.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "app/Pictures.h"
#include "app/StartupPreload.h"
#include "lesson/USum.h"
#include "toolkit/FontLibrary.h"
#include "toolkit/SdlPlatform.h"

namespace {

using SteadyClock = std::chrono::steady_clock;

double MsBetween(SteadyClock::time_point from, SteadyClock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

// The platform as it is, noting when each frame has been presented.
class PresentWatch : public tk::Platform {
 public:
  explicit PresentWatch(tk::Platform& inner) : inner_(inner) {}

  void OpenWindow(const std::string& title, const tk::Bitmap& icon, tk::Color background) override {
    inner_.OpenWindow(title, icon, background);
  }
  std::optional<tk::Event> PollEvent() override { return inner_.PollEvent(); }
  bool WaitForEvent(std::optional<int64_t> deadline_ms) override {
    return inner_.WaitForEvent(deadline_ms);
  }
  int64_t NowMs() override { return inner_.NowMs(); }
  uint64_t HighResolutionCounter() override { return inner_.HighResolutionCounter(); }
  const tk::ScreenScale& Scale() const override { return inner_.Scale(); }
  tk::PixelView BeginFrame() override { return inner_.BeginFrame(); }
  void Present(std::span<const tk::Rect> device_areas) override {
    inner_.Present(device_areas);
    last_present_ = SteadyClock::now();
    if (after_next_present_) std::exchange(after_next_present_, {})();
  }

  SteadyClock::time_point LastPresent() const { return last_present_; }
  void AfterNextPresent(std::function<void()> work) { after_next_present_ = std::move(work); }

 private:
  tk::Platform& inner_;
  SteadyClock::time_point last_present_;
  std::function<void()> after_next_present_;
};

// Times the ticks of the window's timer: each from its start to the end of the repaint it caused
// (or of its handler, when it caused none), and the fall from its start to the tick that stops it.
class FallWatch {
 public:
  FallWatch(TFSum& window, PresentWatch& platform) : window_(window), platform_(platform) {
    handler_ = window.Timer1->on_tick;
    window.Timer1->on_tick = [this](tk::Component& sender) { Tick(sender); };
  }

  void StartFall() { fall_start_ = SteadyClock::now(); }
  double FallMs() const { return MsBetween(fall_start_, fall_end_); }
  const std::vector<double>& TickMs() const { return tick_ms_; }

 private:
  void Tick(tk::Component& sender) {
    EndPreviousTick();
    tick_start_ = SteadyClock::now();
    handler_(sender);
    handler_end_ = SteadyClock::now();
    if (window_.Timer1->Enabled()) return;
    // The last tick counts its handler alone: its repaint shows what the fall leaves (the score,
    // the continue button), which is part of the reward but not of a tick of the fall.
    fall_end_ = handler_end_;
    tick_ms_.push_back(MsBetween(*tick_start_, handler_end_));
    platform_.AfterNextPresent([this] { window_.Close(); });
  }

  void EndPreviousTick() {
    if (!tick_start_) return;
    const SteadyClock::time_point end = std::max(handler_end_, platform_.LastPresent());
    tick_ms_.push_back(MsBetween(*tick_start_, end));
  }

  TFSum& window_;
  PresentWatch& platform_;
  tk::Timer::TickHandler handler_;
  SteadyClock::time_point fall_start_;
  SteadyClock::time_point fall_end_;
  std::optional<SteadyClock::time_point> tick_start_;
  SteadyClock::time_point handler_end_;
  std::vector<double> tick_ms_;
};

// The right sum typed as the child would, column by column from the units.
void TypeRightSum(TFSum& window) {
  using Handler = void (TFSum::*)(TFSum::Sender);
  const Handler select[] = {&TFSum::LSuEClick, &TFSum::LSuDClick, &TFSum::LSuSClick, &TFSum::LSuTClick};
  tk::Label* const columns[] = {window.LSuE, window.LSuD, window.LSuS, window.LSuT};
  const Handler type[] = {&TFSum::Ik0Click, &TFSum::Ik1Click, &TFSum::Ik2Click, &TFSum::Ik3Click,
                          &TFSum::Ik4Click, &TFSum::Ik5Click, &TFSum::Ik6Click, &TFSum::Ik7Click,
                          &TFSum::Ik8Click, &TFSum::Ik9Click};
  tk::Picture* const keys[] = {window.Ik0, window.Ik1, window.Ik2, window.Ik3, window.Ik4,
                               window.Ik5, window.Ik6, window.Ik7, window.Ik8, window.Ik9};
  int rest = window.Lesson().S1 + window.Lesson().S2;
  for (int column = 0; column == 0 || rest > 0; ++column, rest /= 10) {
    (window.*select[column])(*columns[column]);
    (window.*type[rest % 10])(*keys[rest % 10]);
  }
}

// What the child sees before pressing enter: the window as it stands, painted. Also fills the
// caches that a first frame fills, which the fall must not pay for.
void ShowWindow(tk::Platform& platform, TFSum& window) {
  while (platform.PollEvent()) {
  }
  tk::Canvas canvas(platform.BeginFrame(), platform.Scale());
  window.Paint(canvas);
  platform.Present({});
  window.MarkPainted();
}

// The CPU time of the whole process so far, its sound thread included.
double ProcessCpuMs() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

double Percentile95(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[static_cast<size_t>(std::ceil(0.95 * values.size())) - 1];
}

}  // namespace

int main() {
  try {
    tk::SdlPlatform sdl(kLayoutExtent);
    PresentWatch platform(sdl);
    tk::Application application(platform);
    // As in the program: while a sound plays to its end, the window keeps answering the desktop.
    const std::unique_ptr<tk::SoundPlayer> sound =
        tk::MakeSdlSoundPlayer([&sdl] { sdl.AnswerWindowSystem(); });
    tk::LcgRandom random;
    tk::FontLibrary fonts;
    PicturesReady preload = PreloadStarted(fonts).Finish().PrepareScale(1.0).Finish();
    TFSum window({application, fonts, *sound, random, preload.Pictures(), preload.ScaledPictures()});
    application.Attach(window);
    platform.OpenWindow(window.Caption(), LoadBuiltInIcon(), window.Background());
    FallWatch watch(window, platform);

    window.ImSumClick(*window.ImSum);
    window.ImAClick(*window.ImA);
    window.ImZdClick(*window.ImZd);
    TypeRightSum(window);
    ShowWindow(platform, window);
    // As in the program, the smileys are made ready after the first frame, seconds before a child
    // has typed a sum; their cost is then no part of the reward.
    RewardPreparing reward = std::move(preload).PrepareReward(platform.Scale().Factor());
    reward.Wait();
    // Plays the drum to its end; the first tick falls due an interval after the loop resumes.
    const double cpu_before_reward = ProcessCpuMs();
    window.ImVvClick(*window.ImVv);
    watch.StartFall();
    application.RunWhileBusy();
    const double reward_cpu_ms = ProcessCpuMs() - cpu_before_reward;

    const std::vector<double>& ticks = watch.TickMs();
    double sum = 0;
    for (double ms : ticks) sum += ms;
    std::printf(
        "fall_ms %.2f\nfall_ticks %zu\ntick_mean_ms %.3f\ntick_p95_ms %.3f\nreward_cpu_ms %.1f\n",
        watch.FallMs(), ticks.size(), sum / ticks.size(), Percentile95(ticks), reward_cpu_ms);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "fall_bench: %s\n", error.what());
    return 1;
  }
  return 0;
}
