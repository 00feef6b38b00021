// A consistent wrong way of adding in a column, as one row of the catalogue: its key, its family,
// the forms it is written in, the words that tell a parent about it and the practice that helps.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "diagnosis/FactTable.h"
#include "diagnosis/Forms.h"

namespace diagnosis {

// What goes wrong in the child's picture of column addition, for grouping findings and tasks.
enum class Family : uint8_t {
  kCarrying,        // what is written of a column's total and what is passed on
  kDirection,       // the order the columns are worked in
  kPlaceValue,      // where the digits stand
  kOneDigitAddend,  // a number of one digit added to a longer one
  kZero,            // a 0 in a column
  kSingleSums,      // how a sum of two digits is worked out
  kOperation,       // which operation is done
};

// Russian sentences without their end, and short English lines for the text output.
struct ProcedureWords {
  std::string_view does;  // what the child does: "Складывает каждый разряд ..."
  std::string_view did;   // the same after "Раньше случалось"
  std::string_view such_tasks;  // the tasks where it goes wrong, after "из N задач"
  std::string_view english;     // what the child does
  std::string_view english_of;  // the tasks where it goes wrong, after "of N tasks"
};

struct Procedure {
  std::string_view key;  // the page's data-finding
  Family family;
  // The ways children are reported to write it: each a candidate of its own, the likeliest speaks for
  // the procedure. The first is the form the words describe.
  std::span<const Form> forms;
  ProcedureWords words;
  std::string_view practice;  // one line a parent can act on, at home and on paper
};

// What `form` of `procedure` leaves in the five sum boxes for first + second, each column's sum of two
// digits given as `facts` give it.
int32_t Writes(const Procedure& procedure, size_t form, int32_t first, int32_t second,
               const FactTable& facts = AllKnown());
// Whether that differs from the right sum: the task is one where the form goes wrong.
bool GoesWrong(const Procedure& procedure, size_t form, int32_t first, int32_t second);
// Whether `shown` is the form's answer: what it writes with the sums as `facts` give them, or with all
// of them known. The evidence counts a habit's answers by it, and the page marks them by it.
bool WritesItsWay(const Procedure& procedure, size_t form, int32_t first, int32_t second,
                  const FactTable& facts, int32_t shown);

}  // namespace diagnosis
