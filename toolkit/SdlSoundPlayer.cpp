// The sound player on SDL's audio: a device opened for each sound and closed again once idle.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <numbers>
#include <optional>
#include <thread>
#include <vector>

#include "toolkit/Sound.h"
#include "toolkit/Wav.h"

namespace tk {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kSampleRate = 44100;
constexpr Uint16 kDeviceBufferFrames = 1024;
// The device stays open this long after a sound has ended, so that a quick repeat reuses it.
constexpr auto kCloseDelay = std::chrono::milliseconds(500);
// How far a sound played to its end may overrun its length before the wait gives up, so that a
// stalled device cannot freeze the program.
constexpr auto kStallAllowance = std::chrono::seconds(1);
constexpr auto kPollInterval = std::chrono::milliseconds(5);

Clock::duration DurationOf(size_t frames) {
  return std::chrono::duration_cast<Clock::duration>(
      std::chrono::microseconds(static_cast<int64_t>(frames) * 1'000'000 / kSampleRate));
}

// The stand-in for a file that cannot be played: a soft bell-like "ding", about -10 dBFS.
std::vector<int16_t> MakeDing() {
  constexpr double kSeconds = 0.4;
  constexpr double kPeak = 0.3 * 32767;
  constexpr double kTwoPi = 2.0 * std::numbers::pi;
  std::vector<int16_t> ding(static_cast<size_t>(kSeconds * kSampleRate));
  for (size_t i = 0; i < ding.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    // Ramps at both ends keep the speaker from clicking.
    const double ramps = std::min({1.0, t / 0.005, (kSeconds - t) / 0.05});
    // A bell's overtone sits at an odd ratio above the fundamental and fades first.
    const double tone = 0.8 * std::sin(kTwoPi * 880.0 * t) +
                        0.2 * std::sin(kTwoPi * 880.0 * 2.76 * t) * std::exp(-t / 0.08);
    ding[i] = static_cast<int16_t>(std::lround(kPeak * ramps * std::exp(-t / 0.12) * tone));
  }
  return ding;
}

const std::vector<int16_t>& Ding() {
  static const std::vector<int16_t> ding = MakeDing();
  return ding;
}

// An SDL audio device that is opened on demand and closed by a helper thread once it has been
// idle for a moment: an open device costs CPU even while it plays silence. The audio subsystem
// itself is started on the first request, since the program may not have done so. When it
// cannot be started or no device opens, the rest of the run is silent.
class OnDemandDevice {
 public:
  OnDemandDevice() = default;
  OnDemandDevice(const OnDemandDevice&) = delete;
  OnDemandDevice& operator=(const OnDemandDevice&) = delete;
  ~OnDemandDevice();

  // Replaces whatever is playing with `samples` (16-bit mono at kSampleRate) and returns when
  // they should have ended, or nothing when there is no device to play them on.
  std::optional<Clock::time_point> Play(const std::vector<int16_t>& samples);
  // True while some of the samples have not yet been handed to the device.
  bool HasQueuedSamples();
  // How long the device takes to play the samples it has last been handed.
  Clock::duration BufferTime() const { return DurationOf(kDeviceBufferFrames); }

 private:
  bool OpenLocked();
  void CloseWhenIdle();

