// The whole export: the history's tasks read here and written by the CSV's own thread.
#include "report/table/HistoryCsv.h"

#include "report/table/CsvWriter.h"

namespace report {

history::LeftOut WriteHistoryCsv(history::HistoryReader& reader, std::ostream& out) {
  history::LeftOut left_out{reader.TaskRows()};
  CsvWriter csv(out);
  reader.Tasks().Every([&csv, &left_out](const history::TaskRecord& task) {
    --left_out.tasks;
    left_out.checks += task.checks_left_out;
    left_out.helps += task.helps_left_out;
    csv.Add(task);
  });
  csv.Finish();
  return left_out;
}

}  // namespace report
