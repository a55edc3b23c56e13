// SPDX-License-Identifier: GPL-3.0-or-later
// Many random lines of every pen against the line rule worked out pixel by pixel: for each pixel
// of a small surface, whether the rule lights it, in exact arithmetic and with no clipping, walk
// or merging. Ends lie on the surface, just off it and far off it (beyond 2^30), so the clipping
// and the wide arithmetic are tried as well as the walk itself.
#include "platform/gdi/Raster.h"

#include <gtest/gtest.h>

#include <QImage>
#include <climits>
#include <cmath>
#include <random>

namespace {

using Wide = __int128;

struct Line {
    std::int64_t x1, y1, x2, y2;
};

// A one-pixel line lights, at each major coordinate from its start up to its end (the end left
// out by a cosmetic pen), the pixel nearest to the ideal line on the minor axis; half-way between
// two it takes the one with the smaller minor coordinate.
bool ThinLights(const Line& l, bool withEnd, std::int64_t x, std::int64_t y) {
    const std::int64_t dx = l.x2 - l.x1, dy = l.y2 - l.y1;
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const std::int64_t a = xMajor ? x : y, b = xMajor ? y : x;
    const std::int64_t a1 = xMajor ? l.x1 : l.y1, b1 = xMajor ? l.y1 : l.x1;
    const std::int64_t dA = xMajor ? dx : dy, dB = xMajor ? dy : dx;
    const std::int64_t n = std::llabs(dA);
    const std::int64_t i = dA >= 0 ? a - a1 : a1 - a; // steps from the start
    if (i < 0 || i > n || (i == n && !withEnd))
        return false;
    if (n == 0)
        return b == b1;
    // 2 n (b - ideal), where ideal = b1 + dB i / n.
    const Wide d = Wide{2} * n * (b - b1) - Wide{2} * dB * i;
    return (d > -n && d < n) || d == -n;
}

// Whether the pixel corner (x, y) lies inside the polygon by the even-odd rule, an edge counting
// when it crosses the row (its upper end's row included, its lower end's left out) at or left of
// x: so left and top edges are inside, right and bottom ones outside.
bool InsidePolygon(const std::int64_t (&px)[4], const std::int64_t (&py)[4], std::int64_t x,
                   std::int64_t y) {
    bool inside = false;
    for (int k = 0; k < 4; ++k) {
        const std::int64_t ax = px[k], ay = py[k], bx = px[(k + 1) % 4], by = py[(k + 1) % 4];
        if (ay == by || y < std::min(ay, by) || y >= std::max(ay, by))
            continue;
        // Crossing at or left of x: x - ax >= (y - ay) (bx - ax) / (by - ay).
        Wide side = Wide{x - ax} * (by - ay) - Wide{y - ay} * (bx - ax);
        if (by < ay)
            side = -side;
        if (side >= 0)
            inside = !inside;
    }
    return inside;
}

std::int64_t Round(double v) {
    return static_cast<std::int64_t>(std::floor(v + 0.5));
}

// A wider pen: a round cap (the ellipse of the w x w box starting w / 2 before each end, as
// ellipses are drawn) on each end and the band between them. The band's sides lie round(w / 2)
// and round((w + 1) / 2) pixels to either side of the line along each axis; a horizontal or
// vertical band is the rectangle w pixels across.
bool WideLights(const Line& l, std::int64_t w, std::int64_t x, std::int64_t y) {
    const std::int64_t before = w / 2;
    for (const auto& [ex, ey] : {std::pair{l.x1, l.y1}, std::pair{l.x2, l.y2}}) {
        const std::int64_t col = x - (ex - before), row = y - (ey - before);
        if (col >= 0 && col < w && row >= 0 && row < w) {
            const auto [first, last] = raster::EllipseChord(w, w, row);
            if (col >= first && col <= last)
                return true;
        }
    }
    const std::int64_t dx = l.x2 - l.x1, dy = l.y2 - l.y1;
    if (dy == 0)
        return y >= l.y1 - before && y < l.y1 - before + w && x >= std::min(l.x1, l.x2) &&
               x < std::max(l.x1, l.x2);
    if (dx == 0)
        return x >= l.x1 - before && x < l.x1 - before + w && y >= std::min(l.y1, l.y2) &&
               y < std::max(l.y1, l.y2);
    const double len = std::hypot(double(dx), double(dy));
    const double widthX = double(w) * double(std::llabs(dy)) / len;
    const double widthY = double(w) * double(std::llabs(dx)) / len;
    // The side offsets as (x, y) steps, to the left and to the right of the line's direction.
    std::int64_t nx = Round(widthX / 2), ny = Round(widthY / 2);
    std::int64_t wx = Round((widthX + 1) / 2), wy = Round((widthY + 1) / 2);
    if (dx < 0) {
        ny = -ny;
        wy = -wy;
    }
    if (dy < 0) {
        std::swap(nx, wx);
        std::swap(ny, wy);
        nx = -nx;
        wx = -wx;
    }
    const std::int64_t px[4] = {l.x1 - nx, l.x1 + wx, l.x2 + wx, l.x2 - nx};
    const std::int64_t py[4] = {l.y1 + ny, l.y1 - wy, l.y2 - wy, l.y2 + ny};
    return InsidePolygon(px, py, x, y);
}

// One end of a random line: on the surface, just off it, or far off it.
std::int64_t RandomCoordinate(std::mt19937_64& rng, int extent) {
    switch (rng() % 4) {
    case 0:
        return std::int64_t(rng() % extent);
    case 1:
        return std::int64_t(rng() % (extent + 40)) - 20;
    case 2: {
        const std::int64_t far = (std::int64_t{1} << 20) + std::int64_t(rng() % (1u << 30));
        return rng() % 2 ? far : -far;
    }
    default: {
        const std::int64_t huge = (std::int64_t{1} << 30) + std::int64_t(rng() % (1u << 30));
        return rng() % 2 ? huge : -huge;
    }
    }
}

// Lines of every kind on a surface cols x rows pixels; most of those with a far-off end are made to
// cross the surface, passing through a pixel on it half-way between their ends.
std::vector<Line> RandomLines(int count, int cols, int rows) {
    std::mt19937_64 rng(28);
    std::vector<Line> lines;
    while (int(lines.size()) < count) {
        Line l{RandomCoordinate(rng, cols), RandomCoordinate(rng, rows),
               RandomCoordinate(rng, cols), RandomCoordinate(rng, rows)};
        if (rng() % 3 != 0) {
            const std::int64_t mx = std::int64_t(rng() % cols), my = std::int64_t(rng() % rows);
            l.x2 = 2 * mx - l.x1;
            l.y2 = 2 * my - l.y1;
        }
        if (rng() % 8 == 0)
            l.y2 = l.y1; // horizontal
        else if (rng() % 8 == 0)
            l.x2 = l.x1; // vertical
        else if (rng() % 8 == 0)
            l.y2 = l.y1 + (l.x2 - l.x1) * (rng() % 2 ? 1 : -1); // diagonal
        if (std::max({std::llabs(l.x1), std::llabs(l.y1), std::llabs(l.x2), std::llabs(l.y2)}) >
            INT_MAX)
            continue;
        lines.push_back(l);
    }
    // The extreme ends too.
    lines.push_back({INT_MIN, INT_MIN, INT_MAX, INT_MAX});
    lines.push_back({INT_MAX, INT_MIN, INT_MIN, INT_MAX});
    lines.push_back({INT_MIN, 7, INT_MAX, 30});
    lines.push_back({20, INT_MAX, 21, INT_MIN});
    return lines;
}

// The surface lies inside a larger picture, a margin of kMargin pixels all round, so that a pixel
// written just off the surface shows.
constexpr int kMargin = 3;

QImage Patterned(int cols, int rows) {
    QImage image(cols + 2 * kMargin, rows + 2 * kMargin, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y,
                           0xff000000u | ((x * 37u + y * 101u) * 2654435761u >> 8 & 0xffffffu));
    return image;
}

// Draws each line with every pen and both raster operations on a surface cols x rows pixels and
// compares every pixel, the margin's too, with the rule; returns how many pixels the rule lit.
int ExpectLinesFollowTheRule(const std::vector<Line>& lines, int cols, int rows) {
    const QImage background = Patterned(cols, rows);
    const COLORREF color = RGB(90, 200, 250);
    const std::uint32_t pixel = raster::ToPixel(color);
    int lit = 0;
    for (int width = 1; width <= 6; ++width) {
        for (const bool geometric : {false, true}) {
            for (const int rop : {R2_COPYPEN, R2_XORPEN}) {
                for (const Line& l : lines) {
                    SCOPED_TRACE(testing::Message()
                                 << "width " << width << (geometric ? " geometric" : "")
                                 << (rop == R2_XORPEN ? " xor " : " copy ") << l.x1 << "," << l.y1
                                 << " " << l.x2 << "," << l.y2);
                    QImage picture = background.copy();
                    QImage surface(picture.bits() + (kMargin * picture.width() + kMargin) * 4, cols,
                                   rows, picture.bytesPerLine(), QImage::Format_RGB32);
                    raster::PixelSink sink(&surface, rop);
                    raster::DrawLine(sink, int(l.x1), int(l.y1), int(l.x2), int(l.y2), width,
                                     geometric, color);
                    QImage expected = background.copy();
                    QRect box;
                    for (int y = 0; y < rows; ++y) {
                        for (int x = 0; x < cols; ++x) {
                            if (!(width == 1 ? ThinLights(l, geometric, x, y)
                                             : WideLights(l, width, x, y)))
                                continue;
                            const QPoint at(x + kMargin, y + kMargin);
                            const QRgb was = background.pixel(at);
                            expected.setPixel(at,
                                              rop == R2_XORPEN ? was ^ (pixel & 0xffffffu) : pixel);
                            box |= QRect(x, y, 1, 1);
                            ++lit;
                        }
                    }
                    EXPECT_EQ(picture, expected);
                    // What the sink says was written is the box of the pixels lit.
                    EXPECT_EQ(sink.Touched(), box);
                    if (testing::Test::HasFailure())
                        return lit;
                }
            }
        }
    }
    return lit;
}

TEST(LineRuleTest, RandomLinesLightExactlyThePixelsOfTheRule) {
    // Most lines cross the surface.
    EXPECT_GT(ExpectLinesFollowTheRule(RandomLines(400, 48, 40), 48, 40), 100000);
}

// Short lines about a small surface meet its edges at every phase of their steps, half-way
// steps on the edge among them.
TEST(LineRuleTest, ShortLinesLeaveTheSurfaceWhereTheRuleDoes) {
    std::mt19937_64 rng(2026);
    std::vector<Line> lines;
    for (int k = 0; k < 3000; ++k) {
        const auto near = [&rng](int extent) { return std::int64_t(rng() % (extent + 12)) - 6; };
        lines.push_back({near(12), near(9), near(12), near(9)});
    }
    EXPECT_GT(ExpectLinesFollowTheRule(lines, 12, 9), 100000);
}

} // namespace
