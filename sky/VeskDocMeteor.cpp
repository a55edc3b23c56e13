// Random numbers and meteor generation.
#include "sky/Projection.h"
#include "sky/RandomDraw.h"
#include "sky/VeskDoc.h"

#include <cmath>

namespace {

// How often a start point that falls on the radiant is drawn again before giving up. Only a
// client area of one pixel, or a random source that keeps repeating itself, gets this far.
constexpr int K_START_DRAWS = 100;

} // namespace

int CVeskDoc::Random(int n) {
    return RandomDraw(n);
}

bool CVeskDoc::GenerateMeteor(CRect client, CPoint radiant, CTime time) {
    if (client.IsRectEmpty())
        return false;
    const int width = client.right - client.left;
    const int negHeight = client.top - client.bottom; // the modulus of the y draw

    const int speed = Random(4) + 3;
    const int magnitude = Random(6) + 1;
    // A start on the radiant itself has no direction to point away from: draw y, then x, again
    // with the same moduli.
    CPoint start;
    for (int draw = 0;; ++draw) {
        if (draw == K_START_DRAWS)
            return false;
        start.y = Random(negHeight);
        start.x = Random(width);
        if (start != radiant)
            break;
    }

    const double w = width;
    const double d = negHeight;
    const double diagonal = std::sqrt(w * w + d * d);
    const double length = 0.2 * Random(TruncateToInt(diagonal)) + 50.0;

    const double dx = static_cast<double>(start.x) - radiant.x;
    const double dy = static_cast<double>(start.y) - radiant.y;
    const double k = length / std::sqrt(dx * dx + dy * dy);
    const int endX = TruncateToInt(start.x + dx * k);
    const int endY = TruncateToInt(start.y + dy * k);

    auto meteor =
        std::make_unique<CMeteor>(CRect(start.x, start.y, endX, endY), speed, time, magnitude);
    meteor->m_hasTrain = Random(10) == 0 ? 1 : 0;
    m_meteors.push_back(std::move(meteor));
    return true;
}
