// Opening the history read-only for the text and CSV outputs, and what is said when that fails.
#include "report/HistoryCommands.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <memory>

#include "history/HistoryFile.h"
#include "history/HistoryReader.h"
#include "report/HistoryCsv.h"
#include "report/HistoryText.h"

namespace report {
namespace {

// Both functions turn the outcome into a return value, 0 for done and 1 for failed, and let no
// std::exception out: its text goes to `err` behind this prefix. A null database means there is no
// history yet, which counts as success in both.
constexpr const char* kProgram = "column-addition: ";

}  // namespace

int PrintHistory(const std::string& history_path, std::ostream& out, std::ostream& err) {
  try {
    const std::unique_ptr<history::Database> database = history::OpenForReading(history_path);
    if (!database) {
      out << "No history yet: " << history_path << " is not there.\n";
      return 0;
    }
    history::HistoryReader reader(*database);
    WriteHistoryText(reader, out);
    return 0;
  } catch (const std::exception& error) {
    err << kProgram << error.what() << "\n";
  }
  return 1;
}

int ExportHistoryCsv(const std::string& history_path, const std::string& csv_path, std::ostream& err) {
  try {
    // Opened before the CSV is truncated, so a history that throws on opening leaves an earlier
    // export as it was.
    const std::unique_ptr<history::Database> database = history::OpenForReading(history_path);
    std::ofstream csv(csv_path, std::ios::binary | std::ios::trunc);
    if (!csv) {
      err << kProgram << "cannot write " << csv_path << ": " << std::strerror(errno) << "\n";
      return 1;
    }
    if (database) {
      history::HistoryReader reader(*database);
      WriteHistoryCsv(reader, csv);
    } else {
      // With no history the file still gets its column names, giving a valid table with no rows.
      WriteHistoryCsvHeader(csv);
    }
    // Closing flushes what the stream still buffers, so a full disk may show only here; the
    // destructor would drop that error. The writing thread has already been joined inside
    // WriteHistoryCsv, so nothing else uses the stream by now.
    csv.close();
    if (!csv) {
      err << kProgram << "cannot write " << csv_path << ": " << std::strerror(errno) << "\n";
      return 1;
    }
    return 0;
  } catch (const std::exception& error) {
    err << kProgram << error.what() << "\n";
  }
  return 1;
}

}  // namespace report
