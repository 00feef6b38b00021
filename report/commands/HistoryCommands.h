// The history's command-line modes, run before any window or audio is opened. Each returns the
// program's exit status and only reads the history.
#pragma once

#include <ostream>
#include <string>

#include "report/commands/OutputFile.h"

namespace report {

// `--history`: the text on `terminal`, whatever in it a terminal would obey shown escaped
// (TerminalSafe); 0, or 1 with one line on `err` when the history cannot be read.
int PrintHistory(const std::string& history_path, std::ostream& terminal, std::ostream& err);

// `--history-csv FILE`: 0, or 1 with one line on `err` when the history cannot be read or the file
// cannot be written, and `not_written` told of it.
int ExportHistoryCsv(const std::string& history_path, const std::string& csv_path, std::ostream& err,
                     const NotWrittenNotice& not_written = {});

}  // namespace report
