// The save for a file that cannot be replaced: the file's own bytes are overwritten.
#include "storage/InPlaceRewrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <optional>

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

// The bytes that a rewrite of `length` bytes covers, read before it so that a failed write can put
// them back; nothing when the file may be written but not read, or another file took its place.
std::optional<std::string> BytesToBeCovered(const std::string& path, const struct stat& written_file,
                                            std::size_t length) {
  const OpenedFile opened = OpenRegularFile(path, O_RDONLY | O_NOFOLLOW);
  if (!opened.file.IsOpen() || opened.status.st_dev != written_file.st_dev ||
      opened.status.st_ino != written_file.st_ino) {
    return std::nullopt;
  }
  std::string bytes(length, '\0');
  std::size_t filled = 0;
  while (filled < length) {
    const ssize_t count =
        pread(opened.file.Get(), bytes.data() + filled, length - filled, static_cast<off_t>(filled));
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return std::nullopt;
    if (count == 0) break;
    filled += static_cast<std::size_t>(count);
  }
  bytes.resize(filled);
  return bytes;
}

// After a failed write or flush: the old bytes where the new ones went, and the old length. Best
// effort, as the error that is reported next says the save failed either way.
void PutBack(int fd, const std::optional<std::string>& old_bytes, off_t old_length) {
  if (!old_bytes) return;
  std::string_view rest = *old_bytes;
  off_t offset = 0;
  while (!rest.empty()) {
    const ssize_t count = pwrite(fd, rest.data(), rest.size(), offset);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return;
    rest.remove_prefix(static_cast<std::size_t>(count));
    offset += count;
  }
  [[maybe_unused]] const int cut = ftruncate(fd, old_length);
  static_cast<void>(fsync(fd));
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
  const std::optional<std::string> old_bytes = BytesToBeCovered(path, status, written.size());
  int error = file.WriteAll(written);
  if (error == 0 && fsync(file.Get()) != 0) error = errno;
  if (error != 0) {
    PutBack(file.Get(), old_bytes, status.st_size);
    throw IoError::FromErrno(error, path);
  }
  // The file now reads as the new score on the disk: what follows its line end is never read. The
  // cut only tidies the tail, so neither its failure nor a failing flush or close after it makes
  // the save untrue.
  [[maybe_unused]] const int cut = ftruncate(file.Get(), static_cast<off_t>(content.size()));
  static_cast<void>(fsync(file.Get()));
  static_cast<void>(file.Close());
}

}  // namespace storage
