// Running a piece of a test as another user, in a child process: root gives files away, the other
// user meets the file modes.
#pragma once

#include <grp.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

namespace storage_test {

// What `work` returns when run in a child process as `user` with `user` for its group and
// `groups` besides; runs as the caller when `user` is root.
inline std::string AsUser(uid_t user, const std::function<std::string()>& work,
                          const std::vector<gid_t>& groups = {}) {
  int pipe_ends[2];
  if (pipe(pipe_ends) != 0) return "no pipe";
  const pid_t child = fork();
  if (child == 0) {
    close(pipe_ends[0]);
    std::string result = "could not become the user";
    if (user == 0 || (setgroups(groups.size(), groups.data()) == 0 && setresgid(user, user, user) == 0 &&
                      setresuid(user, user, user) == 0)) {
      result = work();
    }
    const ssize_t written = write(pipe_ends[1], result.data(), result.size());
    _exit(written == static_cast<ssize_t>(result.size()) ? 0 : 1);
  }
  close(pipe_ends[1]);
  std::string result;
  char buffer[4096];
  for (ssize_t got; (got = read(pipe_ends[0], buffer, sizeof buffer)) > 0;) result.append(buffer, got);
  close(pipe_ends[0]);
  waitpid(child, nullptr, 0);
  return result;
}

}  // namespace storage_test
