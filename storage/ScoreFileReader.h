// Reading the score that a pupil's file holds, whatever stands at its place.
#pragma once

#include <cstdint>
#include <string>

namespace storage {

// What a read found at the place of a score file.
enum class ScoreFileFound {
  kNothing,     // no file: the pupil starts at 0
  kScore,       // a score file whose number was read
  kUnreadable,  // something that could not be read as a score file
};

struct StoredScore {
  ScoreFileFound found;
  int32_t score;  // 0 unless a score was read
};

// Reads the score from the file at `path`, without waiting for anything: the
// first word, however far into the file it stands (see ReadScoreNumber).
//
// Gives kUnreadable with 0, without an error, when the file cannot be opened
// (no access, too many open files, a link that a save would refuse as well, see
// FinalLinkTarget), or is no regular file (a folder, a pipe, a device). Throws
// IoError when the number is invalid (106) or reading or closing fails. The
// file is closed in every case.
StoredScore ReadScoreFile(const std::string& path);

}  // namespace storage
