// The safe replacement of a file: write beside it, flush, rename over it, one save at a time.
#include "storage/AtomicReplace.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "storage/FileDescriptor.h"
#include "storage/IoError.h"
#include "storage/ScoreFileLimits.h"
#include "storage/TempFile.h"
#include "storage/TempFileName.h"

namespace storage {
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
void LockFolder(FileDescriptor& folder, const std::string& path) {
  if (const int error = folder.Lock(kSaveLockPatience)) throw IoError::FromErrno(error, path);
}

// Temporary files of killed saves: with the folder locked, no running save owns one. Best effort:
// whatever cannot be removed now is tried again by the next save.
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

}  // namespace

void ReplaceFileAtomically(const std::string& path, std::string_view content,
                           const std::optional<ExistingFile>& old) {
  FileDescriptor folder = OpenFolder(path);
  LockFolder(folder, path);
  RemoveLeftoverTempFiles(path);
  TempFile temp(path);
  if (old) {
    temp.TakeOver(*old);
  } else {
    temp.TakeUsualMode();
  }
  temp.Write(content);
  temp.SyncAndClose();
  temp.RenameOverTarget();
  // The file holds the new score from here on, whatever the flush of its folder says: a failure
  // now only means that a power cut could still bring the old one back, which is no failed save.
  static_cast<void>(fsync(folder.Get()));
}

}  // namespace storage
