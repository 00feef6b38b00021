// A child process that the tests start and always end: spawned with extra environment, a working
// folder and its output in a file; ended and reaped when its owner goes out of scope.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace e2e {

struct SpawnOptions {
  std::vector<std::string> argv = {};
  // Added to, or replacing, what the test process has in its own environment.
  std::map<std::string, std::string> environment = {};
  std::string working_folder = {};  // empty: the test's own
  std::string output_file = {};     // stdout and stderr; empty: /dev/null
};

// How a process ended: its exit code, or the signal that killed it.
struct ExitStatus {
  int code = 0;
  int signal = 0;

  bool operator==(const ExitStatus&) const = default;
};
std::ostream& operator<<(std::ostream& out, const ExitStatus& status);

class ChildProcess {
 public:
  explicit ChildProcess(const SpawnOptions& options);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  pid_t Pid() const { return pid_; }
  // True until the process has ended (and been reaped by us).
  bool Running();
  // Waits for the process to end on its own; nothing if it is still running at the timeout.
  std::optional<ExitStatus> WaitForExit(std::chrono::milliseconds timeout);
  // Asks the process to end (SIGTERM), then forces it (SIGKILL) if it has not ended within
  // `grace`. Returns how it ended; a process that had already ended keeps its status.
  ExitStatus Terminate(std::chrono::milliseconds grace = std::chrono::seconds(10));
  // One line per thread of the running process: its name, state, the kernel function it waits in and
  // its system call, to tell where a process that seems stuck stands.
  std::string ThreadStates() const;

 private:
  bool Reap(int wait_flags);

  pid_t pid_ = -1;
  std::optional<ExitStatus> status_;
};

// Runs a command to its end and returns its status; throws if it outlives `timeout`.
ExitStatus RunCommand(const SpawnOptions& options, std::chrono::milliseconds timeout);

}  // namespace e2e
