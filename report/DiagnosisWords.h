// The diagnosis in words a parent understands: a sentence for each finding, one line of advice, and
// the same findings as short English lines for the text output.
#pragma once

#include <string>

#include "report/Diagnosis.h"

namespace report {

// "Забывает прибавить единицу переноса: 5 из 6 задач с переносом".
std::string FindingSentence(const ProcedureFinding& finding);
// What to practise at home, on paper.
const char* FindingAdvice(Procedure procedure);
// "7 + 8: пишет 14 (4 раза из 5)".
std::string FactSentence(const FactFinding& fact);
const char* FactsAdvice();
// Mistakes with no pattern: slips, not a gap in understanding.
std::string SlipsSentence(const Diagnosis& diagnosis);
// "Раньше случалось забывать ... Теперь прошло: ни разу в последних 20 задачах, где ...".
std::string GoneSentence(const GoneFinding& gone);

// "carry-ignored: 5 of 6 tasks with a carry, e.g. 58 + 67 -> 15".
std::string FindingLine(const ProcedureFinding& finding);
std::string FactLine(const FactFinding& fact);
std::string GoneLine(const GoneFinding& gone);

}  // namespace report
