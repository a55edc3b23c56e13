// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The places where the program meets time and chance: the pseudo-random generator, the clock,
// the pacing clock and the pause. Each goes through a replaceable function so that tests can
// replay a random sequence, set the time and run an animation without waiting.

#include <cstdint>
#include <ctime>
#include <functional>

namespace platform {

// The next pseudo-random value, 0..32767. The generator is never seeded: every start of the
// program produces the same sequence.
int Rand();
// Restarts the built-in generator from its initial state.
void ResetRand();
// Replaces the generator; an empty function restores the built-in one.
void SetRandSource(std::function<int()> source);

// The current time in whole seconds since the epoch.
std::time_t Now();
// Replaces the clock; an empty function restores the system clock.
void SetClock(std::function<std::time_t()> clock);

// A steady clock in milliseconds (its zero is arbitrary), for timing within a run.
long long TickMs();
// Replaces the steady clock; an empty function restores the real one.
void SetTickClock(std::function<long long()> clock);
// The pacing clock: microseconds on a monotonic clock that no change of the wall clock moves,
// for keeping steps on their deadlines. While the pause is replaced and no pacing clock is set,
// it reads a virtual time that only the pauses advance, so that a paced animation under test asks
// for whole steps.
std::int64_t SteadyMicros();
// Replaces the pacing clock; an empty function restores the real (or virtual) one.
void SetSteadyClock(std::function<std::int64_t()> clock);

// Pauses the calling thread for ms milliseconds.
void Sleep(unsigned ms);
// Pauses until the pacing clock reads `deadline` (microseconds); returns at once when it already
// has. A replaced pause is asked for the time left in whole milliseconds, rounded up.
void SleepUntil(std::int64_t deadline);
// Replaces the pause; an empty function restores the real one.
void SetSleeper(std::function<void(unsigned)> sleeper);

} // namespace platform
