// The SQLite connection and statements, each failure turned into a DatabaseError.
#include "history/Database.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>

#include "history/HistoryCompanions.h"

namespace history {
namespace {

bool MayKeepOpen(const char* path, int fd, const struct stat& status, int& refusal) {
  if (!S_ISREG(status.st_mode) && !S_ISDIR(status.st_mode) && !S_ISCHR(status.st_mode)) {
    refusal = ENXIO;
    return false;
  }
  if (OpensForeignCompanion(path, fd, status)) {
    refusal = EACCES;
    return false;
  }
  return true;
}

// SQLite opens the log, index and journal by names of its own beside the database and would follow
// a link planted at one of them, or block on a FIFO there. Every open of its Unix files goes through
// here instead: a link at the last step is refused (ELOOP), nothing waits, and only a regular file,
// a folder (to flush it) or a character device (its source of randomness) is kept open. A companion
// judged by its name before the open could have been replaced since: the file opened is judged.
int OpenWithoutLinks(const char* path, int flags, mode_t mode) {
  const int fd = open(path, flags | O_NOFOLLOW | O_NONBLOCK, mode);
  if (fd < 0) return fd;
  struct stat status {};
  int refusal = 0;
  if (fstat(fd, &status) == 0) {
    if (flags & O_CREAT) TakeTheHistorysGroup(path, fd, status);
    if (MayKeepOpen(path, fd, status, refusal)) return fd;
  }
  close(fd);
  errno = refusal != 0 ? refusal : ENXIO;
  return -1;
}

// Once, before the first connection: SQLite's table of system calls is shared by all connections.
void RouteOpensWithoutLinks() {
  static std::once_flag routed;
  std::call_once(routed, [] {
    sqlite3_vfs* unix_files = sqlite3_vfs_find("unix");
    if (unix_files == nullptr || unix_files->iVersion < 3 || unix_files->xSetSystemCall == nullptr) {
      return;
    }
    unix_files->xSetSystemCall(unix_files, "open",
                               reinterpret_cast<sqlite3_syscall_ptr>(&OpenWithoutLinks));
  });
}

DatabaseError ErrorOf(sqlite3* db) {
  return DatabaseError(sqlite3_extended_errcode(db), sqlite3_errmsg(db), sqlite3_system_errno(db));
}

}  // namespace

bool DatabaseError::MeansDamaged() const {
  return PrimaryCode() == SQLITE_CORRUPT || PrimaryCode() == SQLITE_NOTADB;
}

bool DatabaseError::MeansLocked() const {
  return PrimaryCode() == SQLITE_BUSY || PrimaryCode() == SQLITE_LOCKED;
}

Unavailability DatabaseError::Reason() const {
  if (MeansDamaged()) return Unavailability::kDamaged;
  if (MeansLocked()) return Unavailability::kLocked;
  if (PrimaryCode() == SQLITE_READONLY) return Unavailability::kReadOnly;
  if (PrimaryCode() == SQLITE_PERM || PrimaryCode() == SQLITE_AUTH) return Unavailability::kNoAccess;
  if (PrimaryCode() == SQLITE_CANTOPEN && system_error_ != 0) {
    return UnavailabilityOfErrno(system_error_);
  }
  return Unavailability::kFault;
}

Unavailability UnavailabilityOfErrno(int error) {
  switch (error) {
    case EACCES:
    case EPERM:
      return Unavailability::kNoAccess;
    case EROFS:
      return Unavailability::kReadOnly;
    case ELOOP:
      return Unavailability::kPlantedLink;
    case ENXIO:
    case EISDIR:
    case ENODEV:
      return Unavailability::kNotAFile;
    default:
      return Unavailability::kFault;
  }
}

Database::Database(const std::string& path, int flags) {
  RouteOpensWithoutLinks();
  const int code = sqlite3_open_v2(path.c_str(), &db_, flags | SQLITE_OPEN_EXRESCODE, nullptr);
  if (code != SQLITE_OK) {
    const DatabaseError error = db_ ? ErrorOf(db_) : DatabaseError(code, sqlite3_errstr(code), 0);
    sqlite3_close(db_);
    db_ = nullptr;
    throw error;
  }
  sqlite3_extended_result_codes(db_, 1);
}

Database::~Database() { sqlite3_close_v2(db_); }

void CloseDatabase::operator()(Database* database) const noexcept { delete database; }

void Database::Fail() { throw ErrorOf(db_); }

void Database::Execute(const char* sql) {
  if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) Fail();
}

int64_t Database::QueryInt(const char* sql) {
  Statement statement(*this, sql);
  return statement.Step() ? statement.Int(0) : 0;
}

std::string Database::QueryText(const char* sql) {
  Statement statement(*this, sql);
  return statement.Step() ? statement.Text(0) : std::string();
}

Statement::Statement(Database& database, std::string_view sql) : db_(database.Handle()) {
  if (sqlite3_prepare_v3(db_, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                         &statement_, nullptr) != SQLITE_OK) {
    database.Fail();
  }
}

Statement::~Statement() { sqlite3_finalize(statement_); }

Statement& Statement::Bind(int index, int64_t value) {
  if (sqlite3_bind_int64(statement_, index, value) != SQLITE_OK) {
    throw ErrorOf(db_);
  }
  return *this;
}

Statement& Statement::Bind(int index, std::string_view value) {
  if (sqlite3_bind_text(statement_, index, value.data(), static_cast<int>(value.size()),
                        SQLITE_TRANSIENT) != SQLITE_OK) {
    throw ErrorOf(db_);
  }
  return *this;
}

Statement& Statement::BindNull(int index) {
  if (sqlite3_bind_null(statement_, index) != SQLITE_OK) {
    throw ErrorOf(db_);
  }
  return *this;
}

bool Statement::Step() {
  const int code = sqlite3_step(statement_);
  if (code == SQLITE_ROW) return true;
  if (code == SQLITE_DONE) return false;
  const DatabaseError error = ErrorOf(db_);
  sqlite3_reset(statement_);
  throw error;
}

void Statement::Run() {
  while (Step()) {
  }
  Reset();
}

void Statement::Reset() {
  sqlite3_reset(statement_);
  sqlite3_clear_bindings(statement_);
}

int64_t Statement::Int(int column) const { return sqlite3_column_int64(statement_, column); }

bool Statement::IsNull(int column) const {
  return sqlite3_column_type(statement_, column) == SQLITE_NULL;
}

bool Statement::IsInteger(int column) const {
  return sqlite3_column_type(statement_, column) == SQLITE_INTEGER;
}

std::string Statement::Text(int column) const {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
  return text ? std::string(text, sqlite3_column_bytes(statement_, column)) : std::string();
}

}  // namespace history
