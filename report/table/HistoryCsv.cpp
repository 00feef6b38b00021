// The whole export: the history's tasks read here and written by the CSV's own thread.
#include "report/table/HistoryCsv.h"

#include "report/table/CsvWriter.h"

namespace report {

void WriteHistoryCsv(history::HistoryReader& reader, std::ostream& out) {
  CsvWriter csv(out);
  reader.Tasks().Every([&csv](const history::TaskRecord& task) { csv.Add(task); });
  csv.Finish();
}

}  // namespace report
