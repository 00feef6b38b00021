// Opening a score file so that nothing can hold the reader up, and reading its number.
#include "storage/ScoreFileReader.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

#include "storage/FileByteSource.h"
#include "storage/FileDescriptor.h"
#include "storage/IoError.h"
#include "storage/ScoreFileLimits.h"
#include "storage/ScoreNumber.h"

namespace storage {
namespace {

constexpr StoredScore kNoFile{ScoreFileFound::kNothing, 0};
constexpr StoredScore kUnreadable{ScoreFileFound::kUnreadable, 0};

bool IsRegularFile(const FileDescriptor& file) {
  struct stat status;
  return fstat(file.Get(), &status) == 0 && S_ISREG(status.st_mode);
}

}  // namespace

StoredScore ReadScoreFile(const std::string& path) {
  // O_NONBLOCK: opening a pipe must not wait for a writer that never comes.
  FileDescriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!file.IsOpen()) return errno == ENOENT ? kNoFile : kUnreadable;
  // A device or a pipe may never end, and a folder has no bytes to read.
  if (!IsRegularFile(file)) return kUnreadable;
  FileByteSource content(file.Get(), path, kScoreFileReadLimit);
  int32_t score = 0;
  try {
    score = ReadScoreNumber(content);
  } catch (const ByteLimitReached&) {
    return kUnreadable;
  }
  if (const int error = file.Close()) throw IoError::FromErrno(error, path);
  return {ScoreFileFound::kScore, score};
}

}  // namespace storage
