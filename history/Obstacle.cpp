// Naming a file that blocks recording, and its owner.
#include "history/Obstacle.h"

#include <optional>

#include "history/UserDatabase.h"

namespace history {

Obstacle ObstacleAt(const std::string& file, const struct stat& status) {
  const std::optional<UserEntry> owner = UserOf(status.st_uid);
  return {file, owner ? owner->name : std::to_string(status.st_uid)};
}

std::string RemoveIt(const std::string& shown, const Obstacle& obstacle) {
  return "remove " + shown + " (" + obstacle.owner + "'s: they or an administrator may)";
}

}  // namespace history
