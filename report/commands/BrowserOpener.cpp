// xdg-open started directly (argument vector, no shell), so no file name can become a command.
#include "report/commands/BrowserOpener.h"

#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "storage/PathNames.h"

extern char** environ;

namespace report {
namespace {

// xdg-open normally hands the page over and ends at once; a browser it starts itself may keep it
// waiting, and the report must not hang on that.
constexpr auto kLongestWait = std::chrono::seconds(3);
constexpr auto kPoll = std::chrono::milliseconds(20);

bool Set(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && value[0] != '\0';
}

}  // namespace

bool DesktopPresent() { return Set("DISPLAY") || Set("WAYLAND_DISPLAY"); }

NotOpened XdgOpenFailure(int status) {
  const std::string english = "xdg-open ended with status " + std::to_string(status);
  switch (status) {
    case 1:
      return {english, "программа xdg-open, которая открывает страницы, не приняла имя файла"};
    case 2:
      return {english, "файл страницы не нашёлся"};
    case 3:
      return {english, "на компьютере не нашлось браузера или программы, которая открывает страницы"};
    case 4:
      return {english, "браузер не смог открыть страницу"};
    default:
      return {english, "программа xdg-open, которая открывает страницы, завершилась с ошибкой (код " +
                           std::to_string(status) + ")"};
  }
}

std::optional<NotOpened> OpenInBrowser(const std::string& path) {
  // An absolute path cannot be taken for an option or a web address. Its links stay unresolved: the
  // page's link to its CSV is relative to the name the parent gave it.
  const std::string target = storage::AbsolutePath(path);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  char program[] = "xdg-open";
  std::string argument = target;
  char* argv[] = {program, argument.data(), nullptr};
  pid_t child = 0;
  const int started = posix_spawnp(&child, program, &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (started != 0) {
    return NotOpened{"xdg-open cannot be started: " + std::string(std::strerror(started)),
                     "на компьютере нет программы xdg-open, которая открывает страницы в браузере"};
  }
  const auto deadline = std::chrono::steady_clock::now() + kLongestWait;
  while (std::chrono::steady_clock::now() < deadline) {
    int status = 0;
    const pid_t done = waitpid(child, &status, WNOHANG);
    if (done == child && WIFEXITED(status)) {
      if (WEXITSTATUS(status) == 0) return std::nullopt;
      return XdgOpenFailure(WEXITSTATUS(status));
    }
    if (done == child || done < 0) {
      return NotOpened{"xdg-open was stopped",
                       "программа xdg-open, которая открывает страницы, была прервана"};
    }
    std::this_thread::sleep_for(kPoll);
  }
  return std::nullopt;  // still busy with the browser: the page is on its way
}

}  // namespace report
