// The sound meter against signals whose figures are known: tones of known weighting, a burst in a
// quiet sound, endings low and high, and WAV files of several formats.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <numbers>

#include "SoundFigures.h"
#include "WavReader.h"
#include "tests/sound/AudioFixtures.h"

namespace sound_test {
namespace {

using soundmeter::Measure;
using soundmeter::Recording;

constexpr int kRate = 44100;

// `seconds` of a sine of `hz` at `amplitude` (full scale 1.0), appended to `recording`.
void AppendTone(Recording& recording, double hz, double amplitude, double seconds) {
  const auto count = static_cast<size_t>(std::lround(seconds * kRate));
  for (size_t i = 0; i < count; ++i) {
    recording.samples.push_back(amplitude * std::sin(2.0 * std::numbers::pi * hz * i / kRate));
  }
}

Recording Tone(double hz, double amplitude, double seconds) {
  Recording recording{.sample_rate = kRate, .samples = {}};
  AppendTone(recording, hz, amplitude, seconds);
  return recording;
}

double Db(double factor) { return 20.0 * std::log10(factor); }

struct WeightedTone {
  double hz;
  double a_weighting_db;  // from the IEC 61672-1 table
};

class AWeightedLevelTest : public testing::TestWithParam<WeightedTone> {};

TEST_P(AWeightedLevelTest, IsTheToneRmsPlusItsWeighting) {
  constexpr double kAmplitude = 0.5;
  const auto figures = Measure(Tone(GetParam().hz, kAmplitude, 1.0));

  EXPECT_NEAR(figures.seconds, 1.0, 1e-9);
  EXPECT_NEAR(figures.peak_dbfs, Db(kAmplitude), 0.01);
  EXPECT_NEAR(figures.level_dba, Db(kAmplitude / std::numbers::sqrt2) + GetParam().a_weighting_db, 0.1);
}

INSTANTIATE_TEST_SUITE_P(Tones, AWeightedLevelTest,
                         testing::Values(WeightedTone{63.0, -26.2}, WeightedTone{100.0, -19.1},
                                         WeightedTone{1000.0, 0.0}, WeightedTone{4000.0, 1.0},
                                         WeightedTone{10000.0, -2.5}),
                         [](const auto& info) { return std::to_string(int(info.param.hz)) + "Hz"; });

TEST(SoundLevel, IsTheLoudest370MillisecondsOfTheSound) {
  Recording long_loud_part = Tone(1000.0, 0.05, 1.0);
  AppendTone(long_loud_part, 1000.0, 0.5, 0.37);
  AppendTone(long_loud_part, 1000.0, 0.05, 0.5);
  // A burst shorter than the window counts with the silence around it, as a short sound is heard
  // quieter than a long one.
  Recording short_burst = Tone(1000.0, 0.0, 1.0);
  AppendTone(short_burst, 1000.0, 0.5, 0.037);
  AppendTone(short_burst, 1000.0, 0.0, 0.5);

  EXPECT_NEAR(Measure(long_loud_part).level_dba, Db(0.5 / std::numbers::sqrt2), 0.1);
  EXPECT_NEAR(Measure(short_burst).level_dba, Db(0.5 / std::numbers::sqrt2) - 10.0, 0.2);
}

struct Ending {
  const char* name;
  double low_amplitude;   // of a 100 Hz tone in the last third
  double high_amplitude;  // of a 1 kHz tone in the last third
  double share_above_200hz;
};

class EndingShareTest : public testing::TestWithParam<Ending> {};

TEST_P(EndingShareTest, CountsOnlyTheLastThird) {
  // The first two thirds are the opposite of the ending, so a share taken over the wrong span
  // shows at once.
  Recording recording = Tone(100.0, GetParam().high_amplitude, 0.4);
  AppendTone(recording, 1000.0, GetParam().low_amplitude, 0.4);
  const Recording last_third = [&] {
    Recording low = Tone(100.0, GetParam().low_amplitude, 0.4);
    const Recording high = Tone(1000.0, GetParam().high_amplitude, 0.4);
    for (size_t i = 0; i < low.samples.size(); ++i) low.samples[i] += high.samples[i];
    return low;
  }();
  recording.samples.insert(recording.samples.end(), last_third.samples.begin(),
                           last_third.samples.end());

  EXPECT_NEAR(Measure(recording).ending_share_above_200hz, GetParam().share_above_200hz, 0.02);
}

INSTANTIATE_TEST_SUITE_P(Endings, EndingShareTest,
                         testing::Values(Ending{"Low", 0.5, 0.0, 0.0}, Ending{"High", 0.0, 0.5, 1.0},
                                         Ending{"EvenMix", 0.3, 0.3, 0.5},
                                         Ending{"MostlyLow", 0.6, 0.2, 0.1}),
                         [](const auto& info) { return std::string(info.param.name); });

class WavReadingTest : public testing::TestWithParam<PcmFormat> {};

TEST_P(WavReadingTest, GivesMonoAtFullScaleOneWithTheFileRate) {
  constexpr int16_t kLevel = 6400;
  const ScratchDir dir;
  WriteLevelWav(dir.Path("level.wav"), 0.25, kLevel, GetParam());

  const Recording recording = soundmeter::ReadWav(dir.Path("level.wav"));

  EXPECT_EQ(recording.sample_rate, GetParam().rate);
  EXPECT_NEAR(recording.Seconds(), 0.25, 1e-3);
  for (double sample : recording.samples) ASSERT_NEAR(sample, kLevel / 32768.0, 1.0 / 256);
}

INSTANTIATE_TEST_SUITE_P(Formats, WavReadingTest,
                         testing::Values(PcmFormat{.rate = 22050, .channels = 1, .bits = 16},
                                         PcmFormat{.rate = 48000, .channels = 2, .bits = 16},
                                         PcmFormat{.rate = 11025, .channels = 1, .bits = 8}),
                         PcmFormatName);

TEST(WavReading, RefusesWhatIsNotAWholePcmWavFile) {
  const ScratchDir dir;
  std::ofstream{dir.Path("text.wav")} << "not a sound\n";
  WriteLevelWav(dir.Path("cut.wav"), 0.25, 6400);
  std::filesystem::resize_file(dir.Path("cut.wav"), 100);

  for (const char* name : {"missing.wav", "text.wav", "cut.wav"}) {
    EXPECT_THROW(soundmeter::ReadWav(dir.Path(name)), soundmeter::WavError) << name;
  }
}

}  // namespace
}  // namespace sound_test
