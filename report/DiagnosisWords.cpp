// One table of words per procedure, so that the page and the text say the same thing.
#include "report/DiagnosisWords.h"

#include "report/RussianWords.h"

namespace report {
namespace {

// Turns findings into Russian sentences for the page and English lines for the text output.
// WordsOf picks the entry for a procedure, and the sentence functions join its phrases with the
// counts of the finding through OutOf or EnglishOutOf. The phrases are fragments that must fit
// their slot grammatically: `does` opens a sentence, `did` is an infinitive, and `such_tasks` and
// `english_of` follow a count or are empty. Facts have no entry here; their wording is built from
// the two digits and the results counted for them.
struct ProcedureWords {
  const char* does;        // what the child does, a sentence without its end
  const char* did;         // the same after "Раньше случалось"
  const char* such_tasks;  // the tasks where it would go wrong, after "из N"
  const char* advice;      // one line
  const char* english;     // for the text output
  const char* english_of;  // the tasks where it would go wrong, after "of N"
};

// The entries are function-local statics, so the returned reference stays valid after the call and
// callers may keep it while they build a sentence.
const ProcedureWords& WordsOf(Procedure procedure) {
  static const ProcedureWords kCarryIgnored = {
      "Забывает прибавить единицу переноса",
      "забывать прибавить единицу переноса",
      "с переносом",
      "Дома на бумаге: примеры с переносом; единицу переноса писать маленькой над следующим разрядом "
      "и обводить, когда она прибавлена.",
      "does not add the carry",
      "with a carry"};
  // In the example the tens give 7 + 8 = 15, so 5 is written and 1 carried; the hundreds give 5 +
  // 4 + 1 = 10, so 0 is written. Without the last carry the boxes read 050, which is 50.
  static const ProcedureWords kFinalCarryDropped = {
      "Не пишет единицу переноса, когда она даёт новую цифру слева (570 + 480 = 1050, а не 50)",
      "не писать единицу переноса, которая даёт новую цифру слева",
      "с переносом в новый разряд",
      "Дома на бумаге: примеры, где в старшем разряде выходит 10 и больше; проговаривать: «пишу 0, "
      "и ещё 1 слева».",
      "drops the carry that makes a new leftmost digit",
      "with such a carry"};
  static const ProcedureWords kCarryInvented = {
      "Прибавляет единицу в разряде, куда переноса не было",
      "прибавлять единицу в разряде, куда переноса не было",
      "без переноса в какой-то разряд",
      "Дома на бумаге: перед каждым разрядом спрашивать «был ли перенос?» и ставить единицу, только "
      "если справа вышло 10 или больше.",
      "adds a carry where none comes in",
      "with a column that gets no carry"};
  static const ProcedureWords kTensWritten = {
      "Пишет в разряд десятки суммы вместо единиц (7 + 8 = 15, а пишет 1)",
      "писать в разряд десятки суммы вместо единиц",
      "с переносом",
      "Дома на бумаге: «15 — пишу 5, 1 запоминаю»; проговаривать на каждом разряде, где выходит 10 "
      "и больше.",
      "writes the tens digit of a column's sum",
      "with a carry"};
  // In the example 0 + 5 in the units is taken as 0 and 4 + 2 in the tens stays 6, which makes 60
  // instead of 65.
  static const ProcedureWords kZero = {
      "Считает, что ноль в разряде даёт в ответе 0 (40 + 25 → 60)",
      "считать, что ноль в разряде даёт в ответе 0",
      "с нулём в разряде",
      "Дома: прибавить ноль — число не меняется (0 + 5 = 5); примеры столбиком с нулями в разрядах.",
      "treats a 0 as making its column 0",
      "with a 0 in a column"};
  // In the example the 5 stands under the 4: 4 + 5 = 9 in the tens and the 7 alone in the units
  // make 97 instead of 52.
  static const ProcedureWords kMisaligned = {
      "Подписывает короткое число под левый край длинного (47 + 5 → 97)",
      "подписывать короткое число под левый край длинного",
      "с числами разной длины",
      "Дома на бумаге в клетку: записывать числа столбиком по правому краю — единицы под единицами.",
      "adds a shorter number under the longer one's left end",
      "with addends of different length"};
  static const ProcedureWords kLeftToRight = {
      "Складывает слева направо, и перенос попадает не в тот разряд",
      "складывать слева направо",
      "с переносом",
      "Дома на бумаге: начинать всегда с единиц, справа; перенос пишется над разрядом слева.",
      "works from the left, carrying to the right",
      "with a carry"};
  // The phrases for the kind of task are empty, so the counts end at the word for tasks with
  // nothing after it.
  static const ProcedureWords kShifted = {
      "Пишет верные цифры ответа со сдвигом на разряд (85 → 850 или 8)",
      "писать цифры ответа со сдвигом на разряд",
      "",
      "Дома на бумаге в клетку: каждую цифру ответа писать точно под её разрядом.",
      "writes the digits one column off",
      ""};
  static const ProcedureWords kReversed = {
      "Пишет цифры ответа в обратном порядке (85 → 58)",
      "писать цифры ответа в обратном порядке",
      "",
      "Дома на бумаге: ответ записывать с единиц, справа налево, каждую цифру под своим разрядом.",
      "writes the answer's digits in reverse order",
      ""};
  switch (procedure) {
    case Procedure::kFinalCarryDropped:
      return kFinalCarryDropped;
    case Procedure::kCarryIgnored:
      return kCarryIgnored;
    case Procedure::kCarryInvented:
      return kCarryInvented;
    case Procedure::kTensWritten:
      return kTensWritten;
    case Procedure::kZero:
      return kZero;
    case Procedure::kMisaligned:
      return kMisaligned;
    case Procedure::kLeftToRight:
      return kLeftToRight;
    // Both directions share one entry, so its words must fit either: 85 becomes 850 when shifted
    // left and 8 when shifted right.
    case Procedure::kShiftedLeft:
    case Procedure::kShiftedRight:
      return kShifted;
    case Procedure::kReversed:
      return kReversed;
  }
  // Reached only by a value that none of the cases lists; the function has to return a reference
  // to some entry even then.
  return kCarryIgnored;
}

// "5 из 6 задач с переносом", "1 из 1 задачи".
std::string OutOf(int part, int whole, const char* such) {
  // Russian takes the singular after numbers ending in 1, except those ending in 11: 1, 21 and 101
  // get "задачи", while 5, 11 and 111 get "задач". The form follows the whole, not the part.
  const bool one = whole % 10 == 1 && whole % 100 != 11;
  std::string text =
      std::to_string(part) + " из " + std::to_string(whole) + (one ? " задачи" : " задач");
  // An empty phrase adds no space either, so the caller can put a full stop, comma or bracket
  // straight after the count.
  return *such == '\0' ? text : text + " " + such;
}

std::string EnglishOutOf(int part, int whole, const char* such) {
  std::string text = std::to_string(part) + " of " + std::to_string(whole) + " tasks";
  return *such == '\0' ? text : text + " " + such;
}

// The forms as used after 1, 2 and 5: 1 раз, 2 раза, 5 раз.
constexpr WordForms kTimes = {"раз", "раза", "раз"};

}  // namespace

std::string FindingSentence(const ProcedureFinding& finding) {
  const ProcedureWords& words = WordsOf(finding.procedure);
  // With 5 explained of 6 applicable, a forgotten carry reads "Забывает прибавить единицу
  // переноса: 5 из 6 задач с переносом".
  return std::string(words.does) + ": " + OutOf(finding.explained, finding.applicable, words.such_tasks);
}

const char* FindingAdvice(Procedure procedure) { return WordsOf(procedure).advice; }

std::string FactSentence(const FactFinding& fact) {
  // Counts only the usual wrong result against all the columns where the sum was met. If 7 + 8 was
  // met 5 times and wrong 4 times, 3 of them as 14, the sentence gives 14 and 3 of 5; the fourth
  // mistake is not mentioned.
  return std::to_string(fact.smaller) + " + " + std::to_string(fact.larger) + ": пишет " +
         std::to_string(fact.usual_result) + " (" + Counted(fact.usual_times, kTimes) + " из " +
         std::to_string(fact.met) + ")";
}

const char* FactsAdvice() {
  return "Дома: повторять эти примеры устно, по нескольку раз в день, и проверять на пальцах или "
         "счётных палочках.";
}

std::string SlipsSentence(const Diagnosis& diagnosis) {
  return "Ошибки без системы (" + OutOf(diagnosis.wrong_first_checks, diagnosis.recent_tasks, "") +
         " с первого раза неверно): это описки от спешки, а не пробел в понимании. Помогает одно: "
         "перед проверкой ещё раз сложить каждый разряд.";
}

std::string GoneSentence(const GoneFinding& gone) {
  // Both branches begin with an infinitive, because the text goes straight after "Раньше
  // случалось".
  const std::string what = gone.procedure ? std::string(WordsOf(*gone.procedure).did)
                                          : "ошибаться в " + std::to_string(gone.smaller) + " + " +
                                                std::to_string(gone.larger);
  // No repeat at all gets its own wording; otherwise the count is given, as in 1 of 8. Neither
  // branch ends its sentence, since the closing words about where it could have happened follow
  // both.
  const std::string now = gone.repeated == 0 ? "Теперь прошло: ни разу в последних " +
                                                   std::to_string(gone.chances) + " задачах"
                                             : "Теперь редко: " + OutOf(gone.repeated, gone.chances, "");
  return "Раньше случалось " + what + ". " + now + ", где это могло случиться.";
}

std::string FindingLine(const ProcedureFinding& finding) {
  const ProcedureWords& words = WordsOf(finding.procedure);
  // The key comes first and is the one the page puts in data-finding, so a line here can be
  // matched to its element there.
  std::string line = std::string(ProcedureKey(finding.procedure)) + ": " + words.english + ", " +
                     EnglishOutOf(finding.explained, finding.applicable, words.english_of);
  for (size_t index = 0; index < finding.examples.size(); ++index) {
    const AnswerExample& example = finding.examples[index];
    // Examples are kept only for answers equal to what the procedure writes, so the number after
    // the arrow is also the procedure's own result, as in 47 + 5 -> 97.
    line += (index == 0 ? "; e.g. " : ", ") + std::to_string(example.first) + " + " +
            std::to_string(example.second) + " -> " + std::to_string(ShownNumber(example.boxes));
  }
  return line;
}

std::string FactLine(const FactFinding& fact) {
  return "fact " + FactKey(fact.smaller, fact.larger) + ": writes " + std::to_string(fact.usual_result) +
         " (" + std::to_string(fact.usual_times) + " of " + std::to_string(fact.met) + " times)";
}

std::string GoneLine(const GoneFinding& gone) {
  // A fact is named as in FactLine, with the word "fact" and its key, so its two lines can be
  // found by the same text.
  const std::string what = gone.procedure ? std::string(ProcedureKey(*gone.procedure))
                                          : "fact " + FactKey(gone.smaller, gone.larger);
  return what + " gone: " + std::to_string(gone.repeated) + " in the last " +
         std::to_string(gone.chances) + " such tasks";
}

}  // namespace report
