// `--history-csv`: every task with its checks as CSV (RFC 4180, UTF-8) for a spreadsheet.
#pragma once

#include <ostream>

#include "history/HistoryReader.h"
#include "history/Writable.h"

namespace report {

// A header row, then the rows of every task in the order recorded (see HistoryCsvRows); returns what
// the history holds that the rows leave out.
history::LeftOut WriteHistoryCsv(history::HistoryReader& reader, std::ostream& out);

}  // namespace report
