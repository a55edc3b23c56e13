// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The observation run's test, made on every tick, of whether a meteor comes now.

// The modulus of the test for a rate of `frequency` meteors per minute: 550 / frequency,
// truncated, so that at ten ticks a second about 600 / n meteors come per minute.
int SpawnModulus(int frequency);

// True when the program's random draw modulo n is 0: about one tick in n.
bool MeteorDue(int n);
