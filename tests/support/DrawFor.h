// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Replaying chance: the generator value that makes the next draw of modulus n (either sign) come
// out as `want`, for a draw that adds `offset` (the local second plus the day of the month) to
// the generator's value before taking the remainder.
inline int DrawFor(int n, int want, int offset) {
    const int a = n < 0 ? -n : n;
    return ((want - offset) % a + a) % a;
}
