#pragma once

#include <cstdio>
#include <cstdlib>

// A property a target holds on every input; a breach stops the run like a
// crash, so the fuzzer keeps the input that shows it.
#define FUZZ_CHECK(condition)                                                          \
    do {                                                                               \
        if (!(condition)) {                                                            \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                              \
        }                                                                              \
    } while (0)
