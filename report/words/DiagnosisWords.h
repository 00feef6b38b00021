// The diagnosis in words a parent understands: a sentence for each finding with the child's own
// numbers and their share, one line of advice, and the same as short English lines for the text
// output. The procedures' own words are their catalogue rows.
#pragma once

#include <string>

#include "diagnosis/Results.h"

namespace report {

// "Не прибавляет единицу переноса ...: так в 5 из 6 задач с переносом", and, for a habit that fades,
// its share before and since.
std::string FindingSentence(const diagnosis::ProcedureFinding& finding);
// "Так было в эти дни: 3 янв, 5 янв.": the days a habit was used, for a child who keeps to two.
std::string HabitDays(const diagnosis::ProcedureFinding& finding);
// Whether the habits take turns by day: no more than one day holds the answers of two of them.
bool ByDay(const std::vector<diagnosis::ProcedureFinding>& habits);
// What to practise at home, on paper.
std::string FindingAdvice(const diagnosis::ProcedureFinding& finding);
// "7 + 8: пишет 14 (4 раза из 5)".
std::string FactSentence(const diagnosis::FactFinding& fact);
const char* FactsAdvice();
// Mistakes with no pattern: slips, not a gap in understanding, with the numbers that show it.
std::string SlipsSentence(const diagnosis::Diagnosis& diagnosis);
// Too early to tell: the answers so far and how many more tasks tell most children's cause.
std::string TooFewSentence(const diagnosis::Diagnosis& diagnosis, const diagnosis::TooEarly& early);
// "Раньше случалось ... (последний раз 3 янв). Теперь прошло: ни разу в последних 20 задачах, где ...".
std::string GoneSentence(const diagnosis::GoneFinding& gone);
// "; например, 58 + 67 → 15 вместо 125 (3 янв)": one of the child's own answers behind a finding.
std::string FindingExample(const std::vector<diagnosis::AnswerExample>& examples);
// "3 янв": the day of a child's answer.
std::string ExampleDay(const diagnosis::AnswerExample& example);

// "carry-ignored: does not add the carry, 5 of 6 tasks with a carry; e.g. 57 + 67 -> 114 (03.01)".
std::string FindingLine(const diagnosis::ProcedureFinding& finding);
std::string FactLine(const diagnosis::FactFinding& fact);
std::string SlipsLine(const diagnosis::Diagnosis& diagnosis);
std::string TooFewLine(const diagnosis::Diagnosis& diagnosis, const diagnosis::TooEarly& early);
std::string GoneLine(const diagnosis::GoneFinding& gone);

}  // namespace report
