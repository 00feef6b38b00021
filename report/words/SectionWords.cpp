// A pupil's section in Russian: every count in it is the figures' or the constant's own number.
#include "report/words/SectionWords.h"

#include <string_view>
#include <utility>

#include "lesson/Ladder.h"
#include "report/figures/PupilHistory.h"
#include "report/words/DiagnosisWords.h"
#include "report/words/NextStepsWords.h"
#include "report/words/RussianWords.h"

namespace report {
namespace section_words {
namespace {

static_assert(kMistakeWindowDays % 7 == 0, "the mistakes' window is told in whole weeks");
constexpr int64_t kMistakeWeeks = kMistakeWindowDays / 7;

// As the lesson draws them: a tens digit may be 0, so a one-digit number comes on every rung
// (46 + 6), and a hundreds digit may be 0 too.
constexpr std::array<const char*, ladder::kTopRung> kRungTasks = {
    "однозначные и двузначные числа без нуля в единицах", "первое число бывает трёхзначным",
    "в единицах бывает ноль", "оба числа бывают трёхзначными"};

// A kind of mistake is counted in tasks: "в 1 задаче", "в 7 задачах".
std::string InTasks(int64_t tasks) { return "в " + Counted(tasks, {"задаче", "задачах", "задачах"}); }

std::string Weeks(int64_t weeks) { return CountedInWords(weeks, kWeeks, NounGender::kFeminine); }

// A history that begins inside the period compared with: the child's first practice, unless an
// earlier history was set aside.
std::string NothingEarlier(bool history_set_aside) {
  return history_set_aside ? "более ранние занятия — в отложенной истории" : "раньше занятий не было";
}

// The share right at the first try on the same days of last week, or why there is none.
std::string EarlierShare(const Glance& glance) {
  switch (glance.earlier_week) {
    case EarlierPeriod::kNoPracticeAtAll:
      return NothingEarlier(glance.history_set_aside);
    case EarlierPeriod::kNoPracticeInIt:
      return "в те же дни прошлой недели занятий не было";
    case EarlierPeriod::kPractised:
      break;
  }
  return "в те же дни прошлой недели — " + Percent(glance.last_week.first_try, glance.last_week.tasks);
}

// How the tasks with this kind in the last four weeks compare with the four weeks before.
std::string MistakeChange(const MistakeFigure& mistake, EarlierPeriod earlier, bool history_set_aside) {
  const std::string before = Weeks(kMistakeWeeks) + " до этого";
  switch (earlier) {
    case EarlierPeriod::kNoPracticeAtAll:
      return NothingEarlier(history_set_aside);
    case EarlierPeriod::kNoPracticeInIt:
      return "в " + before + " занятий не было";
    case EarlierPeriod::kPractised:
      break;
  }
  if (mistake.before > mistake.recent)
    return "на " + Number(mistake.before - mistake.recent) + " меньше, чем за " + before + " — хорошо!";
  if (mistake.before == mistake.recent) return "столько же, сколько за " + before;
  return "за " + before + " — " + Number(mistake.before);
}

// "; например, 58 + 67 → 15 вместо 125": one of the child's own answers behind a finding.
std::string FindingExample(const std::vector<diagnosis::AnswerExample>& examples) {
  if (examples.empty()) return "";
  const diagnosis::AnswerExample& example = examples.front();
  const std::string entered = EnteredSum(example.boxes);
  return "; например, " + std::to_string(example.first) + " + " + std::to_string(example.second) +
         " → " + (entered.empty() ? kEmptyAnswer : entered) + " вместо " +
         std::to_string(example.first + example.second);
}

}  // namespace

std::array<const char*, 4> SharesColumns(bool by_month) {
  return {by_month ? "Месяц" : "Неделя с", "Задач", "Верно сразу", "Доля"};
}

std::string SharesFigureCaption(bool by_month) {
  return by_month ? "Доля задач, решённых верно с первого раза, по месяцам"
                  : "Доля задач, решённых верно с первого раза, по неделям";
}

std::array<std::string, 4> MistakesColumns() {
  return {"Ошибка", "Последние " + Counted(kMistakeWeeks, kWeeks),
          Counted(kMistakeWeeks, kWeeks) + " до этого", "Пример"};
}

std::string HistoryLine(const Glance& glance) {
  return "В истории " + Counted(glance.tasks, kTasks) + " за " + Counted(glance.days, kDays) +
         ". Каждая задача — шаг вперёд!";
}

std::string ThisWeekLine(const Glance& glance) {
  if (glance.this_week.tasks == 0) return "На этой неделе занятий пока не было. ";
  return "На этой неделе " + Counted(glance.this_week.tasks, kTasks) + " за " +
         Counted(glance.this_week.days, kDays) + ", верно с первого раза " +
         Percent(glance.this_week.first_try, glance.this_week.tasks) + " (" + EarlierShare(glance) +
         "). ";
}

std::string WeekComparison(const Glance& glance) {
  const std::string now = "С понедельника " + Counted(glance.this_week.tasks, kTasks);
  switch (glance.earlier_week) {
    case EarlierPeriod::kNoPracticeAtAll:
      return now + "; " + NothingEarlier(glance.history_set_aside) + ".";
    case EarlierPeriod::kNoPracticeInIt:
      return now + "; в те же дни прошлой недели занятий не было.";
    case EarlierPeriod::kPractised:
      break;
  }
  std::string text = now + ", в те же дни прошлой недели — " + Number(glance.last_week.tasks) + ".";
  if (glance.this_week.tasks > glance.last_week.tasks) text += " Больше, чем тогда, — так держать!";
  return text;
}

std::string RungText(const Glance& glance) {
  std::string text = "Ступень " + Number(glance.rung) + " из " + Number(ladder::kTopRung) + ": " +
                     kRungTasks[glance.rung - 1] + ". ";
  if (glance.points_to_next_rung == 0) return text + "Это самая высокая ступень.";
  return text + "До следующей (" + kRungTasks[glance.rung] + ") — ещё " +
         Counted(glance.points_to_next_rung, kPoints) + ".";
}

std::string ScoreUnreadNow(const std::string& score_file) {
  return "Файл с очками (" + score_file +
         ") сейчас не читается; программа покажет в сундуке 0 и не изменит этот файл.";
}

std::string PointsBeyondTasks(const Glance& glance, const std::string& score_file) {
  return "Очков в сундуке (" + Number(glance.points) + ") больше, чем задач в истории (" +
         Number(glance.tasks) + "): очки прежних занятий копились в файле с очками (" + score_file +
         "), а сами те задачи остались в отложенной истории.";
}

std::string CalendarCaption(int64_t minutes) {
  return "Последние " + Weeks(kCalendarWeeks) +
         ": чем темнее клетка, тем больше задач; внизу — минуты занятий (всего " +
         Counted(minutes, kMinutes) + ")";
}

std::string OutcomesFigureCaption() { return "Задачи по дням за последние " + Weeks(kCalendarWeeks); }

std::string Percent(int64_t part, int64_t whole) {
  return whole == 0 ? kNothing : std::to_string((part * 100 + whole / 2) / whole) + "%";
}

std::string NoMistakesAtAll() {
  return "За последние " + Weeks(2 * kMistakeWeeks) + " ошибок нет — замечательно!";
}

std::string NoMistakesLately() {
  return "За последние " + Weeks(kMistakeWeeks) + " ни одной ошибки — отлично!";
}

std::string MistakeLine(const MistakeFigure& mistake, EarlierPeriod earlier, bool history_set_aside) {
  const std::string example = mistake.example ? ExampleText(*mistake.example) : kNothing;
  return InTasks(mistake.recent) + " за " + Weeks(kMistakeWeeks) + " (" +
         MistakeChange(mistake, earlier, history_set_aside) + "). Например: «" + example + "».";
}

std::string MistakesFigureCaption() {
  return "Задачи с ошибкой за последние " + Weeks(kMistakeWeeks) + " (сплошная полоса) и за " +
         Weeks(kMistakeWeeks) + " до них (штриховка)";
}

std::string Lowercase(const std::string& title) {
  static constexpr std::array<std::pair<const char*, const char*>, 6> kCapitals = {
      {{"З", "з"}, {"Л", "л"}, {"П", "п"}, {"Д", "д"}, {"Н", "н"}, {"С", "с"}}};
  for (const auto& [upper, lower] : kCapitals) {
    if (title.starts_with(upper)) return lower + title.substr(std::string_view(upper).size());
  }
  return title;
}

std::string CheckText(const std::string& entered, bool right) {
  return (entered.empty() ? kEmptyAnswer : entered) + (right ? " ✓" : " ✗");
}

std::string MoreChecks(int64_t left_out) { return ", … ещё " + Counted(left_out, kAttempts) + " …"; }

std::string HelpMark(bool after_checks) { return after_checks ? " (подсказка)" : "подсказка"; }

std::string LastTasksHeading() {
  return "Последние " + CountedInWords(kLastTasksOnPage, kTasks, NounGender::kFeminine);
}

std::string UnreadScoreNote(int64_t run_started_at, const std::string& score_file) {
  return "Занятие " + DateTime(run_started_at) + ": файл с очками (" + score_file +
         ") не удалось прочитать, поэтому очки этого занятия в него не добавлены. Файл оставлен как "
         "был.";
}

std::string UnreadScoresInPrint(const std::vector<int64_t>& runs, const std::string& score_file) {
  return "В " + Counted(static_cast<int64_t>(runs.size()), {"занятии", "занятиях", "занятиях"}) + " с " +
         DateTime(runs.front()) + " по " + DateTime(runs.back()) + " файл с очками (" + score_file +
         ") не удалось прочитать, поэтому их очки в него не добавлены. Файл оставлен как был; каждое "
         "занятие названо на странице на экране.";
}

}  // namespace section_words

std::string MainTrouble(const PupilFigures& figures) {
  using section_words::Lowercase;
  using section_words::Weeks;
  if (figures.mistakes.empty() || figures.mistakes.front().recent == 0)
    return "За последние " + Weeks(section_words::kMistakeWeeks) + " ошибок нет.";
  // A cause named by the diagnosis says more than the most frequent kind of mistake; too early to
  // name one, the page says so and names nothing in its place.
  const diagnosis::Diagnosis& diagnosis = figures.diagnosis;
  switch (diagnosis.verdict) {
    case diagnosis::Verdict::kProcedure:
      return "Главная трудность — " + Lowercase(FindingSentence(*diagnosis.procedure)) +
             section_words::FindingExample(diagnosis.procedure->examples) + ".";
    case diagnosis::Verdict::kFacts:
      return "Главная трудность — пока не выучено сложение " + FactSentence(diagnosis.facts.front()) +
             section_words::FindingExample(diagnosis.facts.front().examples) + ".";
    case diagnosis::Verdict::kTooFewAnswers:
      return diagnosis.where ? WhereSummary(*diagnosis.where) : TooFewSentence(diagnosis);
    case diagnosis::Verdict::kSlips:
    case diagnosis::Verdict::kNoMistakes:
      break;
  }
  const MistakeFigure& main = figures.mistakes.front();
  const std::string counted =
      section_words::InTasks(main.recent) + " за " + Weeks(section_words::kMistakeWeeks);
  std::string text = diagnosis.slips()
                         ? "Ошибки без системы — это описки, а не пробел в понимании; чаще других — " +
                               Lowercase(KindTitle(main.kind)) + " (" + counted + ")"
                         : "Чаще всего трудно: " + Lowercase(KindTitle(main.kind)) + " — " + counted;
  if (main.example) text += ", например «" + ExampleText(*main.example) + "»";
  return text + ".";
}

}  // namespace report
