// Making, filling and renaming the temporary file of a save.
#include "storage/TempFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>

#include "storage/TempFileName.h"

namespace storage {
namespace {

constexpr mode_t kNewFileMode = 0666;  // narrowed by the umask
constexpr int kMaxNameAttempts = 100;

// Whether the file could be given to `owner` and `group`; -1 leaves one as it is.
bool GiveTo(int fd, uid_t owner, gid_t group) { return fchown(fd, owner, group) == 0; }

}  // namespace

TempFile::TempFile(const std::string& target) : target_(target), file_(-1) { Create(); }

TempFile::~TempFile() {
  if (!name_.empty()) unlink(name_.c_str());
}

// O_EXCL: a name that already exists, even as a link, is never followed.
void TempFile::Create() {
  for (int attempt = 0; attempt < kMaxNameAttempts; ++attempt) {
    name_ = NewTempFileName(target_);
    const int fd = open(name_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, kNewFileMode);
    if (fd >= 0) {
      file_ = FileDescriptor(fd);
      return;
    }
    if (errno != EEXIST) break;
  }
  const int error = errno;
  name_.clear();  // not ours: never remove it
  if (error == EACCES || error == EPERM) throw NewFileRefused();
  throw IoError::FromErrno(error, target_);
}

void TempFile::TakeOver(const ExistingFile& old) {
  // Only root may give a file away, and a group only to one the process belongs to: whatever is
  // refused stays the process's own, which is no reason to lose the score.
  if (!GiveTo(file_.Get(), old.owner, old.group)) GiveTo(file_.Get(), static_cast<uid_t>(-1), old.group);
  // After the owner: changing it may clear bits that are set here.
  if (fchmod(file_.Get(), old.permissions) != 0) Fail(errno);
}

void TempFile::Write(std::string_view content) {
  while (!content.empty()) {
    const ssize_t count = write(file_.Get(), content.data(), content.size());
    if (count < 0) {
      if (errno == EINTR) continue;
      Fail(errno);
    }
    content.remove_prefix(static_cast<std::size_t>(count));
  }
}

void TempFile::SyncAndClose() {
  if (fsync(file_.Get()) != 0) Fail(errno);
  if (const int error = file_.Close()) Fail(error);
}

void TempFile::RenameOverTarget() {
  if (rename(name_.c_str(), target_.c_str()) != 0) Fail(errno);
  name_.clear();
}

void TempFile::Fail(int errno_value) const { throw IoError::FromErrno(errno_value, target_); }

}  // namespace storage
