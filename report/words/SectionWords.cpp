// A pupil's section in Russian: every count in it is the figures' or the constant's own number.
#include "report/words/SectionWords.h"

#include <optional>
#include <string_view>
#include <utility>
#include <variant>

#include "lesson/Ladder.h"
#include "report/figures/FirstTryShare.h"
#include "report/figures/PupilHistory.h"
#include "report/words/DiagnosisWords.h"
#include "report/words/NextStepsWords.h"
#include "report/words/RussianWords.h"

namespace report {
namespace section_words {
namespace {

static_assert(kMistakeWindowDays % 7 == 0, "the mistakes' window is told in whole weeks");
// The assert above keeps this division from dropping days; 28 days would give 4. The same number
// names both the latest period and the equal one before it.
constexpr int64_t kMistakeWeeks = kMistakeWindowDays / 7;

// As the lesson draws them: a tens digit may be 0, so a one-digit number comes on every rung
// (46 + 6), and a hundreds digit may be 0 too.
constexpr std::array<const char*, ladder::kTopRung> kRungTasks = {
    "однозначные и двузначные числа без нуля в единицах", "первое число бывает трёхзначным",
    "в единицах бывает ноль", "оба числа бывают трёхзначными"};

// A kind of mistake is counted in tasks: "в 1 задаче", "в 7 задачах".
std::string InTasks(int64_t tasks) { return "в " + Counted(tasks, {"задаче", "задачах", "задачах"}); }

// The sentences here put this after "за" and "в", where the nominative fits counts such as "четыре
// недели" but not a single week, which would need "одну неделю".
std::string Weeks(int64_t weeks) { return CountedInWords(weeks, kWeeks, NounGender::kFeminine); }

// The same rounding as MinutesCell's, in words.
std::string MinutesOfPractice(int64_t minutes, int64_t tasks) {
  // Tasks done in less than a whole minute come as 0 minutes, which would read as no practice.
  // With no tasks either, 0 is the truth and is printed as "0 минут".
  return tasks > 0 && minutes == 0 ? "меньше минуты" : Counted(minutes, kMinutes);
}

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
  return "в те же дни прошлой недели — " + FirstTryShare(glance.last_week);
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
  // Fewer is told as the difference, with praise: 7 before and 4 now give "на 3 меньше". An
  // increase gets only the earlier number, without a judgement; the reader sets it against the
  // current count that MistakeLine puts first.
  if (mistake.before > mistake.recent)
    return "на " + Number(mistake.before - mistake.recent) + " меньше, чем за " + before + " — хорошо!";
  if (mistake.before == mistake.recent) return "столько же, сколько за " + before;
  return "за " + before + " — " + Number(mistake.before);
}

}  // namespace

std::array<const char*, 5> SharesColumns(bool by_month) {
  return {by_month ? "Месяц" : "Неделя с", "Задач", "Проверено", "Верно сразу", "Доля"};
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
  // Both forms end in a space so that another sentence can follow directly. RunGoingLine and
  // TodayLine do the same; WeekComparison doesn't.
  if (glance.this_week.tasks == 0) return "На этой неделе занятий пока не было. ";
  return "На этой неделе " + Counted(glance.this_week.tasks, kTasks) + " за " +
         Counted(glance.this_week.days, kDays) + ", верно с первого раза " +
         FirstTryShare(glance.this_week) + " (" + EarlierShare(glance) + "). ";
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
  // The second number has no noun; it leans on the tasks counted just before. Praise is added only
  // when this week is strictly ahead, and a smaller or equal count passes without remark.
  std::string text = now + ", в те же дни прошлой недели — " + Number(glance.last_week.tasks) + ".";
  if (glance.this_week.tasks > glance.last_week.tasks) text += " Больше, чем тогда, — так держать!";
  return text;
}

std::string RungText(const Glance& glance) {
  // Rungs count from 1 and the table from 0, so rung - 1 is the current entry and rung the next:
  // on rung 2 the text names entry 1 and then entry 2. A rung outside 1 to kTopRung would read
  // outside the table.
  std::string text = "Ступень " + Number(glance.rung) + " из " + Number(ladder::kTopRung) + ": " +
                     kRungTasks[glance.rung - 1] + ". ";
  // Must return before the next line: on the top rung kRungTasks[glance.rung] is one past the end.
  // So the figures must give 0 points to go there.
  if (glance.points_to_next_rung == 0) return text + "Это самая высокая ступень.";
  return text + "До следующей (" + kRungTasks[glance.rung] + ") — ещё " +
         Counted(glance.points_to_next_rung, kPoints) + ".";
}

std::string ScoreUnreadNow(const std::string& score_file) {
  return "Файл с очками (" + score_file +
         ") сейчас не читается; программа покажет в сундуке 0 и не изменит этот файл.";
}

std::string ScoreFileMissing(const Glance& glance, const std::string& score_file) {
  return "Файла с очками (" + score_file + ") в папке нет; по истории у ученика " +
         Counted(glance.history_points, kPoints) + " — столько здесь и показано, и ступень по ним. " +
         "Без этого файла программа начнёт сундук с 0.";
}

std::string RunGoingLine(const RunGoing& going, int32_t chest) {
  return "Сейчас идёт занятие, начатое " + DateTime(going.started_at) + ": пока " +
         Counted(going.tasks, kTasks) + " и " + Counted(going.points, kPoints) +
         " за него, в сундуке сейчас " + Number(chest) + ". ";
}

std::string TodayLine(const TodayFigure& today, bool task_on_screen) {
  if (today.tasks == 0) return "Сегодня занятий пока не было. ";
  std::string outcomes;
  // The index is turned into history::Outcome, so the enum must run from 0 to kOutcomeCount - 1
  // without gaps, and its order is the order of the text. Outcomes with no tasks are left out.
  for (int outcome = 0; outcome < kOutcomeCount; ++outcome) {
    if (today.by_outcome[outcome] == 0) continue;
    outcomes += (outcomes.empty() ? "" : ", ") + Number(today.by_outcome[outcome]) + " " +
                OutcomeTitle(static_cast<history::Outcome>(outcome));
  }
  if (task_on_screen) outcomes += (outcomes.empty() ? "" : ", ") + std::string("1 ") + kTaskOnScreen;
  return "Сегодня " + Counted(today.tasks, kTasks) + ", " +
         MinutesOfPractice(today.minutes, today.tasks) + ": " + outcomes + ". ";
}

std::string AfterTheClockLine(const AfterTheClock& after_clock) {
  return "Время этих занятий — позже часов компьютера: у " +
         Counted(after_clock.tasks, {"задачи", "задач", "задач"}) + " (последняя — " +
         DateTime(after_clock.latest) +
         ") записано время, которого на часах ещё не было. Возможно, часы переставили или историю "
         "перенесли с другого компьютера; здесь эти задачи посчитаны по записанному времени.";
}

std::string PointsBeyondTasks(const Glance& glance, const std::string& score_file) {
  // The comparison isn't made here: the caller must know that the points exceed the tasks and that
  // an earlier history was set aside, as the sentence states both.
  return "Очков в сундуке (" + Number(glance.points) + ") больше, чем задач в истории (" +
         Number(glance.tasks) + "): очки прежних занятий копились в файле с очками (" + score_file +
         "), а сами те задачи остались в отложенной истории.";
}

std::string MinutesCell(int64_t minutes, int64_t tasks) {
  return tasks > 0 && minutes == 0 ? kUnderAMinute : Number(minutes);
}

std::string CalendarCaption(int64_t minutes, int64_t tasks) {
  return "Последние " + Weeks(kCalendarWeeks) +
         ": чем темнее клетка, тем больше задач; внизу — минуты занятий (всего " +
         MinutesOfPractice(minutes, tasks) + ")";
}

std::string OutcomesFigureCaption() { return "Задачи по дням за последние " + Weeks(kCalendarWeeks); }

std::string FirstTryShare(const TaskCounts& counts) {
  // The share is of the checked tasks, not of all of them. When there is no percent to give, the
  // text is kNothing, not 0%, which would mean that none was right.
  const std::optional<int64_t> percent = FirstTryPercent(counts.first_try, counts.checked);
  return percent ? std::to_string(*percent) + "%" : kNothing;
}

std::string KeepSumsTogether(std::string text) {
  static constexpr std::string_view kPlus = " + ";
  static constexpr std::string_view kJoinedPlus = "\u00a0+\u00a0";
  // The no-break spaces keep a line from ending in the middle of "47 + 38". The joined form is
  // longer, 5 bytes in UTF-8 against 3, so the search goes on after its length, not after the old
  // one's.
  for (size_t at = text.find(kPlus); at != std::string::npos; at = text.find(kPlus, at)) {
    text.replace(at, kPlus.size(), kJoinedPlus);
    at += kJoinedPlus.size();
  }
  return text;
}

std::string NoMistakesAtAll() {
  // Twice the weeks: the claim covers both the recent period and the one before it, while
  // NoMistakesLately speaks of the recent one alone.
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
  // A Cyrillic letter is two bytes in UTF-8, so a bytewise tolower can't change it; pairs of
  // strings are matched instead. "Забытый перенос" loses the two bytes of "З" and gets "з". A
  // title with another first letter comes back as it was, so a new initial needs a pair here.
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
  // `runs` must not be empty and must be in time order, as its first and last entries are told as
  // the ends of the period. The noun's forms are those after "в": "в 1 занятии", "в 2 занятиях".
  return "В " + Counted(static_cast<int64_t>(runs.size()), {"занятии", "занятиях", "занятиях"}) + " с " +
         DateTime(runs.front()) + " по " + DateTime(runs.back()) + " файл с очками (" + score_file +
         ") не удалось прочитать, поэтому их очки в него не добавлены. Файл оставлен как был; каждое "
         "занятие названо на странице на экране.";
}

}  // namespace section_words

