// The counts over a pupil's whole history: whole numbers (no date conversion per task), so ten years
// of history are counted in a fraction of a second.
#include "history/PageQueries.h"

#include "history/CheckedTasks.h"
#include "history/Database.h"
#include "history/Outcome.h"
#include "history/Writable.h"

namespace history {

// The tasks come in the order of the pupil's index, with one look at each task's row (whether the
// lesson can have written it); whether a task was checked is asked of `checked`, read once.
void ForEachTaskMark(Database& database, const std::string& pupil, CheckedTasks& checked,
                     const std::function<void(const TaskMark&)>& visit) {
  Statement statement(
      database,
      "SELECT t.id, shown_at, outcome IS ?2 FROM tasks t INDEXED BY tasks_by_pupil WHERE pupil "
      "= ?1 AND " +
          WritableTaskRow("t") + " ORDER BY shown_at");
  statement.Bind(1, pupil).Bind(2, static_cast<int64_t>(Outcome::kFirstTry));
  while (statement.Step()) {
    visit({statement.Int(1), statement.Int(2) != 0, checked.Has(statement.Int(0))});
  }
}

// Counted here as the tasks come: SQLite would sort them all again to group them, as it cannot tell
// that the quarter grows with the time.
std::vector<QuarterCounts> TasksPerQuarterHour(Database& database, const std::string& pupil,
                                               CheckedTasks& checked) {
  std::vector<QuarterCounts> quarters;
  ForEachTaskMark(database, pupil, checked, [&quarters](const TaskMark& task) {
    const int64_t start_ms = task.shown_at / kQuarterHourMs * kQuarterHourMs;
    if (quarters.empty() || quarters.back().start_ms != start_ms) quarters.push_back({start_ms});
    ++quarters.back().tasks;
    quarters.back().first_try += task.first_try;
    quarters.back().checked += task.checked;
  });
  return quarters;
}

}  // namespace history
