// Pings through Xlib: the client message to the window, and the answer it sends back to the root.
#include "tests/e2e/WindowManagerPing.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>

#include <stdexcept>
#include <thread>

namespace e2e {
namespace {

using std::chrono::steady_clock;

bool OffersPing(Display* display, ::Window window, Atom ping) {
  Atom* protocols = nullptr;
  int count = 0;
  // XGetWMProtocols returns zero when the window has no such property; nothing is allocated then,
  // so the early return has nothing to free.
  if (!XGetWMProtocols(display, window, &protocols, &count)) return false;
  bool offers = false;
  for (int i = 0; i < count; ++i) offers = offers || protocols[i] == ping;
  XFree(protocols);
  return offers;
}

::Window FindPingableWindow(Display* display, Atom ping) {
  ::Window root = 0;
  ::Window parent = 0;
  ::Window* children = nullptr;
  unsigned int count = 0;
  ::Window found = 0;
  // Only direct children of the root are searched, from the bottom of the stacking order up, and
  // the first one that offers the ping wins. A window nested deeper would not be found.
  if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) {
    for (unsigned int i = 0; i < count && !found; ++i) {
      if (OffersPing(display, children[i], ping)) found = children[i];
    }
    if (children) XFree(children);
  }
  return found;
}

}  // namespace

struct WindowManagerPing::Connection {
  Display* display = nullptr;
  ::Window window = 0;
  Atom protocols = 0;
  Atom ping = 0;
  long serial = 0;  // carried in the timestamp field, so that each answer is matched to its ping
};

// The destructor does not run when a constructor throws, so each failing path below releases by
// hand what has been acquired up to that point.
WindowManagerPing::WindowManagerPing(const std::string& display) : connection_(new Connection) {
  Connection& c = *connection_;
  c.display = XOpenDisplay(display.c_str());
  if (!c.display) {
    delete connection_;
    throw std::runtime_error("cannot connect to " + display);
  }
  c.protocols = XInternAtom(c.display, "WM_PROTOCOLS", False);
  c.ping = XInternAtom(c.display, "_NET_WM_PING", False);
  c.window = FindPingableWindow(c.display, c.ping);
  if (!c.window) {
    XCloseDisplay(c.display);
    delete connection_;
    throw std::runtime_error("no window offers _NET_WM_PING");
  }
  // The answer goes to the root window, to whoever selected its substructure events.
  XSelectInput(c.display, DefaultRootWindow(c.display), SubstructureNotifyMask);
  // The round trip makes sure the server has handled the event selection before the first ping can
  // be sent; an answer that came earlier would never reach this connection.
  XSync(c.display, False);
}

WindowManagerPing::~WindowManagerPing() {
  XCloseDisplay(connection_->display);
  delete connection_;
}

std::optional<std::chrono::milliseconds> WindowManagerPing::Ping(std::chrono::milliseconds timeout) {
  Connection& c = *connection_;
  // A new number for each ping keeps a late answer apart: if ping 1 times out and its answer
  // arrives during ping 2, 1 does not equal 2 and the event is dropped.
  const long serial = ++c.serial;
  XEvent ping{};
  ping.xclient.type = ClientMessage;
  ping.xclient.window = c.window;
  ping.xclient.message_type = c.protocols;
  ping.xclient.format = 32;
  ping.xclient.data.l[0] = static_cast<long>(c.ping);
  ping.xclient.data.l[1] = serial;
  ping.xclient.data.l[2] = static_cast<long>(c.window);
  const auto sent = steady_clock::now();
  // With an empty event mask the server delivers the event to the client that created the window,
  // whatever events that client selected.
  XSendEvent(c.display, c.window, False, NoEventMask, &ping);
  XFlush(c.display);

  const auto deadline = sent + timeout;
  while (steady_clock::now() < deadline) {
    // Xlib may already have read events from the socket into its own queue, where poll would not
    // see them, so the queue is emptied before waiting. Events that do not match are discarded.
    while (XPending(c.display) > 0) {
      XEvent event;
      XNextEvent(c.display, &event);
      if (event.type == ClientMessage && event.xclient.message_type == c.protocols &&
          static_cast<Atom>(event.xclient.data.l[0]) == c.ping && event.xclient.data.l[1] == serial) {
        return std::chrono::duration_cast<std::chrono::milliseconds>(steady_clock::now() - sent);
      }
    }
    pollfd wait{ConnectionNumber(c.display), POLLIN, 0};
    // Waiting at most 5 ms at a time lets the outer loop check the deadline again even when the
    // server stays silent.
    poll(&wait, 1, 5);
  }
  return std::nullopt;
}

}  // namespace e2e
