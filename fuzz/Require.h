// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a fuzz target checks beyond the sanitizers: a broken expectation aborts, so libFuzzer
// keeps the input that broke it.

#include <cstdio>
#include <cstdlib>

// For the checks themselves: their comparisons are not the code under test, so they feed no
// coverage to the fuzzer (and cost it no time).
#define VESK_CHECKS __attribute__((no_sanitize("coverage")))

VESK_CHECKS inline void Require(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "expectation broken: %s\n", what);
        std::abort();
    }
}
