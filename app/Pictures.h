// The pictures built into the program, found by component name and decoded.
#pragma once

#include <stdexcept>
#include <string>

#include "toolkit/Bitmap.h"

class StartupError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Throws StartupError naming the picture when it is missing or cannot be decoded.
tk::Bitmap LoadBuiltInPicture(const std::string& name);
// The program's icon, with its transparency.
tk::Bitmap LoadBuiltInIcon();
