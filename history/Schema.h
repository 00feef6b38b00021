// The history's tables, versioned with PRAGMA user_version, and their creation and upgrades.
#pragma once

#include <cstdint>

#include "history/Database.h"

namespace history {

// The version this program writes; a database with a higher user_version is a newer program's.
inline constexpr int64_t kSchemaVersion = 3;
// The versions that brought what an older history lacks; a read takes such a history as it stands.
inline constexpr int64_t kVersionWithUnsavedScores = 2;
inline constexpr int64_t kVersionWithTaskReasons = 3;  // and the pupils' practice switches

// Brings a database of version `from` (0: a new, empty one) to kSchemaVersion inside the caller's
// transaction.
void UpgradeSchema(Database& database, int64_t from);

// True when every table and column of schema `version` is there (reads only).
bool HasOurTables(Database& database, int64_t version);

}  // namespace history
