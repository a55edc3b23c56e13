// SPDX-License-Identifier: GPL-3.0-or-later
#include "observe/MeteorSpawn.h"

#include "observe/RandomDraw.h"

namespace {

constexpr int kSpawnDividend = 550;

} // namespace

int SpawnModulus(int frequency) {
    return kSpawnDividend / frequency;
}

bool MeteorDue(int n) {
    return RandomDraw(n) == 0;
}
