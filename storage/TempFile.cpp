// Making, filling and renaming the temporary file of a save.
#include "storage/TempFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <utility>

#include "storage/TempFileName.h"

namespace storage {
namespace {

constexpr mode_t kNewFileMode = 0666;  // narrowed by the umask
constexpr mode_t kModeBits = 07777;
constexpr mode_t kDefaultUmask = 022;

bool IsRefusal(int errno_value) { return errno_value == EACCES || errno_value == EPERM; }

// Read, not set: umask() would change the mask for every thread while it is put back.
mode_t CurrentUmask() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.starts_with("Umask:")) return static_cast<mode_t>(std::stoul(line.substr(6), nullptr, 8));
  }
  return kDefaultUmask;
}

}  // namespace

TempFile::TempFile(const std::string& target) : target_(target), file_(-1) { Create(); }

TempFile::~TempFile() {
  if (!name_.empty()) unlink(name_.c_str());
}

// mkostemp opens with O_EXCL: a name that already exists, even as a link, is never followed.
void TempFile::Create() {
  std::string name = TempFileTemplate(target_);
  const int fd = mkostemp(name.data(), O_CLOEXEC);
  if (fd < 0) {
    if (IsRefusal(errno)) throw ReplacementRefused();
    Fail(errno);
  }
  file_ = FileDescriptor(fd);
  name_ = std::move(name);
}

// mkostemp makes its file 0600; a score file that is new gets what open(0666) would have given it.
void TempFile::TakeUsualMode() {
  if (fchmod(file_.Get(), kNewFileMode & ~CurrentUmask()) != 0) Fail(errno);
}

// Only root may give a file away, a group only to one the process belongs to, and some attributes
// only to a privileged process. A replacement that would lose any of them (the file would change
// hands, or an ACL that lets another user write would be gone) is refused, so that the old file is
// rewritten instead.
void TempFile::TakeOver(const ExistingFile& old) {
  if (fchown(file_.Get(), old.owner, old.group) != 0 && !IsRefusal(errno)) Fail(errno);
  for (const auto& [name, value] : old.attributes) {
    if (fsetxattr(file_.Get(), name.c_str(), value.data(), value.size(), 0) != 0) {
      throw ReplacementRefused();
    }
  }
  // Last: a change of owner clears the set-ID bits, and an ACL sets the group's bits to its mask,
  // which the old mode holds already.
  if (fchmod(file_.Get(), old.mode) != 0) Fail(errno);
  if (!Matches(old)) throw ReplacementRefused();
}

// The kernel drops a set-group-ID bit silently for a group the process is not in.
bool TempFile::Matches(const ExistingFile& old) const {
  struct stat status;
  if (fstat(file_.Get(), &status) != 0) Fail(errno);
  return status.st_uid == old.owner && status.st_gid == old.group &&
         (status.st_mode & kModeBits) == old.mode;
}

void TempFile::Write(std::string_view content) {
  if (const int error = file_.WriteAll(content)) Fail(error);
}

void TempFile::SyncAndClose() {
  if (fsync(file_.Get()) != 0) Fail(errno);
  if (const int error = file_.Close()) Fail(error);
}

void TempFile::RenameOverTarget() {
  if (rename(name_.c_str(), target_.c_str()) != 0) {
    if (IsRefusal(errno)) throw ReplacementRefused();
    Fail(errno);
  }
  name_.clear();
}

void TempFile::Fail(int errno_value) const { throw IoError::FromErrno(errno_value, target_); }

}  // namespace storage
