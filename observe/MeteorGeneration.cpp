// SPDX-License-Identifier: GPL-3.0-or-later
#include "observe/MeteorGeneration.h"

#include "observe/RandomDraw.h"
#include "sky/Projection.h"

#include <cmath>

namespace {

// How often a start point that falls on the radiant is drawn again before giving up. Only a
// client area of one pixel, or a random source that keeps repeating itself, gets this far.
constexpr int kStartDraws = 100;

} // namespace

std::unique_ptr<CMeteor> GenerateMeteor(CRect client, CPoint radiant, CTime time) {
    if (client.IsRectEmpty())
        return nullptr;
    const int width = client.right - client.left;
    const int negHeight = client.top - client.bottom; // the modulus of the y draw

    const int speed = RandomDraw(4) + 3;
    const int magnitude = RandomDraw(kMagnitudeClasses) + kBrightestClass;
    // A start on the radiant itself has no direction to point away from: draw y, then x, again
    // with the same moduli.
    CPoint start;
    for (int draw = 0;; ++draw) {
        if (draw == kStartDraws)
            return nullptr;
        start.y = RandomDraw(negHeight);
        start.x = RandomDraw(width);
        if (start != radiant)
            break;
    }

    const double w = width;
    const double d = negHeight;
    const double diagonal = std::sqrt(w * w + d * d);
    const double length = 0.2 * RandomDraw(TruncateToInt(diagonal)) + 50.0;

    const double dx = static_cast<double>(start.x) - radiant.x;
    const double dy = static_cast<double>(start.y) - radiant.y;
    const double k = length / std::sqrt(dx * dx + dy * dy);
    const int endX = TruncateToInt(start.x + dx * k);
    const int endY = TruncateToInt(start.y + dy * k);

    const int hasTrain = RandomDraw(10) == 0 ? 1 : 0;
    return std::make_unique<CMeteor>(CRect(start.x, start.y, endX, endY), speed, time, magnitude,
                                     hasTrain);
}
