// The checks made before anything is written to a history file, the opens that leave nothing behind,
// and the move of a damaged one.
#include "history/HistoryFile.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <thread>
#include <utility>
#include <vector>

#include "history/Database.h"
#include "history/HistoryCompanions.h"
#include "history/HistoryHold.h"
#include "history/HistoryPath.h"
#include "history/Schema.h"

namespace history {
namespace {

// "history.sqlite-wal is not the history's own (...)", the words of every line on such companions.
std::string NotTheHistorysOwn(const std::string& shown, const std::vector<const char*>& suffixes) {
  const bool one = suffixes.size() == 1;
  return CompanionNames(shown, suffixes) +
         (one ? " is not the history's own (one who may not write the history made it or may write "
                "it, or it is another file's name too)"
              : " are not the history's own (one who may not write the history made them or may "
                "write them, or they are other files' names too)");
}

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

// Where two connections meet while one changes how the history is kept (turns on the write-ahead log,
// rebuilds a log's index, takes the history for itself), SQLite answers "locked" without waiting; a
// fresh try a moment later finds the other one done. The tries end with the busy timeout, however long
// each one waited in SQLite's own busy handler.
template <typename Open>
auto WhenFree(const Open& open) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kBusyTimeoutMs);
  for (;;) {
    try {
      return open();
    } catch (const DatabaseError& error) {
      if (error.PrimaryCode() != SQLITE_BUSY || std::chrono::steady_clock::now() >= deadline) throw;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

OwnedDatabase OpenAndPrepareWhenFree(const std::string& file, const std::string& shown) {
  return WhenFree([&] { return OpenAndPrepare(file, shown); });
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

// Moves `file` to `file` + `tag` + the UTC time, or that with a number where such a file is there
// already; returns the new name, empty when nothing was at `file` any more or when the rename failed
// otherwise (its errno in `error`).
std::string MoveAside(const std::string& file, const char* tag, int& error) {
  const std::string base = file + tag + UtcStamp();
  for (int attempt = 1; attempt < 100; ++attempt) {
    const std::string aside = attempt == 1 ? base : base + "-" + std::to_string(attempt);
    if (MoveToFreeName(file, aside)) return aside;
    if (errno == ENOENT) return {};
    if (errno != EEXIST) break;
  }
  error = errno;
  return {};
}

std::string SetFileAside(const std::string& file, const std::string& shown) {
  int error = 0;
  const std::string aside = MoveAside(file, ".damaged-", error);
  if (error != 0) {
    throw HistoryUnavailable(UnavailabilityOfErrno(error),
                             shown + " is damaged and could not be renamed: " + std::strerror(error));
  }
  // The log belongs to the damaged file: left at the old name it would be replayed into the new one.
  if (!aside.empty()) {
    for (const char* suffix : {"-wal", "-shm"}) MoveToFreeName(file + suffix, aside + suffix);
  }
  return aside;  // empty: another copy of the program moved it first
}

// A companion of another's making is kept as it is, under a name of its own, so that nothing anyone
// wrote is lost; a history that cannot be kept without it is not recorded. One that another copy of
// the program is using is left where it is (moved, it would take that copy's tasks with it), and
// the history waits as for a lock. Returns the line that says what was moved, or "" when all were
// the history's own.
std::string SetForeignCompanionsAside(const std::string& file, const std::string& shown,
                                      const FileWriters& history) {
  if (ForeignCompanions(file, history).empty()) return {};
  const HistoryHold hold(file);
  // Judged again under the hold: a copy that ended meanwhile has removed its own.
  const std::vector<const char*> foreign = ForeignCompanions(file, history);
  if (foreign.empty()) return {};
  if (!hold.Free()) {
    throw HistoryUnavailable(Unavailability::kLocked,
                             NotTheHistorysOwn(shown, foreign) +
                                 ", and another copy of the program is using the history: left as " +
                                 (foreign.size() == 1 ? "it is" : "they are"));
  }
  std::vector<const char*> moved;
  std::vector<std::string> kept;
  for (const char* suffix : foreign) {
    struct stat status {};
    const bool there = lstat((file + suffix).c_str(), &status) == 0;
    int error = 0;
    const std::string aside = MoveAside(file + suffix, ".foreign-", error);
    if (error != 0 && there) {
      const Obstacle obstacle = ObstacleAt(file + suffix, status);
      throw HistoryUnavailable(Unavailability::kPlantedLink,
                               NotTheHistorysOwn(shown, {suffix}) + " and could not be moved aside (" +
                                   std::strerror(error) + "): " + RemoveIt(shown + suffix, obstacle),
                               obstacle);
    }
    if (aside.empty()) continue;  // gone meanwhile
    moved.push_back(suffix);
    kept.push_back(shown + aside.substr(file.size()));
  }
  if (moved.empty()) return {};
  std::string line = NotTheHistorysOwn(shown, moved) + ": kept as ";
  for (size_t i = 0; i < kept.size(); ++i) line += (i > 0 ? ", " : "") + kept[i];
  return line + ", and not used";
}

off_t SizeOrMinusOne(const std::string& path) {
  struct stat status {};
  return lstat(path.c_str(), &status) == 0 ? status.st_size : -1;
}

// SQLite's URI for `file` with the parameters `query`.
std::string FileUri(const std::string& file, const char* query) {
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
  return uri + "?" + query;
}

constexpr int kReadFlags = SQLITE_OPEN_READONLY | SQLITE_OPEN_NOFOLLOW | SQLITE_OPEN_NOMUTEX;
// How long one try at opening a read waits for a lock before it looks at the history anew.
constexpr int kOneTryMs = 100;

// The file as it stands, as a file nobody changes: no lock taken, no companion opened or made.
OwnedDatabase OpenAsItStands(const std::string& file) {
  return OpenOwnedDatabase(FileUri(file, "immutable=1"), kReadFlags | SQLITE_OPEN_URI);
}

// The last connection to close would write the log into the history and remove it: a read leaves
// both as they were.
void KeepTheLogOnClose(Database& database) {
  sqlite3_db_config(database.Handle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

// SQLite reads a log without its shared index when the connection holds the history in exclusive
// locking mode from its first read: the index is then built in this process's memory alone. That
// lock needs a connection that could write: one that is told to write nothing (query_only, no
// checkpoint on close) holds the history while it reads, and a run that starts meanwhile waits for
// it as for any lock. A journal beside would be rolled back into the history by such a connection,
// and a file this user may not write gives none: those are read without any lock instead, where
// nothing can be written at all (the file's owner recording meanwhile could then make the read fail,
// and it can be tried again).
OwnedDatabase OpenLogWithIndexInMemory(const std::string& file) {
  if (SizeOrMinusOne(file + "-journal") < 0) {
    OwnedDatabase locked =
        OpenOwnedDatabase(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW | SQLITE_OPEN_NOMUTEX);
    KeepTheLogOnClose(*locked);
    if (sqlite3_db_readonly(locked->Handle(), "main") == 0) {
      locked->Execute("PRAGMA locking_mode = EXCLUSIVE");
      return locked;
    }
  }
  OwnedDatabase unlocked =
      OpenOwnedDatabase(FileUri(file, "vfs=unix-none"), kReadFlags | SQLITE_OPEN_URI);
  unlocked->Execute("PRAGMA locking_mode = EXCLUSIVE");
  return unlocked;
}

// A history without a log (or with an empty one) is read as it stands: a run that starts meanwhile
// writes only its own log. The log and index of a run still recording are read as that run keeps
// them; a log without an index (a run that was stopped, a folder copied by hand) is read with an
// index in memory. An empty file is never read with its log: SQLite would remove the log.
OwnedDatabase OpenUnchanged(const std::string& file, const struct stat& status) {
  if (status.st_size == 0 || SizeOrMinusOne(file + "-wal") <= 0) return OpenAsItStands(file);
  if (SizeOrMinusOne(file + "-shm") >= 0) return OpenOwnedDatabase(file, kReadFlags);
  return OpenLogWithIndexInMemory(file);
}

// The history for reading, changing nothing: none when it holds no tables yet.
OwnedDatabase OpenToRead(const std::string& file, const struct stat& status, bool with_companions,
                         const std::string& path) {
  OwnedDatabase database = with_companions ? OpenUnchanged(file, status) : OpenAsItStands(file);
  // A read that would hold the history for itself waits for a recording run no longer than a moment:
  // the next try finds that run's index and reads beside it.
  sqlite3_busy_timeout(database->Handle(), kOneTryMs);
  KeepTheLogOnClose(*database);
  database->Execute("PRAGMA query_only = ON");
  // Sorts too large for the cache would spill into temporary files outside the folder.
  database->Execute("PRAGMA temp_store = MEMORY");
  int64_t version = 0;
  const Contents contents = Inspect(*database, version);
  RejectUnusable(contents, version, path);
  if (contents == Contents::kEmpty) return nullptr;
  Configure(*database);
  return database;
}

// The foreign companions that a lesson of this user could not move aside, and so would not record.
std::vector<Obstacle> Unmovable(const std::string& file, const std::vector<const char*>& foreign) {
  std::vector<Obstacle> obstacles;
  for (const char* suffix : foreign) {
    struct stat status {};
    const std::string companion = file + suffix;
    if (lstat(companion.c_str(), &status) == 0 && !MayMoveAside(companion, status)) {
      obstacles.push_back(ObstacleAt(companion, status));
    }
  }
  return obstacles;
}

}  // namespace

std::string SetAside(const std::string& path) { return SetFileAside(RealHistoryFile(path), path); }

OpenedForRecording OpenForRecording(const std::string& path) {
  const std::string file = RealHistoryFile(path);
  RefuseLinkedCompanions(file, path);
  struct stat judged {};
  const bool existed = RegularFileAt(file, path, judged);
  OpenedForRecording opened;
  opened.companions_set_aside =
      SetForeignCompanionsAside(file, path, existed ? WritersAt(judged, file) : NewHistoryWriters());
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

OpenedForReading OpenForReading(const std::string& path) {
  const std::string file = RealHistoryFile(path);
  struct stat status {};
  OpenedForReading opened;
  if (!RegularFileAt(file, path, status)) return opened;
  opened.file_found = true;
  RefuseLinkedCompanions(file, path);
  // Moving them would change the folder, which a read never does.
  const std::vector<const char*> foreign = ForeignCompanions(file, WritersAt(status, file));
  if (!foreign.empty()) {
    opened.companions_ignored = NotTheHistorysOwn(path, foreign) +
                                ": the history is read as its file stands, without " +
                                (foreign.size() == 1 ? "it" : "them");
  }
  opened.recording_blocked_by = Unmovable(file, foreign);
  try {
    // A run starting meanwhile may be rebuilding the log's index: each try looks at the log anew.
    opened.database = WhenFree([&] { return OpenToRead(file, status, foreign.empty(), path); });
    return opened;
  } catch (const DatabaseError& error) {
    throw Unusable(path, error);
  }
}

}  // namespace history
