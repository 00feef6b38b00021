// The menu's «Успехи учеников», «Все задачи таблицей (CSV)» and practice items where the browser
// cannot be opened or the file cannot be written: the parent sees a box in a window of its own that
// says where the file is and what went wrong, and the program ends once it is answered.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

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

// What the menu's actions run, with what stands in their way: a browser that fails, a link at the
// page's name, a folder at the table's or the history's name. Each time a box in a window of its own
// says so.
struct NoticeCase {
  const char* name;
  std::vector<std::string> arguments;
  const char* window_title;
  void (*prepare)(const fs::path& work);
  int status;           // once the box is answered
  const char* written;  // the file there afterwards, or nullptr
};

void NothingInTheWay(const fs::path&) {}
void LinkAtThePage(const fs::path& work) {
  fs::create_symlink("/tmp/elsewhere.html", work / "progress.html");
}
void FolderAtTheTable(const fs::path& work) { fs::create_directory(work / "progress.csv"); }
void FolderAtTheHistory(const fs::path& work) { fs::create_directory(work / "history.sqlite"); }

const NoticeCase kNoticeCases[] = {
    {"BrowserFails", {"--report"}, "Успехи учеников", NothingInTheWay, 0, "progress.html"},
    {"PageNotWritten", {"--report"}, "Успехи учеников", LinkAtThePage, 1, nullptr},
    {"TableNotWritten",
     {"--history-csv", "progress.csv"},
     "Все задачи таблицей",
     FolderAtTheTable,
     1,
     nullptr},
    {"SwitchNotSet",
     {"--practice", "girl", "on"},
     "Задачи по ошибкам девочке: включить",
     FolderAtTheHistory,
     1,
     nullptr},
};

class ReportNoticeTest : public testing::TestWithParam<NoticeCase> {};

TEST_P(ReportNoticeTest, ShowsABoxUntilTheParentAnswersIt) {
  const NoticeCase& row = GetParam();
  TempFolder folder("report-notice");
  VirtualScreen screen({1366, 768}, folder.Path());
  fs::create_directory(folder / "work");
  row.prepare(folder / "work");
  std::vector<std::string> argv = {E2E_PROGRAM_PATH};
  argv.insert(argv.end(), row.arguments.begin(), row.arguments.end());
  ChildProcess program({.argv = argv,
                        .environment = {{"DISPLAY", screen.Display()},
                                        {"WAYLAND_DISPLAY", ""},
                                        {"PATH", FailingXdgOpenFolder(folder)}},
                        .working_folder = (folder / "work").string(),
                        .output_file = (folder / "output.txt").string()});
  ASSERT_TRUE(PollUntil(
      [&] { return LegacyWindowName(screen.Display()) == std::optional<std::string>(row.window_title); },
      std::chrono::seconds(30)))
      << "no window for the box";
  if (row.written) {
    EXPECT_TRUE(fs::exists(folder / "work" / row.written));
  }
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
  if (const char* keep = std::getenv("E2E_KEEP_SCREENSHOTS")) {
    fs::copy_file(capture.LatestFile(), fs::path(keep) / (std::string(row.name) + ".png"),
                  fs::copy_options::overwrite_existing);
  }
  EXPECT_TRUE(program.Running()) << "the box must wait for the parent";

  XInput input(screen.Display());
  input.MoveTo(middle);
  input.Tap("Return");
  const std::optional<ExitStatus> status = program.WaitForExit(std::chrono::seconds(20));
  ASSERT_TRUE(status) << "the box did not close on Enter";
  EXPECT_EQ(*status, ExitStatus{row.status});
}

INSTANTIATE_TEST_SUITE_P(MenuActions, ReportNoticeTest, testing::ValuesIn(kNoticeCases),
                         [](const testing::TestParamInfo<NoticeCase>& info) { return info.param.name; });

}  // namespace
}  // namespace e2e
