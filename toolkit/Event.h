// Input as the toolkit sees it, already in layout pixels: mouse, keys, quit and expose.
#pragma once

#include <cstdint>
#include <variant>

#include "toolkit/Geometry.h"

namespace tk {

enum class MouseButton { kLeft, kMiddle, kRight };

struct MouseEvent {
  enum class Kind { kDown, kUp, kMove };
  Kind kind = Kind::kDown;
  MouseButton button = MouseButton::kLeft;
  Point position;
  // The press's place in a run of quick presses at one spot, as the desktop counts them: 2 for the
  // second press of a double-click.
  int clicks = 1;
};

enum class Key { kEnter, kSpace, kEscape, kTab, kLeft, kRight, kLetter, kOther };

struct KeyEvent {
  bool down = true;
  bool repeat = false;  // sent by the keyboard's auto-repeat while a key is held
  Key key = Key::kOther;
  char letter = 0;  // the physical key's Latin letter, upper case, for Key::kLetter
};

struct QuitEvent {};    // the desktop asks the window to close
struct ExposeEvent {};  // the window's content was lost and must be painted again

using Event = std::variant<MouseEvent, KeyEvent, QuitEvent, ExposeEvent>;

// What a mouse handler is told; the lesson's handlers look at none of it.
struct MouseArgs {
  MouseButton button = MouseButton::kLeft;
  Point position;  // relative to the component
};

}  // namespace tk
