// A file beside the history that keeps every lesson from recording until someone removes it.
#pragma once

#include <sys/stat.h>

#include <string>

namespace history {

struct Obstacle {
  std::string file;   // its full name
  std::string owner;  // its owner's user name, or number where the system knows no name
};

// The obstacle at `file`, whose status (not followed, if a link) is `status`.
Obstacle ObstacleAt(const std::string& file, const struct stat& status);

// "remove history.sqlite-wal (nobody's)": the end of the lines that tell of one, `shown` being the
// name the user knows it by.
std::string RemoveIt(const std::string& shown, const Obstacle& obstacle);

}  // namespace history
