// The save for a file that cannot be replaced: the file's own bytes are overwritten.
#include "storage/InPlaceRewrite.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>

#include "storage/FileDescriptor.h"
#include "storage/IoError.h"

namespace storage {
namespace {

// What is written over the start of the file. The score's line ends where the content ends, so
// whatever of the old bytes still follows before the cut is never read as part of it.
std::string ContentBeforeCut(std::string_view content, std::size_t old_length) {
  std::string written(content);
  if (old_length > written.size()) written.push_back('\n');
  return written;
}

void Sync(int fd, const std::string& path) {
  if (fsync(fd) != 0) throw IoError::FromErrno(errno, path);
}

// One rewrite at a time: a second copy of the program waits for the first one's cut.
void Lock(FileDescriptor& file, const std::string& path, const WhileWaiting& while_waiting) {
  if (const int error = file.Lock(while_waiting)) {
    if (error == EWOULDBLOCK) throw IoError(kIoAnotherCopySaving);
    throw IoError::FromErrno(error, path);
  }
}

}  // namespace

void RewriteFileInPlace(const std::string& path, std::string_view content) {
  RewriteFileInPlace(path, [content] { return std::string(content); });
}

void RewriteFileInPlace(const std::string& path, const std::function<std::string()>& content_under_lock,
                        const WhileWaiting& while_waiting) {
  // Not following links: one that appeared since the path was checked is refused.
  FileDescriptor file = OpenRegularFileToWrite(path).file;
  Lock(file, path, while_waiting);
  const std::string content = content_under_lock();
  // The length once the lock is ours: another rewrite may have cut the file meanwhile.
  struct stat status;
  if (fstat(file.Get(), &status) != 0) throw IoError::FromErrno(errno, path);
  const std::string written = ContentBeforeCut(content, static_cast<std::size_t>(status.st_size));
  if (const int error = file.WriteAll(written)) throw IoError::FromErrno(error, path);
  Sync(file.Get(), path);
  if (ftruncate(file.Get(), static_cast<off_t>(content.size())) != 0)
    throw IoError::FromErrno(errno, path);
  Sync(file.Get(), path);
  if (const int error = file.Close()) throw IoError::FromErrno(error, path);
}

}  // namespace storage
