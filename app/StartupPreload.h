// Start-up work that needs no display: opening the fonts and decoding the pictures, done on a second
// thread while the display is being set up, so that the first frame comes sooner.
#pragma once

#include <exception>
#include <map>
#include <string>
#include <thread>

#include "app/USum.h"
#include "toolkit/Font.h"

class StartupPreload {
 public:
  // Opens the window's fonts in `fonts`, which must outlive the preload.
  explicit StartupPreload(tk::FontSource& fonts);
  ~StartupPreload();
  StartupPreload(const StartupPreload&) = delete;
  StartupPreload& operator=(const StartupPreload&) = delete;

  // Waits for the work; a font or picture that failed is reported here, as a StartupError or
  // FontError naming it.
  void Finish();
  // The decoded pictures, by component name; call after Finish(), and keep the preload alive while
  // the source is in use.
  PictureSource Pictures();

 private:
  void Work();

  tk::FontSource& fonts_;
  std::map<std::string, tk::Bitmap> pictures_;
  std::exception_ptr failure_;
  std::thread worker_;
};
