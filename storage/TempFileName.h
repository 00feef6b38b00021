// Names of the temporary files a save writes beside the file it replaces.
#pragma once

#include <string>
#include <string_view>

namespace storage {

// The template mkostemp turns into a fresh name in the folder of `path`: "." +
// the file's name + ".tmp-XXXXXX", whose X become six random letters or digits
// ("dir/.AS.txt.tmp-q3ZfK0" for "dir/AS.txt").
std::string TempFileTemplate(const std::string& path);

// Whether `entry`, a name inside the folder of `path`, has the form of a
// temporary file of a save of `path`.
bool IsTempFileNameFor(std::string_view entry, const std::string& path);

}  // namespace storage
