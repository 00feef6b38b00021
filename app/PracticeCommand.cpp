// The switches read from a history opened for reading, and set in one opened for recording (made or
// upgraded as the lesson would), with what is said when that fails.
#include "app/PracticeCommand.h"

#include <array>
#include <exception>
#include <string>

#include "history/Events.h"
#include "history/HistoryFile.h"
#include "history/PracticeSwitches.h"
#include "history/SteadyRead.h"
#include "lesson/Pupils.h"

namespace {

constexpr const char* kProgram = "column-addition: ";

void PrintSwitch(const pupils::Pupil& pupil, bool on, std::ostream& out) {
  out << pupil.english << ": " << (on ? "on" : "off") << "\n";
}

}  // namespace

int PrintPracticeSwitches(const std::string& history_path, std::ostream& out, std::ostream& err) {
  try {
    std::string companions_ignored;
    std::array<bool, pupils::kPupils.size()> on{};
    // The callback only fills variables, and printing waits until the read is over: a read that
    // throws prints no switches, and a repeated pass would print nothing twice.
    history::ReadSteadily(history_path, [&](const history::OpenedForReading& opened) {
      companions_ignored = opened.companions_ignored;
      for (size_t index = 0; index < on.size(); ++index) {
        const std::string code(pupils::kPupils[index].code);
        // Without a database each switch counts as off; the test on the left also keeps the null
        // pointer from being dereferenced.
        on[index] = opened.database && history::PracticeSwitchOn(*opened.database, code);
      }
    });
    if (!companions_ignored.empty()) err << kProgram << companions_ignored << "\n";
    for (size_t index = 0; index < on.size(); ++index)
      PrintSwitch(pupils::kPupils[index], on[index], out);
    return 0;
  } catch (const std::exception& error) {
    err << kProgram << error.what() << "\n";
  }
  // Reached only from the catch, after its line on `err`.
  return 1;
}

int SetPracticeSwitchOf(const std::string& history_path, const pupils::Pupil& pupil, bool on,
                        std::ostream& out, std::ostream& err, const SwitchNotSetNotice& not_set) {
  try {
    const history::OpenedForRecording opened = history::OpenForRecording(history_path);
    if (!opened.companions_set_aside.empty()) err << kProgram << opened.companions_set_aside << "\n";
    if (!opened.set_aside.empty()) {
      // Not a failure: the switch is then set in the new history, and the command still returns 0.
      err << kProgram << history_path << " was damaged: it is kept as " << opened.set_aside
          << ", and a new history was started\n";
    }
    // Comes before the pupil's line is printed, so a write that throws never leaves "on" or "off"
    // on `out` as if it had been done.
    history::SetPracticeSwitch(*opened.database, std::string(pupil.code), on, history::NowMs());
    PrintSwitch(pupil, on, out);
    return 0;
  } catch (const std::exception& error) {
    err << kProgram << "the " << pupil.english << "'s switch is unchanged: " << error.what() << "\n";
    // The notice is optional, and calling an empty std::function would throw
    // std::bad_function_call out of this handler.
    if (not_set) not_set(pupil, on, history_path, error.what());
  }
  return 1;
}
