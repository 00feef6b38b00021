// The parents' page's queries: whole numbers grouped by SQLite (no date conversion per task), and
// tasks joined with their checks, so ten years of history are read in a fraction of a second.
#include "history/PageQueries.h"

#include <algorithm>

namespace history {
namespace {

void AddHelps(const std::string& times, TaskRecord& task) {
  for (size_t start = 0; start < times.size();) {
    const size_t comma = std::min(times.find(',', start), times.size());
    task.helps.push_back(std::stoll(times.substr(start, comma - start)));
    start = comma + 1;
  }
}

}  // namespace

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
  Statement statement(database,
                      "SELECT t.id, t.shown_at, t.addend1, t.addend2, t.score, t.ended_at, t.outcome, "
                      "t.point_given, (SELECT group_concat(h.at) FROM helps h WHERE h.task_id = t.id), "
                      "c.at, c.boxes, c.is_right, c.kinds "
                      "FROM tasks t LEFT JOIN checks c ON c.task_id = t.id "
                      "WHERE t.pupil = ?1 AND t.shown_at >= ?2 AND t.shown_at < ?3 "
                      "ORDER BY t.shown_at, t.id, c.id");
  statement.Bind(1, pupil).Bind(2, from).Bind(3, to);
  std::vector<TaskRecord> tasks;
  while (statement.Step()) {
    if (tasks.empty() || tasks.back().id != statement.Int(0)) {
      TaskRecord& task = tasks.emplace_back();
      task.id = statement.Int(0);
      task.pupil = pupil;
      task.shown_at = statement.Int(1);
      task.addend1 = static_cast<int32_t>(statement.Int(2));
      task.addend2 = static_cast<int32_t>(statement.Int(3));
      task.score = static_cast<int32_t>(statement.Int(4));
      if (!statement.IsNull(5)) task.ended_at = statement.Int(5);
      task.outcome = OutcomeFromRow(statement, 6);
      task.point_given = statement.Int(7) != 0;
      AddHelps(statement.Text(8), task);
    }
    if (statement.IsNull(9)) continue;
    CheckRecord check;
    check.at = statement.Int(9);
    check.boxes = statement.Text(10);
    check.right = statement.Int(11) != 0;
    check.kinds = KindsFromLetters(statement.IsNull(12) ? "RRRRR" : statement.Text(12));
    tasks.back().checks.push_back(check);
  }
  return tasks;
}

}  // namespace history
