// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/ConLineFilter.h"

#include <cstdint>

bool IsConLineShown(int x1, int y1, int x2, int y2, int height) {
    const std::int64_t dx = static_cast<std::int64_t>(x1) - x2;
    const std::int64_t dy = static_cast<std::int64_t>(y1) - y2;
    const std::int64_t h = height;
    return dx * dx + dy * dy < h * h / 4;
}
