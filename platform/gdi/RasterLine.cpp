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
// the surface on both axes before it is walked, and a line with far-off ends costs no more than
// one across it.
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
#include <optional>

namespace raster {
namespace {

// Steps along the minor axis of base pixel i of a line `major` steps long and `minor` steps high
// (major > 0, 0 <= minor <= major) as a quotient and remainder of (2 i minor + bias) / (2 major),
// with bias = major for halves rounded up (`halfUp`) and major - 1 otherwise: the quotient is
// i * minor / major rounded. The product can exceed 64 bits for ends far outside the surface,
// hence the wide arithmetic there; the line's walk then only adds.
struct MinorStep {
    std::int64_t steps;
    std::int64_t remainder; // 0 <= remainder < 2 major
};

// Values this far from zero may be multiplied in 64 bits.
constexpr std::int64_t kNarrow = std::int64_t{1} << 30;
bool IsNarrow(std::int64_t v) {
    return v > -kNarrow && v < kNarrow;
}

MinorStep MinorSteps(std::int64_t i, std::int64_t major, std::int64_t minor, bool halfUp) {
    const std::int64_t bias = halfUp ? major : major - 1;
    if (i == 0)
        return {0, bias};
    // Lines of any sensible length fit in 64 bits, which divide much faster.
    if (major < kNarrow && i < kNarrow) {
        const std::int64_t num = 2 * i * minor + bias;
        return {num / (2 * major), num % (2 * major)};
    }
    const __int128 num = static_cast<__int128>(2) * i * minor + bias;
    const __int128 den = static_cast<__int128>(2) * major;
    return {static_cast<std::int64_t>(num / den), static_cast<std::int64_t>(num % den)};
}

// The largest whole number not above num / den, and the smallest not below it (den > 0).
template <class Int> Int FloorDiv(Int num, Int den) {
    const Int q = num / den;
    return q * den > num ? q - 1 : q;
}
template <class Int> Int CeilDiv(Int num, Int den) {
    const Int q = num / den;
    return q * den < num ? q + 1 : q;
}

// Narrows iLo..iHi to the i whose base pixel's minor steps lie in sLo..sHi. The steps grow with
// i, so that is the i from the first reaching sLo to the last not passing sHi: steps(i) >= s
// when 2 i minor + bias >= 2 major s, and steps(i) <= s when 2 i minor + bias < 2 major (s + 1).
// Worked out in Int, wide enough for 2 major s.
template <class Int>
void KeepStepsIn(std::int64_t& iLo, std::int64_t& iHi, Int major, Int minor, Int bias, Int sLo,
                 Int sHi) {
    // Held within 64 bits: beyond the line's own range of i, the bound makes no difference.
    constexpr Int kHold = std::int64_t{1} << 62;
    const Int first = std::max(-kHold, CeilDiv<Int>(2 * major * sLo - bias, 2 * minor));
    const Int last = std::min(kHold, FloorDiv<Int>(2 * major * (sHi + 1) - 1 - bias, 2 * minor));
    iLo = std::max(iLo, static_cast<std::int64_t>(first));
    iHi = std::min(iHi, static_cast<std::int64_t>(last));
}

void KeepMinorSteps(std::int64_t& iLo, std::int64_t& iHi, std::int64_t major, std::int64_t minor,
                    bool halfUp, std::int64_t sLo, std::int64_t sHi) {
    if (minor == 0) {
        // Every base pixel sits on the start's minor coordinate.
        if (sLo > 0 || sHi < 0)
            iHi = iLo - 1;
        return;
    }
    const std::int64_t bias = halfUp ? major : major - 1;
    if (IsNarrow(major) && IsNarrow(sLo) && IsNarrow(sHi))
        KeepStepsIn<std::int64_t>(iLo, iHi, major, minor, bias, sLo, sHi);
    else
        KeepStepsIn<__int128>(iLo, iHi, major, minor, bias, sLo, sHi);
}

// Writes `count` pixels from the surface offset `at`, each after the first a step along the major
// axis on, with a step along the minor axis too whenever the remainder passes twiceMajor. Every
// pixel is on the surface. Returns the steps taken along the minor axis.
template <bool Xor>
std::int64_t WalkPixels(std::uint32_t* bits, std::ptrdiff_t at, std::int64_t count,
                        std::ptrdiff_t majorStep, std::ptrdiff_t minorStep, std::int64_t remainder,
                        std::int64_t twiceMinor, std::int64_t twiceMajor, std::uint32_t value) {
    std::int64_t minorSteps = 0;
    for (std::int64_t k = 0;;) {
        if constexpr (Xor)
            bits[at] ^= value;
        else
            bits[at] = value;
        if (++k == count)
            return minorSteps;
        at += majorStep;
        remainder += twiceMinor;
        if (remainder >= twiceMajor) {
            remainder -= twiceMajor;
            at += minorStep;
            ++minorSteps;
        }
    }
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
    if (n == 0) {
        sink.Pixel(x1, y1, color);
        return;
    }
    const std::int64_t m = std::llabs(dB);
    const std::int64_t sa = dA >= 0 ? 1 : -1;
    const std::int64_t sb = dB >= 0 ? 1 : -1;
    // Halves go to the smaller minor coordinate: back towards the start when the minor
    // coordinate grows, on towards the end when it shrinks.
    const bool halfUp = sb < 0;
    // The base pixels on the surface, as a range of i: first those whose major coordinate lies
    // on it, then of those the ones whose minor coordinate does.
    const std::int64_t extentA = xMajor ? sink.Width() : sink.Height();
    const std::int64_t extentB = xMajor ? sink.Height() : sink.Width();
    std::int64_t iLo = std::max<std::int64_t>(0, sa > 0 ? -a1 : a1 - (extentA - 1));
    std::int64_t iHi = std::min<std::int64_t>(count - 1, sa > 0 ? extentA - 1 - a1 : a1);
    if (iLo > iHi)
        return;
    // A line whose ends both lie within the surface's minor range stays within it throughout.
    const std::int64_t sLo = sb > 0 ? -b1 : b1 - (extentB - 1);
    const std::int64_t sHi = sb > 0 ? extentB - 1 - b1 : b1;
    if (sLo > 0 || sHi < m) {
        KeepMinorSteps(iLo, iHi, n, m, halfUp, sLo, sHi);
        if (iLo > iHi)
            return;
    }
    // The first pixel's minor steps from the closed form, the rest by adding: each step along the
    // major axis adds 2 minor to the numerator, which carries into the quotient at most once.
    const MinorStep first = MinorSteps(iLo, n, m, halfUp);
    const std::int64_t aFirst = a1 + sa * iLo, bFirst = b1 + sb * first.steps;
    const std::ptrdiff_t stride = sink.Stride();
    const std::ptrdiff_t majorStep = xMajor ? sa : sa * stride;
    const std::ptrdiff_t minorStep = xMajor ? sb * stride : sb;
    const std::ptrdiff_t at = xMajor ? bFirst * stride + aFirst : aFirst * stride + bFirst;
    std::uint32_t* bits = sink.RowOnSurface(0);
    const std::int64_t pixels = iHi - iLo + 1;
    const std::int64_t minorSteps =
        sink.IsXor() ? WalkPixels<true>(bits, at, pixels, majorStep, minorStep, first.remainder,
                                        2 * m, 2 * n, ToPixel(color) & 0x00ffffffu)
                     : WalkPixels<false>(bits, at, pixels, majorStep, minorStep, first.remainder,
                                         2 * m, 2 * n, ToPixel(color));
    // The line runs one way on each axis, so its first and last pixels span its box.
    const std::int64_t aLast = a1 + sa * iHi, bLast = bFirst + sb * minorSteps;
    const QPoint p = xMajor ? QPoint(int(aFirst), int(bFirst)) : QPoint(int(bFirst), int(aFirst));
    const QPoint q = xMajor ? QPoint(int(aLast), int(bLast)) : QPoint(int(bLast), int(aLast));
    sink.NoteWritten(QRect(QPoint(std::min(p.x(), q.x()), std::min(p.y(), q.y())),
                           QPoint(std::max(p.x(), q.x()), std::max(p.y(), q.y()))));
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

// Where the edge p-q (p.y != q.y) crosses row y, rounded up. Edges near the surface are worked
// out in 64 bits; only far-off ones need the slower wide division.
std::int64_t Crossing(const Point64& p, const Point64& q, std::int64_t y) {
    if (IsNarrow(p.x) && IsNarrow(p.y) && IsNarrow(q.x) && IsNarrow(q.y) && IsNarrow(y)) {
        const std::int64_t num = p.x * (q.y - p.y) + (y - p.y) * (q.x - p.x);
        const std::int64_t den = q.y - p.y;
        return den > 0 ? CeilDiv(num, den) : CeilDiv(-num, -den);
    }
    const __int128 num =
        static_cast<__int128>(p.x) * (q.y - p.y) + static_cast<__int128>(y - p.y) * (q.x - p.x);
    const __int128 den = q.y - p.y;
    return static_cast<std::int64_t>(den > 0 ? CeilDiv(num, den) : CeilDiv(-num, -den));
}

// Where an edge p-q (p.y != q.y, both ends near the surface) crosses row after row going down,
// rounded up: x(y) = ceil(num(y) / den), num growing by the edge's run for each row, kept as
// steps and remainder so that each row's crossing follows from the one before by adding.
class CRowCrossings {
public:
    CRowCrossings(const Point64& p, const Point64& q, std::int64_t y) {
        // num(y) = p.x den + (y - p.y) run, with the signs of den and run made positive.
        const std::int64_t sign = q.y > p.y ? 1 : -1;
        m_den = sign * (q.y - p.y);
        const std::int64_t run = sign * (q.x - p.x);
        m_runSteps = FloorDiv(run, m_den);
        m_runRemainder = run - m_runSteps * m_den;
        const std::int64_t num = p.x * m_den + (y - p.y) * run;
        m_steps = FloorDiv(num, m_den);
        m_remainder = num - m_steps * m_den;
    }

    std::int64_t Crossing() const { return m_remainder > 0 ? m_steps + 1 : m_steps; }
    // On to the next row.
    void Next() {
        m_steps += m_runSteps;
        m_remainder += m_runRemainder;
        if (m_remainder >= m_den) {
            m_remainder -= m_den;
            ++m_steps;
        }
    }

private:
    std::int64_t m_den;
    std::int64_t m_runSteps, m_runRemainder; // the run per row as steps and remainder
    std::int64_t m_steps, m_remainder = 0;   // num(row) = steps den + remainder
};

// Where one edge p-q of the band crosses the rows, asked row after row going down: a walk of
// its crossings from the first row asked, taken up afresh after a gap. Far-off edges, which
// could overflow 64 bits, are worked out afresh for every row.
class CEdgeWalk {
public:
    CEdgeWalk(const Point64& p, const Point64& q)
        : m_p(p), m_q(q), m_top(std::min(p.y, q.y)), m_bottom(std::max(p.y, q.y)),
          m_near(IsNarrow(p.x) && IsNarrow(p.y) && IsNarrow(q.x) && IsNarrow(q.y)) {}

    bool IsNear() const { return m_near; }
    // Whether the edge crosses row y (its lower end's row left out, as the band's bottom edge).
    bool Crosses(std::int64_t y) const { return y >= m_top && y < m_bottom; }

    // The crossing of row y (a row of the surface), rounded up; only for rows the edge crosses.
    std::int64_t At(std::int64_t y) {
        if (!m_near)
            return Crossing(m_p, m_q, y);
        if (m_rows && y == m_row + 1)
            m_rows->Next();
        else
            m_rows.emplace(m_p, m_q, y);
        m_row = y;
        return m_rows->Crossing();
    }

private:
    Point64 m_p, m_q;
    std::int64_t m_top, m_bottom;
    bool m_near;
    std::optional<CRowCrossings> m_rows; // the walk, at row m_row
    std::int64_t m_row = 0;
};

// The pixels of row y inside the band: x from the left crossing (rounded up) to before the
// right crossing (rounded up), the crossings taken at the row's own height.
void AddBandRow(RowRuns& row, std::array<CEdgeWalk, 4>& edges, std::int64_t y) {
    std::array<std::int64_t, 4> crossings{};
    int count = 0;
    for (CEdgeWalk& edge : edges)
        if (edge.Crosses(y))
            crossings[count++] = edge.At(y);
    // A parallelogram meets a row in at most two crossings.
    if (count == 2)
        row.Add(std::min(crossings[0], crossings[1]), std::max(crossings[0], crossings[1]) - 1);
}

// Rows y0..y1-1 of the surface, each the one run x0..x1 that `run(y)` gives, clipped to the
// surface's width and written straight into it, with one box for all of them.
template <bool Xor, class Run>
void WriteRunRows(PixelSink& sink, std::int64_t y0, std::int64_t y1, std::uint32_t value,
                  const Run& run) {
    const std::int64_t lastColumn = sink.Width() - 1;
    std::int64_t left = lastColumn + 1, right = -1, top = -1, bottom = -1;
    for (std::int64_t y = y0; y < y1; ++y) {
        auto [x0, x1] = run(y);
        x0 = std::max<std::int64_t>(x0, 0);
        x1 = std::min(x1, lastColumn);
        if (x0 > x1)
            continue;
        std::uint32_t* row = sink.RowOnSurface(static_cast<int>(y));
        for (std::int64_t x = x0; x <= x1; ++x) {
            if constexpr (Xor)
                row[x] ^= value;
            else
                row[x] = value;
        }
        left = std::min(left, x0);
        right = std::max(right, x1);
        if (top < 0)
            top = y;
        bottom = y;
    }
    if (top >= 0)
        sink.NoteWritten(QRect(QPoint(static_cast<int>(left), static_cast<int>(top)),
                               QPoint(static_cast<int>(right), static_cast<int>(bottom))));
}

template <class Run>
void WriteRows(PixelSink& sink, std::int64_t y0, std::int64_t y1, COLORREF color, const Run& run) {
    if (sink.IsXor())
        WriteRunRows<true>(sink, y0, y1, ToPixel(color) & 0x00ffffffu, run);
    else
        WriteRunRows<false>(sink, y0, y1, ToPixel(color), run);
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
    std::array<CEdgeWalk, 4> edges = {
        CEdgeWalk(corners[0], corners[1]), CEdgeWalk(corners[1], corners[2]),
        CEdgeWalk(corners[2], corners[3]), CEdgeWalk(corners[3], corners[0])};
    top = std::max<std::int64_t>(top, 0);
    bottom = std::min<std::int64_t>(bottom, sink.Height() - 1);

    // Every row between the two ends' caps (and, for a slanted band, the short sides across its
    // ends) is one run between the band's two long sides, or the upright band's fixed run. The
    // first end covers the rows lo..hi-1; the second end covers the same rows moved by dy.
    std::int64_t lo = y1 - before, hi = y1 - before + w;
    if (slanted) {
        lo = std::min({lo, corners[0].y, corners[1].y});
        hi = std::max({hi, corners[0].y, corners[1].y});
    }
    std::int64_t midTop = std::max(top, dy >= 0 ? hi : hi + dy);
    std::int64_t midEnd = std::min(bottom + 1, dy >= 0 ? lo + dy : lo);
    if (midTop >= midEnd)
        midTop = midEnd = bottom + 1;

    // The other rows merge the caps' runs with the band's.
    const auto mergedRow = [&](std::int64_t y) {
        RowRuns row;
        for (const Point64 end : {Point64{x1, y1}, Point64{x2, y2}}) {
            const std::int64_t capRow = y - (end.y - before);
            if (capRow < 0 || capRow >= w)
                continue;
            const auto [c0, c1] = EllipseChord(w, w, capRow);
            row.Add(end.x - before + c0, end.x - before + c1);
        }
        if (slanted)
            AddBandRow(row, edges, y);
        else if (dy == 0 && y >= y1 - before && y < y1 - before + w)
            row.Add(std::min(x1, x2), std::max(x1, x2) - 1);
        else if (dx == 0 && y >= std::min(y1, y2) && y < std::max(y1, y2))
            row.Add(x1 - before, x1 - before + w - 1);
        row.Write(sink, y, color);
    };
    for (std::int64_t y = top; y < midTop; ++y)
        mergedRow(y);
    if (slanted) {
        if (edges[1].IsNear() && edges[3].IsNear() && midTop < midEnd) {
            // Both long sides walked by adding alone, one step for each row.
            CRowCrossings a(corners[1], corners[2], midTop), b(corners[3], corners[0], midTop);
            WriteRows(sink, midTop, midEnd, color, [&a, &b](std::int64_t) {
                const std::int64_t xa = a.Crossing(), xb = b.Crossing();
                a.Next();
                b.Next();
                return std::pair{std::min(xa, xb), std::max(xa, xb) - 1};
            });
        } else {
            WriteRows(sink, midTop, midEnd, color, [&](std::int64_t y) {
                const std::int64_t a = edges[1].At(y), b = edges[3].At(y);
                return std::pair{std::min(a, b), std::max(a, b) - 1};
            });
        }
    } else {
        const std::pair run{x1 - before, x1 - before + w - 1};
        WriteRows(sink, midTop, midEnd, color, [run](std::int64_t) { return run; });
    }
    for (std::int64_t y = midEnd; y <= bottom; ++y)
        mergedRow(y);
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
