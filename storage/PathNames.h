// The names a path is made of, as std::filesystem takes them apart.
#pragma once

#include <filesystem>
#include <string>

namespace storage {

// The folder that holds `file`: its parent, or the working folder for a bare name.
std::filesystem::path FolderOf(const std::filesystem::path& file);

// `path` from the root, for a line a person reads or a program started elsewhere; `path` itself when
// the working folder cannot be told.
std::string AbsolutePath(const std::string& path);

}  // namespace storage
