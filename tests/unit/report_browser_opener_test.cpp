// Handing the page to xdg-open: started without a shell, the page's absolute path as its one argument,
// whatever characters the name holds; when it fails, the parent who chose the menu entry is told why.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <sstream>
#include <string>

#include "report/commands/BrowserOpener.h"
#include "report/commands/HistoryCommands.h"
#include "report/commands/ReportCommand.h"
#include "tests/support/ScratchFolder.h"

namespace {

// Puts a stand-in xdg-open first on PATH for the test's length.
class FakeXdgOpen {
 public:
  FakeXdgOpen(const storage_test::ScratchFolder& folder, const std::string& script)
      : old_path_(std::getenv("PATH") ? std::getenv("PATH") : "") {
    storage_test::WriteFile(folder / "xdg-open", "#!/bin/sh\n" + script);
    chmod((folder / "xdg-open").c_str(), 0755);
    setenv("PATH", (folder.Path().string() + ":" + old_path_).c_str(), 1);
  }
  ~FakeXdgOpen() { setenv("PATH", old_path_.c_str(), 1); }

 private:
  std::string old_path_;
};

TEST(BrowserOpenerTest, GivesXdgOpenTheAbsolutePathAsOneArgument) {
  storage_test::ScratchFolder folder;
  const std::string page = folder / "-a page; $(touch bad) `x`.html";
  storage_test::WriteFile(page, "<p>");
  const std::string record = folder / "arguments";
  FakeXdgOpen fake(folder, "printf '%s|%s' \"$#\" \"$1\" > '" + record + "'\n");
  EXPECT_FALSE(report::OpenInBrowser(page).has_value());
  EXPECT_EQ(storage_test::ReadFile(record), "1|" + page);
  EXPECT_FALSE(std::filesystem::exists(folder / "bad"));
}

struct FailureCase {
  const char* name;
  const char* script;  // the stand-in xdg-open's body
  const char* english;
  const char* russian;
};

const FailureCase kFailures[] = {
    {"NoProgramForThePage", "exit 3\n", "status 3", "не нашлось браузера"},
    {"TheBrowserFailed", "exit 4\n", "status 4", "браузер не смог открыть страницу"},
    {"AnyOtherStatus", "exit 9\n", "status 9", "(код 9)"},
    {"Killed", "kill -9 $$\n", "stopped", "была прервана"},
};

class BrowserFailureTest : public testing::TestWithParam<FailureCase> {};

TEST_P(BrowserFailureTest, SaysWhyInBothLanguages) {
  storage_test::ScratchFolder folder;
  storage_test::WriteFile(folder / "page.html", "<p>");
  FakeXdgOpen fake(folder, GetParam().script);
  const std::optional<report::NotOpened> failure = report::OpenInBrowser(folder / "page.html");
  ASSERT_TRUE(failure.has_value());
  EXPECT_NE(failure->english.find(GetParam().english), std::string::npos) << failure->english;
  EXPECT_NE(failure->russian.find(GetParam().russian), std::string::npos) << failure->russian;
}

INSTANTIATE_TEST_SUITE_P(Statuses, BrowserFailureTest, testing::ValuesIn(kFailures),
                         [](const testing::TestParamInfo<FailureCase>& info) {
                           return info.param.name;
                         });

// The menu entry runs --report with no FILE on a desktop: the page is written in the working folder,
// and a browser that does not open it is told to whoever shows the parent the message.
class ReportOnADesktopTest : public testing::Test {
 protected:
  ReportOnADesktopTest() : old_display_(std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "") {
    setenv("DISPLAY", ":99", 1);
    old_folder_ = std::filesystem::current_path();
    std::filesystem::current_path(folder_.Path());
  }
  ~ReportOnADesktopTest() override {
    std::filesystem::current_path(old_folder_);
    setenv("DISPLAY", old_display_.c_str(), 1);
  }

  storage_test::ScratchFolder folder_;
  std::string old_display_;
  std::filesystem::path old_folder_;
};

TEST_F(ReportOnADesktopTest, APageThatDidNotOpenIsToldWithWhereAndWhy) {
  FakeXdgOpen fake(folder_, "exit 3\n");
  std::ostringstream out;
  std::ostringstream err;
  std::string told_page;
  std::string told_why;
  EXPECT_EQ(report::RunReport("history.sqlite", "", out, err,
                              [&](const std::string& page, const std::string& why) {
                                told_page = page;
                                told_why = why;
                              }),
            0);
  EXPECT_EQ(told_page, "progress.html");
  EXPECT_NE(told_why.find("не нашлось браузера"), std::string::npos) << told_why;
  EXPECT_NE(err.str().find("xdg-open ended with status 3"), std::string::npos) << err.str();
  EXPECT_TRUE(std::filesystem::exists(folder_ / "progress.html"));
}

TEST_F(ReportOnADesktopTest, APageWithAFileNameIsNeitherOpenedNorTold) {
  FakeXdgOpen fake(folder_, "exit 3\n");
  std::ostringstream out;
  std::ostringstream err;
  bool told = false;
  EXPECT_EQ(report::RunReport("history.sqlite", "mine.html", out, err,
                              [&](const std::string&, const std::string&) { told = true; }),
            0);
  EXPECT_FALSE(told);
  EXPECT_EQ(err.str(), "");
}

// The menu's page and table that cannot be written are told as the browser's failure is: the
// window's caller learns the file and the line said on standard error.
TEST_F(ReportOnADesktopTest, AnOutputThatCannotBeWrittenIsTold) {
  std::filesystem::create_directory(folder_ / "progress.html");
  std::filesystem::create_directory(folder_ / "progress.csv");
  struct Told {
    std::string path;
    std::string why;
  };
  const auto tell = [](Told& told) {
    return [&told](const std::string& path, const std::string& why) { told = {path, why}; };
  };
  std::ostringstream out;
  std::ostringstream err;
  Told page;
  EXPECT_EQ(report::RunReport("history.sqlite", "", out, err, {}, tell(page)), 1);
  EXPECT_EQ(page.path, "progress.html");
  EXPECT_NE(err.str().find(page.why), std::string::npos) << err.str();
  Told table;
  EXPECT_EQ(report::ExportHistoryCsv("history.sqlite", "progress.csv", err, tell(table)), 1);
  EXPECT_EQ(table.path, "progress.csv");
  EXPECT_NE(err.str().find(table.why), std::string::npos) << err.str();
  // A page the parent named from a terminal is told there only.
  Told named;
  EXPECT_EQ(report::RunReport("history.sqlite", "progress.html", out, err, {}, tell(named)), 1);
  EXPECT_EQ(named.path, "");
}

}  // namespace
