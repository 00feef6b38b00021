// The names of a replacement's temporary files: hidden beside the file they replace, "." + that
// file's name + ".tmp-" + six letters or digits (".AS.txt.tmp-q3ZfK0" for "dir/AS.txt"). A name so
// long that the whole would not fit in a folder entry is shortened in the temporary name, so that
// every name a folder takes can be replaced.
#pragma once

#include <string>
#include <string_view>

namespace storage {

// The template mkostemp fills in: the temporary name with six X in place of the letters.
std::string TempFileTemplate(const std::string& path);

// Whether `entry`, a name inside the folder of `path`, is a temporary file of a replacement of `path`.
bool IsTempFileNameFor(std::string_view entry, const std::string& path);

}  // namespace storage
