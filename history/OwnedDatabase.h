// An open connection to the history, held by code that never sees SQLite: it is closed where SQLite
// is known.
#pragma once

#include <memory>

namespace history {

class Database;

struct CloseDatabase {
  void operator()(Database* database) const noexcept;
};

using OwnedDatabase = std::unique_ptr<Database, CloseDatabase>;

}  // namespace history
