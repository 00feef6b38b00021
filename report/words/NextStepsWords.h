// What a parent does next, in words: where the mistakes gather with the child's counts, the named
// procedure's own split, and the answers each open cause would give to a telling task; with short
// English lines for the text output.
#pragma once

#include <string>

#include "diagnosis/Results.h"

namespace report {

// "Ни один ... не объясняет эти ответы, но ошибки собираются в задачах с переносом."
std::string WhereSentence(const diagnosis::WhereFinding& where);
// "Верно с первого раза: с переносом — 0 из 14, без переноса — 8 из 8."
std::string WhereCounts(const diagnosis::WhereFinding& where);
std::string WhereAdvice(diagnosis::TaskKind kind);
// The summary's line, without its end.
std::string WhereSummary(const diagnosis::WhereFinding& where);

// "Верно с первого раза: где этот способ даёт ошибку — 0 из 14, в остальных задачах — 8 из 8."
std::string ProcedureSplitSentence(const diagnosis::Split& split);

// Before the telling tasks: how to set them, and what one answer to each tells.
std::string TellingIntro(size_t tasks);
// "если получится 715 — ребёнок привык записывать под разрядом всю его сумму, ничего не перенося".
std::string TellingAnswerLine(const diagnosis::TellingAnswer& answer);
std::string TellingOtherAnswer();
// The same once for all the tasks, where the page is short of room (on paper).
std::string TellingOtherAnswerOnce();

std::string WhereLine(const diagnosis::WhereFinding& where);
// "telling 47+38: 85 right, 715 column-sums-written".
std::string TellingLine(const diagnosis::TellingTask& task);

}  // namespace report
