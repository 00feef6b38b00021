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
