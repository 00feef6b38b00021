// Spawning, waiting for and ending child processes.
#include "tests/e2e/ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "tests/e2e/Polling.h"

// Starts child processes and ties their lives to ChildProcess objects. The constructor merges the
// environment, sets up the redirections and spawns. After that, what is known of the process's end
// comes from Reap, which collects the exit status once and keeps it in status_. Running asks Reap
// without blocking, WaitForExit repeats that until a timeout, and Terminate goes from SIGTERM to
// SIGKILL. RunCommand puts these together for a command that should end by itself.
extern char** environ;

namespace e2e {
namespace {

// An inherited entry is left out when an override has its name, so the name does not appear twice:
// with DISPLAY overridden as ":5", an inherited "DISPLAY=:0" is dropped and "DISPLAY=:5" appended.
std::vector<std::string> MergedEnvironment(const std::map<std::string, std::string>& overrides) {
  std::vector<std::string> merged;
  for (char** entry = environ; *entry; ++entry) {
    const std::string text = *entry;
    const std::string name = text.substr(0, text.find('='));
    if (!overrides.contains(name)) merged.push_back(text);
  }
  for (const auto& [name, value] : overrides) merged.push_back(name + "=" + value);
  return merged;
}

// The pointers refer into `strings`, which must stay alive and unchanged while they are used. The
// null at the end is how the spawn call finds the end of the list.
std::vector<char*> PointersTo(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (std::string& text : strings) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

// File actions that give the child its working folder and its output file.
class FileActions {
 public:
  // The child performs these actions in the order they are added. Standard output must be open
  // before it is duplicated onto standard error, and the folder changes last, so a relative output
  // path is resolved against the test's own folder.
  explicit FileActions(const SpawnOptions& options) {
    posix_spawn_file_actions_init(&actions_);
    const std::string output = options.output_file.empty() ? "/dev/null" : options.output_file;
    posix_spawn_file_actions_addopen(&actions_, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions_, STDOUT_FILENO, output.c_str(),
                                     O_WRONLY | O_CREAT | O_APPEND, 0644);
    posix_spawn_file_actions_adddup2(&actions_, STDOUT_FILENO, STDERR_FILENO);
    if (!options.working_folder.empty()) {
      posix_spawn_file_actions_addchdir_np(&actions_, options.working_folder.c_str());
    }
  }
  ~FileActions() { posix_spawn_file_actions_destroy(&actions_); }
  FileActions(const FileActions&) = delete;
  FileActions& operator=(const FileActions&) = delete;

  const posix_spawn_file_actions_t* Get() const { return &actions_; }

 private:
  posix_spawn_file_actions_t actions_;
};

// Exit code 3 becomes {3, 0} and death by signal 9 becomes {-1, 9}. A normal exit yields 0 to 255,
// so -1 cannot be mistaken for one.
ExitStatus StatusFrom(int wait_status) {
  if (WIFSIGNALED(wait_status)) return {.code = -1, .signal = WTERMSIG(wait_status)};
  return {.code = WEXITSTATUS(wait_status), .signal = 0};
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const ExitStatus& status) {
  if (status.signal != 0) return out << "killed by signal " << status.signal;
  return out << "exit status " << status.code;
}

ChildProcess::ChildProcess(const SpawnOptions& options) {
  if (options.argv.empty()) throw std::invalid_argument("nothing to run");
  std::vector<std::string> argv = options.argv;
  std::vector<std::string> environment = MergedEnvironment(options.environment);
  const FileActions actions(options);
  // posix_spawnp returns the error number instead of setting errno, and looks argv[0] up in PATH
  // when it holds no slash. The pointer lists are temporaries that live until the call is over.
  const int error = posix_spawnp(&pid_, argv[0].c_str(), actions.Get(), nullptr, PointersTo(argv).data(),
                                 PointersTo(environment).data());
  // Throwing here means the destructor does not run, so no signal is sent on behalf of a process
  // that was never started.
  if (error != 0) {
    throw std::runtime_error("cannot start " + argv[0] + ": " + std::strerror(error));
  }
}

ChildProcess::~ChildProcess() { Terminate(std::chrono::seconds(5)); }

// Collects the exit status at most once. After that the kernel may give the pid to another
// process, so a stored status answers without asking again. With WNOHANG, waitpid returns 0 while
// the child runs and status_ stays empty; with 0 the call blocks until the child ends.
bool ChildProcess::Reap(int wait_flags) {
  if (status_) return true;
  int wait_status = 0;
  pid_t reaped = 0;
  do {
    reaped = waitpid(pid_, &wait_status, wait_flags);
  } while (reaped < 0 && errno == EINTR);
  if (reaped == pid_) status_ = StatusFrom(wait_status);
  return status_.has_value();
}

bool ChildProcess::Running() { return !Reap(WNOHANG); }

std::optional<ExitStatus> ChildProcess::WaitForExit(std::chrono::milliseconds timeout) {
  PollUntil([this] { return !Running(); }, timeout, std::chrono::milliseconds(20));
  return status_;
}

ExitStatus ChildProcess::Terminate(std::chrono::milliseconds grace) {
  // An ended process is found here and not signalled. One that ends just after this check keeps
  // its pid until it is reaped, so the signal below cannot reach a stranger.
  if (!Running()) return *status_;
  kill(pid_, SIGTERM);
  if (std::optional<ExitStatus> ended = WaitForExit(grace)) return *ended;
  kill(pid_, SIGKILL);
  // SIGKILL cannot be caught or ignored, so this waits without a time limit; the status read next
  // depends on it.
  Reap(0);
  return *status_;
}

ExitStatus RunCommand(const SpawnOptions& options, std::chrono::milliseconds timeout) {
  ChildProcess command(options);
  if (std::optional<ExitStatus> status = command.WaitForExit(timeout)) return *status;
  // Ends the command with one second of grace; otherwise the destructor would do it with five
  // while the exception leaves.
  command.Terminate(std::chrono::seconds(1));
  throw std::runtime_error(options.argv[0] + " did not finish within " +
                           std::to_string(timeout.count()) + " ms");
}

std::string ChildProcess::ThreadStates() const {
  const auto first_line = [](const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return line;
  };
  std::ostringstream states;
  std::error_code error;
  const std::filesystem::path tasks = "/proc/" + std::to_string(pid_) + "/task";
  // With the error code, a process whose folder cannot be opened gives an empty list instead of an
  // exception, which would hide the failure being reported.
  for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
    const std::string stat = first_line(task.path() / "stat");
    // The state follows the name, which is in parentheses and may hold blanks.
    const size_t name_end = stat.rfind(')');
    // Skips the parenthesis and the blank: "12 (my app) S 1" gives "S". The search runs from the
    // right because the name may itself contain a closing parenthesis. A file that could not be
    // read gives "?".
    const std::string state = name_end == std::string::npos ? "?" : stat.substr(name_end + 2, 1);
    states << "  thread " << task.path().filename().string() << " (" << first_line(task.path() / "comm")
           << ") state " << state << ", waits in " << first_line(task.path() / "wchan") << ", syscall "
           << first_line(task.path() / "syscall") << "\n";
  }
  return states.str();
}

}  // namespace e2e
