// The Russian of a pupil's switch for tasks chosen from the answers: whether it is on, how it is
// turned, and what the lesson chose of the latest tasks.
#pragma once

#include <string>

#include "lesson/Pupils.h"
#include "report/figures/PupilFigures.h"

namespace report::practice_words {

inline constexpr const char* kHeading = "Задачи по ошибкам";

// "Подбор задач по ошибкам включён: …" or "… выключен: …".
std::string SwitchState(bool on);
// The exact command that turns the switch the other way, and the menu's item that does the same.
std::string CommandToTurn(const pupils::Pupil& pupil, bool on);
std::string MenuItemToTurn(const pupils::Pupil& pupil, bool on);
// "Из последних 20 задач программа подобрала 7: …".
std::string ChosenOfLatest(const ChosenTasks& chosen);

}  // namespace report::practice_words
