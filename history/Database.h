// A thin owner of one SQLite connection and its prepared statements; every value goes in as a bound
// parameter, never as text pasted into SQL. Only history/'s own sources include it: the headers others
// read name a Database without SQLite (OwnedDatabase.h, DatabaseError.h).
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "history/DatabaseError.h"
#include "history/OwnedDatabase.h"

namespace history {

class Database;

class Statement {
 public:
  Statement(Database& database, std::string_view sql);
  ~Statement();
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  Statement(Statement&& other) noexcept : db_(other.db_), statement_(other.statement_) {
    other.statement_ = nullptr;
  }

  // Parameters count from 1, as in SQLite.
  Statement& Bind(int index, int64_t value);
  Statement& Bind(int index, std::string_view value);
  Statement& BindNull(int index);
  // True while a row is there to read; false when done. Throws on failure.
  bool Step();
  // Steps to the end and resets, for statements that return no rows.
  void Run();
  void Reset();

  int64_t Int(int column) const;
  bool IsNull(int column) const;
  bool IsInteger(int column) const;
  std::string Text(int column) const;

 private:
  sqlite3* db_;
  sqlite3_stmt* statement_ = nullptr;
};

class Database {
 public:
  // Opens `path` with SQLite's open flags; throws DatabaseError. Every file SQLite opens for it (the
  // database, its log, index and journal) is opened without following a link at its own name and
  // without waiting (a FIFO there is refused rather than blocking), and a companion that is not the
  // history's own (IsOwnCompanion) is refused as if it could not be opened.
  Database(const std::string& path, int flags);
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  sqlite3* Handle() { return db_; }
  // Runs SQL that binds nothing (fixed schema and pragma text only).
  void Execute(const char* sql);
  int64_t QueryInt(const char* sql);
  std::string QueryText(const char* sql);
  int64_t LastInsertId() { return sqlite3_last_insert_rowid(db_); }
  [[noreturn]] void Fail();

 private:
  sqlite3* db_ = nullptr;
};

// Opens `path` as the Database constructor does, held by code that does not see SQLite.
inline OwnedDatabase OpenOwnedDatabase(const std::string& path, int flags) {
  return OwnedDatabase(new Database(path, flags));
}

// One transaction that rolls back unless committed: an event is all in the history or not at all.
class Transaction {
 public:
  explicit Transaction(Database& database) : database_(database) {
    database_.Execute("BEGIN IMMEDIATE");
  }
  ~Transaction() {
    if (!done_) sqlite3_exec(database_.Handle(), "ROLLBACK", nullptr, nullptr, nullptr);
  }
  void Commit() {
    database_.Execute("COMMIT");
    done_ = true;
  }

 private:
  Database& database_;
  bool done_ = false;
};

}  // namespace history
