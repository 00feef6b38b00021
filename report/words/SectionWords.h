// The Russian of one pupil's section: its headings, its tables' titles and its sentences, each count
// and period passed in, so that a number in the words is the one the figures were made with.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "report/figures/PupilFigures.h"

namespace report {

// One sentence on the main trouble of the last four weeks, with a real example.
std::string MainTrouble(const PupilFigures& figures);

namespace section_words {

inline constexpr const char* kSummaryHeading = "За полминуты";
inline constexpr const char* kGlanceHeading = "Коротко";
inline constexpr const char* kHowOftenHeading = "Как часто";
inline constexpr const char* kHowWellHeading = "Как хорошо";
inline constexpr const char* kMistakesHeading = "Что пока получается не всегда";
inline constexpr const char* kNotesHeading = "Заметки";

inline constexpr const char* kNothing = "—";  // a share of no tasks, a task never checked
inline constexpr const char* kEmptyAnswer = "пусто";
inline constexpr const char* kUnderAMinute = "<1";

inline constexpr const char* kGlancePoints = "Очки в сундуке";
inline constexpr const char* kGlancePointsOfHistory = "Очки по истории";
inline constexpr const char* kGlanceTasks = "Всего задач";
inline constexpr const char* kGlanceDays = "Дней с занятиями";
inline constexpr const char* kGlanceThisWeek = "На этой неделе";
inline constexpr const char* kGlanceAgainstLastWeek = "С прошлой неделей";
inline constexpr const char* kGlanceDifficulty = "Трудность задач";

inline constexpr const char* kDaysCaption = "Задачи и минуты по дням";
inline constexpr std::array<const char*, 3> kDaysColumns = {"День", "Задач", "Минут"};
inline constexpr const char* kOutcomesCaption = "Задачи по дням";
inline constexpr std::array<const char*, 5> kOutcomesColumns = {"День", "Верно сразу", "После ошибки",
                                                                "С подсказкой", "Не решено"};
inline constexpr const char* kSharesCaption = "Верно с первого раза";
// The first column names the period: a month, or the week from its Monday.
std::array<const char*, 5> SharesColumns(bool by_month);
std::string SharesFigureCaption(bool by_month);
inline constexpr const char* kMistakesCaption =
    "Задачи с ошибкой: у каждой задачи считается первый ответ, данный до подсказки";
std::array<std::string, 4> MistakesColumns();
inline constexpr std::array<const char*, 4> kLastTasksColumns = {"Когда", "Задача", "Что написано",
                                                                 "Итог"};

// "В истории 400 задач за 200 дней. Каждая задача — шаг вперёд!"
std::string HistoryLine(const Glance& glance);
// "На этой неделе 6 задач за 1 день, верно с первого раза 33% (раньше занятий не было). "
std::string ThisWeekLine(const Glance& glance);
std::string WeekComparison(const Glance& glance);
std::string RungText(const Glance& glance);
// "Файл с очками (ES.txt) сейчас не читается; ...".
std::string ScoreUnreadNow(const std::string& score_file);
// No score file: the points and the rung told are the history's.
std::string ScoreFileMissing(const Glance& glance, const std::string& score_file);
// A run still going: since when, its tasks and points so far, the chest as it stands.
std::string RunGoingLine(const RunGoing& going, int32_t chest);
inline constexpr const char* kTaskOnScreen = "решается сейчас";
// "Сегодня 6 задач, 12 минут: 4 верно с первого раза, …" or that there was no practice today.
std::string TodayLine(const TodayFigure& today, bool task_on_screen);
// Tasks recorded after the clock's now, said once.
std::string AfterTheClockLine(const AfterTheClock& after_clock);
// The chest holds points of tasks in a history set aside: why it shows more points than tasks.
std::string PointsBeyondTasks(const Glance& glance, const std::string& score_file);
// The minutes of practice as the days' table shows them: under half a minute of a day with tasks is
// "<1", and the caption's sum of the days says "меньше минуты" then.
std::string MinutesCell(int64_t minutes, int64_t tasks);
std::string CalendarCaption(int64_t minutes, int64_t tasks);
std::string OutcomesFigureCaption();
// "64%" of the tasks checked (see FirstTryPercent), or a dash when none was.
std::string FirstTryShare(const TaskCounts& counts);

// A sum inside a sentence keeps its numbers together: "76 + 25" never breaks beside its plus.
std::string KeepSumsTogether(std::string text);

// The kinds of mistakes: when there are none, the list's line, the chart's caption.
std::string NoMistakesAtAll();
std::string NoMistakesLately();
std::string MistakeLine(const MistakeFigure& mistake, EarlierPeriod earlier, bool history_set_aside);
std::string MistakesFigureCaption();
// The kinds' titles begin a line; inside a sentence their first letter is small.
std::string Lowercase(const std::string& title);

// A task's checks: "85 ✓", the checks left out in print, the help.
std::string CheckText(const std::string& entered, bool right);
std::string MoreChecks(int64_t left_out);
std::string HelpMark(bool after_checks);

std::string LastTasksHeading();
inline constexpr const char* kNoTasksYet = "Задач пока нет.";

// A run whose score file could not be read, and on paper all such runs in one sentence.
std::string UnreadScoreNote(int64_t run_started_at, const std::string& score_file);
std::string UnreadScoresInPrint(const std::vector<int64_t>& runs, const std::string& score_file);

}  // namespace section_words
}  // namespace report
