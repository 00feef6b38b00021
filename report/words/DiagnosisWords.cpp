// The sentences around the child's own numbers; what each procedure does is said by its catalogue row,
// so the page and the text say the same thing.
#include "report/words/DiagnosisWords.h"

#include <algorithm>

#include "diagnosis/Digits.h"
#include "history/LocalCalendar.h"
#include "report/words/RussianWords.h"
#include "report/words/SectionWords.h"
#include "report/words/TaskText.h"

namespace report {
namespace {

// Turns the findings of a diagnosis into Russian sentences for the page and short English lines
// for the text output. The helpers in the unnamed namespace choose the grammatical form a count
// needs, write shares such as "5 из 6 задач" and reduce moments to local days; the public
// functions put these around the procedure's own words. Nothing is kept between calls: each text
// depends only on the finding passed in.
constexpr WordForms kTimes = {"раз", "раза", "раз"};
// After "через": через 1 задачу, 2 задачи, 5 задач.
constexpr WordForms kTasksAfter = {"задачу", "задачи", "задач"};

// Whether a count takes the singular form in Russian: 1, 21 and 101 do, while 11 and 111 do not,
// since their last two digits are 11. After "из" this chooses "задачи" over "задач".
bool EndsInOne(int number) { return number % 10 == 1 && number % 100 != 11; }

// "5 из 6 задач с переносом", "1 из 1 задачи"; without its kind of tasks, "where the rule goes wrong".
std::string OutOf(int part, int whole, std::string_view such) {
  std::string text = Number(part) + " из " + Number(whole) + (EndsInOne(whole) ? " задачи" : " задач");
  return text + (such.empty() ? std::string(", где это правило даёт ошибку") : " " + std::string(such));
}

// The share alone, for sentences that say elsewhere which tasks are meant: "1 из 21 задачи", "3 из
// 20 задач".
std::string OutOfTasks(int part, int whole) {
  return Number(part) + " из " + Number(whole) + (EndsInOne(whole) ? " задачи" : " задач");
}

// "в последних 20 задачах", "в последней 21 задаче".
std::string InTheLast(int count) {
  return EndsInOne(count) ? "в последней " + Number(count) + " задаче"
                          : "в последних " + Number(count) + " задачах";
}

std::string EnglishOutOf(int part, int whole, std::string_view such) {
  std::string text = Plain(part) + " of " + Plain(whole) + " tasks";
  return such.empty() ? text : text + " " + std::string(such);
}

// Only a negative result means that the boxes gave no number; a written 0 is still printed as an
// answer.
std::string Written(const diagnosis::AnswerExample& example) {
  const int32_t written = diagnosis::WrittenNumber(example.boxes);
  return written < 0 ? "(not all boxes)" : Plain(written);
}

// "2027-01-03": a day in the text output, as its task lines write it.
std::string EnglishDay(int64_t at) { return LocalTime(at).substr(0, 10); }

// The local days a habit was used on, in order.
std::vector<int64_t> DaysOf(const diagnosis::ProcedureFinding& finding) {
  // Each day is compared only with the one before it, so `used_at` must be in time order for a day
  // to appear once. Two uses on 3 January and one on 5 January give two days.
  std::vector<int64_t> days;
  for (const int64_t at : finding.used_at) {
    const int64_t day = history::LocalDay(at);
    if (days.empty() || days.back() != day) days.push_back(day);
  }
  return days;
}

// The finding must have its `procedure` set. The result is a reference into that procedure's row,
// not a copy, so it lasts only as long as the row.
const diagnosis::ProcedureWords& WordsOf(const diagnosis::ProcedureFinding& finding) {
  return finding.procedure->words;
}

}  // namespace

// Ends without a full stop, so that more can follow, such as the text of `FindingExample`, which
// opens with a semicolon. For a fading habit the overall share stays in front and is followed by
// the two shares on either side of `since_at`.
std::string FindingSentence(const diagnosis::ProcedureFinding& finding) {
  std::string sentence = std::string(WordsOf(finding).does) + ": так в " +
                         OutOf(finding.explained, finding.applicable, WordsOf(finding).such_tasks);
  if (finding.fading) {
    const diagnosis::Fading& fading = *finding.fading;
    sentence += "; но всё реже: до " + ShortDate(history::LocalDay(fading.since_at)) + " — " +
                OutOfTasks(fading.before.used, fading.before.tasks) + ", с тех пор — " +
                OutOfTasks(fading.since.used, fading.since.tasks);
  }
  return sentence;
}

std::string HabitDays(const diagnosis::ProcedureFinding& finding) {
  std::string text;
  for (const int64_t day : DaysOf(finding)) text += (text.empty() ? "" : ", ") + ShortDate(day);
  return "Так было в эти дни: " + text + ".";
}

// Counts how many entries are left over once the days of all habits are merged. Since `DaysOf`
// gives each habit's day once, a surplus entry means a day shared with another habit. Days 3, 5
// and 4, 5 make four entries with three distinct, a surplus of 1, so the habits take turns; 3, 5
// and 3, 5 leave a surplus of 2 and do not. A day shared by three habits counts as 2. A single
// habit has nothing to alternate with and gives false.
bool ByDay(const std::vector<diagnosis::ProcedureFinding>& habits) {
  std::vector<int64_t> all;
  for (const diagnosis::ProcedureFinding& habit : habits) {
    const std::vector<int64_t> days = DaysOf(habit);
    all.insert(all.end(), days.begin(), days.end());
  }
  // `std::unique` drops only neighbours that are equal, so the days of different habits must be
  // sorted together first.
  std::sort(all.begin(), all.end());
  // One day shared may be a slip that happens to write the other habit's answer.
  const auto distinct = std::unique(all.begin(), all.end()) - all.begin();
  // `all` keeps its full size because nothing is erased after `std::unique`; the difference from
  // `distinct` is therefore the surplus.
  return habits.size() > 1 && static_cast<int64_t>(all.size()) - distinct <= 1;
}

std::string FindingAdvice(const diagnosis::ProcedureFinding& finding) {
  return std::string(finding.procedure->practice);
}

std::string FactSentence(const diagnosis::FactFinding& fact) {
  return Sum(fact.pair.smaller, fact.pair.larger) + ": пишет " + Plain(fact.result) + " (" +
         Counted(fact.wrong, kTimes) + " из " + Number(fact.met) + ")";
}

const char* FactsAdvice() {
  return "Дома: повторять эти примеры устно, по нескольку раз в день, и проверять на пальцах или "
         "счётных палочках.";
}

std::string SlipsSentence(const diagnosis::Diagnosis& diagnosis) {
  return "Ошибки без системы (с первого раза неверно " +
         OutOfTasks(diagnosis.wrong_first_checks, diagnosis.recent_tasks) +
         "): ни один неверный способ их не объясняет, а задачи, где такие способы ошибаются, решены "
         "верно. Это описки от спешки, а не пробел в понимании. Помогает одно: перед проверкой ещё раз "
         "сложить каждый разряд.";
}

// The counts so far come from `diagnosis`, the forecast from `early`. `told_share_percent` is
// worded as children out of 100, so it has to be a percentage and not a fraction.
std::string TooFewSentence(const diagnosis::Diagnosis& diagnosis, const diagnosis::TooEarly& early) {
  return "Причину ошибок называть пока рано: с первого раза неверно " +
         OutOfTasks(diagnosis.wrong_first_checks, diagnosis.recent_tasks) +
         ", и по этим ответам ещё нельзя отличить неверный способ от случайных описок. У " +
         Number(early.told_share_percent) + " детей из 100 это становится ясно за " +
         Counted(early.more_tasks, kTasksAfter) + ".";
}

std::string ExampleDay(const diagnosis::AnswerExample& example) {
  return ShortDate(history::LocalDay(example.at));
}

// Without a procedure the finding is about an addition fact, and only then is `pair` read. Both
// forms of `what` must fit after "Раньше случалось", hence the procedure's `did` rather than its
// `does`. With `repeated` 0 and `chances` 20 the second sentence says "ни разу в последних 20
// задачах"; with `repeated` 1 it says "Теперь редко: 1 из 20 задач". The closing words about where
// it could have happened suit both.
std::string GoneSentence(const diagnosis::GoneFinding& gone) {
  const std::string what = gone.procedure ? std::string(gone.procedure->words.did)
                                          : "ошибаться в " + Sum(gone.pair.smaller, gone.pair.larger);
  const std::string last = " (последний раз — " + ShortDate(history::LocalDay(gone.last_seen_at)) + ")";
  const std::string now = gone.repeated == 0
                              ? "Теперь прошло — молодец: ни разу " + InTheLast(gone.chances)
                              : "Теперь редко: " + OutOfTasks(gone.repeated, gone.chances);
  return "Раньше случалось " + what + last + ". " + now + ", где это могло случиться.";
}

// Uses only the first example, and gives an empty string when there is none, so the result can be
// appended without a test.
std::string FindingExample(const std::vector<diagnosis::AnswerExample>& examples) {
  if (examples.empty()) return "";
  const diagnosis::AnswerExample& example = examples.front();
  // An answer with nothing entered would leave a gap after the arrow, so fixed words take its
  // place. The right sum is worked out from the addends: 58 and 67 give 125.
  const std::string entered = EnteredSum(example.boxes);
  return "; например, " + Sum(example.first, example.second) + " → " +
         (entered.empty() ? std::string(section_words::kEmptyAnswer) : entered) + " вместо " +
         std::to_string(example.first + example.second) + " (" + ExampleDay(example) + ")";
}

// The English counterpart of `FindingSentence`, with the procedure's key in front. The examples
// are part of this line, so nothing has to be appended to it.
std::string FindingLine(const diagnosis::ProcedureFinding& finding) {
  std::string line = std::string(finding.procedure->key) + ": " + std::string(WordsOf(finding).english) +
                     ", " +
                     EnglishOutOf(finding.explained, finding.applicable, WordsOf(finding).english_of);
  if (finding.fading) {
    line += ", fading: " + Plain(finding.fading->before.used) + " of " +
            Plain(finding.fading->before.tasks) + " before " + EnglishDay(finding.fading->since_at) +
            ", " + Plain(finding.fading->since.used) + " of " + Plain(finding.fading->since.tasks) +
            " since";
  }
  // Lists every example the finding carries, where `FindingExample` takes one; the first opens
  // with "; e.g. " and the others follow after commas.
  for (size_t index = 0; index < finding.examples.size(); ++index) {
    const diagnosis::AnswerExample& example = finding.examples[index];
    line += (index == 0 ? "; e.g. " : ", ") + Sum(example.first, example.second) + " -> " +
            Written(example) + " (" + EnglishDay(example.at) + ")";
  }
  return line;
}

std::string FactLine(const diagnosis::FactFinding& fact) {
  return "fact " + diagnosis::FactKey(fact.pair) + ": writes " + Plain(fact.result) + " (" +
         Plain(fact.wrong) + " of " + Plain(fact.met) + " times)";
}

std::string SlipsLine(const diagnosis::Diagnosis& diagnosis) {
  return std::string(diagnosis::kSlipsKey) + ": " + Plain(diagnosis.wrong_first_checks) + " of " +
         Plain(diagnosis.recent_tasks) +
         " tasks wrong at the first check, none written by a wrong procedure";
}

// Draws on the same four numbers as `TooFewSentence`, so a change to what one of them counts has
// to suit both wordings.
std::string TooFewLine(const diagnosis::Diagnosis& diagnosis, const diagnosis::TooEarly& early) {
  return std::string(diagnosis::kTooFewKey) + ": " + Plain(diagnosis.wrong_first_checks) + " of " +
         Plain(diagnosis.recent_tasks) + " tasks wrong at the first check; " + Plain(early.more_tasks) +
         " more tasks tell the cause for " + Plain(early.told_share_percent) + " % of children";
}

// Chooses between procedure and fact, and between gone and rare, by the same tests as
// `GoneSentence`. The count is printed even when it is zero: "carry-ignored gone: 0 in the last 20
// such tasks".
std::string GoneLine(const diagnosis::GoneFinding& gone) {
  const std::string what =
      gone.procedure ? std::string(gone.procedure->key) : "fact " + diagnosis::FactKey(gone.pair);
  return what + (gone.repeated == 0 ? " gone: " : " rare now: ") + Plain(gone.repeated) +
         " in the last " + Plain(gone.chances) + " such tasks, last seen " +
         EnglishDay(gone.last_seen_at);
}

}  // namespace report
