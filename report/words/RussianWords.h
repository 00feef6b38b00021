// The parent's page in words: Russian names of places, kinds, outcomes, dates and counted things.
#pragma once

#include <cstdint>
#include <string>

#include "history/HistoryReader.h"
#include "history/HistoryUnavailable.h"
#include "history/MistakeKind.h"
#include "report/figures/PupilFigures.h"
#include "report/figures/SetAsideHistories.h"

namespace report {

// The pupil table's Russian word ("Девочка"), the name itself for any other pupil.
std::string PupilHeading(const std::string& pupil);
// "Мальчик пока не решал задач ...": the empty state of a pupil without a history.
std::string NoTasksYet(const std::string& pupil);
// "задача", "задачи", "задач" after `count`: Plural(5, {"задача", "задачи", "задач"}) -> "5 задач".
struct WordForms {
  const char* one;
  const char* few;
  const char* many;
};
std::string Counted(int64_t count, WordForms forms);
// A count as Russian print writes it, thousands set off by a narrow no-break space: "146 000".
std::string Number(int64_t count);
inline constexpr WordForms kTasks = {"задача", "задачи", "задач"};
inline constexpr WordForms kAnswers = {"ответ", "ответа", "ответов"};
inline constexpr WordForms kAttempts = {"попытка", "попытки", "попыток"};
inline constexpr WordForms kDays = {"день", "дня", "дней"};
inline constexpr WordForms kPoints = {"очко", "очка", "очков"};
inline constexpr WordForms kMinutes = {"минута", "минуты", "минут"};
inline constexpr WordForms kWeeks = {"неделя", "недели", "недель"};
// "двадцать задач", "пять недель": a small count in words, as a sentence writes it; from 100 on in
// digits. The nominative, which a count of two or more keeps in the accusative too ("за четыре
// недели").
enum class NounGender { kMasculine, kFeminine, kNeuter };
std::string CountedInWords(int64_t count, WordForms forms, NounGender gender);

const char* KindTitle(history::MistakeKind kind);
// A row of the kinds of mistake: its kind's title, or the named cause's own words ("Не прибавляет
// единицу переноса к следующему разряду").
std::string MistakeTitle(const MistakeFigure& mistake);
// The same cut at a word to fit above the chart's bars on a phone: "Записывает под каждым разрядом
// всю его сумму…".
std::string MistakeChartTitle(const MistakeFigure& mistake);
// "47 + 38: написано 75 — забыт перенос в десятки"; "55 + 86: ничего не написано"; a digit where
// the right sum has none is "лишняя цифра в сотнях"; a named cause's answer is "86 + 77: написано
// 1513", the cause said by its row.
std::string ExampleText(const MistakeExample& example);
const char* OutcomeTitle(history::Outcome outcome);
// The sum as the boxes showed it, a blank box inside as "□"; empty when all were blank.
std::string EnteredSum(const std::string& boxes);
// "12.06.2026 11:00 прежняя история занятий оказалась повреждена...": where its tasks are now.
std::string SetAsideNotice(const SetAsideHistory& aside);
// Why the history could not be read and what the parent can do, after "Историю занятий не удалось
// прочитать: ".
std::string HistoryProblem(history::Unavailability reason);
// The same where a link beside the history is to blame: which one, whose, and that it is to go.
std::string LinkBesideProblem(const history::Obstacle& link);
// "Занятия не записываются…": a file beside the history that a lesson can neither use nor move,
// whose it is, and that it must be removed.
std::string RecordingBlockedNotice(const history::Obstacle& obstacle);

// Why a save failed, from its IoError's code and the errno value behind it (0 for none), after
// "не удалось сохранить: ".
std::string SaveFailureReason(int error_code, int system_error);
// The note on a run that ended with the pupil's score not saved to `score_file`: its time, the
// points and the reason.
std::string UnsavedScoreNote(const history::UnsavedScoreRecord& unsaved, const std::string& score_file);

// "16 дек", "пн 16 дек", "декабрь", "декабрь 2026", "16.12.2026 15:02".
std::string ShortDate(int64_t day);
std::string WeekdayDate(int64_t day);
std::string MonthName(int64_t day);
std::string MonthTitle(int64_t day);
std::string DateTime(int64_t ms_since_epoch);

}  // namespace report
