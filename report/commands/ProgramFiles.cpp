// Gathering the program's own files once per output, and refusing an output at any of them.
#include "report/commands/ProgramFiles.h"

#include <filesystem>

#include "history/HistoryCompanions.h"
#include "history/HistoryPath.h"
#include "history/HistoryUnavailable.h"
#include "lesson/Pupils.h"
#include "report/commands/OutputFile.h"
#include "report/figures/SetAsideHistories.h"
#include "storage/PathNames.h"

namespace report {
namespace {

// Builds two lists in the constructor, each entry with the clause its refusal will say: names_
// holds a folder with a name or the beginning of one, existing_ the device and inode of files
// found at that moment. RefuseName compares a path with the first list, so a name is refused even
// before its file exists; RefuseFile compares a file's status with the second. A file that appears
// after construction is known by name only.
std::string NameOf(const std::string& path) { return std::filesystem::path(path).filename().string(); }

// Compares the folders themselves, not their spelling, so "a/../b" matches "b" when both lead to
// one folder. False when either cannot be reached.
bool SameFolder(const std::string& a, const std::string& b) {
  struct stat folder_a;
  struct stat folder_b;
  return stat(a.c_str(), &folder_a) == 0 && stat(b.c_str(), &folder_b) == 0 &&
         folder_a.st_dev == folder_b.st_dev && folder_a.st_ino == folder_b.st_ino;
}

}  // namespace

ProgramFiles::ProgramFiles(const std::string& history_path) {
  AddHistory(history_path);
  try {
    // May add the same entries again when no link is involved; the first match throws, so repeats
    // change nothing.
    AddHistory(history::RealHistoryFile(history_path));
  } catch (const history::HistoryUnavailable&) {
    // A link that is not followed leads to no history of ours.
  }
  AddSetAside(history_path);
  AddScores(storage::FolderOf(history_path).string());
}

void ProgramFiles::AddHistory(const std::string& history) {
  const std::string folder = storage::FolderOf(history).string();
  const std::string name = NameOf(history);
  Add({folder, name, false, "that is the history itself"});
  for (const char* suffix : history::kCompanionSuffixes) {
    // The suffix follows the whole name, extension included: "-wal" after "h.db" would give
    // "h.db-wal".
    const std::string companion = name + suffix;
    Add({folder, companion, false,
         "that name is kept for a file SQLite makes beside the history (" + companion + ")"});
  }
}

void ProgramFiles::AddSetAside(const std::string& history_path) {
  for (const SetAsidePlace& place : SetAsidePlaces(history_path)) {
    const std::string why = "that name is kept for the damaged histories set aside (" + place.prefix +
                            "...), the only copies of their tasks";
    Add({place.folder, place.prefix, true, why});
    // Add looks up no file for a mere beginning, so the files already set aside are entered one by
    // one.
    for (const std::string& name : SetAsideNames(place)) {
      AddExisting((std::filesystem::path(place.folder) / name).string(), why);
    }
  }
}

void ProgramFiles::AddScores(const std::string& folder) {
  for (const pupils::Pupil& pupil : pupils::kPupils) {
    const std::string name = pupils::ScoreFileOf(pupil.code);
    Add({folder, name, false, "that is a pupil's score file (" + name + ")"});
  }
}

// A name that stands for a file now keeps the file too, which a hard link elsewhere also reaches.
void ProgramFiles::Add(Name name) {
  // Must run before the move below, which empties the strings it reads.
  if (!name.begins_only)
    AddExisting((std::filesystem::path(name.folder) / name.name).string(), name.why);
  names_.push_back(std::move(name));
}

void ProgramFiles::AddExisting(const std::string& path, const std::string& why) {
  struct stat file;
  // stat follows links, so the file a kept name leads to is what gets remembered. A name with no
  // file yet is skipped here and stays guarded by names_.
  if (stat(path.c_str(), &file) == 0) existing_.push_back({file.st_dev, file.st_ino, why});
}

void ProgramFiles::RefuseName(const std::string& path) const {
  const std::string name = NameOf(path);
  const std::string folder = storage::FolderOf(path).string();
  for (const Name& kept : names_) {
    // With the beginning "old-", "old-1" is refused; a full name must match exactly. The folders
    // are looked up only once the name matches.
    const bool named = kept.begins_only ? name.starts_with(kept.name) : name == kept.name;
    if (named && SameFolder(folder, kept.folder)) throw OutputRefused(kept.why);
  }
}

void ProgramFiles::RefuseFile(const struct stat& file) const {
  for (const Existing& kept : existing_) {
    // An inode number is unique only within its device, so both must agree.
    if (kept.device == file.st_dev && kept.inode == file.st_ino) throw OutputRefused(kept.why);
  }
}

}  // namespace report
