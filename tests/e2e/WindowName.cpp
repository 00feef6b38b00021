// Reading WM_NAME through Xlib, which decodes compound text as well as Latin-1 strings.
#include "tests/e2e/WindowName.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <clocale>

namespace e2e {
namespace {

std::optional<std::string> NameOf(Display* display, ::Window window) {
  XTextProperty property{};
  if (!XGetWMName(display, window, &property) || !property.value) return std::nullopt;
  std::optional<std::string> name;
  char** list = nullptr;
  int pieces = 0;
  // Success is zero, while a positive result counts characters that could not be converted, so a
  // partly converted name is treated as none. Of several pieces only the first is used, copied
  // before the list is freed.
  if (Xutf8TextPropertyToTextList(display, &property, &list, &pieces) == Success && pieces > 0) {
    name = list[0];
  }
  if (list) XFreeStringList(list);
  XFree(property.value);
  return name;
}

}  // namespace

std::optional<std::string> LegacyWindowName(const std::string& display_name) {
  std::setlocale(LC_CTYPE, "C.UTF-8");  // Xlib converts text through the current locale
  Display* display = XOpenDisplay(display_name.c_str());
  // A display that cannot be opened gives the same empty result as one where no window has a name.
  if (!display) return std::nullopt;
  ::Window root = 0;
  ::Window parent = 0;
  ::Window* children = nullptr;
  unsigned int count = 0;
  std::optional<std::string> name;
  if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) {
    // The search stops at the first child of the root whose name can be decoded; windows without
    // one are passed over.
    for (unsigned int i = 0; i < count && !name; ++i) name = NameOf(display, children[i]);
    if (children) XFree(children);
  }
  XCloseDisplay(display);
  return name;
}

}  // namespace e2e
