// The pictures built into the program, found by component name and decoded.
#pragma once

#include <stdexcept>
#include <string>

#include "toolkit/Bitmap.h"
#include "toolkit/Picture.h"

class StartupError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Throws StartupError naming the picture when it is missing or cannot be decoded.
tk::Bitmap LoadBuiltInPicture(const std::string& name);
// The picture resampled from its drawing at three times its size, which is decoded when asked and
// let go; none when there is no such drawing. The source throws StartupError naming the drawing when
// it cannot be decoded.
tk::Picture::ScaledSource BuiltInScaled(const std::string& name);
// The program's icon, with its transparency.
tk::Bitmap LoadBuiltInIcon();
