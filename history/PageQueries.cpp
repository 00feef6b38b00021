// The parents' page's queries: whole numbers grouped by SQLite (no date conversion per task), and
// tasks joined with their checks, so ten years of history are read in a fraction of a second.
#include "history/PageQueries.h"

#include "history/TaskRows.h"

namespace history {

std::vector<QuarterCounts> TasksPerQuarterHour(Database& database, const std::string& pupil) {
  Statement statement(database,
                      "SELECT shown_at / ?2 AS quarter, count(*), total(outcome = ?3) "
                      "FROM tasks WHERE pupil = ?1 GROUP BY quarter ORDER BY quarter");
  statement.Bind(1, pupil).Bind(2, kQuarterHourMs).Bind(3, static_cast<int64_t>(Outcome::kFirstTry));
  std::vector<QuarterCounts> quarters;
  while (statement.Step()) {
    quarters.push_back({statement.Int(0) * kQuarterHourMs, statement.Int(1), statement.Int(2)});
  }
  return quarters;
}

std::vector<TaskRecord> TasksWithChecksBetween(Database& database, const std::string& pupil,
                                               int64_t from, int64_t to) {
  Statement statement(database, std::string(kTaskWithChecksColumns) +
                                    "WHERE t.pupil = ?1 AND t.shown_at >= ?2 AND t.shown_at < ?3 "
                                    "ORDER BY t.shown_at, t.id, c.id");
  statement.Bind(1, pupil).Bind(2, from).Bind(3, to);
  std::vector<TaskRecord> tasks;
  VisitTaskRows(statement, [&tasks](TaskRecord&& task) { tasks.push_back(std::move(task)); });
  return tasks;
}

}  // namespace history
