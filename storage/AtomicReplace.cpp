// The safe replacement of a file: write beside it, flush, rename over it.
#include "storage/AtomicReplace.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "storage/FileDescriptor.h"
#include "storage/IoError.h"
#include "storage/PathParts.h"
#include "storage/TempFile.h"
#include "storage/TempFileName.h"

namespace storage {
namespace {

// Opened before anything changes, so that a folder that cannot be flushed
// stops the save while the old file is still in place.
FileDescriptor OpenFolder(const std::string& path) {
  FileDescriptor folder(open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!folder.IsOpen()) throw IoError::FromErrno(errno, path);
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

}  // namespace

void ReplaceFileAtomically(const std::string& path, std::string_view content,
                           const std::optional<ExistingFile>& old) {
  FileDescriptor folder = OpenFolder(path);
  RemoveLeftoverTempFiles(path);
  TempFile temp(path);
  if (old) temp.TakeOver(*old);
  temp.Write(content);
  temp.SyncAndClose();
  temp.RenameOverTarget();
  if (fsync(folder.Get()) != 0) throw IoError::FromErrno(errno, path);
  if (const int error = folder.Close()) throw IoError::FromErrno(error, path);
}

}  // namespace storage
