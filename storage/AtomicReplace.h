// Replacing a file's whole content so that it never holds a part of it.
#pragma once

#include <sys/types.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "storage/FileDescriptor.h"
#include "storage/IoError.h"

namespace storage {

// Name and value of each extended attribute of a file, its access ACL among them.
using ExtendedAttributes = std::vector<std::pair<std::string, std::string>>;

// What a replacement keeps of the file it replaces.
struct ExistingFile {
  mode_t mode;  // the permission bits with set-user-ID, set-group-ID and sticky
  uid_t owner;
  gid_t group;
  ExtendedAttributes attributes;
};

// What of the open regular file `old` at `path` a replacement keeps. Throws
// IoError when its attributes cannot be read.
ExistingFile KeptOf(const OpenedFile& old, const std::string& path);

// The file cannot be replaced by a new one as it stands: its folder cannot be
// read, takes no new file or lets no other file take its name, or the new file
// cannot be given all of the old one's owner, group, mode and attributes
// (IoError 5). Nothing has changed; the file itself may still be rewritten.
class ReplacementRefused : public IoError {
 public:
  ReplacementRefused() : IoError(kIoAccessDenied) {}
};

// Makes `content` the content of the plain file at `path` (no link), which is
// `old` or does not exist yet. At every moment the file holds either its old
// content or the new one, also when the process is killed or the power fails.
//
// The new content goes into a temporary file in the same folder, which takes
// over the owner, group, mode and extended attributes of `old`, exactly: none
// that `old` lacks, such as the folder's default ACL (or, with no
// `old`, the mode of a new file), is flushed to the disk and then renamed over
// `path`; the folder is flushed last, and a failure of that flush is no failure
// of the save. Saves in one folder hold a lock on it, so that they run one
// after the other. Throws ReplacementRefused, with nothing changed, when the
// replacement is refused; any other failure removes the temporary file and
// throws IoError.
//
// A process killed in the middle of a replacement may leave its temporary
// file behind; the next replacement of the same path removes such files (see
// LeftoverTempFiles.h).
void ReplaceFileAtomically(const std::string& path, std::string_view content,
                           const std::optional<ExistingFile>& old);
// The same with the content asked for once the folder is locked, calling
// `while_waiting` while another save holds the lock. A lock held for longer
// than kLockPatience fails the save with kIoAnotherCopySaving.
void ReplaceFileAtomically(const std::string& path, const std::function<std::string()>& content,
                           const std::optional<ExistingFile>& old,
                           const WhileWaiting& while_waiting = {});

class TempFile;

// How a replacement takes its turn among the other writers in its folder.
enum class FolderTurn {
  // A score's save: holds the folder's lock, so that saves run one after the other and each can
  // build on what the last one wrote.
  kOneSaveAtATime,
  // An output made of the history: builds on nothing and so waits for no one, and never makes a save
  // wait, however long it takes.
  kBesideTheSaves,
};

// A new content for the file at `path`, written piece by piece, that takes the file's place only when
// it is complete: ReplaceFileAtomically for content made while it is written (see there for the
// folder's lock, the temporary file and what it keeps of `old`). Until Commit the file is as it was;
// a replacement dropped without Commit removes its temporary file. One save at a time in a folder
// (see FolderTurn): a second one there waits for the first's lock.
class FileReplacement {
 public:
  // Locks the folder for a save, calling `while_waiting` while another save holds the lock, and
  // makes the temporary file. Throws ReplacementRefused or IoError (kIoAnotherCopySaving past
  // kLockPatience).
  FileReplacement(const std::string& path, const std::optional<ExistingFile>& old,
                  const WhileWaiting& while_waiting = {}, FolderTurn turn = FolderTurn::kOneSaveAtATime);
  ~FileReplacement();
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;

  // Throws IoError.
  void Write(std::string_view bytes);
  // Flushes the content to the disk and renames it over the file. Throws ReplacementRefused (a
  // sticky folder and another user's file) or IoError, the file as it was.
  void Commit();

 private:
  FileDescriptor folder_;
  std::unique_ptr<TempFile> temp_;
};

}  // namespace storage
