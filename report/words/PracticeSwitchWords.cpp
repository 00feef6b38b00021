// The switch's sentences, each count passed in from the figures.
#include "report/words/PracticeSwitchWords.h"

#include <vector>

#include "report/words/RussianWords.h"
#include "report/words/TaskText.h"

namespace report::practice_words {

// Words for the switch that lets the program choose tasks by the child's mistakes: its state, how
// to turn it, and what it has chosen lately. In `SwitchState` the flag is the present state, but
// in `CommandToTurn` and `MenuItemToTurn` it is the state wanted, so offering to turn off a switch
// that is on takes `false`.
std::string SwitchState(bool on) {
  return on ? "Подбор задач по ошибкам включён: часть задач программа подбирает сама по ответам "
              "ребёнка — сначала те, что помогают понять причину ошибок, потом задачи на найденную "
              "ошибку (через одну, остальные как обычно) и, позже, проверки, что ушедшая ошибка не "
              "вернулась."
            : "Подбор задач по ошибкам выключен: все задачи программа берёт по уровню, как обычно.";
}

std::string CommandToTurn(const pupils::Pupil& pupil, bool on) {
  return "column-addition --practice " + std::string(pupil.english) + (on ? " on" : " off");
}

std::string MenuItemToTurn(const pupils::Pupil& pupil, bool on) {
  return "Задачи по ошибкам " + std::string(pupil.russian_for) + (on ? ": включить" : ": выключить");
}

// The total is the sum of the three reasons, and a total of zero gets its own sentence, so the
// list after the colon is not empty. Reasons with no tasks are skipped: `telling` 2, `aimed` 3 and
// `recheck` 0 give a total of 5 and two parts.
std::string ChosenOfLatest(const ChosenTasks& chosen) {
  const std::string latest = "Из последних " + Counted(chosen.looked_at, kTasks);
  const int64_t total = chosen.telling + chosen.aimed + chosen.recheck;
  if (total == 0) return latest + " программа пока не подобрала ни одной: все взяты по уровню.";
  std::vector<std::string> parts;
  if (chosen.telling > 0) parts.push_back(Number(chosen.telling) + " — чтобы понять причину ошибок");
  if (chosen.aimed > 0) parts.push_back(Number(chosen.aimed) + " — на найденную ошибку");
  if (chosen.recheck > 0)
    parts.push_back(Number(chosen.recheck) + " — проверка, что ошибка не вернулась");
  return latest + " программа подобрала " + Number(total) + ": " + Joined(parts, ", ") + ".";
}

}  // namespace report::practice_words
