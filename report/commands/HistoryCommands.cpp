// Opening the history read-only for the text and CSV outputs, and what is said when that fails.
#include "report/commands/HistoryCommands.h"

#include <memory>
#include <sstream>
#include <string>

#include "history/Events.h"
#include "history/HistoryFile.h"
#include "history/HistoryReader.h"
#include "history/SteadyRead.h"
#include "history/Writable.h"
#include "report/commands/OutputFile.h"
#include "report/table/CsvRows.h"
#include "report/table/HistoryCsv.h"
#include "report/text/HistoryText.h"
#include "report/text/TerminalText.h"
#include "report/words/TaskText.h"

namespace report {
namespace {

constexpr const char* kProgram = "column-addition: ";

void SayWhatWasNotRead(const history::OpenedForReading& opened, std::ostream& err) {
  if (!opened.companions_ignored.empty()) err << kProgram << opened.companions_ignored << "\n";
}

const char* WasOrWere(int64_t count) { return count == 1 ? " was" : " were"; }

// One line for what was not read, when anything was: "1 task with values the program cannot have
// written was left out; 1999003 checks that ... were left out".
void SayWhatWasLeftOut(const history::LeftOut& left_out, std::ostream& err) {
  std::string line;
  if (left_out.tasks > 0) {
    line = CountedThings(left_out.tasks, "task") + " with values the program cannot have written" +
           WasOrWere(left_out.tasks) + " left out";
  }
  std::string rows;
  if (left_out.checks > 0) rows = CountedThings(left_out.checks, "check");
  if (left_out.helps > 0) rows += (rows.empty() ? "" : " and ") + CountedThings(left_out.helps, "help");
  if (!rows.empty()) {
    line += (line.empty() ? "" : "; ") + rows + " that the program cannot have written, or past the " +
            std::to_string(history::kKeptPerTask) + " a task keeps," +
            WasOrWere(left_out.checks + left_out.helps) + " left out";
  }
  if (!line.empty()) err << kProgram << line << "\n";
}

}  // namespace

int PrintHistory(const std::string& history_path, std::ostream& terminal, std::ostream& err) {
  // A name in the history is shown as it was recorded, but whatever in it would drive the terminal
  // is shown escaped.
  TerminalStream safe(terminal);
  std::ostream& out = safe.Stream();
  try {
    // Held until the read holds together, so that a read tried again prints nothing twice.
    std::ostringstream text;
    std::ostringstream notes;
    history::ReadSteadily(history_path, [&](const history::OpenedForReading& opened) {
      text.str("");
      notes.str("");
      SayWhatWasNotRead(opened, notes);
      if (!opened.database) {
        if (opened.file_found) {
          text << "No tasks yet: " << history_path << " is empty.\n";
        } else {
          text << "No history yet: " << history_path << " is not there.\n";
        }
        return;
      }
      history::HistoryReader reader(*opened.database);
      const int64_t counted = WriteHistoryText(reader, text, history::NowMs());
      SayWhatWasLeftOut({reader.TaskRows() - counted}, notes);
    });
    err << notes.str();
    out << text.str();
    return 0;
  } catch (const std::exception& error) {
    err << kProgram << error.what() << "\n";
  }
  return 1;
}

int ExportHistoryCsv(const std::string& history_path, const std::string& csv_path, std::ostream& err,
                     const NotWrittenNotice& not_written) {
  std::string why;
  try {
    const std::string target = OutputTarget(csv_path, NameOwner::kParent, history_path);
    std::ostringstream notes;
    history::ReadSteadily(history_path, [&](const history::OpenedForReading& opened) {
      notes.str("");
      SayWhatWasNotRead(opened, notes);
      // Made whole beside the old export before it takes its place: a history found damaged
      // half-way leaves the old export as it was.
      OutputFile csv(target);
      history::LeftOut left_out;
      if (opened.database) {
        history::HistoryReader reader(*opened.database);
        left_out = WriteHistoryCsv(reader, csv.Stream());
      } else {
        WriteHistoryCsvHeader(csv.Stream());
      }
      csv.Commit();
      SayWhatWasLeftOut(left_out, notes);
    });
    err << notes.str();
    return 0;
  } catch (const OutputRefused& refused) {
    why = "cannot write " + csv_path + ": " + refused.what();
  } catch (const std::exception& error) {
    why = error.what();
  }
  err << kProgram << why << "\n";
  if (not_written) not_written(csv_path, why);
  return 1;
}

}  // namespace report
