// The safe replacement of a file: write beside it, flush, rename over it, one save at a time.
#include "storage/AtomicReplace.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "storage/LeftoverTempFiles.h"
#include "storage/TempFileName.h"

namespace storage {
namespace {

constexpr mode_t kModeBits = 07777;
constexpr mode_t kNewFileMode = 0666;  // narrowed by the umask
constexpr mode_t kDefaultUmask = 022;
// Tries at a temporary file that a cleaner took for a leftover in the moment before it was locked.
constexpr int kTempFileTries = 8;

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

// The bytes a call fills, asked for twice: once for the size, once for the bytes. A value that
// grows in between is asked for again. A file system without extended attributes has none to keep.
template <class Fill>
std::string Filled(Fill fill, const std::string& path) {
  while (true) {
    const ssize_t size = fill(nullptr, 0);
    if (size < 0 && (errno == ENOTSUP || errno == ENODATA)) return {};
    if (size < 0) throw IoError::FromErrno(errno, path);
    std::string bytes(static_cast<size_t>(size), '\0');
    const ssize_t filled = fill(bytes.data(), bytes.size());
    if (filled >= 0) {
      bytes.resize(static_cast<size_t>(filled));
      return bytes;
    }
    if (errno != ERANGE) throw IoError::FromErrno(errno, path);
  }
}

ExtendedAttributes AttributesOf(int fd, const std::string& path) {
  const auto list = [fd](char* names, size_t size) { return flistxattr(fd, names, size); };
  const std::string names = Filled(list, path);
  ExtendedAttributes attributes;
  // The names follow one another, each ended by a zero byte.
  for (size_t start = 0; start < names.size();) {
    const std::string name = names.c_str() + start;
    start += name.size() + 1;
    const auto get = [fd, &name](char* value, size_t size) {
      return fgetxattr(fd, name.c_str(), value, size);
    };
    attributes.emplace_back(name, Filled(get, path));
  }
  return attributes;
}

ExtendedAttributes::const_iterator Find(const ExtendedAttributes& attributes, const std::string& name) {
  return std::find_if(attributes.begin(), attributes.end(),
                      [&name](const auto& attribute) { return attribute.first == name; });
}

// Two files list the same attributes in the order their file system keeps them in.
ExtendedAttributes Sorted(ExtendedAttributes attributes) {
  std::sort(attributes.begin(), attributes.end());
  return attributes;
}

}  // namespace

// A new file beside the target, removed again unless it took the target's place. Errors name the
// target, whose folder it shares.
class TempFile {
 public:
  // Throws ReplacementRefused when the folder takes no new file, IoError otherwise. mkostemp opens
  // with O_EXCL: a name that already exists, even as a link, is never followed.
  explicit TempFile(const std::string& target) : target_(target), file_(-1), lock_(-1) {
    for (int tries = 0; tries < kTempFileTries && name_.empty(); ++tries) MakeLocked();
    if (name_.empty()) Fail(EAGAIN);
  }
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;
  ~TempFile() {
    if (!name_.empty()) unlink(name_.c_str());
  }

