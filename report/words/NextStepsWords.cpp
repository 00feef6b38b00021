// The kinds of task in the words a parent uses for them, the child's counts passed in; what a
// procedure does is its catalogue row's, so the telling lines say what the finding would say.
#include "report/words/NextStepsWords.h"

#include <string_view>

#include "diagnosis/Results.h"
#include "report/words/RussianWords.h"
#include "report/words/TaskText.h"

namespace report {
namespace {

// Words for what a parent does next: where the mistakes gather, and what each possible answer to a
// telling task would reveal. `WordsOf` gives the phrases for a kind of task and `SplitText` sets
// the child's counts beside them, so the sentences, the summary and the English line name a kind
// alike. The telling functions instead take their words from the procedures and facts attached to
// an answer. Nothing is stored; each call builds its text from its arguments.
struct KindWords {
  const char* with;     // "с переносом": the tasks of the kind
  const char* without;  // "без переноса": the rest
  const char* english;
};

// The switch has no default, which lets a compiler warn about a kind left out. The empty strings
// after it serve a value outside the enumeration and keep the pointers non-null, as the callers
// add them to strings.
KindWords WordsOf(diagnosis::TaskKind kind) {
  switch (kind) {
    case diagnosis::TaskKind::kCarry:
      return {"с переносом", "без переноса", "with a carry"};
    case diagnosis::TaskKind::kZeroInColumn:
      return {"с нулём в разряде", "без нуля", "with a 0 in a column"};
    case diagnosis::TaskKind::kOneDigitAddend:
      return {"с однозначным слагаемым", "остальные", "with a one-digit addend"};
  }
  return {"", "", ""};
}

std::string OutOf(int part, int whole) { return Number(part) + " из " + Number(whole); }

// "с переносом — 0 из 14, без переноса — 8 из 8"; the rest left out when there is none.
std::string SplitText(const diagnosis::Split& split, const std::string& with,
                      const std::string& without) {
  // The kind's own share is always written, even when it is 0 of 0; only the other half can be
  // dropped.
  std::string text = with + " — " + OutOf(split.kind_right, split.kind_tasks);
  if (split.other_tasks > 0)
    text += ", " + without + " — " + OutOf(split.other_right, split.other_tasks);
  return text;
}

// A predicate without its subject: `TellingAnswerLine` puts "ребёнок" in front. All the facts go
// into one phrase, because together they are one possible cause.
std::string FactsNotKnown(const std::vector<diagnosis::DigitPair>& facts) {
  std::vector<std::string> sums;
  for (const diagnosis::DigitPair& pair : facts) sums.push_back(Sum(pair.smaller, pair.larger));
  return "пока не запомнил, сколько будет " + Joined(sums, " и ");
}

}  // namespace

std::string WhereSentence(const diagnosis::WhereFinding& where) {
  return std::string(
             "Ни один из известных неверных способов не объясняет эти ответы, но ошибки "
             "собираются в задачах ") +
         WordsOf(where.kind).with + ": случайные описки так не ложатся.";
}

std::string WhereCounts(const diagnosis::WhereFinding& where) {
  const KindWords words = WordsOf(where.kind);
  return "Верно с первого раза: " + SplitText(where.split, words.with, words.without) + ".";
}

std::string WhereAdvice(diagnosis::TaskKind kind) {
  switch (kind) {
    case diagnosis::TaskKind::kCarry:
      return "Дома на бумаге: примеры с переносом, вслух: «7 + 8 = 15 — пишу 5, "
             "десяток переношу», с чёрточкой под следующим разрядом.";
    case diagnosis::TaskKind::kZeroInColumn:
      return "Дома на бумаге: примеры с нулём в разряде; вслух: «0 и 5 — это 5, ноль ничего не "
             "добавляет».";
    case diagnosis::TaskKind::kOneDigitAddend:
      return "Дома на бумаге в клетку: однозначное число подписывать под единицами, а десятки другого "
             "числа просто переписывать вниз.";
  }
  return "";
}

std::string WhereSummary(const diagnosis::WhereFinding& where) {
  const KindWords words = WordsOf(where.kind);
  return std::string("Главная трудность — задачи ") + words.with + ": верно с первого раза " +
         SplitText(where.split, words.with, words.without);
}

// Here the split's "kind" is the tasks on which the named procedure gives a wrong answer, so its
// phrases are passed in directly instead of coming from `WordsOf`.
std::string ProcedureSplitSentence(const diagnosis::Split& split) {
  return "Верно с первого раза: " +
         SplitText(split, "где этот способ даёт ошибку", "в остальных задачах") + ".";
}

// The wording fits one to three tasks: any size other than 1 or 2 is spoken of as three.
std::string TellingIntro(size_t tasks) {
  const char* these = tasks == 1 ? "этот пример" : tasks == 2 ? "эти два примера" : "эти три примера";
  return std::string("Чтобы узнать причину, дайте ребёнку решить на бумаге или устно ") + these +
         ", по одному и без подсказок. По ответу видно, в чём дело:";
}

// The right answer returns before any cause is gathered. For a wrong one each procedure is a cause
// of its own, while all the facts share one, and the causes are offered as alternatives with
// "или". A wrong answer needs at least one procedure or fact, since the sentence takes its
// predicate from them.
std::string TellingAnswerLine(const diagnosis::TellingAnswer& answer) {
  const std::string start = "если получится " + Plain(answer.written) + " — ";
  if (answer.right) return start + "это верный ответ";
  std::vector<std::string> causes;
  for (const diagnosis::Procedure* procedure : answer.procedures) {
    causes.push_back("привык " + std::string(procedure->words.did));
  }
  if (!answer.facts.empty()) causes.push_back(FactsNotKnown(answer.facts));
  return start + "ребёнок " + Joined(causes, ", или ");
}

namespace {
// Shared by the two functions below, so that the line ending a list of answers and the full
// sentence said once give the same meaning to an unexpected answer.
constexpr std::string_view kOtherAnswerMeans = "скорее описка; тогда дайте похожий пример ещё раз";
}  // namespace

std::string TellingOtherAnswer() { return "другой ответ — " + std::string(kOtherAnswerMeans); }

std::string TellingOtherAnswerOnce() {
  return "Любой другой ответ — " + std::string(kOtherAnswerMeans) + ".";
}

// Both halves are always printed, so a split without other tasks ends in "0 of 0 others", where
// `SplitText` would leave that half out.
std::string WhereLine(const diagnosis::WhereFinding& where) {
  const diagnosis::Split& split = where.split;
  return std::string(diagnosis::WhereKey(where.kind)) + ": right at the first check " +
         Plain(split.kind_right) + " of " + Plain(split.kind_tasks) + " tasks " +
         WordsOf(where.kind).english + ", " + Plain(split.other_right) + " of " +
         Plain(split.other_tasks) + " others";
}

// Unlike `TellingAnswerLine`, this lists the causes beside "right" too, when an answer has both,
// and names each fact separately, with slashes between them.
std::string TellingLine(const diagnosis::TellingTask& task) {
  std::string line = "telling " + Plain(task.first) + "+" + Plain(task.second) + ":";
  for (const diagnosis::TellingAnswer& answer : task.answers) {
    std::vector<std::string> causes;
    if (answer.right) causes.push_back("right");
    for (const diagnosis::Procedure* procedure : answer.procedures) causes.emplace_back(procedure->key);
    for (const diagnosis::DigitPair& pair : answer.facts)
      causes.push_back("fact " + diagnosis::FactKey(pair));
    line += " " + Plain(answer.written) + " " + Joined(causes, "/") + ";";
  }
  // Removes the semicolon after the last answer, or the colon when the task has no answers.
  line.pop_back();
  return line;
}

}  // namespace report