namespace {

// "Главная трудность — ...": the habit used most, with its share and an example; the others named and
// the sums not yet known after it.
std::string CausesSummary(const diagnosis::CausesNamed& causes) {
  using section_words::Lowercase;
  // With no habit the first of the facts is taken unchecked, so a CausesNamed must hold at least
  // one procedure or one fact.
  if (causes.procedures.empty()) {
    return "Главная трудность — пока не выучено сложение " + FactSentence(causes.facts.front()) +
           FindingExample(causes.facts.front().examples) + ".";
  }
  const diagnosis::ProcedureFinding& main = causes.procedures.front();
  std::string text =
      "Главная трудность — " + Lowercase(FindingSentence(main)) + FindingExample(main.examples) + ".";
  // Just the second habit is named: a third or later one doesn't appear in this summary, and
  // neither does any entry of the facts after the first.
  if (causes.procedures.size() > 1)
    text += " И ещё: " + Lowercase(FindingSentence(causes.procedures[1])) + ".";
  if (!causes.facts.empty())
    text += " И пока не выучено сложение " + FactSentence(causes.facts.front()) + ".";
  return text;
}

// "Прошло: ... — молодец! ": a habit that has gone, praised before anything else.
std::string GoneSummary(const diagnosis::Diagnosis& diagnosis) {
  std::string text;
  for (const diagnosis::GoneFinding& gone : diagnosis.gone) {
    // A habit that came back even once gets no praise, and an entry without a procedure has no
    // words to print. With nothing to praise the result is empty, so MainTrouble can put it in
    // front of any text; the closing space parts it from what follows.
    if (gone.repeated == 0 && gone.procedure != nullptr)
      text += "Прошло: больше не случается " + std::string(gone.procedure->words.did) + " — молодец! ";
  }
  return text;
}

}  // namespace

