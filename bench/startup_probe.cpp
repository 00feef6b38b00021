// Measures a program from outside, the same way for any program: the time from just before exec to
// its first painted frame (one pixel of the root window turning the window's green), and, after
// start, its CPU use over an idle spell and its peak resident memory.
//
//   startup_probe [--runs N] [--idle-seconds S] -- program [arguments]
//
// Prints "first_frame_ms <run> <ms>" for each run, then "first_frame_median_ms", and for the last
// run "idle_cpu_percent" and "peak_rss_kb" (skipped with --idle-seconds 0). CPU time is counted in
// clock ticks, so over 10 s its resolution is 0.1 % of a core. Expects DISPLAY to be a 24-bit
// TrueColor X server.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr unsigned long kWindowGreen = 0x008000;
constexpr auto kFrameTimeout = std::chrono::seconds(30);
constexpr auto kPollInterval = std::chrono::microseconds(500);

struct Options {
  int runs = 7;
  int idle_seconds = 10;
  std::vector<char*> program;  // null-terminated
};

Options Parse(int argc, char** argv) {
  Options options;
  int i = 1;
  for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
    if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc) options.runs = std::atoi(argv[++i]);
    if (std::strcmp(argv[i], "--idle-seconds") == 0 && i + 1 < argc) {
      options.idle_seconds = std::atoi(argv[++i]);
    }
  }
  for (++i; i < argc; ++i) options.program.push_back(argv[i]);
  options.program.push_back(nullptr);
  return options;
}

// One pixel of the root window: what the screen shows there, whichever window it belongs to.
class PixelProbe {
 public:
  explicit PixelProbe(Display* display) : display_(display), root_(DefaultRootWindow(display)) {
    XWindowAttributes attributes;
    XGetWindowAttributes(display_, root_, &attributes);
    // The bottom-right corner: plain window green in every program measured here.
    x_ = attributes.width - 1;
    y_ = attributes.height - 1;
  }

  bool ShowsGreen() {
    XImage* image = XGetImage(display_, root_, x_, y_, 1, 1, AllPlanes, ZPixmap);
    if (!image) return false;
    const unsigned long pixel = XGetPixel(image, 0, 0) & 0xFFFFFF;
    XDestroyImage(image);
    return pixel == kWindowGreen;
  }

  // True once the probe shows `green`, false at the timeout.
  bool WaitFor(bool green) {
    const auto deadline = Clock::now() + kFrameTimeout;
    while (ShowsGreen() != green) {
      if (Clock::now() > deadline) return false;
      std::this_thread::sleep_for(kPollInterval);
    }
    return true;
  }

 private:
  Display* display_;
  Window root_;
  int x_ = 0;
  int y_ = 0;
};

long ClockTicksUsed(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), {});
  // Fields after the command name, which may hold blanks, start past its closing parenthesis;
  // utime and stime are fields 14 and 15 of the line, so 12th and 13th after it.
  std::istringstream fields(text.substr(text.rfind(')') + 2));
  std::string field;
  long utime = 0;
  long stime = 0;
  for (int i = 3; i <= 15 && fields >> field; ++i) {
    if (i == 14) utime = std::atol(field.c_str());
    if (i == 15) stime = std::atol(field.c_str());
  }
  return utime + stime;
}

long PeakResidentKb(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
  }
  return -1;
}

// Asks the program to end as the desktop would at logout (SIGTERM); forces it after a grace
// period, and says so, since a program that misses the request would otherwise stall the runs.
void End(pid_t pid) {
  constexpr auto kGrace = std::chrono::seconds(5);
  kill(pid, SIGTERM);
  const auto deadline = Clock::now() + kGrace;
  int status = 0;
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (Clock::now() > deadline) {
      std::fprintf(stderr, "startup_probe: %s did not end within 5 s of SIGTERM; killed\n",
                   "the program");
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

// Starts the program and returns how long its first frame took, or nothing on a timeout.
std::optional<double> TimeFirstFrame(PixelProbe& probe, const Options& options, pid_t& pid) {
  // The previous run's window must be gone before this one is timed.
  if (!probe.WaitFor(false)) return std::nullopt;
  const auto start = Clock::now();
  // For a program that breaks its own start-up into phases (startup_phases).
  setenv("STARTUP_PROBE_SPAWN_NS",
         std::to_string(std::chrono::nanoseconds(start.time_since_epoch()).count()).c_str(), 1);
  if (posix_spawnp(&pid, options.program[0], nullptr, nullptr, options.program.data(), environ) != 0) {
    std::perror("startup_probe: spawn");
    std::exit(1);
  }
  if (!probe.WaitFor(true)) return std::nullopt;
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void MeasureIdle(pid_t pid, int seconds) {
  const long ticks_before = ClockTicksUsed(pid);
  const auto start = Clock::now();
  std::this_thread::sleep_for(std::chrono::seconds(seconds));
  const long ticks = ClockTicksUsed(pid) - ticks_before;
  const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
  const double cpu_seconds = static_cast<double>(ticks) / sysconf(_SC_CLK_TCK);
  std::printf("idle_cpu_percent %.3f\n", 100.0 * cpu_seconds / elapsed);
  std::printf("peak_rss_kb %ld\n", PeakResidentKb(pid));
}

}  // namespace

int main(int argc, char** argv) {
  const Options options = Parse(argc, argv);
  if (options.program.size() < 2 || options.runs < 1) {
    std::fprintf(stderr, "usage: startup_probe [--runs N] [--idle-seconds S] -- program [args]\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "startup_probe: cannot open the display\n");
    return 1;
  }
  PixelProbe probe(display);
  std::vector<double> times;
  for (int run = 1; run <= options.runs; ++run) {
    pid_t pid = -1;
    const std::optional<double> ms = TimeFirstFrame(probe, options, pid);
    if (!ms) {
      std::fprintf(stderr, "startup_probe: no first frame within %lld s\n",
                   static_cast<long long>(kFrameTimeout.count()));
      if (pid > 0) End(pid);
      return 1;
    }
    std::printf("first_frame_ms %d %.1f\n", run, *ms);
    times.push_back(*ms);
    if (run == options.runs && options.idle_seconds > 0) MeasureIdle(pid, options.idle_seconds);
    End(pid);
  }
  std::sort(times.begin(), times.end());
  std::printf("first_frame_median_ms %.1f\n", times[times.size() / 2]);
  XCloseDisplay(display);
  return 0;
}
