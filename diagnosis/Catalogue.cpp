// One row per wrong procedure: adding one is a row here and its rows in the tests. The keys and the
// worked examples are those teachers and researchers report; the smaller change to the right method
// comes first, which only orders the page.
#include "diagnosis/Catalogue.h"

#include <array>

#include "diagnosis/Digits.h"

namespace diagnosis {
namespace {

using namespace forms;

// The place in each of these arrays is the form number that Method::form and the findings carry,
// and Writes indexes by it, so reordering an array changes what a stored number means. The size
// must match the list: a size too large leaves a value-initialised Form at the end that a
// valid-looking number would reach. This one turns 47 + 38 into 715: 4 + 3 = 7 written beside the
// whole 15.
constexpr std::array<Form, 1> kColumnSumsWritten = {ColumnSumsWritten};
// The leftmost column has room for its whole total, and most children write it so.
constexpr std::array<Form, 2> kCarryIgnored = {CarryIgnoredLeftmostWhole, CarryIgnored};
// The inner carries are still added, which sets this apart from ignoring the carry. For 57 + 67: 7
// + 7 = 14 writes 4 and carries 1, 5 + 6 + 1 = 12 writes 2, and the last 1 is lost, giving 24 and
// not 114.
constexpr std::array<Form, 1> kFinalCarryDropped = {FinalCarryDropped};
// For 47 + 38: 7 + 8 = 15 writes 1 and carries 5, then 4 + 3 + 5 = 12 goes down whole in the
// leftmost column, giving 121.
constexpr std::array<Form, 1> kTensWritten = {TensWritten};
// The row's example shows the units written whole. For 58 + 67: 5 + 6 = 11 writes 1 and carries 1
// to the right, then 8 + 7 + 1 = 16 is written as it stands, giving 1 and 16, that is 116.
constexpr std::array<Form, 2> kLeftToRight = {LeftToRightUnitsWhole, LeftToRight};
// For 52 + 3 the 3 is used twice: 5 + 3 = 8 and 2 + 3 = 5, giving 85.
constexpr std::array<Form, 2> kAddedToEveryColumn = {AddedToEveryColumn, AddedToEveryColumnWhole};
constexpr std::array<Form, 1> kAllDigitsAdded = {AllDigitsAdded};
// For 425 + 36 the 36 stands under the 42, so it counts as 360: 425 + 360 = 785. With addends of
// equal length both ends line up and nothing goes wrong.
constexpr std::array<Form, 1> kMisaligned = {Misaligned};
// For 40 + 25 the units 0 + 5 become 0 while the tens still give 4 + 2 = 6, so 60.
constexpr std::array<Form, 2> kZero = {ZeroCarryKept, ZeroCarryLost};
// The same task tells this from the row above: 0 + 5 is taken as 6, so 40 + 25 gives 66, not 60.
constexpr std::array<Form, 1> kZeroAsOne = {ZeroAsOne};
// For 22 + 61 the units make 3 and carry nothing, yet the tens become 2 + 6 + 1 = 9, giving 93 in
// place of 83.
constexpr std::array<Form, 1> kCarryInvented = {CarryInvented};
// The two forms are the two directions: 85 moved left is 850, moved right it loses its units and
// is 8. WrittenNumber in Digits.h reads "__85_" as 850 too, since blanks right of the digits count
// as places.
constexpr std::array<Form, 2> kShifted = {ShiftedLeft, ShiftedRight};
constexpr std::array<Form, 2> kReversed = {Reversed, ColumnTotalsReversed};
// For 8 + 3 the count runs "eight, nine, ten", three words with the start among them, so it ends
// at 10.
constexpr std::array<Form, 1> kCountingOn = {CountingOn};
constexpr std::array<Form, 1> kColumnDifference = {ColumnDifference};
// For 425 + 36 the two shared columns give 25 + 36 = 61, and the 4 with nothing under it is lost.
constexpr std::array<Form, 1> kSharedOnly = {SharedOnly};
constexpr std::array<Form, 2> kOperandReversed = {OperandReversed, OperandReversedBesideOneDigit};

// Rows are told apart by address: Method's equality and StillNamed in Diagnosis.cpp compare
// Procedure pointers, so a copy of a row would not match the row itself. The texts are positional:
// after the name, family and forms come the Russian statement, the habit as a phrase and the tasks
// it shows on, then the habit and the tasks in English, and last the advice for home.
constexpr Procedure kProcedures[] = {
    {"final-carry-dropped",
     Family::kCarrying,
     kFinalCarryDropped,
     {"Не пишет единицу переноса, когда она даёт новую цифру слева (57 + 67 → 24)",
      "не писать единицу переноса, которая даёт новую цифру слева", "с переносом в новый разряд",
      "drops the carry that makes a new leftmost digit", "with such a carry"},
     "Дома на бумаге: примеры, где в старшем разряде выходит 10 и больше; проговаривать: «пишу 0, и "
     "ещё 1 слева»."},
    {"carry-ignored",
     Family::kCarrying,
     kCarryIgnored,
     {"Не прибавляет единицу переноса к следующему разряду (57 + 67 → 114)",
      "не прибавлять единицу переноса", "с переносом", "does not add the carry", "with a carry"},
     "Дома на бумаге: примеры с переносом; перенос отмечать чёрточкой под следующим разрядом, как в "
     "программе, и обводить её, когда единица прибавлена."},
    {"column-sums-written",
     Family::kCarrying,
     kColumnSumsWritten,
     {"Записывает под каждым разрядом всю его сумму и ничего не переносит (47 + 38 → 715)",
      "записывать под разрядом всю его сумму, ничего не перенося", "с переносом",
      "writes each column's whole total, carrying nothing", "with a carry"},
     "Дома на бумаге в клетку: под каждым разрядом только одна цифра; если вышло 10 и больше, "
     "единицы пишем внизу, а десяток переносим — чёрточка под следующим разрядом, как в программе."},
    {"tens-written",
     Family::kCarrying,
     kTensWritten,
     {"Пишет под разрядом десяток его суммы, а единицы переносит (47 + 38: 7 + 8 = 15, пишет 1, "
      "переносит 5 → 121)",
      "писать под разрядом десяток суммы и переносить единицы", "с переносом",
      "writes the tens digit of a column's total and carries its units", "with a carry"},
     "Дома на бумаге: «15 — пишу 5, а десяток переношу единицей в следующий разряд»; проговаривать "
     "на каждом разряде, где выходит 10 и больше."},
    {"carry-invented",
     Family::kCarrying,
     kCarryInvented,
     {"Прибавляет единицу в разряде, куда переноса не было (22 + 61 → 93)",
      "прибавлять единицу в разряде, куда переноса не было", "где в какой-то разряд переноса нет",
      "adds a carry where none comes in", "with a column that gets no carry"},
     "Дома на бумаге: перед каждым разрядом спрашивать «был ли перенос?» и ставить единицу, только "
     "если справа вышло 10 или больше."},
    {"left-to-right",
     Family::kDirection,
     kLeftToRight,
     {"Складывает слева направо, и перенос попадает в разряд справа (58 + 67 → 116)",
      "складывать слева направо", "с переносом", "works from the left, carrying to the right",
      "with a carry"},
     "Дома на бумаге: начинать всегда с единиц, справа; перенос отмечается под разрядом слева."},
    {"added-to-every-column",
     Family::kOneDigitAddend,
     kAddedToEveryColumn,
     {"Прибавляет однозначное число к каждой цифре другого числа (52 + 3 → 85)",
      "прибавлять однозначное число к каждой цифре другого", "с однозначным слагаемым",
      "adds a one-digit addend to every digit of the other", "with a one-digit addend"},
     "Дома на бумаге в клетку: однозначное число подписывать под единицами; десяткам его пары нет, "
     "их просто переписываем вниз."},
    {"all-digits-added",
     Family::kOneDigitAddend,
     kAllDigitsAdded,
     {"Складывает все цифры обоих чисел вместе (52 + 3 → 10)", "складывать все цифры обоих чисел вместе",
      "с однозначным слагаемым", "adds every digit of both numbers together", "with a one-digit addend"},
     "Дома на счётных палочках: 52 — это 5 десятков и 2 единицы; 3 прибавляем только к единицам."},
    {"misaligned",
     Family::kPlaceValue,
     kMisaligned,
     {"Подписывает короткое число под левый край длинного (425 + 36 → 785)",
      "подписывать короткое число под левый край длинного", "с числами разной длины",
      "adds a shorter number under the longer one's left end", "with addends of different length"},
     "Дома на бумаге в клетку: записывать числа столбиком по правому краю — единицы под единицами."},
    {"zero",
     Family::kZero,
     kZero,
     {"Считает, что ноль в разряде даёт в ответе 0 (40 + 25 → 60)",
      "считать, что ноль в разряде даёт в ответе 0", "с нулём в разряде",
      "treats a 0 as making its column 0", "with a 0 in a column"},
     "Дома: прибавить ноль — число не меняется (0 + 5 = 5); примеры столбиком с нулями в разрядах."},
    {"zero-as-one",
     Family::kZero,
     kZeroAsOne,
     {"Считает, что прибавить ноль — это прибавить один (40 + 25 → 66)",
      "считать, что прибавить ноль — это прибавить один", "с нулём в разряде", "takes N + 0 as N + 1",
      "with a 0 in a column"},
     "Дома на пальцах: пять и ещё ни одного — это пять (5 + 0 = 5); примеры столбиком с нулями в "
     "разрядах."},
    {"shifted",
     Family::kPlaceValue,
     kShifted,
     {"Пишет верные цифры ответа со сдвигом на разряд (85 → 850 или 8)",
      "писать цифры ответа со сдвигом на разряд", "", "writes the digits one column off", ""},
     "Дома на бумаге в клетку: каждую цифру ответа писать точно под её разрядом."},
    {"reversed",
     Family::kPlaceValue,
     kReversed,
     {"Пишет цифры ответа в обратном порядке (85 → 58)", "писать цифры ответа в обратном порядке", "",
      "writes the answer's digits in reverse order", ""},
     "Дома на бумаге: ответ записывать с единиц, справа налево, каждую цифру под своим разрядом."},
    {"counting-on",
     Family::kSingleSums,
     kCountingOn,
     {"Считает от одного числа и считает его самого, и сумма выходит на один меньше (8 + 3 → 10)",
      "считать, начиная с самого числа, так что сумма выходит на один меньше",
      "где в разряде складываются цифры от 3 и больше", "counts on and counts the start too: one less",
      "with a column of digits 3 or more"},
     "Дома на счётных палочках: 8 + 3 — считать от следующего числа: «девять, десять, одиннадцать»; "
     "потом повторять такие примеры устно, пока не запомнятся."},
    {"column-difference",
     Family::kOperation,
     kColumnDifference,
     {"Вычитает в каждом разряде меньшую цифру из большей вместо сложения (47 + 38 → 11)",
      "вычитать в разряде вместо сложения", "", "takes each column's difference instead of its sum", ""},
     "Дома: перед каждым примером посмотреть на знак и сказать вслух «плюс — складываю»; примеры на "
     "сложение и вычитание вперемешку, знак обводить."},
    {"shared-only",
     Family::kPlaceValue,
     kSharedOnly,
     {"Складывает только разряды, где цифры есть у обоих чисел, а остальные цифры длинного числа "
      "теряет (425 + 36 → 61)",
      "терять цифры длинного числа, под которыми ничего нет", "с числами разной длины",
      "adds only the columns where both numbers have a digit", "with addends of different length"},
     "Дома на бумаге в клетку: цифры, под которыми ничего нет, тоже переписывать в ответ: в 425 + 36 "
     "сотни — это 4."},
    {"operand-reversed",
     Family::kPlaceValue,
     kOperandReversed,
     {"Читает двузначное число наоборот (3 + 15 → 54: 15 прочитано как 51)",
      "читать двузначное число наоборот", "", "reads a two-digit addend backwards", ""},
     "Дома: называть двузначные числа вслух с десятков — «пятнадцать: 1 десяток и 5 единиц» — и "
     "выкладывать их на счётных палочках."},
};

}  // namespace

// The span looks into an array that lives as long as the program, so pointers to its rows stay
// valid, and its length follows the table without a count to keep up.
std::span<const Procedure> Catalogue() { return kProcedures; }

// The form number is not checked and must be below the number of the procedure's forms. The result
// is cut to the digits the boxes hold, so it can be held against a shown number directly; two
// totals that differ only beyond the leftmost box come out equal.
int32_t Writes(const Procedure& procedure, size_t form, int32_t first, int32_t second,
               const FactTable& facts) {
  return AsBoxesShow(procedure.forms[form](first, second, facts));
}

// Both sides are cut to the boxes, so a difference that would not be seen does not count.
// Carry-ignored goes wrong on 57 + 67 (114 against 124) but not on 22 + 61, where there is no
// carry to ignore and the answer says nothing about the habit. No fact table is passed, so the
// outcome depends on the task and the form alone.
bool GoesWrong(const Procedure& procedure, size_t form, int32_t first, int32_t second) {
  return Writes(procedure, form, first, second) != AsBoxesShow(RightSum(first, second));
}

// Either reading counts as the habit's work: with the child's own single-digit sums, or without
// them, as a child who misremembers a sum may get it right at times. If the table held 7 + 7 = 13,
// carry-ignored on 57 + 67 could accept 113 as well as 114. Whether `shown` is wrong is not asked
// here; ProcedureEvidence checks that first.
bool WritesItsWay(const Procedure& procedure, size_t form, int32_t first, int32_t second,
                  const FactTable& facts, int32_t shown) {
  return Writes(procedure, form, first, second, facts) == shown ||
         Writes(procedure, form, first, second) == shown;
}

}  // namespace diagnosis
