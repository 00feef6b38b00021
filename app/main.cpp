// The program entry: the history's outputs, which open no window, or the program's parts and the
// event loop.
#include <cstdio>
#include <exception>
#include <iostream>

#include "app/CommandLine.h"
#include "app/Program.h"
#include "app/ReportNotice.h"
#include "history/HistoryFile.h"
#include "report/commands/HistoryCommands.h"
#include "report/commands/ReportCommand.h"

namespace {

int RunLesson() {
  try {
    Program program;
    return program.Run();
  } catch (const std::exception& error) {
    // A missing picture or font, or no display: one line that names it.
    std::fprintf(stderr, "column-addition: %s\n", error.what());
  }
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<CommandLine> line = ParseCommandLine(argc, argv);
  if (!line) {
    std::cerr << kUsage;
    return 2;
  }
  switch (line->mode) {
    case CommandLine::Mode::kHelp:
      std::cout << kUsage;
      return 0;
    case CommandLine::Mode::kHistory:
      return report::PrintHistory(history::kHistoryFileName, std::cout, std::cerr);
    case CommandLine::Mode::kHistoryCsv:
      return report::ExportHistoryCsv(history::kHistoryFileName, line->csv_path, std::cerr);
    case CommandLine::Mode::kReport:
      return report::RunReport(history::kHistoryFileName, line->report_path, std::cout, std::cerr,
                               ShowPageNotOpened);
    case CommandLine::Mode::kLesson:
      break;
  }
  return RunLesson();
}
