// The checks made before anything is written to a history file, the opens that leave nothing behind,
// and the move of a damaged one.
#include "history/HistoryFile.h"

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <thread>

#include "history/Database.h"
#include "history/HistoryPath.h"
#include "history/Schema.h"

namespace history {
namespace {

// The name a user knows the history by, for the lines that name it.
HistoryUnavailable Unusable(const std::string& shown, const DatabaseError& error) {
  if (error.MeansDamaged()) {
    return HistoryUnavailable(Unavailability::kDamaged, shown + " is damaged: " + error.what());
  }
  return HistoryUnavailable(error.Reason(), shown + ": " + error.what());
}

// True for a regular file at `file` (its status in `status`), false when nothing is there. Only a
// regular file may be opened: a FIFO would block and a device is no place for a history.
bool RegularFileAt(const std::string& file, const std::string& shown, struct stat& status) {
  if (lstat(file.c_str(), &status) != 0) {
    if (errno == ENOENT) return false;
    throw HistoryUnavailable(UnavailabilityOfErrno(errno), shown + ": " + std::strerror(errno));
  }
  if (!S_ISREG(status.st_mode)) {
    throw HistoryUnavailable(Unavailability::kNotAFile,
                             shown + " is not a file (a folder, FIFO or device stands at its name)");
  }
  return true;
}

// A history holds a child's record: one this program makes is its user's alone, and SQLite gives
// the log and index it makes beside it the same mode. A file that is there already keeps its own.
void CreatePrivately(const std::string& file, const std::string& shown) {
  const int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
                      S_IRUSR | S_IWUSR);
  if (fd >= 0) {
    close(fd);
    return;
  }
  if (errno == EEXIST) return;
  const Unavailability reason = errno == EACCES || errno == EPERM || errno == EROFS
                                    ? Unavailability::kReadOnly
                                    : UnavailabilityOfErrno(errno);
  throw HistoryUnavailable(reason, shown + " cannot be made: " + std::strerror(errno));
}

enum class Contents { kEmpty, kOurs, kNewer, kForeign };

// Reads only: nothing here changes the file, so a newer or foreign database stays as it was.
// Both numbers come from one statement, so one snapshot: read apart, another copy's creation of the
// tables could fall between them and make a new history look like another program's.
Contents Inspect(Database& database, int64_t& version) {
  Statement look(database,
                 "SELECT user_version, (SELECT count(*) FROM sqlite_schema) FROM pragma_user_version");
  look.Step();
  version = look.Int(0);
  const int64_t objects = look.Int(1);
  if (version > kSchemaVersion) return Contents::kNewer;
  if (version == 0) return objects == 0 ? Contents::kEmpty : Contents::kForeign;
  // An older history of ours has that version's tables, and is upgraded; any other is not ours.
  return HasOurTables(database, version) ? Contents::kOurs : Contents::kForeign;
}

void RejectUnusable(Contents contents, int64_t version, const std::string& shown) {
  if (contents == Contents::kNewer) {
    throw HistoryUnavailable(Unavailability::kNewer,
                             shown + " was written by a newer version of the program (schema " +
                                 std::to_string(version) + "); it is left as it is");
  }
  if (contents == Contents::kForeign) {
    throw HistoryUnavailable(Unavailability::kForeign,
                             shown + " holds another program's database; it is left as it is");
  }
}

void Configure(Database& database) { sqlite3_busy_timeout(database.Handle(), kBusyTimeoutMs); }

OwnedDatabase OpenAndPrepare(const std::string& file, const std::string& shown) {
  CreatePrivately(file, shown);
  // SQLite makes no file at the name itself (CreatePrivately did) and follows no link to it.
  auto database = OpenOwnedDatabase(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW);
  // SQLite quietly opens a file it may not write for reading only.
  if (sqlite3_db_readonly(database->Handle(), "main") == 1) {
    throw HistoryUnavailable(Unavailability::kReadOnly, shown + " may not be written");
  }
  Configure(*database);
  int64_t version = 0;
  const Contents contents = Inspect(*database, version);
  RejectUnusable(contents, version, shown);
  if (database->QueryText("PRAGMA journal_mode = WAL") != "wal") {
    throw HistoryUnavailable(Unavailability::kFault, shown + ": the write-ahead log cannot be used");
  }
  database->Execute("PRAGMA synchronous = NORMAL");
  database->Execute("PRAGMA foreign_keys = ON");
  if (version < kSchemaVersion) {
    Transaction transaction(*database);
    // Another copy of the program may have created the tables since the first look.
    const Contents now = Inspect(*database, version);
    RejectUnusable(now, version, shown);
    if (version < kSchemaVersion) UpgradeSchema(*database, version);
    transaction.Commit();
  }
  return database;
}

// Two copies that open a new history at once can meet while one turns on the write-ahead log, where
// SQLite answers "locked" without waiting; a fresh try a moment later finds the other one done. The
// tries end with the busy timeout, however long each one waited in SQLite's own busy handler.
OwnedDatabase OpenAndPrepareWhenFree(const std::string& file, const std::string& shown) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kBusyTimeoutMs);
  for (;;) {
    try {
      return OpenAndPrepare(file, shown);
    } catch (const DatabaseError& error) {
      if (error.PrimaryCode() != SQLITE_BUSY || std::chrono::steady_clock::now() >= deadline) throw;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

std::string UtcStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
  return stamp;
}

// Renames without ever replacing a file that is there.
bool MoveToFreeName(const std::string& from, const std::string& to) {
  return renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0;
}

bool SameFileAt(const std::string& path, const struct stat& judged) {
  struct stat now {};
  return lstat(path.c_str(), &now) == 0 && now.st_dev == judged.st_dev && now.st_ino == judged.st_ino;
}

std::string SetFileAside(const std::string& file, const std::string& shown) {
  const std::string base = file + ".damaged-" + UtcStamp();
  for (int attempt = 1; attempt < 100; ++attempt) {
    const std::string aside = attempt == 1 ? base : base + "-" + std::to_string(attempt);
    if (MoveToFreeName(file, aside)) {
      // The log belongs to the damaged file: left at the old name it would be replayed into the new one.
      for (const char* suffix : {"-wal", "-shm"}) MoveToFreeName(file + suffix, aside + suffix);
      return aside;
    }
    if (errno == ENOENT) return {};  // another copy of the program moved it first
    if (errno != EEXIST) break;
  }
  throw HistoryUnavailable(UnavailabilityOfErrno(errno),
                           shown + " is damaged and could not be renamed: " + std::strerror(errno));
}

off_t SizeOrMinusOne(const std::string& path) {
  struct stat status {};
  return lstat(path.c_str(), &status) == 0 ? status.st_size : -1;
}

// SQLite's URI for `file` opened as a file nobody changes: no lock taken, no log nor index made.
std::string ImmutableUri(const std::string& file) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string uri = "file:";
  for (const char c : file) {
    const unsigned char byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) || std::strchr("/-._~", c) != nullptr) {
      uri += c;
    } else {
      uri += '%';
      uri += kHex[byte >> 4];
      uri += kHex[byte & 15];
    }
  }
  return uri + "?immutable=1";
}

