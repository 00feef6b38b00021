// The example's lines; a column an addend does not reach is left out of its sum, as on paper. The
// names stop at the thousands, where the ladder's largest sum (888 + 888) stops.
#include "report/sheet/PracticeExampleWords.h"

#include <array>

#include "diagnosis/Digits.h"

namespace report {

using diagnosis::DigitAt;
using diagnosis::DigitCount;
namespace {

// By place from the units up; a sheet's sum has at most four digits.
constexpr std::array<const char*, 4> kColumnName = {"Единицы", "Десятки", "Сотни", "Тысячи"};
constexpr std::array<const char*, 4> kColumnTo = {"единицы", "десятки", "сотни", "тысячи"};
constexpr std::array<const char*, 4> kColumnUnder = {"единицами", "десятками", "сотнями", "тысячами"};

std::string Step(int place, std::vector<int> terms, bool carry_in) {
  std::string line = std::string(kColumnName.at(place)) + ": ";
  if (terms.empty()) return line + "только перенесённая 1, пишем 1.";
  if (carry_in) terms.push_back(1);
  int sum = 0;
  for (size_t index = 0; index < terms.size(); ++index) {
    line += (index > 0 ? " + " : "") + std::to_string(terms[index]);
    sum += terms[index];
  }
  if (terms.size() > 1) line += " = " + std::to_string(sum);
  line += ", пишем " + std::to_string(sum % 10);
  if (sum > 9) {
    line += std::string(", а 1 переносим в ") + kColumnTo.at(place + 1) + " — красная чёрточка под " +
            kColumnUnder.at(place + 1);
  }
  return line + ".";
}

}  // namespace

std::vector<std::string> ExampleSteps(const PracticeTask& task) {
  std::vector<std::string> steps;
  int carry = 0;
  for (int place = 0; place < DigitCount(task.first + task.second); ++place) {
    std::vector<int> terms;
    if (place < DigitCount(task.first)) terms.push_back(DigitAt(task.first, place));
    if (place < DigitCount(task.second)) terms.push_back(DigitAt(task.second, place));
    steps.push_back(Step(place, terms, carry > 0));
    int sum = carry;
    for (const int term : terms) sum += term;
    carry = sum > 9 ? 1 : 0;
  }
  return steps;
}

}  // namespace report