  std::mutex mutex_;
  std::condition_variable closer_wakeup_;
  bool subsystem_started_ = false;
  bool unavailable_ = false;
  SDL_AudioDeviceID device_ = 0;
  Clock::time_point close_at_;
  bool shutting_down_ = false;
  std::thread closer_;
};

OnDemandDevice::~OnDemandDevice() {
  {
    std::lock_guard lock(mutex_);
    shutting_down_ = true;
  }
  closer_wakeup_.notify_one();
  if (closer_.joinable()) closer_.join();
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  if (subsystem_started_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::optional<Clock::time_point> OnDemandDevice::Play(const std::vector<int16_t>& samples) {
  std::lock_guard lock(mutex_);
  if (!OpenLocked()) return std::nullopt;
  SDL_ClearQueuedAudio(device_);
  const auto bytes = static_cast<Uint32>(samples.size() * sizeof(int16_t));
  const bool queued = SDL_QueueAudio(device_, samples.data(), bytes) == 0;
  const Clock::time_point end = Clock::now() + DurationOf(queued ? samples.size() : 0);
  // Set even when queueing failed, so that the device does not stay open.
  close_at_ = end + kCloseDelay;
  closer_wakeup_.notify_one();
  if (!queued) return std::nullopt;
  return end;
}

bool OnDemandDevice::HasQueuedSamples() {
  std::lock_guard lock(mutex_);
  return device_ != 0 && SDL_GetQueuedAudioSize(device_) > 0;
}

bool OnDemandDevice::OpenLocked() {
  if (device_ != 0) return true;
  if (unavailable_) return false;
  if (!subsystem_started_) subsystem_started_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (subsystem_started_) {
    SDL_AudioSpec wanted{};
    wanted.freq = kSampleRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = kDeviceBufferFrames;
    // With no changes allowed, SDL converts to whatever the hardware wants, so the samples we
    // queue are always in the one format above.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  }
  if (device_ == 0) {
    // The run stays silent: trying again for every sound would cost time on each, and some
    // back ends print an error every time they fail.
    unavailable_ = true;
    return false;
  }
  SDL_PauseAudioDevice(device_, 0);
  if (!closer_.joinable()) closer_ = std::thread(&OnDemandDevice::CloseWhenIdle, this);
  return true;
}

// Runs on the helper thread. The user-interface thread may not ask for a sound again for a long
// time, so the idle device has to be closed from here. Only SDL's own audio thread must never
// close it, and this is not that thread.
void OnDemandDevice::CloseWhenIdle() {
  std::unique_lock lock(mutex_);
  while (!shutting_down_) {
    if (device_ == 0) {
      closer_wakeup_.wait(lock);
    } else if (Clock::now() < close_at_) {
      closer_wakeup_.wait_until(lock, close_at_);
    } else if (SDL_GetQueuedAudioSize(device_) > 0) {
      // The device plays slower than the clock said; look again later.
      close_at_ = Clock::now() + kCloseDelay;
    } else {
      SDL_CloseAudioDevice(device_);
      device_ = 0;
    }
  }
}

class SdlSoundPlayer final : public SoundPlayer {
 public:
  explicit SdlSoundPlayer(std::function<void()> while_waiting)
      : while_waiting_(std::move(while_waiting)) {}

  void PlayAsync(const std::string& path) override { device_.Play(SamplesOf(path)); }

  void PlayToEnd(const std::string& path) override {
    if (const auto end = device_.Play(SamplesOf(path))) WaitForEnd(*end);
  }

 private:
  static std::vector<int16_t> SamplesOf(const std::string& path) {
    std::optional<std::vector<int16_t>> samples = LoadWavAsMono16(path, kSampleRate);
    return samples ? *std::move(samples) : Ding();
  }

  void WaitForEnd(Clock::time_point expected_end) {
    WaitUntil(expected_end);
    const Clock::time_point give_up = expected_end + kStallAllowance;
    while (device_.HasQueuedSamples() && Clock::now() < give_up) {
      WaitUntil(Clock::now() + kPollInterval);
    }
    // The queue empties as the last samples enter the device's buffer, before they are heard.
    WaitUntil(Clock::now() + device_.BufferTime());
  }

  // Sleeps in short steps: a window that stays silent for the length of a sound looks hung to the
  // desktop.
  void WaitUntil(Clock::time_point until) {
    while (true) {
      if (while_waiting_) while_waiting_();
      const Clock::time_point now = Clock::now();
      if (now >= until) return;
      std::this_thread::sleep_until(std::min(until, now + kPollInterval));
    }
  }

  std::function<void()> while_waiting_;
  OnDemandDevice device_;
};

}  // namespace

std::unique_ptr<SoundPlayer> MakeSdlSoundPlayer(std::function<void()> while_waiting) {
  return std::make_unique<SdlSoundPlayer>(std::move(while_waiting));
}

}  // namespace tk