constexpr int kReadFlags = SQLITE_OPEN_READONLY | SQLITE_OPEN_NOFOLLOW | SQLITE_OPEN_NOMUTEX;

// The file and the log a stopped run left behind, copied to a folder of this process's own, where
// SQLite may make the index it needs to read the log; the folder goes with the connection.
OwnedDatabase OpenPrivateCopy(const std::string& file) {
  std::string folder =
      (std::filesystem::temp_directory_path() / "column-addition-history-XXXXXX").string();
  if (mkdtemp(folder.data()) == nullptr) {
    throw HistoryUnavailable(UnavailabilityOfErrno(errno),
                             folder + ": no private copy can be made: " + std::strerror(errno));
  }
  try {
    const std::string copy = folder + "/history.sqlite";
    std::filesystem::copy_file(file, copy);
    std::filesystem::copy_file(file + "-wal", copy + "-wal");
    auto database =
        OpenOwnedDatabase(copy, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW | SQLITE_OPEN_NOMUTEX);
    database->RemoveFolderWhenClosed(folder);
    return database;
  } catch (...) {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    throw;
  }
}

// A read must leave nothing that changes what a later run can do, yet show what the log holds. A
// history without a log (or with an empty one) is read as it stands: a run that starts meanwhile
// writes only its own log. The log and index of a run still recording are read as that run keeps
// them; a log without an index, left by a run that was stopped, is read from a copy.
OwnedDatabase OpenUnchanged(const std::string& file) {
  if (SizeOrMinusOne(file + "-wal") <= 0) {
    return OpenOwnedDatabase(ImmutableUri(file), kReadFlags | SQLITE_OPEN_URI);
  }
  if (SizeOrMinusOne(file + "-shm") >= 0) return OpenOwnedDatabase(file, kReadFlags);
  return OpenPrivateCopy(file);
}

}  // namespace

std::string SetAside(const std::string& path) { return SetFileAside(RealHistoryFile(path), path); }

OpenedForRecording OpenForRecording(const std::string& path) {
  const std::string file = RealHistoryFile(path);
  RefuseLinkedCompanions(file, path);
  struct stat judged {};
  const bool existed = RegularFileAt(file, path, judged);
  OpenedForRecording opened;
  try {
    opened.database = OpenAndPrepareWhenFree(file, path);
    return opened;
  } catch (const DatabaseError& error) {
    if (!error.MeansDamaged()) throw Unusable(path, error);
  }
  // Only the file found damaged is moved: another copy of the program may have put a new one there.
  if (existed && SameFileAt(file, judged)) opened.set_aside = SetFileAside(file, path);
  try {
    opened.database = OpenAndPrepareWhenFree(file, path);
  } catch (const DatabaseError& error) {
    throw Unusable(path, error);
  }
  return opened;
}

OwnedDatabase OpenForReading(const std::string& path) {
  const std::string file = RealHistoryFile(path);
  struct stat status {};
  if (!RegularFileAt(file, path, status)) return nullptr;
  RefuseLinkedCompanions(file, path);
  try {
    OwnedDatabase database = OpenUnchanged(file);
    Configure(*database);
    database->Execute("PRAGMA query_only = ON");
    int64_t version = 0;
    const Contents contents = Inspect(*database, version);
    RejectUnusable(contents, version, path);
    if (contents == Contents::kEmpty) return nullptr;
    return database;
  } catch (const DatabaseError& error) {
    throw Unusable(path, error);
  } catch (const std::filesystem::filesystem_error& error) {
    throw HistoryUnavailable(UnavailabilityOfErrno(error.code().value()), path + ": " + error.what());
  }
}

}  // namespace history
