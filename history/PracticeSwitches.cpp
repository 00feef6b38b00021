// The switches' rows: one per pupil that a parent has ever set.
#include "history/PracticeSwitches.h"

#include "history/Database.h"
#include "history/Schema.h"

namespace history {

bool PracticeSwitchOn(Database& database, const std::string& pupil) {
  // The probe must come first: preparing the SELECT below fails in a history without the table.
  // Damage still throws from the probe instead of reading as off.
  if (!HasOurTables(database, kVersionWithTaskReasons)) return false;
  Statement look(database, "SELECT is_on FROM practice_switches WHERE pupil = ?1");
  look.Bind(1, pupil);
  // Step is false for a pupil without a row, which therefore reads as off.
  return look.Step() && look.Int(0) != 0;
}

void SetPracticeSwitch(Database& database, const std::string& pupil, bool on, int64_t at) {
  Transaction transaction(database);
  // The pupil is the primary key, so setting a switch again overwrites its one row.
  Statement set(
      database,
      "INSERT INTO practice_switches(pupil, is_on, changed_at) VALUES (?1, ?2, ?3) "
      "ON CONFLICT(pupil) DO UPDATE SET is_on = excluded.is_on, changed_at = excluded.changed_at");
  set.Bind(1, pupil).Bind(2, int64_t{on}).Bind(3, at).Run();
  transaction.Commit();
}

}  // namespace history
