// The program's committed sounds: 16-bit PCM, of the intended length, never loud, no clicks, and
// the reward louder than the mistake, on small speakers too.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <span>

#include "SoundFigures.h"
#include "WavReader.h"

namespace {

struct SoundFile {
  const char* name;
  double min_seconds;
  double max_seconds;
};

class SoundFileTest : public testing::TestWithParam<SoundFile> {};

TEST_P(SoundFileTest, IsQuietShortAndStartsAndEndsInSilence) {
  // -3 dBFS is the loudest a sound may peak; a child's ears come first.
  constexpr int kMaxPeak = 23197;  // 32767 * 10^(-3/20)
  // A first or last sample far from zero makes the speaker click.
  constexpr int kMaxEdge = 64;
  const std::string path = std::string(SOUNDS_DIR) + "/" + GetParam().name;

  SDL_AudioSpec layout;
  Uint8* data = nullptr;
  Uint32 length = 0;
  ASSERT_NE(SDL_LoadWAV(path.c_str(), &layout, &data, &length), nullptr) << path;
  const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owned(data, SDL_FreeWAV);
  ASSERT_EQ(layout.format, AUDIO_S16LSB);
  ASSERT_TRUE(layout.freq == 22050 || layout.freq == 44100) << layout.freq;
  const std::span samples(reinterpret_cast<const int16_t*>(data), length / sizeof(int16_t));
  ASSERT_FALSE(samples.empty());

  const double seconds = static_cast<double>(samples.size()) / layout.channels / layout.freq;
  EXPECT_GE(seconds, GetParam().min_seconds);
  EXPECT_LE(seconds, GetParam().max_seconds);
  const auto [low, high] = std::minmax_element(samples.begin(), samples.end());
  EXPECT_LE(std::max(-static_cast<int>(*low), static_cast<int>(*high)), kMaxPeak);
  EXPECT_LE(std::abs(samples.front()), kMaxEdge);
  EXPECT_LE(std::abs(samples.back()), kMaxEdge);
}

INSTANTIATE_TEST_SUITE_P(
    Sounds, SoundFileTest,
    testing::Values(SoundFile{"boing.wav", 0.2, 0.6}, SoundFile{"kuku.wav", 0.8, 1.2},
                    SoundFile{"Drum1.wav", 0.9, 2.5}),
    [](const auto& info) {
      return std::string(info.param.name).substr(0, std::string(info.param.name).find('.'));
    });

soundmeter::SoundFigures MeasureSound(const std::string& name) {
  return soundmeter::Measure(soundmeter::ReadWav(std::string(SOUNDS_DIR) + "/" + name));
}

TEST(SoundBalance, RewardSoundsLikeOneOnAnySpeaker) {
  const auto reward = MeasureSound("Drum1.wav");
  const auto mistake = MeasureSound("boing.wav");
  const auto reward_after_help = MeasureSound("kuku.wav");

  // The child must hear praise louder than a mistake, and help's praise gentler than the full one.
  EXPECT_GE(reward.level_dba, mistake.level_dba + 2.0);
  EXPECT_GT(reward.level_dba, reward_after_help.level_dba);
  // Small speakers play little below 200 Hz: the roll's climax must live above it.
  EXPECT_GE(reward.ending_share_above_200hz, 0.5);
}

}  // namespace
