// The menu's «Успехи учеников» on a desktop where the browser cannot be opened: the parent sees a box
// in a window of its own that says where the page is, and the program ends once it is answered.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "tests/e2e/ChildProcess.h"
#include "tests/e2e/Polling.h"
#include "tests/e2e/ScreenCapture.h"
#include "tests/e2e/TempFolder.h"
#include "tests/e2e/VirtualScreen.h"
#include "tests/e2e/WindowName.h"
#include "tests/e2e/XInput.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

// A stand-in xdg-open that fails as one does on a desktop without any browser.
std::string FailingXdgOpenFolder(const TempFolder& folder) {
  fs::create_directory(folder / "bin");
  std::ofstream(folder / "bin/xdg-open") << "#!/bin/sh\nexit 3\n";
  chmod((folder / "bin/xdg-open").c_str(), 0755);
  const char* path = std::getenv("PATH");
  return (folder / "bin").string() + ":" + (path ? path : "/usr/bin:/bin");
}

TEST(ReportNoticeTest, AFailingBrowserShowsABoxUntilTheParentAnswersIt) {
  TempFolder folder("report-notice");
  VirtualScreen screen({1366, 768}, folder.Path());
  fs::create_directory(folder / "work");
  ChildProcess program({.argv = {E2E_PROGRAM_PATH, "--report"},
                        .environment = {{"DISPLAY", screen.Display()},
                                        {"WAYLAND_DISPLAY", ""},
                                        {"PATH", FailingXdgOpenFolder(folder)}},
                        .working_folder = (folder / "work").string(),
                        .output_file = (folder / "output.txt").string()});
  ASSERT_TRUE(PollUntil(
      [&] {
        return LegacyWindowName(screen.Display()) == std::optional<std::string>("Успехи учеников");
      },
      std::chrono::seconds(30)))
      << "no window for the box";
  EXPECT_TRUE(fs::exists(folder / "work/progress.html"));
  // The box's white body lies over the middle of the screen, where the window stands.
  ScreenCapture capture(screen.Display(), folder.Path());
  const Point middle{683, 384};
  ASSERT_TRUE(PollUntil(
      [&] {
        const Image shot = capture.Take();
        for (int dy = -40; dy <= 40; ++dy) {
          if (shot.At({middle.x, middle.y + dy}) == Rgb::FromHex(0xFFFFFF)) return true;
        }
        return false;
      },
      std::chrono::seconds(20)));
  EXPECT_TRUE(program.Running()) << "the box must wait for the parent";

  XInput input(screen.Display());
  input.MoveTo(middle);
  input.Tap("Return");
  const std::optional<ExitStatus> status = program.WaitForExit(std::chrono::seconds(20));
  ASSERT_TRUE(status) << "the box did not close on Enter";
  EXPECT_EQ(*status, ExitStatus{});
}

}  // namespace
}  // namespace e2e
