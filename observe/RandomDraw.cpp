// SPDX-License-Identifier: GPL-3.0-or-later
#include "observe/RandomDraw.h"

#include "platform/core/CTime.h"
#include "platform/core/Seams.h"

int RandomDraw(int n) {
    const int r = platform::Rand();
    const std::tm local = CTime::GetCurrentTime().GetLocalTm();
    const int v = r + local.tm_sec + local.tm_mday;
    if (n == 0)
        return 0;
    // v is at least 1 and the remainder of a truncating division takes its sign.
    return v % n;
}
