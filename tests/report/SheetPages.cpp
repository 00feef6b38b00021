// Writes the parents' page of a history of one task and of ten years, for the practice sheet's print
// checks.
#include <filesystem>
#include <fstream>
#include <iostream>

#include "report/ReportCommand.h"
#include "report/ReportPage.h"
#include "tests/support/ReportFixtures.h"

namespace {

struct Fixture {
  const char* name;
  void (*make)(const std::string& path);
};

constexpr Fixture kFixtures[] = {{"one-task", report_test::OneTask},
                                 {"ten-years", report_test::TenYears}};

}  // namespace

// Usage: report_sheet_pages FOLDER; writes FOLDER/<fixture>.html.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: report_sheet_pages FOLDER\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  for (const Fixture& fixture : kFixtures) {
    const std::filesystem::path history_folder = folder / fixture.name;
    std::filesystem::remove_all(history_folder);
    std::filesystem::create_directories(history_folder);
    fixture.make(history_folder / "history.sqlite");
    const report::PageInput input = report::CollectPage(
        history_folder / "history.sqlite", history_folder.string() + "/", report_test::FixtureNowMs());
    std::ofstream page(folder / (std::string(fixture.name) + ".html"), std::ios::binary);
    page << report::ReportPage(input);
    if (!page) return 1;
  }
  return 0;
}
