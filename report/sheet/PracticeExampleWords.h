// The worked example told column by column, in Russian, as a child says it aloud.
#pragma once

#include <string>
#include <vector>

#include "report/sheet/PracticeTask.h"

namespace report {

// "Единицы: 7 + 8 = 15, пишем 5, а 1 переносим в десятки — красная чёрточка под десятками.", one
// line per column of the sum, the units first.
std::vector<std::string> ExampleSteps(const PracticeTask& task);

}  // namespace report