std::string MainTrouble(const PupilFigures& figures) {
  using section_words::Lowercase;
  using section_words::Weeks;
  // A habit that has gone is praised first. A cause named by the diagnosis says more than the most
  // frequent kind of mistake; too early to name one, the page says so and names nothing in its place.
  const diagnosis::Diagnosis& diagnosis = figures.diagnosis;
  const std::string gone = GoneSummary(diagnosis);
  // The test for empty guards front(). Looking at the first entry alone is enough only while the
  // figures put the most frequent recent mistake first: then 0 there means 0 in the rest.
  if (figures.mistakes.empty() || figures.mistakes.front().recent == 0)
    return gone + "За последние " + Weeks(section_words::kMistakeWeeks) + " ошибок нет.";
  // An empty result means that the verdict has no sentence of its own, and the most frequent kind
  // is told instead. Each lambda spells out its return type because std::visit needs the same type
  // from all, and a bare std::nullopt would give another. A new verdict needs a handler here, or
  // the visit won't build.
  const std::optional<std::string> named = std::visit(
      diagnosis::Overloaded{
          [](const diagnosis::CausesNamed& causes) -> std::optional<std::string> {
            return CausesSummary(causes);
          },
          [](const diagnosis::MistakesGather& gather) -> std::optional<std::string> {
            return WhereSummary(gather.where) + FindingExample(gather.where.examples) + ".";
          },
          [&diagnosis](const diagnosis::TooEarly& early) -> std::optional<std::string> {
            return TooFewSentence(diagnosis, early);
          },
          [](const diagnosis::Slips&) -> std::optional<std::string> { return std::nullopt; },
          [](const diagnosis::NoMistakes&) -> std::optional<std::string> { return std::nullopt; }},
      diagnosis.verdict);
  if (named) return gone + *named;
  const MistakeFigure& main = figures.mistakes.front();
  const std::string counted =
      section_words::InTasks(main.recent) + " за " + Weeks(section_words::kMistakeWeeks);
  // Slips and NoMistakes reach this line. The second comes here only when the figures still count
  // a recent mistake, so it gets the plain wording, which says nothing of the reason.
  std::string text = std::holds_alternative<diagnosis::Slips>(diagnosis.verdict)
                         ? "Ошибки без системы — это описки, а не пробел в понимании; чаще других — " +
                               Lowercase(MistakeTitle(main)) + " (" + counted + ")"
                         : "Чаще всего трудно: " + Lowercase(MistakeTitle(main)) + " — " + counted;
  if (main.example) text += ", например «" + ExampleText(*main.example) + "»";
  return gone + text + ".";
}

}  // namespace report
