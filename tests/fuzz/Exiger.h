// A failed property stops the fuzzer with the reason; libFuzzer then saves
// the input that broke it.
#pragma once

#include <cstdio>
#include <cstdlib>

#define EXIGER(condition)                                                         \
    do {                                                                          \
        if (!(condition)) {                                                       \
            std::fprintf(stderr, "%s:%d: property broken: %s\n", __FILE__, __LINE__, \
                         #condition);                                             \
            std::abort();                                                         \
        }                                                                         \
    } while (0)
