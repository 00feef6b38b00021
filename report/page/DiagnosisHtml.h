// The diagnosis on the parents' page: each finding in words with the child's own examples written in
// a column, the facts not yet known, the slips sentence, the too-early sentence and the findings
// that have gone.
#pragma once

#include <string>

#include "diagnosis/Results.h"
#include "report/markup/Markup.h"

namespace report {

// The part that leads "what trips up"; empty when recent work holds no mistake and nothing has gone.
// Each finding's element carries data-finding="KEY", each fact data-fact="A+B".
Markup FindingsHtml(const diagnosis::Diagnosis& diagnosis);

// One task written in a column as the child's first check left it, the wrong digits marked.
Markup ColumnExampleHtml(const diagnosis::AnswerExample& example);

}  // namespace report
