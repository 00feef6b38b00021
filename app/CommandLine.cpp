// Reading the arguments: one mode, with the CSV's file name after its option.
#include "app/CommandLine.h"

#include <string_view>

namespace {

// `--practice`, `--practice girl on`: false when the words after the option make no sense.
bool ParsePractice(int argc, const char* const* argv, CommandLine& line) {
  line.mode = CommandLine::Mode::kPractice;
  if (argc == 2) return true;
  if (argc != 4) return false;
  for (const pupils::Pupil& pupil : pupils::kPupils) {
    if (pupil.english == argv[2]) line.practice_pupil = &pupil;
  }
  const std::string_view state = argv[3];
  line.practice_on = state == "on";
  return line.practice_pupil && (state == "on" || state == "off");
}

}  // namespace

std::optional<CommandLine> ParseCommandLine(int argc, const char* const* argv) {
  CommandLine line;
  if (argc <= 1) return line;
  const std::string_view option = argv[1];
  if (option == "--help" && argc == 2) {
    line.mode = CommandLine::Mode::kHelp;
  } else if (option == "--history" && argc == 2) {
    line.mode = CommandLine::Mode::kHistory;
  } else if (option == "--history-csv" && argc == 3 && argv[2][0] != '\0') {
    line.mode = CommandLine::Mode::kHistoryCsv;
    line.csv_path = argv[2];
  } else if (option == "--report" && (argc == 2 || (argc == 3 && argv[2][0] != '\0'))) {
    line.mode = CommandLine::Mode::kReport;
    if (argc == 3) line.report_path = argv[2];
  } else if (option == "--practice") {
    if (!ParsePractice(argc, argv, line)) return std::nullopt;
  } else {
    return std::nullopt;
  }
  return line;
}
