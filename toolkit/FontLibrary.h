// The fonts of the desktop: Tahoma found through fontconfig, DejaVu Sans where it is missing.
#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <thread>

#include "toolkit/TtfFont.h"

namespace tk {

class FontLibrary : public FontSource {
 public:
  // Cheap: fontconfig's set of fonts is loaded on the first Get. The thread that makes the library
  // owns it.
  FontLibrary();
  ~FontLibrary() override;
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // On any thread but the owner the program ends, naming the misuse: fontconfig's set, FreeType's
  // faces and the cache of fonts are not shared between threads.
  const Font& Get(FontSpec spec) override;
  // Makes `thread` the owner; only the owner may hand the library over, and it must do so before the
  // other thread's first use (a second thread that does the slow first lookups while this one works).
  void HandOver(std::thread::id thread);

 private:
  struct Libraries;
  std::string FindFile(bool bold, BoldStrokes* strokes);

  std::atomic<std::thread::id> owner_{std::this_thread::get_id()};
  std::unique_ptr<Libraries> libraries_;
  std::map<FontSpec, std::unique_ptr<TtfFont>> fonts_;
};

}  // namespace tk
