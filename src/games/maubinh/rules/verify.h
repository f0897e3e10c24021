#pragma once

#include <cstdio>
#include <cstdlib>

// A broken precondition of the evaluator's entry points. Debug builds stop and name what broke;
// release builds carry on, and the caller returns its failure value.
#ifndef NDEBUG
#define MAUBINH_VERIFY(condition, what)           \
  do {                                            \
    if (!(condition)) {                           \
      std::fprintf(stderr, "VERIFY: %s\n", what); \
      std::abort();                               \
    }                                             \
  } while (0)
#else
#define MAUBINH_VERIFY(condition, what) ((void)0)
#endif
