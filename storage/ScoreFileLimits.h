// How much of a score file is ever read, and how long a save waits for another one.
#pragma once

#include <chrono>
#include <cstddef>

namespace storage {

// A score file holds at most 11 bytes as we write it; an editor may add a line
// end or a few blanks. Whatever needs more than this to give its number is no
// score file of ours, and reading stops here, however large the file is.
inline constexpr std::size_t kScoreFileReadLimit = 64 * 1024;

// A save waits while another process saves in the same folder, which takes a moment. One that is
// held up for longer (stopped, or on a hung network disk) must not hold this process up for good:
// the save then fails (I/O error 11) and can be tried again.
inline constexpr std::chrono::seconds kSaveLockPatience{10};

}  // namespace storage
