// SDL events translated in one switch, the window surface, and mouse positions mapped to the layout.
#include "toolkit/SdlPlatform.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xproto.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace tk {
namespace {

bool IsXrgb(const SDL_Surface* surface) {
  const Uint32 format = surface->format->format;
  return format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888;
}

std::optional<MouseButton> ButtonOf(Uint8 sdl_button) {
  switch (sdl_button) {
    case SDL_BUTTON_LEFT:
      return MouseButton::kLeft;
    case SDL_BUTTON_MIDDLE:
      return MouseButton::kMiddle;
    case SDL_BUTTON_RIGHT:
      return MouseButton::kRight;
  }
  return std::nullopt;
}

// Keys by their place on the keyboard, so that Y and N answer whatever layout is active.
KeyEvent KeyOf(const SDL_KeyboardEvent& key) {
  KeyEvent event{key.type == SDL_KEYDOWN, key.repeat != 0, Key::kOther, 0};
  const SDL_Scancode code = key.keysym.scancode;
  if (code == SDL_SCANCODE_RETURN || code == SDL_SCANCODE_KP_ENTER)
    event.key = Key::kEnter;
  else if (code == SDL_SCANCODE_SPACE)
    event.key = Key::kSpace;
  else if (code == SDL_SCANCODE_ESCAPE)
    event.key = Key::kEscape;
  else if (code == SDL_SCANCODE_TAB)
    event.key = Key::kTab;
  else if (code == SDL_SCANCODE_LEFT)
    event.key = Key::kLeft;
  else if (code == SDL_SCANCODE_RIGHT)
    event.key = Key::kRight;
  else if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) {
    event.key = Key::kLetter;
    event.letter = static_cast<char>('A' + (code - SDL_SCANCODE_A));
  }
  return event;
}

// SDL wakes its event wait by sending an event to our window over a second connection; when the
// window is being destroyed at the end of the run, the server may answer that wake-up with BadWindow,
// which Xlib's default handler turns into an exit with status 1. That one error is harmless, and so is
// every error once the window is being taken down: the run has ended and must end with its status.
//
// Installed before SDL starts, so that SDL's own handler passes errors on to this one, and SDL puts
// this one back, not Xlib's default, when it shuts down and closes its connections.
int (*previous_x_error_handler)(Display*, XErrorEvent*) = nullptr;
bool shutting_down = false;

// SDL turns SIGTERM and SIGINT into its quit event; a hangup (the terminal closed, or the end of a
// session that sends SIGHUP after SIGTERM) would otherwise end the run at once and lose its points.
// It is answered the same way: the handler only notes it, the loop hands it on as a quit. A hangup
// that the parent chose to ignore (nohup) stays ignored, as SDL leaves an ignored SIGTERM.
volatile sig_atomic_t hangup_received = 0;
bool hangup_handled = false;

void NoteHangup(int) { hangup_received = 1; }

void AnswerHangupsAsQuit() {
  struct sigaction current {};
  if (sigaction(SIGHUP, nullptr, &current) != 0 || current.sa_handler != SIG_DFL) return;
  struct sigaction note {};
  note.sa_handler = NoteHangup;
  sigemptyset(&note.sa_mask);
  hangup_handled = sigaction(SIGHUP, &note, nullptr) == 0;
}

void StopAnsweringHangups() {
  if (hangup_handled) signal(SIGHUP, SIG_DFL);
  hangup_handled = false;
  hangup_received = 0;
}

int OnXError(Display* display, XErrorEvent* error) {
  if (shutting_down) return 0;
  if (error->error_code == BadWindow && error->request_code == X_SendEvent) return 0;
  return previous_x_error_handler ? previous_x_error_handler(display, error) : 0;
}

// SDL counts the presses of a double-click itself, in screen pixels: we ask for half a second, the
// desktop's usual time, and for two layout pixels of play between the presses.
constexpr int kDoubleClickMs = 500;
constexpr double kDoubleClickPlay = 2;

void CountDoubleClicksAt(const ScreenScale& scale) {
  SDL_SetHint(SDL_HINT_MOUSE_DOUBLE_CLICK_TIME, std::to_string(kDoubleClickMs).c_str());
  SDL_SetHint(SDL_HINT_MOUSE_DOUBLE_CLICK_RADIUS,
              std::to_string(std::lround(kDoubleClickPlay * scale.Factor())).c_str());
}

// How long the loop sleeps at most while nothing is due: a termination signal that arrives just as
// SDL begins to wait is noticed at the next wake-up rather than never.
constexpr int kLongestWaitMs = 1000;

// How soon a frame that could not be painted or shown is tried again, the whole window at once.
constexpr int kRepaintRetryMs = 250;

