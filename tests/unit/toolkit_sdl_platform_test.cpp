// The real platform on SDL's dummy video driver: a frame that cannot be shown is reported and the
// whole window painted again once it can be, never a crash; the signals that end a session reach the
// loop as a quit, so the lesson saves before it ends.
#include <SDL.h>
#include <gtest/gtest.h>
#include <signal.h>

#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>

#include "toolkit/SdlPlatform.h"

namespace {

class SdlPlatformTest : public testing::Test {
 protected:
  void SetUp() override { setenv("SDL_VIDEODRIVER", "dummy", 1); }
  void TearDown() override { unsetenv("SDL_VIDEODRIVER"); }
};

// The one window SDL made for the platform.
SDL_Window* TheWindow() {
  for (Uint32 id = 1; id < 100; ++id) {
    if (SDL_Window* window = SDL_GetWindowFromID(id)) return window;
  }
  return nullptr;
}

// The next event, waiting for it as the loop does (a few seconds at most).
std::optional<tk::Event> NextEvent(tk::SdlPlatform& platform) {
  for (int wait = 0; wait < 5; ++wait) {
    if (std::optional<tk::Event> event = platform.PollEvent()) return event;
    platform.WaitForEvent(std::nullopt);
  }
  return std::nullopt;
}

bool IsExpose(const std::optional<tk::Event>& event) {
  return event && std::holds_alternative<tk::ExposeEvent>(*event);
}

TEST_F(SdlPlatformTest, AFrameOnASurfaceMadeStaleByAResizeIsReportedThenPaintedWhole) {
  tk::SdlPlatform platform({1353, 697});
  platform.OpenWindow("Test", tk::Bitmap(16, 16), tk::colors::kGreen);
  SDL_Window* window = TheWindow();
  ASSERT_NE(window, nullptr);
  while (platform.PollEvent()) {
  }
  // Resized behind the platform's back: the surface it holds is no longer the window's.
  SDL_SetWindowSize(window, 800, 600);
  testing::internal::CaptureStderr();
  platform.BeginFrame();
  platform.Present({});
  EXPECT_NE(testing::internal::GetCapturedStderr().find("cannot show the frame"), std::string::npos);

  // The resize reaches the loop as an expose, on the new surface; the repaint owed follows.
  ASSERT_TRUE(IsExpose(NextEvent(platform)));
  const tk::PixelView frame = platform.BeginFrame();
  EXPECT_EQ(frame.width, 800);
  EXPECT_EQ(frame.height, 600);
  testing::internal::CaptureStderr();
  platform.Present({});
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_TRUE(IsExpose(NextEvent(platform)));
}

struct EndingSignal {
  const char* name;
  int number;
};

void PrintTo(const EndingSignal& signal, std::ostream* out) { *out << signal.name; }

class EndingSignalTest : public SdlPlatformTest, public testing::WithParamInterface<EndingSignal> {};

TEST_P(EndingSignalTest, ReachesTheLoopAsAQuit) {
  // Started as the desktop starts the program, with the signal's default action. A background job of
  // a script ignores SIGINT, nohup ignores SIGHUP, and the platform keeps an ignored signal ignored.
  struct sigaction as_started {};
  struct sigaction default_action {};
  default_action.sa_handler = SIG_DFL;
  ASSERT_EQ(sigaction(GetParam().number, &default_action, &as_started), 0);
  {
    tk::SdlPlatform platform({1353, 697});
    platform.OpenWindow("Test", tk::Bitmap(16, 16), tk::colors::kGreen);
    while (platform.PollEvent()) {
    }

    raise(GetParam().number);

    std::optional<tk::Event> event = NextEvent(platform);
    ASSERT_TRUE(event);
    EXPECT_TRUE(std::holds_alternative<tk::QuitEvent>(*event));
  }
  sigaction(GetParam().number, &as_started, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Signals, EndingSignalTest,
                         testing::Values(EndingSignal{"Sigterm", SIGTERM},
                                         EndingSignal{"Sigint", SIGINT}, EndingSignal{"Sighup", SIGHUP}),
                         [](const testing::TestParamInfo<EndingSignal>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
