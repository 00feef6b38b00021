// Loading and saving the score file of a pupil.
#include "storage/ScoreFile.h"

#include <fcntl.h>

#include "storage/AtomicReplace.h"
#include "storage/FileByteSource.h"
#include "storage/FileDescriptor.h"
#include "storage/IoError.h"
#include "storage/ScoreNumber.h"

int32_t LoadScoreFile(const std::string& path) {
  FileDescriptor file(open(path.c_str(), O_RDONLY | O_NOCTTY | O_CLOEXEC));
  // A missing or unreadable file is no failure: the pupil starts from zero.
  if (!file.is_open()) return 0;
  FileByteSource content(file.get(), path);
  const int32_t score = ReadScoreNumber(content);
  if (const int error = file.Close()) throw IoError::FromErrno(error, path);
  return score;
}

void SaveScoreFile(const std::string& path, int32_t score) {
  ReplaceFileAtomically(path, ScoreText(score));
}
