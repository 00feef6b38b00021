// Kills a process that saves score after score, many times at random moments,
// and checks that the score file always holds a whole score, old or new, and
// that killed saves leave at most one temporary file, which the next save
// removes. Between start and kill, the file is also read over and over, so
// that a moment when it holds a part of a score is seen, too.
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "storage/AtomicReplace.h"
#include "storage/IoError.h"
#include "storage/ScoreNumber.h"
#include "storage/TempFileName.h"
#include "tests/support/ScoreFileSaving.h"

namespace {

namespace fs = std::filesystem;
using storage::IoError;
using storage::IsTempFileNameFor;
using storage::ScoreText;
using storage_test::SaveScoreFile;

constexpr int kKills = 200;
constexpr std::chrono::microseconds kLongestRun{4000};
// Of different lengths, and no part of one is the other.
constexpr int32_t kScores[] = {7, -1234567890};

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

bool IsWholeScore(const std::string& content) {
  return content == ScoreText(kScores[0]) || content == ScoreText(kScores[1]);
}

[[noreturn]] void SaveForever(const std::string& path) {
  try {
    for (int turn = 0;; turn = 1 - turn) SaveScoreFile(path, kScores[turn]);
  } catch (const IoError& error) {
    std::fprintf(stderr, "save failed: %s\n", error.what());
    _exit(1);
  }
}

// Files beside the score file; each must be a temporary file of a save.
bool CountTempFiles(const fs::path& folder, const std::string& path, int& count) {
  count = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name == "AS.txt") continue;
    if (!IsTempFileNameFor(name, path)) {
      std::fprintf(stderr, "stray file %s\n", name.c_str());
      return false;
    }
    ++count;
  }
  return true;
}

class CrashRun {
 public:
  explicit CrashRun(const fs::path& folder) : folder_(folder), path_((folder / "AS.txt").string()) {}

  // One saver started, watched and killed; false on a fault.
  bool KillOneSaver(std::chrono::microseconds run_time) {
    const pid_t saver = fork();
    if (saver < 0) return Fault("fork failed");
    if (saver == 0) SaveForever(path_);
    bool whole = true;
    const auto deadline = std::chrono::steady_clock::now() + run_time;
    while (whole && std::chrono::steady_clock::now() < deadline) {
      whole = IsWholeScore(ReadFile(path_));
    }
    kill(saver, SIGKILL);
    int status = 0;
    waitpid(saver, &status, 0);
    if (!whole) return Fault("a running save showed a part of a score");
    if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) {
      return Fault("the saver ended by itself");
    }
    if (!IsWholeScore(ReadFile(path_))) return Fault("a kill left a part");
    int temp_files = 0;
    if (!CountTempFiles(folder_, path_, temp_files)) return Fault("stray");
    if (temp_files > 1) return Fault("temporary files pile up");
    kills_with_temp_file_ += temp_files;
    return true;
  }

  // After the kills, one more save must leave the folder clean.
  bool SaveOnceMore() {
    SaveScoreFile(path_, kScores[0]);
    int temp_files = 0;
    if (!CountTempFiles(folder_, path_, temp_files) || temp_files != 0) {
      return Fault("a temporary file outlived the next save");
    }
    return IsWholeScore(ReadFile(path_)) || Fault("the last save failed");
  }

  int KillsWithTempFile() const { return kills_with_temp_file_; }

 private:
  bool Fault(const char* what) {
    std::fprintf(stderr, "FAIL: %s; file holds \"%s\"\n", what, ReadFile(path_).c_str());
    return false;
  }

  fs::path folder_;
  std::string path_;
  int kills_with_temp_file_ = 0;
};

}  // namespace

int main() {
  std::string pattern = fs::temp_directory_path() / "score-crash-XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr) {
    std::perror("mkdtemp");
    return 1;
  }
  const fs::path folder = pattern;
  CrashRun run(folder);
  SaveScoreFile((folder / "AS.txt").string(), kScores[0]);

  std::mt19937 random(std::random_device{}());
  std::uniform_int_distribution<std::chrono::microseconds::rep> run_time(0, kLongestRun.count());
  bool passed = true;
  for (int kill = 0; passed && kill < kKills; ++kill) {
    passed = run.KillOneSaver(std::chrono::microseconds(run_time(random)));
  }
  passed = passed && run.SaveOnceMore();
  std::printf("%d kills, %d left a temporary file: %s\n", kKills, run.KillsWithTempFile(),
              passed ? "passed" : "FAILED");
  fs::remove_all(folder);
  return passed ? 0 : 1;
}
