// The safe replacement of a file: write beside it, flush, rename over it.
#include "storage/AtomicReplace.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <optional>

#include "storage/FileDescriptor.h"
#include "storage/IoError.h"
#include "storage/PathParts.h"
#include "storage/TempFileName.h"

namespace {

constexpr mode_t kPermissionBits = 0777;
constexpr mode_t kNewFileMode = 0666;  // narrowed by the umask
constexpr int kMaxNameAttempts = 100;

// The permission bits of the file at `path`, or nothing when there is no file
// yet. Opening it for writing, without truncating, asks the kernel itself, so
// modes, ACLs, read-only mounts and immutable files all count.
std::optional<mode_t> WritableFileMode(const std::string& path) {
  const int fd =
      open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    // A missing folder is reported when the temporary file cannot be made.
    if (errno == ENOENT) return std::nullopt;
    throw IoError::FromErrno(errno, path);
  }
  FileDescriptor file(fd);
  struct stat status;
  if (fstat(file.get(), &status) != 0) throw IoError::FromErrno(errno, path);
  return status.st_mode & kPermissionBits;
}

// Opened before anything changes, so that a folder that cannot be flushed
// stops the save while the old file is still in place.
FileDescriptor OpenFolder(const std::string& path) {
  FileDescriptor folder(
      open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!folder.is_open()) throw IoError::FromErrno(errno, path);
  return folder;
}

// Temporary files of killed saves. Best effort: whatever cannot be removed
// now is tried again by the next save.
void RemoveLeftoverTempFiles(const std::string& path) {
  DIR* folder = opendir(FolderOf(path).c_str());
  if (folder == nullptr) return;
  while (const dirent* entry = readdir(folder)) {
    if (IsTempFileNameFor(entry->d_name, path)) {
      unlinkat(dirfd(folder), entry->d_name, 0);
    }
  }
  closedir(folder);
}

// A new file beside the target, removed again unless it took the target's
// place. Errors name the target, whose folder it shares.
class TempFile {
 public:
  explicit TempFile(const std::string& target) : target_(target), file_(-1) {
    Create();
  }
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;
  ~TempFile() {
    if (!name_.empty()) unlink(name_.c_str());
  }

  void SetMode(mode_t mode) {
    if (fchmod(file_.get(), mode) != 0) Fail(errno);
  }

  void Write(std::string_view content) {
    while (!content.empty()) {
      const ssize_t count = write(file_.get(), content.data(), content.size());
      if (count < 0) {
        if (errno == EINTR) continue;
        Fail(errno);
      }
      content.remove_prefix(static_cast<std::size_t>(count));
    }
  }

  void SyncAndClose() {
    if (fsync(file_.get()) != 0) Fail(errno);
    if (const int error = file_.Close()) Fail(error);
  }

  void RenameOverTarget() {
    if (rename(name_.c_str(), target_.c_str()) != 0) Fail(errno);
    name_.clear();
  }

 private:
  // O_EXCL: a name that already exists, even as a link, is never followed.
  void Create() {
    for (int attempt = 0; attempt < kMaxNameAttempts; ++attempt) {
      name_ = NewTempFileName(target_);
      const int fd = open(name_.c_str(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC,
                          kNewFileMode);
      if (fd >= 0) {
        file_ = FileDescriptor(fd);
        return;
      }
      if (errno != EEXIST) break;
    }
    const int error = errno;
    name_.clear();  // not ours: never remove it
    throw IoError::FromErrno(error, target_);
  }

  [[noreturn]] void Fail(int errno_value) {
    throw IoError::FromErrno(errno_value, target_);
  }

  std::string target_;
  std::string name_;  // empty once there is no file of ours to remove
  FileDescriptor file_;
};

}  // namespace

void ReplaceFileAtomically(const std::string& path, std::string_view content) {
  const std::optional<mode_t> mode = WritableFileMode(path);
  FileDescriptor folder = OpenFolder(path);
  RemoveLeftoverTempFiles(path);
  TempFile temp(path);
  if (mode) temp.SetMode(*mode);
  temp.Write(content);
  temp.SyncAndClose();
  temp.RenameOverTarget();
  if (fsync(folder.get()) != 0) throw IoError::FromErrno(errno, path);
  if (const int error = folder.Close()) throw IoError::FromErrno(error, path);
}
