// SPDX-License-Identifier: GPL-3.0-or-later
// Lines, lit as the classic drawing services light them.
//
// A one-pixel line is Bresenham's: along its major axis (the longer of |dx| and |dy|; x on a tie)
// it lights one pixel per step. Base pixel i sits i steps along the major axis and i * minor /
// major steps along the minor one, rounded; where that falls exactly half-way between two pixels
// the pixel with the smaller minor coordinate is taken, so the choice follows the line's
// direction: a line going down or right rounds its halves back towards its start, one going up or
// left on towards its end. A cosmetic pen stops short of the end point; a geometric one lights it
// too. That closed form gives exactly the pixels of the incremental walk, so the line is clipped to
// the surface before it is walked and a line with far-off ends costs no more than one across it.
//
// A wider pen draws the band between the two ends plus a round cap on each end. The band is the
// parallelogram whose two sides run parallel to the line, reaching round(w / 2) pixels to one side
// and round((w + 1) / 2) to the other, measured along the axes (w times the line's sine or
// cosine); a pixel belongs to it when its corner point lies inside, with left and top edges
// included and right and bottom edges left out. A horizontal or vertical band is the plain
// rectangle w pixels across, starting w / 2 before the line. The cap is the ellipse of a w x w box
// starting w / 2 before the end point on both axes: a 2 x 2 square for w = 2, a plus sign for
// w = 3. The pixels of band and caps are merged row by row and each is written once, so an
// exclusive-or line drawn twice restores the surface.

