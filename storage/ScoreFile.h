// Loading a pupil's score from its file and saving it back.
#ifndef STORAGE_SCOREFILE_H_
#define STORAGE_SCOREFILE_H_

#include <cstdint>
#include <string>

// The score held by the file at `path`; 0 when the file cannot be opened for
// whatever reason. Throws IoError when the number is invalid (106) or reading
// or closing fails. The file is closed in every case.
int32_t LoadScoreFile(const std::string& path);

// Replaces the content of the file at `path` by the written form of `score`.
// A failure throws IoError and leaves the old score in the file; a file or
// folder that may not be written gives "File access denied" (5).
void SaveScoreFile(const std::string& path, int32_t score);

#endif  // STORAGE_SCOREFILE_H_
