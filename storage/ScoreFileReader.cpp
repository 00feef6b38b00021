// Opening a score file so that nothing can hold the reader up, and reading its number.
#include "storage/ScoreFileReader.h"

#include <fcntl.h>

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

}  // namespace

StoredScore ReadScoreFile(const std::string& path) {
  OpenedFile opened = OpenRegularFile(path, O_RDONLY);
  if (!opened.file.IsOpen()) return opened.error == ENOENT ? kNoFile : kUnreadable;
  FileDescriptor& file = opened.file;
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