  // Only root may give a file away, a group only to one the process belongs to, and some
  // attributes only to a privileged process. A replacement that would lose any of them (the file
  // would change hands, or an ACL that lets another user write would be gone) is refused, so that
  // the old file is rewritten instead.
  void TakeOver(const ExistingFile& old) {
    if (fchown(file_.Get(), old.owner, old.group) != 0 && !IsRefusal(errno)) Fail(errno);
    DropAttributesNotIn(old);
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

  // mkostemp makes its file 0600; a file that is new gets what open(0666) would have given it.
  void TakeUsualMode() {
    if (fchmod(file_.Get(), kNewFileMode & ~CurrentUmask()) != 0) Fail(errno);
  }

  void Write(std::string_view content) {
    if (const int error = file_.WriteAll(content)) Fail(error);
  }

  void SyncAndClose() {
    if (fsync(file_.Get()) != 0) Fail(errno);
    if (const int error = file_.Close()) Fail(error);
  }

  // Throws ReplacementRefused when the folder lets no other file take the target's name (a sticky
  // folder and another user's file).
  void RenameOverTarget() {
    if (rename(name_.c_str(), target_.c_str()) != 0) {
      if (IsRefusal(errno)) throw ReplacementRefused();
      Fail(errno);
    }
    name_.clear();
  }

 private:
  // A new file takes on the folder's default ACL, which the old file may not have had: kept, it
  // would give another user access to the score that the old file did not give.
  void DropAttributesNotIn(const ExistingFile& old) {
    for (const auto& [name, value] : AttributesOf(file_.Get(), target_)) {
      if (Find(old.attributes, name) == old.attributes.end() &&
          fremovexattr(file_.Get(), name.c_str()) != 0) {
        throw ReplacementRefused();
      }
    }
  }

  // The kernel drops a set-group-ID bit silently for a group the process is not in, and may add an
  // attribute of its own (a security label).
  bool Matches(const ExistingFile& old) const {
    struct stat status;
    if (fstat(file_.Get(), &status) != 0) Fail(errno);
    return status.st_uid == old.owner && status.st_gid == old.group &&
           (status.st_mode & kModeBits) == old.mode &&
           Sorted(AttributesOf(file_.Get(), target_)) == Sorted(old.attributes);
  }

  [[noreturn]] void Fail(int errno_value) const { throw IoError::FromErrno(errno_value, target_); }
  [[noreturn]] void RemoveAndFail(const std::string& name, int errno_value) const {
    unlink(name.c_str());
    Fail(errno_value);
  }

  // The file's lock tells the cleaners of leftovers that it is in use (see LeftoverTempFiles.h). It is
  // held on a second descriptor of the same open file, which stays open until the file has taken the
  // target's name or is removed: the first is closed before the rename, to learn of a failed close.
  // Between mkostemp and the lock a cleaner may take the file for a leftover: one that got the lock
  // first, or already removed the file, leaves it to it, and a new one is made. A file system that
  // has no such locks lets no cleaner take one either: its temporary files are only ever removed by
  // their makers.
  void MakeLocked() {
    std::string name = TempFileTemplate(target_);
    FileDescriptor file(mkostemp(name.data(), O_CLOEXEC));
    if (!file.IsOpen()) {
      if (IsRefusal(errno)) throw ReplacementRefused();
      Fail(errno);
    }
    if (flock(file.Get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) return;
    struct stat status;
    if (fstat(file.Get(), &status) != 0) RemoveAndFail(name, errno);
    if (status.st_nlink == 0) return;
    FileDescriptor lock(fcntl(file.Get(), F_DUPFD_CLOEXEC, 0));
    if (!lock.IsOpen()) RemoveAndFail(name, errno);
    file_ = std::move(file);
    lock_ = std::move(lock);
    name_ = std::move(name);
  }

  std::string target_;
  std::string name_;  // empty while there is no file of ours to remove
  FileDescriptor file_;
  FileDescriptor lock_;  // closed after the destructor has removed the name
};

namespace {

// Opened before anything changes, so that a folder that cannot be flushed stops the save while the
// old file is still in place. A folder that may not be read (modes such as 0311) can be neither
// flushed nor locked: the file is then rewritten where it stands.
FileDescriptor OpenFolder(const std::string& path) {
  FileDescriptor folder(open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!folder.IsOpen()) {
    if (errno == EACCES) throw ReplacementRefused();
    throw IoError::FromErrno(errno, path);
  }
  return folder;
}

// Another copy of the program saving in the same folder (a second window, a second pupil) waits
// here until this save is done, so no save ever finds another one's temporary file half made.
void LockFolder(FileDescriptor& folder, const std::string& path, const WhileWaiting& while_waiting) {
  if (const int error = folder.Lock(while_waiting)) {
    if (error == EWOULDBLOCK) throw IoError(kIoAnotherCopySaving);
    throw IoError::FromErrno(error, path);
  }
}

}  // namespace

ExistingFile KeptOf(const OpenedFile& old, const std::string& path) {
  const struct stat& status = old.status;
  return ExistingFile{status.st_mode & kModeBits, status.st_uid, status.st_gid,
                      AttributesOf(old.file.Get(), path)};
}

FileReplacement::FileReplacement(const std::string& path, const std::optional<ExistingFile>& old,
                                 const WhileWaiting& while_waiting, FolderTurn turn)
    : folder_(OpenFolder(path)) {
  if (turn == FolderTurn::kOneSaveAtATime) {
    LockFolder(folder_, path, while_waiting);
    RemoveLeftoverTempFiles(path, LeftoversOf::kAnyUser);
  } else {
    RemoveLeftoverTempFiles(path, LeftoversOf::kThisUser);
  }
  temp_ = std::make_unique<TempFile>(path);
  if (old) {
    temp_->TakeOver(*old);
  } else {
    temp_->TakeUsualMode();
  }
}

FileReplacement::~FileReplacement() = default;

void FileReplacement::Write(std::string_view bytes) { temp_->Write(bytes); }

void FileReplacement::Commit() {
  temp_->SyncAndClose();
  temp_->RenameOverTarget();
  // The file holds the new content from here on, whatever the flush of its folder says: a failure
  // now only means that a power cut could still bring the old one back, which is no failed save.
  static_cast<void>(fsync(folder_.Get()));
}

void ReplaceFileAtomically(const std::string& path, std::string_view content,
                           const std::optional<ExistingFile>& old) {
  ReplaceFileAtomically(
      path, [content] { return std::string(content); }, old);
}

void ReplaceFileAtomically(const std::string& path, const std::function<std::string()>& content,
                           const std::optional<ExistingFile>& old, const WhileWaiting& while_waiting) {
  // The content is asked for under the folder's lock, so that it can build on what the file holds now.
  FileReplacement replacement(path, old, while_waiting);
  replacement.Write(content());
  replacement.Commit();
}

}  // namespace storage
