// Reading the arguments: one mode, with the CSV's file name after its option.
#include "app/CommandLine.h"

#include <string_view>

// Picks one mode and checks the argument count as strictly as the option, so `--help extra` gives
// nullopt. An empty file name is refused as well: `--report ""` fails, while a bare `--report`
// leaves report_path empty.
std::optional<CommandLine> ParseCommandLine(int argc, const char* const* argv) {
  CommandLine line;
  // Past this line argv[1] exists; without arguments the default mode stands.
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
  } else {
    return std::nullopt;
  }
  return line;
}
