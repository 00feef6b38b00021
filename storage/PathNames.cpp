// Taking paths apart with std::filesystem.
#include "storage/PathNames.h"

#include <system_error>

namespace storage {

// Takes paths apart as text; only AbsolutePath asks the system, for the working folder.
std::filesystem::path FolderOf(const std::filesystem::path& file) {
  return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

std::string AbsolutePath(const std::string& path) {
  std::error_code failed;
  const std::filesystem::path absolute = std::filesystem::absolute(path, failed);
  // Normalizing follows no links: /a/../b becomes /b even when a is one.
  return failed ? path : absolute.lexically_normal().string();
}

}  // namespace storage
