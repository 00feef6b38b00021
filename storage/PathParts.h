// The folder and the name parts of a plain file path.
#pragma once

#include <string>

namespace storage {

// "dir/AS.txt" -> "dir", "AS.txt" -> ".", "/AS.txt" -> "/".
std::string FolderOf(const std::string& path);

// Everything after the last "/": "dir/AS.txt" -> "AS.txt".
std::string NameOf(const std::string& path);

}  // namespace storage