// A surface over the bitmap's own pixels, not a copy: it must not outlive the bitmap.
SDL_Surface* SurfaceOver(const Bitmap& bitmap) {
  return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(bitmap.Data()), bitmap.Width(),
                                            bitmap.Height(), 32, bitmap.Width() * 4,
                                            SDL_PIXELFORMAT_ARGB8888);
}

// SDL writes the UTF-8 caption into WM_NAME as if it were Latin-1 unless the locale says UTF-8, and
// older window managers and task lists show that garbled. Xlib encodes it as compound text.
void SetLegacyWindowName(SDL_Window* window, const std::string& title) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  XTextProperty name;
  char* list[] = {const_cast<char*>(title.c_str())};
  if (Xutf8TextListToTextProperty(info.info.x11.display, list, 1, XStdICCTextStyle, &name) != Success) {
    return;
  }
  XSetWMName(info.info.x11.display, info.info.x11.window, &name);
  XSetWMIconName(info.info.x11.display, info.info.x11.window, &name);
  XFree(name.value);
}

// Asks the kernel for every page of the window's pixels at once: the first frame would otherwise fault
// them in one by one, which on a virtual machine costs several milliseconds at every screen size.
// Only a hint: an older kernel that refuses leaves the pages to come as they are touched.
void PrefaultPixels(const SDL_Surface* surface) {
  const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
  const auto first = reinterpret_cast<uintptr_t>(surface->pixels);
  const uintptr_t end = first + static_cast<uintptr_t>(surface->pitch) * surface->h;
  const uintptr_t start = first / page * page;
  madvise(reinterpret_cast<void*>(start), end - start, MADV_POPULATE_WRITE);
}

// Copies the areas (none: all) of the frame painted instead of the window's surface, if there is one.
bool CopyFrame(SDL_Surface* frame, SDL_Surface* surface, std::vector<SDL_Rect>& areas) {
  if (!frame) return true;
  if (areas.empty()) return SDL_BlitSurface(frame, nullptr, surface, nullptr) == 0;
  bool copied = true;
  for (SDL_Rect& area : areas) {
    SDL_Rect to = area;  // SDL_BlitSurface writes the clipped rectangle back
    copied = SDL_BlitSurface(frame, &area, surface, &to) == 0 && copied;
  }
  return copied;
}

// Only what changed travels to the screen: a tick of the fall costs the same on every screen.
bool ShowAreas(SDL_Window* window, const std::vector<SDL_Rect>& areas) {
  if (areas.empty()) return SDL_UpdateWindowSurface(window) == 0;
  return SDL_UpdateWindowSurfaceRects(window, areas.data(), static_cast<int>(areas.size())) == 0;
}

}  // namespace

struct SdlPlatform::Window {
  SDL_Window* window = nullptr;
  SDL_Surface* surface = nullptr;  // owned by the window
  SDL_Surface* frame = nullptr;    // painted instead when the window's pixels are not 32-bit XRGB
  // Set as an expose is queued, cleared when a frame is shown: whether the screen lost the picture.
  std::atomic<bool> exposed{false};
  SDL_Surface* painting = nullptr;  // locked between BeginFrame and Present; none: the frame is skipped
  // When the whole window is painted again after a frame that failed.
  std::optional<int64_t> repaint_at_ms;
  bool failure_reported = false;  // one line on standard error per spell of failures, not per frame
};

namespace {

// Sees every event as SDL queues it, before the loop takes it.
int NoteExpose(void* exposed, SDL_Event* event) {
  if (event->type == SDL_WINDOWEVENT && event->window.event == SDL_WINDOWEVENT_EXPOSED) {
    *static_cast<std::atomic<bool>*>(exposed) = true;
  }
  return 1;
}

}  // namespace

void SdlPlatform::PrepareProcess() {
  // The window takes no composed characters (the child types digits), so libX11 need not read the
  // locale's compose table, thousands of lines, when SDL opens the input method: a third of SDL's
  // start.
  setenv("XCOMPOSEFILE", "/dev/null", 1);
}

SdlPlatform::SdlPlatform(Size layout) : layout_(layout), window_(std::make_unique<Window>()) {
  // Without this SDL probes OpenGL for the window surface: hundreds of milliseconds and megabytes.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  shutting_down = false;
  previous_x_error_handler = XSetErrorHandler(OnXError);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    throw std::runtime_error(std::string("cannot open the display: ") + SDL_GetError());
  }
  AnswerHangupsAsQuit();
  // Without a display SDL falls back to drawing off screen, where no one would ever see the window
  // and the program would wait for ever; unless that was asked for, it is no display at all.
  const std::string driver = SDL_GetCurrentVideoDriver();
  if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
    StopAnsweringHangups();
    SDL_Quit();
    throw std::runtime_error(
        "cannot open the display: no graphical session was found (is DISPLAY set?)");
  }
  SDL_DisplayMode mode;
  if (SDL_GetDesktopDisplayMode(0, &mode) != 0) {
    throw std::runtime_error(std::string("cannot read the screen size: ") + SDL_GetError());
  }
  scale_ = std::make_unique<ScreenScale>(layout, Size{mode.w, mode.h});
  CountDoubleClicksAt(*scale_);
}

