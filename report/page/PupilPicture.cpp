// The head is the pupil's own button picture, at the masters' three times the size so it stays sharp.
#include "report/page/PupilPicture.h"

#include <cstring>
#include <string_view>

#include "assets/EmbeddedPictures.h"
#include "lesson/Pupils.h"
#include "report/markup/HtmlText.h"

namespace report {
namespace {

const EmbeddedFile* Find(const EmbeddedFile* files, int count, const char* name) {
  for (int i = 0; i < count; ++i) {
    if (std::strcmp(files[i].name, name) == 0) return &files[i];
  }
  return nullptr;
}

}  // namespace

std::string PupilPictureUri(const std::string& pupil) {
  const pupils::Pupil* known = pupils::PupilCoded(pupil);
  if (!known) return {};
  const char* name = known->head_picture;
  const EmbeddedFile* file = Find(kEmbeddedMasters, kEmbeddedMasterCount, name);
  if (!file) file = Find(kEmbeddedPictures, kEmbeddedPictureCount, name);
  if (!file) return {};
  const std::string_view bytes(reinterpret_cast<const char*>(file->bytes), file->size);
  return "data:image/jpeg;base64," + Base64(bytes);
}

}  // namespace report
