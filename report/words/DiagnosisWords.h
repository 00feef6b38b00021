// The diagnosis in words a parent understands: a sentence for the finding with the child's own
// numbers, one line of advice, and the same as short English lines for the text output. The
// procedures' own words are their catalogue rows.
#pragma once

#include <string>

#include "diagnosis/Diagnosis.h"

namespace report {

// "Не прибавляет единицу переноса ...: 5 из 6 задач с переносом".
std::string FindingSentence(const diagnosis::ProcedureFinding& finding);
// What to practise at home, on paper.
std::string FindingAdvice(const diagnosis::ProcedureFinding& finding);
// "7 + 8: пишет 14 (4 раза из 5)".
std::string FactSentence(const diagnosis::FactFinding& fact);
const char* FactsAdvice();
// Mistakes with no pattern: slips, not a gap in understanding, with the numbers that show it.
std::string SlipsSentence(const diagnosis::Diagnosis& diagnosis);
// Too early to tell: the answers so far and about how many more tasks would tell.
std::string TooFewSentence(const diagnosis::Diagnosis& diagnosis);
// "Раньше случалось ... Теперь прошло: ни разу в последних 20 задачах, где ...".
std::string GoneSentence(const diagnosis::GoneFinding& gone);

// "carry-ignored: does not add the carry, 5 of 6 tasks with a carry; e.g. 57 + 67 -> 114".
std::string FindingLine(const diagnosis::ProcedureFinding& finding);
std::string FactLine(const diagnosis::FactFinding& fact);
std::string SlipsLine(const diagnosis::Diagnosis& diagnosis);
std::string TooFewLine(const diagnosis::Diagnosis& diagnosis);
std::string GoneLine(const diagnosis::GoneFinding& gone);
// The key a finding that has gone is marked with: a procedure's, or a fact's sum.
std::string GoneKey(const diagnosis::GoneFinding& gone);

}  // namespace report
