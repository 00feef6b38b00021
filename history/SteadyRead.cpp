// Trying a read again while the file under it changes.
#include "history/SteadyRead.h"

#include <sys/stat.h>

#include <chrono>
#include <optional>
#include <thread>
#include <tuple>

#include "history/DatabaseError.h"

namespace history {
namespace {

// The pauses after tries 1 to 5 grow from 50 to 250 ms, 750 ms in all; the sixth try ends without
// one.
constexpr int kTries = 6;
// A checkpoint takes a few milliseconds; a file malformed and unchanged for longer is damaged.
constexpr std::chrono::milliseconds kPause(50);

// What changes when anything writes the history or its log.
struct FileVersion {
  std::tuple<ino_t, off_t, long, long, long, long> file;
  std::tuple<ino_t, off_t, long, long, long, long> log;
  bool operator==(const FileVersion&) const = default;
};

std::tuple<ino_t, off_t, long, long, long, long> VersionOf(const std::string& path) {
  struct stat status {};
  // A missing file gives all zeros, so a log absent both times compares equal, while one that
  // appears or goes counts as a change.
  if (stat(path.c_str(), &status) != 0) return {};
  return {status.st_ino,          status.st_size,        status.st_mtim.tv_sec,
          status.st_mtim.tv_nsec, status.st_ctim.tv_sec, status.st_ctim.tv_nsec};
}

FileVersion VersionNow(const std::string& path) { return {VersionOf(path), VersionOf(path + "-wal")}; }

// Only failures that mean damage are worth another try; ReadSteadily passes the others on at once.
bool FoundMalformed(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const DatabaseError& error) {
    return error.MeansDamaged();
  } catch (const HistoryUnavailable& error) {
    return error.Reason() == Unavailability::kDamaged;
  } catch (...) {
    return false;
  }
}

}  // namespace

void ReadSteadily(const std::string& path, const std::function<void(const OpenedForReading&)>& read) {
  std::optional<FileVersion> malformed_while_still;
  for (int attempt = 1;; ++attempt) {
    // Taken before opening, so that a write at any point of the read shows in the comparison after
    // it.
    const FileVersion before = VersionNow(path);
    std::exception_ptr failure;
    try {
      read(OpenForReading(path));
      return;
    } catch (...) {
      failure = std::current_exception();
    }
    if (!FoundMalformed(failure)) std::rethrow_exception(failure);
    if (VersionNow(path) == before) {
      // Damage needs two malformed tries on the same version: if try 1 stores A and try 2 begins
      // and ends at A, its error goes out. An empty optional equals no version, so the first try
      // never ends here.
      if (malformed_while_still == before) std::rethrow_exception(failure);
      malformed_while_still = before;
    }
    // Checked after the stillness test, so a sixth try that confirms damage still reports damage,
    // not a lock.
    if (attempt == kTries) {
      throw HistoryUnavailable(Unavailability::kLocked,
                               path + " was being written by another program at every try to read it");
    }
    std::this_thread::sleep_for(kPause * attempt);
  }
}

}  // namespace history
