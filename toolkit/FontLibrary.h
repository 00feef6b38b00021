// The fonts of the desktop: Tahoma found through fontconfig, DejaVu Sans where it is missing.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "toolkit/TtfFont.h"

namespace tk {

class FontLibrary : public FontSource {
 public:
  // Cheap: fontconfig's set of fonts is loaded on the first Get, which may run on another thread.
  FontLibrary();
  ~FontLibrary() override;
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  const Font& Get(FontSpec spec) override;

 private:
  struct Libraries;
  std::string FindFile(bool bold, BoldStrokes* strokes);

  std::unique_ptr<Libraries> libraries_;
  std::map<FontSpec, std::unique_ptr<TtfFont>> fonts_;
};

}  // namespace tk
