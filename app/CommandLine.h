// The program's command line: the lesson (no arguments), --help, the history's outputs or the report.
#pragma once

#include <optional>
#include <string>

#include "lesson/Pupils.h"

struct CommandLine {
  enum class Mode { kLesson, kHelp, kHistory, kHistoryCsv, kReport, kPractice };
  Mode mode = Mode::kLesson;
  std::string csv_path;     // for kHistoryCsv
  std::string report_path;  // for kReport; empty: progress.html, opened in the browser
  // For kPractice: the pupil whose switch is set, and to what; none: both are shown.
  const pupils::Pupil* practice_pupil = nullptr;
  bool practice_on = false;
};

// nullopt when the arguments make no sense (the caller prints the usage and exits with status 2).
std::optional<CommandLine> ParseCommandLine(int argc, const char* const* argv);

inline constexpr const char* kUsage =
    "Usage: column-addition                     the lesson, in a window\n"
    "       column-addition --history           print each pupil's history from history.sqlite\n"
    "       column-addition --history-csv FILE  write every task with its checks to FILE as CSV\n"
    "       column-addition --report [FILE]     write the parents' page (HTML) to FILE or "
    "progress.html;\n"
    "                                           without FILE, open it\n"
    "       column-addition --practice [girl|boy on|off]\n"
    "                                           show each pupil's switch for tasks chosen from the\n"
    "                                           child's mistakes, or turn one on or off\n"
    "       column-addition --help              show this text\n"
    "The pupils' scores (AS.txt, ES.txt) and history (history.sqlite) are in the working folder.\n";
