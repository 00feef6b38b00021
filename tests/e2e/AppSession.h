// The program under test on a screen of its own: an X server, a fresh working folder holding the
// sounds, the program itself, and the hands (xdotool) and eyes (screenshots) to use it.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tests/e2e/ChildProcess.h"
#include "tests/e2e/Image.h"
#include "tests/e2e/Layout.h"
#include "tests/e2e/ScreenCapture.h"
#include "tests/e2e/TempFolder.h"
#include "tests/e2e/VirtualScreen.h"
#include "tests/e2e/XInput.h"

namespace e2e {

// Generous, for a sanitizer build on a loaded machine; a healthy run takes a fraction of these.
inline constexpr std::chrono::milliseconds kStartTimeout = std::chrono::seconds(60);
inline constexpr std::chrono::milliseconds kScreenTimeout = std::chrono::seconds(20);

inline constexpr uid_t kUnprivilegedUser = 65534;
inline constexpr gid_t kUnprivilegedGroup = 65534;

// A user and the one group the program runs with (no others).
struct Account {
  uid_t user = kUnprivilegedUser;
  gid_t group = kUnprivilegedGroup;
};

// How the program is started: on its own, or under a tool that watches it (a memory checker),
// which may make it start many times slower.
struct Launch {
  std::vector<std::string> wrapper = {};  // the tool's words, put before the program's path
  std::chrono::milliseconds start_timeout = kStartTimeout;
  // Run as kUnprivilegedUser when the tests run as root, whom no file mode stops; the working
  // folder is then given to that user.
  bool unprivileged = false;
  Account account = {};  // whom it then runs as
  // Added to the program's environment, such as the test library that injects faults into saves.
  std::map<std::string, std::string> environment = {};
  // The working folder of another session, to run a second copy beside its program; empty: a
  // fresh folder of this session's own.
  std::filesystem::path working_folder = {};
  // Puts files into the working folder before the program starts (its history is opened at once).
  std::function<void(const std::filesystem::path& folder)> prepare = {};
};

// Gives `path` and everything in it to `account` (kUnprivilegedUser by default); links themselves,
// not what they lead to.
void GiveToUnprivilegedUser(const std::filesystem::path& path, const Account& account = {});

// What the screen showed when a wait ended, and whether the awaited condition held then.
struct Observation {
  bool held;
  Image screen;
};

class AppSession {
 public:
  // Starts the server and the program, and returns once the program's window shows.
  explicit AppSession(Size screen, const Launch& launch = {});

  const ScreenMapping& Mapping() const { return mapping_; }
  const std::string& Display() const { return screen_.Display(); }
  ChildProcess& Program() { return *program_; }
  const std::filesystem::path& WorkingFolder() const { return working_folder_; }
  // What the program played, as SDL's disk audio driver wrote it.
  std::filesystem::path AudioFile() const { return folder_ / "audio.raw"; }
  std::string ProgramOutput() const;
  // Files in the program's working folder, such as the score files, whole and byte for byte.
  std::string ReadWorkingFile(const std::string& name) const;
  void WriteWorkingFile(const std::string& name, const std::string& content) const;
  const std::filesystem::path& LatestScreenshot() const { return capture_.LatestFile(); }

  // Shrinks the X server's screen while the program runs, as a change of resolution would (the
  // server cannot grow past the size it started with).
  void ShrinkScreen(Size size);

  Image Screenshot() { return capture_.Take(); }
  // Takes screenshots until `condition` holds for one, or the timeout passes. Throws when the
  // program has ended meanwhile, so that a crash shows at once and with its output.
  Observation WaitForScreen(const std::function<bool(const Image&)>& condition,
                            std::chrono::milliseconds timeout = kScreenTimeout);

  // Input at components, as a person would give it. Two clicks on one place in quick succession
  // make a double-click, as for a person.
  XInput& Input() { return input_; }
  Point ScreenCentreOf(const Component& component) const {
    return mapping_.ToScreen(component.bounds.Centre());
  }
  void PressOn(const Component& component);
  void ClickOn(const Component& component);

 private:
  void WaitForWindow(std::chrono::milliseconds timeout);

  // Ended in reverse order: the program first, while its X server still runs; the folder last.
  TempFolder folder_;
  std::filesystem::path working_folder_;
  VirtualScreen screen_;
  ScreenMapping mapping_;
  ScreenCapture capture_;
  XInput input_;
  std::unique_ptr<ChildProcess> program_;
};

// True when the corners and the centre of the screen show the window's green: the window is up.
bool ShowsWindowGreen(const Image& screen);

}  // namespace e2e
