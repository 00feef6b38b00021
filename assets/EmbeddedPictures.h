// The picture files built into the program, by component name.
#pragma once

#include <cstddef>

struct EmbeddedFile {
  const char* name;
  const unsigned char* bytes;
  size_t size;
};

extern const EmbeddedFile kEmbeddedPictures[];
extern const int kEmbeddedPictureCount;
// The same pictures drawn at three times their size, by component name.
extern const EmbeddedFile kEmbeddedMasters[];
extern const int kEmbeddedMasterCount;
