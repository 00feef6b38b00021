// The digits of a task's numbers by column, as the players of the e2e tests read and write them.
#pragma once

namespace e2e {

// The digit of `number` in column `place` (0 for the units).
inline int Digit(int number, int place) {
  for (int i = 0; i < place; ++i) number /= 10;
  return number % 10;
}

// How many columns `number` fills.
inline int Places(int number) {
  int places = 1;
  for (; number >= 10; number /= 10) ++places;
  return places;
}

}  // namespace e2e
