// Reading WAV files of various formats into the player's 16-bit mono samples.
#include "toolkit/Wav.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/sound/AudioFixtures.h"

namespace sound_test {
namespace {

constexpr double kSeconds = 0.25;
// 6400 is 25 * 256, so the level also fits an 8-bit sample without rounding.
constexpr int16_t kLevel = 6400;

class WavFormatTest : public testing::TestWithParam<PcmFormat> {};

TEST_P(WavFormatTest, KeepsLengthAndLevelAtTheDeviceRate) {
  const ScratchDir dir;
  WriteLevelWav(dir.Path("level.wav"), kSeconds, kLevel, GetParam());

  const auto samples = tk::LoadWavAsMono16(dir.Path("level.wav"), kDeviceRate);

  // Stops the test here on a failed load, since the lines below dereference the optional.
  ASSERT_TRUE(samples.has_value());
  // The tolerance is 0.01 s of samples, so 0.24 to 0.26 s passes; stereo frames left interleaved
  // would count as 0.5 s and fail.
  EXPECT_NEAR(static_cast<double>(samples->size()), kSeconds * kDeviceRate, 0.01 * kDeviceRate);
  // At least 0.2375 s of samples must lie near the level, which leaves a little room for deviating
  // ones.
  EXPECT_GE(CountNear(*samples, kLevel), 0.95 * kSeconds * kDeviceRate);
}

INSTANTIATE_TEST_SUITE_P(Formats, WavFormatTest,
                         testing::Values(PcmFormat{.rate = 44100, .channels = 1, .bits = 16},
                                         PcmFormat{.rate = 22050, .channels = 1, .bits = 16},
                                         PcmFormat{.rate = 48000, .channels = 2, .bits = 16},
                                         PcmFormat{.rate = 11025, .channels = 1, .bits = 8}),
                         PcmFormatName);

TEST(WavFile, MissingOrMalformedGivesNothing) {
  const ScratchDir dir;
  // The unnamed stream is destroyed at the end of this statement, so the text is flushed and
  // closed before the load below.
  std::ofstream{dir.Path("text.wav")} << "not a sound\n";
  EXPECT_FALSE(tk::LoadWavAsMono16(dir.Path("missing.wav"), kDeviceRate).has_value());
  EXPECT_FALSE(tk::LoadWavAsMono16(dir.Path("text.wav"), kDeviceRate).has_value());
}

}  // namespace
}  // namespace sound_test
