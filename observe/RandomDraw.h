// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's one random draw: the generator's next value plus the seconds and the day of the
// month of the current local time, modulo n. The meteor generator and the observation
// run's spawn test both use it, so they interleave in one sequence.

// Never negative, also for a negative n (0..|n|-1). n must not be 0 (then the result is 0, after
// the generator has still advanced).
int RandomDraw(int n);
