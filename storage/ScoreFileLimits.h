// How much of a score file is ever read.
#pragma once

#include <cstddef>

namespace storage {

// A score file holds at most 11 bytes as we write it; an editor may add a line
// end or a few blanks. Whatever needs more than this to give its number is no
// score file of ours, and reading stops here, however large the file is.
inline constexpr std::size_t kScoreFileReadLimit = 64 * 1024;

}  // namespace storage
