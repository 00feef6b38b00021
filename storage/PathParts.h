// The folder and the name parts of a plain file path.
#ifndef STORAGE_PATHPARTS_H_
#define STORAGE_PATHPARTS_H_

#include <string>

// "dir/AS.txt" -> "dir", "AS.txt" -> ".", "/AS.txt" -> "/".
std::string FolderOf(const std::string& path);

// Everything after the last "/": "dir/AS.txt" -> "AS.txt".
std::string NameOf(const std::string& path);

#endif  // STORAGE_PATHPARTS_H_
