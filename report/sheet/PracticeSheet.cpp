// The choice of a sheet's tasks: what to practise comes from the findings or the mistakes' figures,
// the tasks themselves from the ladder's draw.
#include "report/sheet/PracticeSheet.h"

#include <algorithm>

#include "diagnosis/PracticeChoice.h"
#include "diagnosis/TaskKinds.h"
#include "report/sheet/PracticeDraw.h"
#include "report/sheet/PracticeKinds.h"

namespace report {

uint32_t PracticeSeed(std::string_view pupil, int64_t day) {
  // FNV-1a: the same on every machine and build, which a library's hash is not.
  uint32_t hash = 2166136261u;
  const auto mix = [&hash](uint8_t byte) { hash = (hash ^ byte) * 16777619u; };
  for (const char letter : pupil) mix(static_cast<uint8_t>(letter));
  for (int shift = 0; shift < 64; shift += 8)
    mix(static_cast<uint8_t>(static_cast<uint64_t>(day) >> shift));
  return hash;
}

PracticeSheet ChoosePracticeSheet(const diagnosis::Diagnosis& diagnosis,
                                  std::optional<history::MistakeKind> most_counted, int32_t score,
                                  uint32_t seed) {
  std::vector<TaskTest> tests = diagnosis::PracticeForFindings(diagnosis);
  if (tests.empty()) tests = PracticeForMistake(most_counted);
  PracticeDraw draw(score, seed);
  PracticeSheet sheet;
  // The example shows how a carry is written, so it has one, and practises what the sheet does.
  const auto example = draw.Fitting([&tests](int32_t first, int32_t second) {
    return diagnosis::NeedsCarry(first, second) &&
           std::any_of(tests.begin(), tests.end(),
                       [&](const TaskTest& test) { return test(first, second); });
  });
  sheet.example = example ? *example : draw.Any();
  // A test that found no new task once never will: the rest of its turns go to any new task.
  std::vector<bool> used_up(tests.size(), false);
  for (int index = 0; index < kPracticeTasks; ++index) {
    const size_t turn = index % tests.size();
    const auto task = used_up[turn] ? std::nullopt : draw.Fitting(tests[turn]);
    used_up[turn] = !task;
    sheet.tasks.push_back(task ? *task : draw.Any());
  }
  return sheet;
}

}  // namespace report
