// The per-day totals of the parent's page, counted by SQLite so that years of tasks never leave it.
#include "history/DailyCounts.h"

namespace history {

std::vector<DayCounts> TasksPerDay(Database& database, const std::string& pupil) {
  Statement statement(
      database,
      "SELECT date(shown_at / 1000, 'unixepoch', 'localtime') AS day, count(*), "
      "total(outcome = 'first-try'), total(outcome = 'after-mistake'), "
      "total(outcome = 'with-help'), "
      "total(outcome IS NULL OR outcome NOT IN ('first-try', 'after-mistake', 'with-help')) "
      "FROM tasks WHERE pupil = ?1 GROUP BY day ORDER BY day");
  statement.Bind(1, pupil);
  std::vector<DayCounts> days;
  while (statement.Step()) {
    DayCounts day;
    day.date = statement.Text(0);
    day.tasks = statement.Int(1);
    day.first_try = statement.Int(2);
    day.after_mistake = statement.Int(3);
    day.with_help = statement.Int(4);
    day.left = statement.Int(5);
    days.push_back(day);
  }
  return days;
}

}  // namespace history
