// The program's own files that no output may take the place of, by name and by the file itself.
#pragma once

#include <sys/stat.h>

#include <string>
#include <vector>

namespace report {

// The history read (at its name and where its links lead) with the files SQLite keeps beside it,
// the damaged histories set aside from it, and the pupils' score files in the folder the scores are
// read from (the history's): an output over one of them would lose tasks or a score, or be taken by
// the next lesson for the history's own log.
class ProgramFiles {
 public:
  explicit ProgramFiles(const std::string& history_path);

  // Throws OutputRefused when `path` names one of them, whether it is there yet or not, and whatever
  // way the path takes to its folder (links, "..").
  void RefuseName(const std::string& path) const;
  // Throws OutputRefused when `file` (a file's status) is one of them that is there, under any name
  // (a hard link).
  void RefuseFile(const struct stat& file) const;

 private:
  struct Name {
    std::string folder;
    std::string name;
    bool begins_only;  // any name that begins so
    std::string why;   // the clause of the refusal
  };
  struct Existing {
    dev_t device;
    ino_t inode;
    std::string why;
  };

  void AddHistory(const std::string& history);
  void AddSetAside(const std::string& history_path);
  void AddScores(const std::string& folder);
  void Add(Name name);
  void AddExisting(const std::string& path, const std::string& why);

  std::vector<Name> names_;
  std::vector<Existing> existing_;
};

}  // namespace report
