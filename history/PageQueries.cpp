// The parents' page's count: whole numbers (no date conversion per task), so ten years of history are
// counted in a fraction of a second.
#include "history/PageQueries.h"

#include "history/Database.h"
#include "history/Outcome.h"
#include "history/Writable.h"

namespace history {

// The tasks come in the order of the pupil's index and are counted here: SQLite would sort them all
// again to group them, as it cannot tell that the quarter grows with the time.
std::vector<QuarterCounts> TasksPerQuarterHour(Database& database, const std::string& pupil) {
  Statement statement(database,
                      "SELECT shown_at, outcome IS ?2, EXISTS (SELECT 1 FROM checks c WHERE c.task_id = "
                      "t.id) FROM tasks t INDEXED BY tasks_by_pupil WHERE pupil = ?1 AND " +
                          WritableTaskRow("t") + " ORDER BY shown_at");
  statement.Bind(1, pupil).Bind(2, static_cast<int64_t>(Outcome::kFirstTry));
  std::vector<QuarterCounts> quarters;
  while (statement.Step()) {
    const int64_t start_ms = statement.Int(0) / kQuarterHourMs * kQuarterHourMs;
    if (quarters.empty() || quarters.back().start_ms != start_ms) quarters.push_back({start_ms});
    ++quarters.back().tasks;
    quarters.back().first_try += statement.Int(1);
    quarters.back().checked += statement.Int(2);
  }
  return quarters;
}

}  // namespace history
