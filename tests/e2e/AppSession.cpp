// Starting the program under its own X server and watching its screen.
#include "tests/e2e/AppSession.h"

#include <unistd.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace e2e {

// Starts the program on a private X server and lets a test drive it by alternating input with
// polled screenshots. The constructor prepares the folders, hands them to another user if asked,
// spawns the program and blocks until its window shows. From then on WaitForScreen is where a test
// synchronises with the program, and it turns an unexpected end into an exception carrying the
// log. Input aimed at components passes through the screen mapping, which must therefore match the
// current screen size.
void GiveToUnprivilegedUser(const std::filesystem::path& path, const Account& account) {
  if (lchown(path.c_str(), account.user, account.group) != 0) {
    throw std::runtime_error("cannot give " + path.string() + " to the unprivileged user");
  }
  // The status is that of a link itself, so a link to a folder ends here and the recursion cannot
  // leave the tree.
  if (!std::filesystem::is_directory(std::filesystem::symlink_status(path))) return;
  for (const auto& entry : std::filesystem::directory_iterator(path))
    GiveToUnprivilegedUser(entry.path(), account);
}

bool ShowsWindowGreen(const Image& screen) {
  const Size size = screen.GetSize();
  // Pixels count from 0: an 800x600 screen is probed at 799 and 599 for the far edges and at (400,
  // 300) for the centre.
  const Point probes[] = {{0, 0},
                          {size.width - 1, 0},
                          {0, size.height - 1},
                          {size.width - 1, size.height - 1},
                          {size.width / 2, size.height / 2}};
  for (const Point& probe : probes) {
    if (screen.At(probe) != kWindowGreen) return false;
  }
  return true;
}

// Members are initialised in the order the class declares them, and later ones use earlier ones:
// the capture and the input need the display of a server already constructed.
AppSession::AppSession(Size screen, const Launch& launch)
    : folder_("column-addition-e2e"),
      working_folder_(launch.working_folder.empty() ? folder_.Path() : launch.working_folder),
      screen_(screen, folder_.Path()),
      mapping_(screen),
      capture_(screen_.Display(), folder_.Path()),
      input_(screen_.Display()) {
  if (launch.working_folder.empty()) {
    std::filesystem::copy(E2E_SOUNDS_DIR, folder_ / "Sounds", std::filesystem::copy_options::recursive);
  }
  // Runs before the change of owner below, so that files it puts into the session's own folder are
  // handed over as well.
  if (launch.prepare) launch.prepare(working_folder_);
  std::vector<std::string> argv;
  // Only root can switch users this way; under an ordinary user the request is ignored and the
  // program runs as that user.
  if (launch.unprivileged && geteuid() == 0) {
    GiveToUnprivilegedUser(folder_.Path(), launch.account);
    argv = {"setpriv", "--reuid=" + std::to_string(launch.account.user),
            "--regid=" + std::to_string(launch.account.group), "--clear-groups", "--inh-caps=-all"};
  }
  // The order matters: setpriv executes the words after it, so a wrapping tool already runs as the
  // account and then starts the program.
  argv.insert(argv.end(), launch.wrapper.begin(), launch.wrapper.end());
  argv.push_back(E2E_PROGRAM_PATH);
  std::map<std::string, std::string> environment = launch.environment;
  // Inserting into a map keeps keys that exist, so a value given in the launch wins over these
  // defaults.
  environment.insert({{"DISPLAY", screen_.Display()},
                      {"SDL_VIDEODRIVER", "x11"},
                      // No sound card needed: what is played goes into a file.
                      {"SDL_AUDIODRIVER", "disk"},
                      {"SDL_DISKAUDIOFILE", AudioFile().string()},
                      // A desktop names its session bus. Without a name, the D-Bus library would start
                      // one through a forked helper, and under the sanitizers that fork can hang the
                      // start for good.
                      {"DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus"}});
  program_ =
      std::make_unique<ChildProcess>(SpawnOptions{.argv = argv,
                                                  .environment = environment,
                                                  .working_folder = working_folder_.string(),
                                                  .output_file = (folder_ / "program.log").string()});
  WaitForWindow(launch.start_timeout);
}

void AppSession::WaitForWindow(std::chrono::milliseconds timeout) {
  const Observation shown = WaitForScreen(ShowsWindowGreen, timeout);
  if (!shown.held) {
    throw std::runtime_error("the window did not show within " + std::to_string(timeout.count()) +
                             " ms; its threads:\n" + program_->ThreadStates() + "program output:\n" +
                             ProgramOutput());
  }
}

namespace {

// A file that cannot be opened gives an empty string, just as an empty file does.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream content;
  content << file.rdbuf();
  return content.str();
}

}  // namespace

std::string AppSession::ProgramOutput() const { return ReadFile(folder_ / "program.log"); }

std::string AppSession::ReadWorkingFile(const std::string& name) const {
  return ReadFile(working_folder_ / name);
}

void AppSession::WriteWorkingFile(const std::string& name, const std::string& content) const {
  std::ofstream file(working_folder_ / name, std::ios::binary);
  file << content;
  // Flushing here brings a failed open or write to light; the destructor would swallow a late
  // error.
  if (!file.flush()) throw std::runtime_error("cannot write " + name + " in the working folder");
}

Observation AppSession::WaitForScreen(const std::function<bool(const Image&)>& condition,
                                      std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (true) {
    // Asked before the screenshot, so an ended program is reported only after a picture taken
    // since then has failed the condition too.
    const bool program_ran = program_->Running();
    Image screen = capture_.Take();
    if (condition(screen)) return {true, std::move(screen)};
    if (!program_ran) {
      std::ostringstream why;
      why << "the program ended (" << program_->WaitForExit({}).value()
          << ") while a test waited for its screen; its output:\n"
          << ProgramOutput();
      throw std::runtime_error(why.str());
    }
    // Checked last, so even a timeout of 0 tries one screenshot.
    if (std::chrono::steady_clock::now() >= deadline) return {false, std::move(screen)};
  }
}

void AppSession::PressOn(const Component& component) {
  input_.MoveTo(ScreenCentreOf(component));
  input_.PressLeft();
}

void AppSession::ClickOn(const Component& component) { input_.Click(ScreenCentreOf(component)); }

void AppSession::ShrinkScreen(Size size) {
  // Xvfb's one output cannot take another mode; with it off, the screen takes any smaller size.
  const std::string fb = std::to_string(size.width) + "x" + std::to_string(size.height);
  const ExitStatus status = RunCommand({.argv = {"xrandr", "--output", "screen", "--off", "--fb", fb},
                                        .environment = {{"DISPLAY", Display()}}},
                                       std::chrono::seconds(10));
  if (status != ExitStatus{}) throw std::runtime_error("xrandr could not make the screen " + fb);
  // Replaced only once the resize has succeeded; with the old mapping, later clicks would be
  // computed for the former size.
  mapping_ = ScreenMapping(size);
}

}  // namespace e2e