SdlPlatform::~SdlPlatform() {
  shutting_down = true;
  SDL_DelEventWatch(NoteExpose, &window_->exposed);
  if (window_->frame) SDL_FreeSurface(window_->frame);
  if (window_->window) SDL_DestroyWindow(window_->window);
  StopAnsweringHangups();
  SDL_Quit();
}

void SdlPlatform::OpenWindow(const std::string& title, const Bitmap& icon, Color background) {
  const Size screen = scale_->Screen();
  // A borderless window of the screen's size at the corner appears at once, with or without a
  // window manager; a fullscreen request can keep us waiting.
  OpenWindowAt(title, icon, background, {0, 0, screen.width, screen.height});
}

void SdlPlatform::OpenSmallWindow(const std::string& title, const Bitmap& icon, Color background,
                                  Size layout) {
  covers_screen_ = false;
  const Size screen = scale_->Screen();
  const int width = std::min(scale_->ToDevice(layout.width), screen.width);
  const int height = std::min(scale_->ToDevice(layout.height), screen.height);
  // The window is the whole screen the layout sees, at the same factor: a form of its layout size
  // fills it exactly.
  scale_ = std::make_unique<ScreenScale>(ScreenScale::WithFactor(scale_->Factor(), {width, height}));
  OpenWindowAt(title, icon, background,
               {(screen.width - width) / 2, (screen.height - height) / 2, width, height});
  SDL_RaiseWindow(window_->window);
}

void SdlPlatform::OpenWindowAt(const std::string& title, const Bitmap& icon, Color background,
                               const Rect& device) {
  window_->window = SDL_CreateWindow(title.c_str(), device.left, device.top, device.width, device.height,
                                     SDL_WINDOW_BORDERLESS | SDL_WINDOW_SHOWN);
  if (!window_->window)
    throw std::runtime_error(std::string("cannot open the window: ") + SDL_GetError());
  SetLegacyWindowName(window_->window, title);
  if (SDL_Surface* icon_surface = SurfaceOver(icon)) {
    SDL_SetWindowIcon(window_->window, icon_surface);
    SDL_FreeSurface(icon_surface);
  }
  SDL_StopTextInput();
  SDL_AddEventWatch(NoteExpose, &window_->exposed);
  window_->surface = SDL_GetWindowSurface(window_->window);
  if (!window_->surface || !PrepareSurface()) {
    throw std::runtime_error(std::string("no window surface: ") + SDL_GetError());
  }
  SDL_FillRect(window_->surface, nullptr,
               SDL_MapRGB(window_->surface->format, background.r, background.g, background.b));
}

bool SdlPlatform::PrepareSurface() {
  if (window_->frame) SDL_FreeSurface(window_->frame);
  window_->frame = nullptr;
  if (!IsXrgb(window_->surface)) {
    window_->frame = SDL_CreateRGBSurfaceWithFormat(0, window_->surface->w, window_->surface->h, 32,
                                                    SDL_PIXELFORMAT_RGB888);
    if (!window_->frame) return false;
    PrefaultPixels(window_->frame);
  }
  PrefaultPixels(window_->surface);
  return true;
}

bool SdlPlatform::TakeWindowSurface() {
  // SDL frees the old surface as it makes the new one: a frame locked on it is gone with it.
  window_->painting = nullptr;
  window_->surface = SDL_GetWindowSurface(window_->window);
  if (window_->surface && PrepareSurface()) return true;
  window_->surface = nullptr;
  ReportPaintFailure("the window has no surface to paint on");
  return false;
}

void SdlPlatform::ReportPaintFailure(const char* what) {
  window_->repaint_at_ms = NowMs() + kRepaintRetryMs;
  if (std::exchange(window_->failure_reported, true)) return;
  std::fprintf(stderr, "%s: %s (the window is painted again as soon as it can be)\n", what,
               SDL_GetError());
}

bool SdlPlatform::RepaintDue() {
  if (!window_->repaint_at_ms || NowMs() < *window_->repaint_at_ms) return false;
  window_->repaint_at_ms.reset();
  return true;
}

