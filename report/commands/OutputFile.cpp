// The history's outputs through the score files' safe replacement, with the program's rules on names.
#include "report/commands/OutputFile.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <optional>

#include "report/commands/ProgramFiles.h"
#include "storage/FileDescriptor.h"
#include "storage/SaveTarget.h"

namespace report {
namespace {

// Settles where an output may land, then streams its content into a storage::FileReplacement.
// OutputTarget comes first, since the constructor does not repeat its checks of names and links;
// the path it returns goes to OutputFile, the caller fills Stream(), and Commit puts the content
// in place. Storage errors leave here as OutputRefused with one clause of reason, except in
// Buffer, which keeps the reason as text for Commit to throw.
std::string FollowedLinks(const std::string& path) {
  try {
    return storage::FinalLinkTarget(path);
  } catch (const storage::IoError& error) {
    if (error.SystemError() != 0) throw OutputRefused(ReasonOf(error));
    throw OutputRefused(
        "a link on the way lies in a folder open to all and was made by another user or leads to no "
        "file, so it is not followed");
  }
}

std::unique_ptr<storage::FileReplacement> Replacing(const std::string& target) {
  try {
    const std::optional<storage::ExistingFile> old = storage::WritableExistingFile(target);
    return std::make_unique<storage::FileReplacement>(target, old, storage::WhileWaiting{},
                                                      storage::FolderTurn::kBesideTheSaves);
  } catch (const storage::IoError& error) {
    throw OutputRefused(ReasonOf(error));
  }
}

}  // namespace

std::string ReasonOf(const storage::IoError& error) {
  // The system's error number wins over the error's type: EACCES reads "Permission denied" even
  // when the error is a ReplacementRefused.
  if (error.SystemError() != 0) return std::strerror(error.SystemError());
  if (dynamic_cast<const storage::ReplacementRefused*>(&error)) {
    return "the folder does not let a new file take that name";
  }
  return error.what();
}

std::string OutputTarget(const std::string& path, NameOwner owner, const std::string& history_path) {
  const ProgramFiles kept(history_path);
  kept.RefuseName(path);
  const std::string target = owner == NameOwner::kParent ? FollowedLinks(path) : path;
  // Checked again after the links: a harmless name may be a link that leads to one of the
  // program's files.
  kept.RefuseName(target);
  struct stat status;
  // lstat, not stat, so that a link still standing at the target is seen as a link and refused
  // below.
  if (lstat(target.c_str(), &status) != 0) {
    // Said before anything is read: a folder that is not there takes no file.
    const int error = errno;
    // ENOENT comes both for a free name and for a missing folder, so the folder is asked
    // separately.
    if (error != ENOENT) throw OutputRefused(std::strerror(error));
    struct stat folder;
    if (stat(storage::FolderOf(target).c_str(), &folder) != 0) throw OutputRefused(std::strerror(errno));
    if (!S_ISDIR(folder.st_mode)) throw OutputRefused(std::strerror(ENOTDIR));
    return target;
  }
  if (S_ISLNK(status.st_mode)) {
    throw OutputRefused(
        "a link stands at that name, which is the program's own: the link is not followed and is left "
        "as it is");
  }
  if (!S_ISREG(status.st_mode)) {
    throw OutputRefused("that is no plain file (a folder, a device or a pipe), and it is left as it is");
  }
  // Catches a hard link, whose name passes RefuseName though its device and inode are those of a
  // kept file.
  kept.RefuseFile(status);
  return target;
}

// Each member is built from the one before, so their order of declaration in the class matters.
OutputFile::OutputFile(const std::string& target)
    : replacement_(Replacing(target)), buffer_(*replacement_), stream_(&buffer_) {}

OutputFile::~OutputFile() = default;

void OutputFile::Commit() {
  stream_.flush();
  // Comes before the stream's own state, because a failed write also marks the stream bad and only
  // the buffer knows the reason.
  if (!buffer_.Failure().empty()) throw OutputRefused(buffer_.Failure());
  if (!stream_) throw OutputRefused("the content could not be made");
  try {
    replacement_->Commit();
  } catch (const storage::IoError& error) {
    throw OutputRefused(ReasonOf(error));
  }
}

std::streamsize OutputFile::Buffer::xsputn(const char* bytes, std::streamsize count) {
  // After one failure nothing more is written, so the first reason stays.
  if (!failure_.empty()) return 0;
  try {
    replacement_.Write({bytes, static_cast<size_t>(count)});
    return count;
  } catch (const storage::IoError& error) {
    failure_ = ReasonOf(error);
    return 0;
  }
}

// The buffer sets no put area, so single characters arrive here and go on as writes of one byte. A
// call with eof carries no byte and counts as success.
OutputFile::Buffer::int_type OutputFile::Buffer::overflow(int_type byte) {
  if (traits_type::eq_int_type(byte, traits_type::eof())) return traits_type::not_eof(byte);
  const char one = traits_type::to_char_type(byte);
  return xsputn(&one, 1) == 1 ? byte : traits_type::eof();
}

}  // namespace report
