// A wrong sum is heard: after the enter button, the error sound's waveform reaches SDL's disk
// audio file, where typing the digit before it left only silence.
#include <gtest/gtest.h>

#include "tests/e2e/AudioSamples.h"
#include "tests/e2e/LessonPlayer.h"
#include "tests/e2e/Polling.h"
#include "tests/e2e/ProgramTest.h"

namespace e2e {
namespace {

// The program's player opens its device for 16-bit mono samples at this rate.
constexpr int kDeviceRate = 44100;
// The error sound lasts half a second; the disk driver writes in real time.
constexpr std::chrono::milliseconds kHearingTimeout = std::chrono::seconds(20);
constexpr double kSameSoundAtLeast = 0.95;

class WrongAnswerSoundTest : public ProgramTest {};

TEST_F(WrongAnswerSoundTest, EnterWithAWrongSumPlaysTheErrorSound) {
  AppSession& session = StartProgram(kScreens[0]);
  LessonPlayer player(session);
  player.ChooseGirl();
  player.StartFirstTask();

  // Every task's sum is at least 2 (both units digits are 1 … 8 at the score 0), so 0 is wrong.
  player.TypeDigit(/*place=*/0, /*digit=*/0);
  ASSERT_TRUE(
      session.WaitForScreen([&](const Image& screen) { return !player.ShowsBlank(screen, SumBox(0)); })
          .held)
      << "the typed 0 does not show";
  ASSERT_TRUE(IsSilent(ReadDiskAudio(session.AudioFile(), kDeviceRate))) << "a sound before the enter";

  player.PressEnter();
  const AudioSamples error_sound = ReadWav(session.WorkingFolder() / "Sounds/boing.wav");
  double likeness = 0;
  const bool heard = PollUntil(
      [&] {
        likeness = Likeness(ReadDiskAudio(session.AudioFile(), kDeviceRate), error_sound);
        return likeness >= kSameSoundAtLeast;
      },
      kHearingTimeout, std::chrono::milliseconds(100));
  EXPECT_TRUE(heard) << "the audio file holds no error sound: likeness " << likeness;
}

}  // namespace
}  // namespace e2e
