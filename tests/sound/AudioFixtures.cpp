// Fixture files, driver selection and capture reading for the sound tests.
#include "tests/sound/AudioFixtures.h"

#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <thread>

namespace sound_test {
namespace {

// Builds constant-level WAV files byte by byte, points SDL at an audio driver through environment
// variables, and measures the raw samples that come back. A test writes a fixture, chooses the
// driver before audio starts, plays, then passes the result of ReadCapture to the counting and
// position functions. Those share the two thresholds below, in 16-bit sample units. The scope
// classes undo their changes to the file system when they are destroyed.
constexpr int kLevelTolerance = 64;
constexpr int kWhisper = 300;

// The subtraction is done in int, so even 32767 against -32768 cannot overflow. Level 8000 accepts
// 7936 to 8064.
bool IsNear(int16_t sample, int16_t level) { return std::abs(sample - level) <= kLevelTolerance; }

// Appends the low bytes first, as WAV requires: 44100 is 0xAC44, so two bytes give 44 AC.
void PutLe(std::string& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

ScratchDir::ScratchDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "sound-test-XXXXXX").string();
  // mkdtemp replaces the X's in place, so it needs a writable buffer, which then holds the real
  // folder name.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  dir_ = pattern;
}

ScratchDir::~ScratchDir() {
  std::error_code ignored;
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(dir_, ignored);
}

// Declare this after the ScratchDir it enters, so that the old directory is restored before the
// folder is removed.
ScopedWorkingDir::ScopedWorkingDir(const std::string& dir) : previous_(std::filesystem::current_path()) {
  std::filesystem::current_path(dir);
}

ScopedWorkingDir::~ScopedWorkingDir() { std::filesystem::current_path(previous_); }

void WriteLevelWav(const std::string& path, double seconds, int16_t level, PcmFormat format) {
  const int bytes_per_sample = format.bits / 8;
  const int frame_bytes = bytes_per_sample * format.channels;
  const auto frames = static_cast<uint32_t>(std::lround(seconds * format.rate));
  std::string out = "RIFF";
  // The RIFF size leaves out its own 8 bytes: 4 for WAVE, 24 for the fmt chunk and 8 for the data
  // header make 36. Half a second at 22050 Hz, mono, 16 bits is 11025 frames, so 22050 + 36 =
  // 22086.
  PutLe(out, 36 + frames * frame_bytes, 4);
  out += "WAVEfmt ";
  PutLe(out, 16, 4);
  PutLe(out, 1, 2);  // PCM
  PutLe(out, format.channels, 2);
  PutLe(out, format.rate, 4);
  PutLe(out, format.rate * frame_bytes, 4);
  PutLe(out, frame_bytes, 2);
  PutLe(out, format.bits, 2);
  out += "data";
  PutLe(out, frames * frame_bytes, 4);
  // 8-bit WAV samples are unsigned around 128; 16-bit ones are signed.
  const uint32_t sample =
      format.bits == 8 ? static_cast<uint32_t>(128 + level / 256) : static_cast<uint16_t>(level);
  // Every channel of a frame gets the same value. In 8 bits, level 6400 becomes 128 + 25 = 153.
  for (uint32_t i = 0; i < frames * format.channels; ++i) PutLe(out, sample, bytes_per_sample);
  std::ofstream(path, std::ios::binary) << out;
}

void UseAudioDriver(const std::string& driver) { setenv("SDL_AUDIODRIVER", driver.c_str(), 1); }

void UseDiskAudio(const std::string& capture_path) {
  UseAudioDriver("disk");
  setenv("SDL_DISKAUDIOFILE", capture_path.c_str(), 1);
}

// A file that cannot be opened gives an empty vector, and an odd last byte, possible while the
// capture is still being written, is dropped.
std::vector<int16_t> ReadCapture(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  std::vector<int16_t> samples(bytes.size() / sizeof(int16_t));
  std::copy_n(bytes.data(), samples.size() * sizeof(int16_t), reinterpret_cast<char*>(samples.data()));
  return samples;
}

size_t CountNear(const std::vector<int16_t>& samples, int16_t level) {
  return std::count_if(samples.begin(), samples.end(),
                       [level](int16_t sample) { return IsNear(sample, level); });
}

size_t FirstNear(const std::vector<int16_t>& samples, int16_t level) {
  const auto it = std::find_if(samples.begin(), samples.end(),
                               [level](int16_t sample) { return IsNear(sample, level); });
  // A match at index 0 also gives 0; CountNear tells the two cases apart.
  return it == samples.end() ? 0 : it - samples.begin();
}

size_t EndNear(const std::vector<int16_t>& samples, int16_t level) {
  const auto it = std::find_if(samples.rbegin(), samples.rend(),
                               [level](int16_t sample) { return IsNear(sample, level); });
  // The distance from the reverse iterator to rend is already one past the match: a last match at
  // index 3 gives 4.
  return samples.rend() - it;
}

double AudibleSeconds(const std::vector<int16_t>& samples) {
  const auto loud = [](int16_t sample) { return std::abs(sample) > kWhisper; };
  const auto first = std::find_if(samples.begin(), samples.end(), loud);
  // Without this return, silence would give a negative length, since first would stand at the end.
  if (first == samples.end()) return 0.0;
  const auto last = std::find_if(samples.rbegin(), samples.rend(), loud);
  // Quiet samples between the two ends count too: loud samples at 10 and 14 span 15 - 10 = 5.
  return static_cast<double>(samples.rend() - last - (first - samples.begin())) / kDeviceRate;
}

// The limit is checked only before each sleep, so the wait can overrun it by about kQuiet. A
// failed size query gives the same maximum value each time, so a file that stays missing counts as
// unchanged.
bool WaitUntilFileStopsGrowing(const std::string& path, std::chrono::milliseconds limit) {
  constexpr auto kQuiet = std::chrono::milliseconds(400);
  const auto give_up = std::chrono::steady_clock::now() + limit;
  std::error_code ignored;
  auto size = std::filesystem::file_size(path, ignored);
  while (std::chrono::steady_clock::now() < give_up) {
    std::this_thread::sleep_for(kQuiet);
    const auto now_size = std::filesystem::file_size(path, ignored);
    if (now_size == size) return true;
    size = now_size;
  }
  return false;
}

double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// GoogleTest allows only letters, digits and underscores in parameter names, so the parts are
// joined without punctuation.
std::string PcmFormatName(const testing::TestParamInfo<PcmFormat>& info) {
  const PcmFormat& format = info.param;
  return std::to_string(format.rate) + "Hz" + std::to_string(format.channels) + "Channels" +
         std::to_string(format.bits) + "Bits";
}

}  // namespace sound_test
