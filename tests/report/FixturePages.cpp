// Writes the parent's page of the fixture histories into a folder, for the browser checks: the ones
// named, or every one but those kept for a check of their own.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string_view>

#include "report/commands/ReportCommand.h"
#include "report/page/ReportPage.h"
#include "tests/support/ReportFixtures.h"

namespace {

struct Fixture {
  const char* name;
  void (*make)(const std::string& path);
  bool when_none_named = true;
};

constexpr Fixture kFixtures[] = {
    {"none", report_test::NoHistory},
    {"one-task", report_test::OneTask},
    {"one-day", report_test::OneDay},
    {"damaged", report_test::Damaged},
    {"year", report_test::TwoPupilsOverAYear},
    {"stuck", report_test::StuckChild},
    {"set-aside", report_test::SetAsideThenOneTask},
    {"wide-sums", report_test::WideSums},
    // Ten years make a page of megabytes: only the practice sheet's print check asks for it.
    {"ten-years", report_test::TenYears, false},
};

bool Wanted(const Fixture& fixture, int argc, char** argv) {
  if (argc == 2) return fixture.when_none_named;
  return std::any_of(argv + 2, argv + argc,
                     [&fixture](const char* name) { return std::string_view(name) == fixture.name; });
}

}  // namespace

// Usage: report_fixture_pages FOLDER [FIXTURE...]; writes FOLDER/<fixture>.html and each history
// under FOLDER/<fixture>/.
int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: report_fixture_pages FOLDER [FIXTURE...]\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  for (const Fixture& fixture : kFixtures) {
    if (!Wanted(fixture, argc, argv)) continue;
    const std::filesystem::path history_folder = folder / fixture.name;
    std::filesystem::remove_all(history_folder);
    std::filesystem::create_directories(history_folder);
    fixture.make(history_folder / "history.sqlite");
    std::ofstream(history_folder / "AS.txt") << "57";
    report::PageInput input = report::CollectPage(
        history_folder / "history.sqlite", history_folder.string() + "/", report_test::FixtureNowMs());
    // As the command says it, for the print: the sentence on the CSV is left out of it.
    input.csv = report::CsvBesideThePage((folder / (std::string(fixture.name) + ".html")).string(),
                                         history_folder / "history.sqlite");
    std::ofstream page(folder / (std::string(fixture.name) + ".html"), std::ios::binary);
    page << report::ReportPage(input);
    if (!page) return 1;
  }
  return 0;
}