Size SdlPlatform::CurrentScreenSize() const {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (window_->window && SDL_GetWindowWMInfo(window_->window, &info) &&
      info.subsystem == SDL_SYSWM_X11) {
    Display* display = info.info.x11.display;
    XWindowAttributes root;
    if (XGetWindowAttributes(display, DefaultRootWindow(display), &root)) {
      return {root.width, root.height};
    }
  }
  return scale_->Screen();
}

void SdlPlatform::FollowScreenSize() {
  if (!covers_screen_) return;
  const Size screen = CurrentScreenSize();
  if (screen == scale_->Screen() || screen.width <= 0 || screen.height <= 0) return;
  scale_ = std::make_unique<ScreenScale>(layout_, screen);
  CountDoubleClicksAt(*scale_);
  SDL_SetWindowSize(window_->window, screen.width, screen.height);
  TakeWindowSurface();
}

std::optional<Event> SdlPlatform::PollEvent() {
  if (hangup_received) {
    hangup_received = 0;
    return QuitEvent{};
  }
  if (RepaintDue()) return ExposeEvent{};
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (std::optional<Event> translated = Translate(&event)) return translated;
  }
  return std::nullopt;
}

bool SdlPlatform::WaitForEvent(std::optional<int64_t> deadline_ms) {
  int64_t wait = kLongestWaitMs;
  if (deadline_ms) wait = std::min<int64_t>(wait, *deadline_ms - NowMs());
  if (window_->repaint_at_ms) wait = std::min<int64_t>(wait, *window_->repaint_at_ms - NowMs());
  if (wait > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(wait));
  return true;
}

void SdlPlatform::AnswerWindowSystem() {
  // SDL answers the window manager's pings while it reads the connection; everything it reads stays
  // queued for the loop, in order.
  SDL_PumpEvents();
  // The surface still holds the last frame shown: the handler that waits has painted nothing yet.
  if (window_->window && window_->exposed.exchange(false) &&
      SDL_UpdateWindowSurface(window_->window) != 0) {
    ReportPaintFailure("cannot show the window again");
  }
}

int64_t SdlPlatform::NowMs() { return static_cast<int64_t>(SDL_GetTicks64()); }

uint64_t SdlPlatform::HighResolutionCounter() { return SDL_GetPerformanceCounter(); }

std::optional<Event> SdlPlatform::Translate(const void* raw) {
  const SDL_Event& event = *static_cast<const SDL_Event*>(raw);
  switch (event.type) {
    case SDL_QUIT:
      return QuitEvent{};
    case SDL_DISPLAYEVENT:
      FollowScreenSize();
      return ExposeEvent{};
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) TakeWindowSurface();
      if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
          event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
          event.window.event == SDL_WINDOWEVENT_RESTORED) {
        FollowScreenSize();
        return ExposeEvent{};
      }
      return std::nullopt;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const std::optional<MouseButton> button = ButtonOf(event.button.button);
      if (!button) return std::nullopt;
      return MouseEvent{
          event.type == SDL_MOUSEBUTTONDOWN ? MouseEvent::Kind::kDown : MouseEvent::Kind::kUp, *button,
          scale_->ToLayout({event.button.x, event.button.y}), event.button.clicks};
    }
    case SDL_MOUSEMOTION:
      return MouseEvent{MouseEvent::Kind::kMove, MouseButton::kLeft,
                        scale_->ToLayout({event.motion.x, event.motion.y})};
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return KeyOf(event.key);
  }
  return std::nullopt;
}

PixelView SdlPlatform::BeginFrame() {
  if (!window_->surface && !TakeWindowSurface()) return {};
  SDL_Surface* target = window_->frame ? window_->frame : window_->surface;
  // A frame that was never presented (nothing of it could be seen) leaves its lock behind.
  if (SDL_Surface* unpresented = std::exchange(window_->painting, nullptr))
    SDL_UnlockSurface(unpresented);
  if (SDL_LockSurface(target) != 0) {
    ReportPaintFailure("cannot paint the window");
    return {};
  }
  window_->painting = target;
  return {static_cast<uint32_t*>(target->pixels), target->w, target->h, target->pitch / 4};
}

void SdlPlatform::Present(std::span<const Rect> device_areas) {
  SDL_Surface* painted = std::exchange(window_->painting, nullptr);
  if (!painted) return;  // skipped: the repaint owed for it shows the whole window
  SDL_UnlockSurface(painted);
  std::vector<SDL_Rect> areas;
  areas.reserve(device_areas.size());
  for (const Rect& area : device_areas) areas.push_back({area.left, area.top, area.width, area.height});
  window_->exposed = false;
  if (!CopyFrame(window_->frame, window_->surface, areas) || !ShowAreas(window_->window, areas)) {
    ReportPaintFailure("cannot show the frame");
    return;
  }
  window_->failure_reported = false;
}

}  // namespace tk
