// Fixture WAV files in a scratch folder, SDL audio driver selection, and reading what SDL's
// "disk" driver captured.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace sound_test {

// The format the player opens its device in, and so the format of a disk capture.
constexpr int kDeviceRate = 44100;

// A fresh folder under the system's temp folder, removed with everything in it at the end.
class ScratchDir {
 public:
  ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  ~ScratchDir();

  std::string Path(const std::string& name) const { return (dir_ / name).string(); }

 private:
  std::filesystem::path dir_;
};

// Makes `dir` the working directory until the end of the scope.
class ScopedWorkingDir {
 public:
  explicit ScopedWorkingDir(const std::string& dir);
  ~ScopedWorkingDir();

 private:
  std::filesystem::path previous_;
};

struct PcmFormat {
  int rate = kDeviceRate;
  int channels = 1;
  int bits = 16;
};

// A test name for a parameter of PcmFormat, such as 22050Hz1Channels16Bits.
std::string PcmFormatName(const testing::TestParamInfo<PcmFormat>& info);

// Writes a PCM WAV that holds one constant level for `seconds`. Conversion keeps a constant level
// as it is, so the capture shows where and how long each fixture played.
void WriteLevelWav(const std::string& path, double seconds, int16_t level, PcmFormat format = {});

// Chooses the audio driver for the next start of SDL's audio subsystem.
void UseAudioDriver(const std::string& driver);
// Chooses SDL's disk driver, which writes what it plays to `capture_path` as raw samples.
void UseDiskAudio(const std::string& capture_path);

// The raw 16-bit mono samples of a disk capture.
std::vector<int16_t> ReadCapture(const std::string& path);

// How many samples lie within a small tolerance of `level`.
size_t CountNear(const std::vector<int16_t>& samples, int16_t level);
// Index of the first and one past the last sample within a small tolerance of `level`; 0 and 0
// when there is none.
size_t FirstNear(const std::vector<int16_t>& samples, int16_t level);
size_t EndNear(const std::vector<int16_t>& samples, int16_t level);
// Seconds from the first to the last sample louder than a whisper; 0 for silence.
double AudibleSeconds(const std::vector<int16_t>& samples);

// Waits until the file has stopped growing for a while, up to `limit`; false if it never does.
bool WaitUntilFileStopsGrowing(const std::string& path, std::chrono::milliseconds limit);

double SecondsSince(std::chrono::steady_clock::time_point start);

}  // namespace sound_test
