// The pupil's own head from the program's pictures, for the heading of the pupil's section.
#pragma once

#include <string>

namespace report {

// A data: URI of the girl's (AS) or the boy's (ES) head; empty for any other pupil.
std::string PupilPictureUri(const std::string& pupil);

}  // namespace report
