// Sending WM_DELETE_WINDOW through Xlib, as a window manager does for a window that asks for it.
#include "tests/e2e/DesktopClose.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace e2e {
namespace {

// Whether `window` lists WM_DELETE_WINDOW among the protocols it follows.
bool TakesCloseMessage(Display* display, ::Window window, Atom delete_window) {
  Atom* protocols = nullptr;
  int count = 0;
  // Fails for a window that has no protocol list; there is then nothing to free.
  if (!XGetWMProtocols(display, window, &protocols, &count)) return false;
  bool takes = false;
  for (int i = 0; i < count; ++i) takes = takes || protocols[i] == delete_window;
  XFree(protocols);
  return takes;
}

// Format 32 means the data travels as longs: first the protocol's atom, then a timestamp. With an
// empty event mask, the X server delivers the event to the client that created the window.
void SendClose(Display* display, ::Window window, Atom protocols, Atom delete_window) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = protocols;
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(delete_window);
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display, window, False, NoEventMask, &event);
}

}  // namespace

// A display that cannot be opened also gives false. Only direct children of the root window are
// looked at, so the program's window has to be one of them.
bool AskWindowsToClose(const std::string& display_name) {
  Display* display = XOpenDisplay(display_name.c_str());
  if (!display) return false;
  // False here makes the server create a name it does not know yet, so neither atom comes back as
  // None.
  const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
  const Atom delete_window = XInternAtom(display, "WM_DELETE_WINDOW", False);
  ::Window root = 0;
  ::Window parent = 0;
  ::Window* children = nullptr;
  unsigned int count = 0;
  bool sent = false;
  if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) {
    for (unsigned int i = 0; i < count; ++i) {
      if (!TakesCloseMessage(display, children[i], delete_window)) continue;
      SendClose(display, children[i], protocols, delete_window);
      sent = true;
    }
    if (children) XFree(children);
  }
  // Closing the connection also flushes it, so messages still queued in Xlib reach the server
  // before this returns.
  XCloseDisplay(display);
  return sent;
}

}  // namespace e2e
