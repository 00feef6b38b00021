// The SDL sound player heard through SDL's "disk" audio driver, and with no usable device.
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "tests/sound/AudioFixtures.h"
#include "toolkit/Sound.h"

namespace sound_test {
namespace {

using std::chrono::steady_clock;

constexpr int16_t kHigh = 8000;
constexpr int16_t kLow = -8000;

// A player on the disk driver with a scratch folder for its fixtures and its capture. The
// capture is complete only once the player is gone, since SDL writes it while the device is open.
class DiskPlayerTest : public testing::Test {
 protected:
  DiskPlayerTest() { UseDiskAudio(Capture()); }

  std::string Capture() const { return dir_.Path("capture.raw"); }
  std::string Fixture(const std::string& name, double seconds, int16_t level,
                      PcmFormat format = {}) const {
    WriteLevelWav(dir_.Path(name), seconds, level, format);
    return dir_.Path(name);
  }
  std::vector<int16_t> Heard() {
    player_.reset();
    return ReadCapture(Capture());
  }
  // Whether the level reaches the capture while the player goes on, within a limit that only a
  // player that never starts reaches.
  bool HeardSoon(int16_t level) const {
    const auto limit = steady_clock::now() + std::chrono::seconds(10);
    while (CountNear(ReadCapture(Capture()), level) == 0) {
      if (steady_clock::now() > limit) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
  }

  ScratchDir dir_;
  std::unique_ptr<tk::SoundPlayer> player_ = tk::MakeSdlSoundPlayer();
};

TEST_F(DiskPlayerTest, StartsAudioOnlyWhenASoundIsRequestedAndStopsItWhenGone) {
  const std::string tone = Fixture("tone.wav", 0.1, kHigh);
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
  player_->PlayAsync(tone);
  EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0u);
  player_.reset();
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

TEST_F(DiskPlayerTest, PlayToEndLastsTheSoundAndPlaysAllOfIt) {
  // The sound is given by a path relative to the working directory, at another rate than the
  // device's, as the program's own sounds are.
  constexpr double kSeconds = 0.5;
  std::filesystem::create_directory(dir_.Path("Sounds"));
  Fixture("Sounds/tone.wav", kSeconds, kHigh, {.rate = 22050});
  const ScopedWorkingDir in_scratch(dir_.Path(""));

  const auto start = steady_clock::now();
  player_->PlayToEnd("Sounds/tone.wav");
  EXPECT_GE(SecondsSince(start), 0.8 * kSeconds);

  const double heard_seconds = static_cast<double>(CountNear(Heard(), kHigh)) / kDeviceRate;
  EXPECT_NEAR(heard_seconds, kSeconds, 0.01 * kSeconds);
}

// The sounds that must be cut short last far longer than a loaded machine could stall the test, so
// no check below rests on how fast the machine is.
constexpr double kLongSeconds = 20.0;

TEST_F(DiskPlayerTest, PlayAsyncReturnsWhileTheSoundPlays) {
  player_->PlayAsync(Fixture("tone.wav", kLongSeconds, kHigh));
  EXPECT_TRUE(HeardSoon(kHigh));
  // Had PlayAsync waited for the end, the whole sound would be in the capture.
  EXPECT_LT(CountNear(Heard(), kHigh), static_cast<size_t>(kLongSeconds * kDeviceRate));
}

TEST_F(DiskPlayerTest, ANewSoundCutsTheOneStillPlaying) {
  constexpr double kSecondSeconds = 0.3;
  const std::string first = Fixture("first.wav", kLongSeconds, kHigh);
  const std::string second = Fixture("second.wav", kSecondSeconds, kLow);

  player_->PlayAsync(first);
  ASSERT_TRUE(HeardSoon(kHigh));
  player_->PlayToEnd(second);

  const std::vector<int16_t> heard = Heard();
  EXPECT_LT(CountNear(heard, kHigh), static_cast<size_t>(kLongSeconds * kDeviceRate));
  EXPECT_EQ(CountNear(heard, kLow), static_cast<size_t>(kSecondSeconds * kDeviceRate));
  EXPECT_LE(EndNear(heard, kHigh), FirstNear(heard, kLow));
}

TEST_F(DiskPlayerTest, ClosesTheDeviceSoonAfterTheSoundAndReopensForTheNext) {
  // An open device keeps writing silence to the capture; a closed one writes nothing.
  player_->PlayToEnd(Fixture("first.wav", 0.1, kHigh));
  EXPECT_TRUE(WaitUntilFileStopsGrowing(Capture(), std::chrono::seconds(5)));

  constexpr double kSecondSeconds = 0.2;
  player_->PlayToEnd(Fixture("second.wav", kSecondSeconds, kLow));
  EXPECT_EQ(CountNear(Heard(), kLow), static_cast<size_t>(kSecondSeconds * kDeviceRate));
}

// While a sound plays to its end, the window is given its turn again and again, from the start of
// the wait to its end, so that it can answer the window system.
TEST(WhileWaitingTest, PlayToEndHandsTheWaitToTheWindowThroughout) {
  constexpr double kSeconds = 0.6;
  const ScratchDir dir;
  WriteLevelWav(dir.Path("tone.wav"), kSeconds, kHigh);
  UseDiskAudio(dir.Path("capture.raw"));
  std::vector<steady_clock::time_point> turns;
  const auto player = tk::MakeSdlSoundPlayer([&turns] { turns.push_back(steady_clock::now()); });

  const auto start = steady_clock::now();
  player->PlayToEnd(dir.Path("tone.wav"));
  const auto end = steady_clock::now();

  EXPECT_GE(SecondsSince(start), 0.8 * kSeconds);
  ASSERT_FALSE(turns.empty());
  std::vector<steady_clock::time_point> moments{start};
  moments.insert(moments.end(), turns.begin(), turns.end());
  moments.push_back(end);
  for (size_t i = 1; i < moments.size(); ++i) {
    const std::chrono::duration<double> gap = moments[i] - moments[i - 1];
    EXPECT_LT(gap.count(), 0.25 * kSeconds) << "a long wait without a turn, before turn " << i;
  }
}

// A file that cannot be played brings the default sound: something is heard, not silence.
class UnplayableFileTest : public DiskPlayerTest, public testing::WithParamInterface<const char*> {};

TEST_P(UnplayableFileTest, PlaysTheDefaultSoundToItsEnd) {
  const std::string path = dir_.Path(GetParam());
  if (std::string(GetParam()) == "empty.wav") std::ofstream{path};
  if (std::string(GetParam()) == "text.wav") std::ofstream{path} << "RIFF, but not really\n";
  if (std::string(GetParam()) == "folder.wav") std::filesystem::create_directory(path);

  const auto start = steady_clock::now();
  player_->PlayToEnd(path);
  const double waited = SecondsSince(start);

  const double heard = AudibleSeconds(Heard());
  EXPECT_GT(heard, 0.1);
  EXPECT_GE(waited, 0.8 * heard);
}

INSTANTIATE_TEST_SUITE_P(Files, UnplayableFileTest,
                         testing::Values("missing.wav", "empty.wav", "text.wav", "folder.wav"),
                         [](const auto& info) {
                           return std::filesystem::path(info.param).stem().string();
                         });

// Ways in which a machine can have no sound: the audio subsystem does not start, or it starts
// but no device opens.
struct NoDevice {
  const char* name;
  const char* driver;
  const char* disk_capture;  // for the disk driver; a path that cannot be created
};

class NoAudioDeviceTest : public testing::TestWithParam<NoDevice> {};

TEST_P(NoAudioDeviceTest, PlayingIsSilentAndReturnsAtOnce) {
  constexpr double kSeconds = kLongSeconds;
  const ScratchDir dir;
  WriteLevelWav(dir.Path("tone.wav"), kSeconds, kHigh);
  UseAudioDriver(GetParam().driver);
  if (GetParam().disk_capture != nullptr) UseDiskAudio(GetParam().disk_capture);
  const auto player = tk::MakeSdlSoundPlayer();

  const auto start = steady_clock::now();
  player->PlayAsync(dir.Path("tone.wav"));
  player->PlayToEnd(dir.Path("tone.wav"));
  player->PlayToEnd(dir.Path("missing.wav"));
  // Playing for real would take the sound's length twice over.
  EXPECT_LT(SecondsSince(start), kSeconds);
}

INSTANTIATE_TEST_SUITE_P(Machines, NoAudioDeviceTest,
                         testing::Values(NoDevice{"UnknownDriver", "no-such-driver", nullptr},
                                         NoDevice{"DeviceDoesNotOpen", "disk",
                                                  "/nonexistent-folder/capture.raw"}),
                         [](const auto& info) { return std::string(info.param.name); });

// SDL's dummy driver opens a device that discards what it is given. A hang here fails the run
// through the test's timeout.
TEST(NoAudioDevice, PlayingOnTheDummyDriverReturns) {
  const ScratchDir dir;
  WriteLevelWav(dir.Path("tone.wav"), 0.2, kHigh);
  UseAudioDriver("dummy");
  const auto player = tk::MakeSdlSoundPlayer();

  player->PlayAsync(dir.Path("tone.wav"));
  player->PlayToEnd(dir.Path("tone.wav"));
  player->PlayToEnd(dir.Path("missing.wav"));
}

}  // namespace
}  // namespace sound_test