#include "platform/gdi/Raster.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace raster {
namespace {

// Steps along the minor axis of base pixel i of a line `major` steps long and `minor` steps high
// (major > 0, 0 <= minor <= major): i * minor / major rounded, halves rounded up when `halfUp`.
// The product can exceed 64 bits for ends far outside the surface, hence the wide arithmetic.
std::int64_t MinorSteps(std::int64_t i, std::int64_t major, std::int64_t minor, bool halfUp) {
    const std::int64_t bias = halfUp ? major : major - 1;
    // Lines of any sensible length fit in 64 bits, which divide much faster.
    constexpr std::int64_t kNarrow = std::int64_t{1} << 30;
    if (major < kNarrow)
        return (2 * i * minor + bias) / (2 * major);
    const __int128 num = static_cast<__int128>(2) * i * minor + bias;
    return static_cast<std::int64_t>(num / (static_cast<__int128>(2) * major));
}

void DrawThinLine(PixelSink& sink, std::int64_t x1, std::int64_t y1, std::int64_t x2,
                  std::int64_t y2, bool withEnd, COLORREF color) {
    const std::int64_t dx = x2 - x1;
    const std::int64_t dy = y2 - y1;
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const std::int64_t a1 = xMajor ? x1 : y1; // start on the major axis
    const std::int64_t b1 = xMajor ? y1 : x1; // start on the minor axis
    const std::int64_t dA = xMajor ? dx : dy;
    const std::int64_t dB = xMajor ? dy : dx;
    const std::int64_t n = std::llabs(dA);
    const std::int64_t count = withEnd ? n + 1 : n; // pixels of the line
    if (count == 0)
        return;
    const std::int64_t m = std::llabs(dB);
    const std::int64_t sa = dA >= 0 ? 1 : -1;
    const std::int64_t sb = dB >= 0 ? 1 : -1;
    // Halves go to the smaller minor coordinate: back towards the start when the minor
    // coordinate grows, on towards the end when it shrinks.
    const bool halfUp = sb < 0;
    const std::int64_t extent = xMajor ? sink.Width() : sink.Height();
    const std::int64_t aLast = a1 + sa * (count - 1);
    const std::int64_t from = std::max<std::int64_t>(std::min(a1, aLast), 0);
    const std::int64_t to = std::min<std::int64_t>(std::max(a1, aLast), extent - 1);
    for (std::int64_t a = from; a <= to; ++a) {
        const std::int64_t i = sa > 0 ? a - a1 : a1 - a;
        const std::int64_t b = b1 + sb * (n == 0 ? 0 : MinorSteps(i, n, m, halfUp));
        if (xMajor)
            sink.Pixel(a, b, color);
        else
            sink.Pixel(b, a, color);
    }
}

// Up to four runs of one row (band, two caps), merged and written once each.
struct RowRuns {
    std::array<std::pair<std::int64_t, std::int64_t>, 4> runs;
    int count = 0;
    void Add(std::int64_t x0, std::int64_t x1) {
        if (x0 <= x1)
            runs[count++] = {x0, x1};
    }
    void Write(PixelSink& sink, std::int64_t y, COLORREF color) {
        // Insertion sort: there are at most four.
        for (int k = 1; k < count; ++k)
            for (int j = k; j > 0 && runs[j] < runs[j - 1]; --j)
                std::swap(runs[j], runs[j - 1]);
        for (int k = 0; k < count;) {
            std::int64_t lo = runs[k].first, hi = runs[k].second;
            for (++k; k < count && runs[k].first <= hi + 1; ++k)
                hi = std::max(hi, runs[k].second);
            sink.Span(y, lo, hi, color);
        }
    }
};

struct Point64 {
    std::int64_t x, y;
};

// The smallest whole number not below num / den (den > 0).
std::int64_t CeilDiv(__int128 num, __int128 den) {
    const __int128 q = num / den;
    return static_cast<std::int64_t>(q * den < num ? q + 1 : q);
}

// The pixels of row y inside the parallelogram `corners`: x from the left crossing (rounded up)
// to before the right crossing (rounded up), the crossings taken at the row's own height.
void AddBandRow(RowRuns& row, const std::array<Point64, 4>& corners, std::int64_t y) {
    std::array<std::int64_t, 4> crossings{};
    int count = 0;
    for (int k = 0; k < 4; ++k) {
        const Point64& p = corners[k];
        const Point64& q = corners[(k + 1) % 4];
        if (p.y == q.y || y < std::min(p.y, q.y) || y >= std::max(p.y, q.y))
            continue;
        const __int128 num =
            static_cast<__int128>(p.x) * (q.y - p.y) + static_cast<__int128>(y - p.y) * (q.x - p.x);
        const __int128 den = q.y - p.y;
        crossings[count++] = den > 0 ? CeilDiv(num, den) : CeilDiv(-num, -den);
    }
    // A parallelogram meets a row in at most two crossings.
    if (count == 2)
        row.Add(std::min(crossings[0], crossings[1]), std::max(crossings[0], crossings[1]) - 1);
}

std::int64_t Round(double v) {
    return static_cast<std::int64_t>(std::floor(v + 0.5));
}

void DrawWideLine(PixelSink& sink, std::int64_t x1, std::int64_t y1, std::int64_t x2,
                  std::int64_t y2, int width, COLORREF color) {
    const std::int64_t w = width;
    const std::int64_t before = w / 2; // how far the band and the caps reach before a point
    const std::int64_t dx = x2 - x1;
    const std::int64_t dy = y2 - y1;
    const bool slanted = dx != 0 && dy != 0;
    std::array<Point64, 4> corners{};
    if (slanted) {
        const double len = std::hypot(static_cast<double>(dx), static_cast<double>(dy));
        const double widthX = static_cast<double>(w) * static_cast<double>(std::llabs(dy)) / len;
        const double widthY = static_cast<double>(w) * static_cast<double>(std::llabs(dx)) / len;
        Point64 narrow{Round(widthX / 2), Round(widthY / 2)};
        Point64 wide{Round((widthX + 1) / 2), Round((widthY + 1) / 2)};
        if (dx < 0) {
            narrow.y = -narrow.y;
            wide.y = -wide.y;
        }
        if (dy < 0) {
            std::swap(narrow, wide);
            narrow.x = -narrow.x;
            wide.x = -wide.x;
        }
        corners = {Point64{x1 - narrow.x, y1 + narrow.y}, Point64{x1 + wide.x, y1 - wide.y},
                   Point64{x2 + wide.x, y2 - wide.y}, Point64{x2 - narrow.x, y2 + narrow.y}};
    }

    std::int64_t top = std::min(y1, y2) - before;
    std::int64_t bottom = std::max(y1, y2) - before + w - 1;
    if (slanted) {
        for (const Point64& c : corners) {
            top = std::min(top, c.y);
            bottom = std::max(bottom, c.y - 1);
        }
    }
    top = std::max<std::int64_t>(top, 0);
    bottom = std::min<std::int64_t>(bottom, sink.Height() - 1);
    for (std::int64_t y = top; y <= bottom; ++y) {
        RowRuns row;
        for (const Point64 end : {Point64{x1, y1}, Point64{x2, y2}}) {
            const std::int64_t capRow = y - (end.y - before);
            if (capRow < 0 || capRow >= w)
                continue;
            const auto [c0, c1] = EllipseChord(w, w, capRow);
            row.Add(end.x - before + c0, end.x - before + c1);
        }
        if (slanted)
            AddBandRow(row, corners, y);
        else if (dy == 0 && y >= y1 - before && y < y1 - before + w)
            row.Add(std::min(x1, x2), std::max(x1, x2) - 1);
        else if (dx == 0 && y >= std::min(y1, y2) && y < std::max(y1, y2))
            row.Add(x1 - before, x1 - before + w - 1);
        row.Write(sink, y, color);
    }
}

} // namespace

void DrawLine(PixelSink& sink, int x1, int y1, int x2, int y2, int width, bool geometric,
              COLORREF color) {
    if (sink.IsEmpty())
        return;
    width = std::clamp(width, 1, kMaxPenWidth);
    if (width == 1)
        DrawThinLine(sink, x1, y1, x2, y2, geometric, color);
    else
        DrawWideLine(sink, x1, y1, x2, y2, width, color);
}

} // namespace raster
