// Writing a score file: the links on the way followed and checked, the old file checked, then the
// safe replacement or, where that is refused, the rewrite in place.
#include "storage/ScoreFileWriter.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>

#include "storage/AtomicReplace.h"
#include "storage/FileDescriptor.h"
#include "storage/InPlaceRewrite.h"
#include "storage/IoError.h"
#include "storage/LinkChain.h"

namespace storage {
namespace {

// The regular file at `path` when this process may write it, or nothing when there is no file yet
// (a missing folder is left to the replacement to report).
std::optional<ExistingFile> WritableExistingFile(const std::string& path) {
  struct stat status;
  if (lstat(path.c_str(), &status) != 0) {
    if (errno == ENOENT) return std::nullopt;
    throw IoError::FromErrno(errno, path);
  }
  // A folder, a device, a pipe or a link is no score file: a save never puts one of ours in its
  // place. The links on the way were followed and checked already; one that appears now was not.
  if (!S_ISREG(status.st_mode)) throw IoError(kIoAccessDenied);
  return KeptOf(OpenRegularFileToWrite(path), path);
}

}  // namespace

void WriteScoreFile(const std::string& path, std::string_view text) {
  WriteScoreFile(path, [text] { return std::string(text); });
}

void WriteScoreFile(const std::string& path, const ContentUnderLock& content,
                    const WhileWaiting& while_waiting) {
  const std::string target = FinalLinkTarget(path);
  const std::optional<ExistingFile> old = WritableExistingFile(target);
  try {
    ReplaceFileAtomically(target, content, old, while_waiting);
  } catch (const ReplacementRefused&) {
    if (!old) throw;
    RewriteFileInPlace(target, content, while_waiting);
  }
}

}  // namespace storage
