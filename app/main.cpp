// The program entry: the history's outputs, which open no window, or the program's parts and the
// event loop.
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <iostream>

#include "app/CommandLine.h"
#include "app/PracticeCommand.h"
#include "app/Program.h"
#include "app/ReportNotice.h"
#include "history/HistoryFile.h"
#include "report/commands/BrowserOpener.h"
#include "report/commands/HistoryCommands.h"
#include "report/commands/ReportCommand.h"

namespace {

// Started from the desktop's menu, or as if: a desktop to show a window on and no terminal to read a
// line of trouble in.
bool FromTheMenu() { return report::DesktopPresent() && isatty(STDERR_FILENO) == 0; }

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
      return report::ExportHistoryCsv(history::kHistoryFileName, line->csv_path, std::cerr,
                                      FromTheMenu() ? ShowTableNotWritten : report::NotWrittenNotice());
    case CommandLine::Mode::kReport:
      return report::RunReport(history::kHistoryFileName, line->report_path, std::cout, std::cerr,
                               ShowPageNotOpened,
                               FromTheMenu() ? ShowPageNotWritten : report::NotWrittenNotice());
    case CommandLine::Mode::kPractice:
      if (!line->practice_pupil) {
        return PrintPracticeSwitches(history::kHistoryFileName, std::cout, std::cerr);
      }
      return SetPracticeSwitchOf(history::kHistoryFileName, *line->practice_pupil, line->practice_on,
                                 std::cout, std::cerr,
                                 FromTheMenu() ? ShowSwitchNotSet : SwitchNotSetNotice());
    case CommandLine::Mode::kLesson:
      break;
  }
  return RunLesson();
}
