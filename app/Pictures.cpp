// Lookup of the built-in picture files and their decoding.
#include "app/Pictures.h"

#include <span>

#include "assets/EmbeddedPictures.h"
#include "toolkit/PictureDecoder.h"
#include "toolkit/Resample.h"

namespace {

// Finds a picture's bytes by a linear search of the embedded tables and decodes them on demand.
// The lookups return views, so the bytes are not copied. A name absent from the pictures is an
// error, whereas a name absent from the masters gives an empty span, which BuiltInScaled passes on
// as an empty source.
std::span<const uint8_t> FindFile(const std::string& name) {
  for (int i = 0; i < kEmbeddedPictureCount; ++i) {
    if (name == kEmbeddedPictures[i].name)
      return {kEmbeddedPictures[i].bytes, kEmbeddedPictures[i].size};
  }
  throw StartupError("picture missing: assets/pictures/" + name);
}

std::span<const uint8_t> FindMaster(const std::string& name) {
  for (int i = 0; i < kEmbeddedMasterCount; ++i) {
    if (name == kEmbeddedMasters[i].name) return {kEmbeddedMasters[i].bytes, kEmbeddedMasters[i].size};
  }
  return {};
}

// FindFile runs inside the try, yet its StartupError passes through untouched: a missing picture
// is not reported as unreadable.
template <class Decode>
tk::Bitmap Decoded(const std::string& name, Decode decode) {
  try {
    return decode(FindFile(name));
  } catch (const tk::PictureError& error) {
    throw StartupError("picture unreadable: assets/pictures/" + name + ": " + error.what());
  }
}

}  // namespace

tk::Bitmap LoadBuiltInPicture(const std::string& name) {
  return Decoded(name, [](std::span<const uint8_t> bytes) { return tk::DecodePicture(bytes); });
}

tk::Picture::ScaledSource BuiltInScaled(const std::string& name) {
  const std::span<const uint8_t> bytes = FindMaster(name);
  if (bytes.empty()) return {};
  // The name is captured by value because the source outlives the caller's string.
  return [name, bytes](tk::Size size) {
    try {
      return tk::Resampled(tk::DecodePicture(bytes), size);
    } catch (const tk::PictureError& error) {
      throw StartupError("picture unreadable: assets/masters/" + name + ".jpg: " + error.what());
    }
  };
}

tk::Bitmap LoadBuiltInIcon() {
  return Decoded("icon",
                 [](std::span<const uint8_t> bytes) { return tk::DecodePictureWithAlpha(bytes); });
}
