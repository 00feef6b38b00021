// TK_CHECK: an invariant that holds in every build, release ones included.
#pragma once

namespace tk {

// Prints where and which invariant broke, and why it matters, to standard error, then aborts: going
// on past a broken invariant would be undefined behaviour, with the cause lost.
[[noreturn]] void InvariantBroken(const char* file, int line, const char* condition, const char* why);

}  // namespace tk

// Unlike assert, never compiled out: NDEBUG builds (the program, the first test pass) check too.
#define TK_CHECK(condition, why) \
  ((condition) ? static_cast<void>(0) : ::tk::InvariantBroken(__FILE__, __LINE__, #condition, why))
