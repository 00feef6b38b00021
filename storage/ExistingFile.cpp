// Checking the file a save replaces, before anything changes, and noting what the replacement keeps.
#include "storage/ExistingFile.h"

#include <sys/stat.h>
#include <sys/xattr.h>

#include <cerrno>

#include "storage/FileDescriptor.h"
#include "storage/IoError.h"

namespace storage {
namespace {

constexpr mode_t kModeBits = 07777;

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

}  // namespace

std::optional<ExistingFile> WritableExistingFile(const std::string& path) {
  struct stat status;
  if (lstat(path.c_str(), &status) != 0) {
    if (errno == ENOENT) return std::nullopt;
    throw IoError::FromErrno(errno, path);
  }
  // A folder, a device, a pipe or a link is no score file: a save never puts one of ours in its
  // place. The links on the way were followed and checked already; one that appears now was not.
  if (!S_ISREG(status.st_mode)) throw IoError(kIoAccessDenied);
  const OpenedFile opened = OpenRegularFileToWrite(path);
  const struct stat& kept = opened.status;
  return ExistingFile{kept.st_mode & kModeBits, kept.st_uid, kept.st_gid,
                      AttributesOf(opened.file.Get(), path)};
}

}  // namespace storage
