// Handing the page to xdg-open: started without a shell, the page's absolute path as its one argument,
// whatever characters the name holds.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <string>

#include "report/BrowserOpener.h"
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
  EXPECT_TRUE(report::OpenInBrowser(page));
  EXPECT_EQ(storage_test::ReadFile(record), "1|" + page);
  EXPECT_FALSE(std::filesystem::exists(folder / "bad"));
}

TEST(BrowserOpenerTest, SaysSoWhenXdgOpenFails) {
  storage_test::ScratchFolder folder;
  storage_test::WriteFile(folder / "page.html", "<p>");
  FakeXdgOpen fake(folder, "exit 3\n");
  EXPECT_FALSE(report::OpenInBrowser(folder / "page.html"));
}

}  // namespace
