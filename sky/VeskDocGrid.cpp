// SPDX-License-Identifier: GPL-3.0-or-later
// The projection pass that sorts the visible stars into the screen grid, and the nearest-star
// search over that grid.
#include "sky/Projection.h"
#include "sky/VeskDoc.h"

#include <algorithm>
#include <type_traits>

namespace {

constexpr int kColumns = CVeskDoc::kGridColumns;
constexpr int kRows = CVeskDoc::kGridRows;
constexpr long long kLastCell = CVeskDoc::kGridCells;

// Only stars closer than 1000 pixels are found: squared distances must be below this.
constexpr long long kSearchBound = 1000000;

// The cell size of the grid laid over a client rectangle. Because of the truncation the cells
// need not cover the whole rectangle; a point in the right margin gets column 20 or more, so its
// number runs on into the next row, and one in the bottom margin a number above 300.
struct CCellSize {
    explicit CCellSize(const CRect& r) : w(r.Width() / kColumns), h(r.Height() / kRows) {}
    // A rectangle narrower than 20 or lower than 15 pixels has no cells.
    bool IsEmpty() const { return w <= 0 || h <= 0; }

    int w;
    int h;
};

long long FloorDiv(long long a, long long b) {
    return a / b - (a % b != 0 && a < 0 ? 1 : 0);
}
long long CeilDiv(long long a, long long b) {
    return -FloorDiv(-a, b);
}

// Calls visit for each of the cell numbers start, start + step, ... (count of them, step not 0)
// that lies in 1..300, in that order. Numbers outside the grid are skipped without stepping over
// them one by one, so a side of any length costs at most 300 visits.
template <typename Visit>
void VisitRun(long long start, long long step, long long count, Visit&& visit) {
    long long lo = 0;
    long long hi = 0;
    if (step > 0) {
        lo = CeilDiv(1 - start, step);
        hi = FloorDiv(kLastCell - start, step);
    } else {
        lo = CeilDiv(start - kLastCell, -step);
        hi = FloorDiv(start - 1, -step);
    }
    lo = std::max(lo, 0LL);
    hi = std::min(hi, count - 1);
    for (long long i = lo; i <= hi; ++i)
        visit(static_cast<int>(start + i * step));
}

// Ring k around the cell numbered own = 20r + c spans rows r-k..r+k and columns c-k..c+k, so
// every number it visits lies in own-21k..own+21k.
//
// The first ring that can reach a cell of the grid: earlier rings lie wholly below 1 or above
// 300 and visit nothing, so skipping them changes nothing.
long long FirstRingMeetingGrid(long long own) {
    return std::max({0LL, CeilDiv(own - kLastCell, 21), CeilDiv(1 - own, 21)});
}

// Whether rings 0..k together have visited every cell 1..300. They cover every number
// 20q + p with q in r-k..r+k and p in c-k..c+k. For a fixed row q these are the 2k+1
// consecutive numbers 20q+c-k..20q+c+k; once 2k+1 >= 20 the runs of neighbouring rows touch,
// so the union is the whole range own-21k..own+21k. When that range holds 1..300 and no star
// has been found yet, every later ring only revisits cells whose stars all failed against the
// same bound (best is still 1000000), so no later ring can find one either.
bool RingsCoverGrid(long long own, long long k) {
    return 2 * k + 1 >= kColumns && own - 21 * k <= 1 && own + 21 * k >= kLastCell;
}

} // namespace

void CVeskDoc::ProjectSky(const CChartView& view, CRect rect) {
    const CChartProjector projector(view, rect);
    const double limitMag = view.m_limitMag;
    const CCellSize cell(rect);

    std::size_t points = static_cast<std::size_t>(m_starCount);
    for (int j = 1; j < kConstellations; ++j)
        points += (m_conLabels[j] ? 1 : 0) + 2 * m_conLines[j].size();
    const bool sameView = m_pointTable.Begin(projector, points);

    // One run over the records in pass order: notes each position in the table, or writes each
    // point the table holds into its record and sorts the stars into the grid, or both.
    const auto run = [&](auto note, auto write) {
        if constexpr (write) {
            // clear() keeps each list's storage, so after the first pass no list allocates again.
            for (int n = 1; n <= kGridCells; ++n)
                m_starGrid[n].clear();
        }
        std::size_t point = 0;
        const auto visit = [&](double ra, double dec, int& x, int& y) {
            if constexpr (note)
                m_pointTable.Note(point, ra, dec);
            if constexpr (write) {
                const CPoint p = m_pointTable.At(point);
                x = p.x;
                y = p.y;
            }
            ++point;
        };
        for (int i = 1; i <= m_starCount; ++i) {
            CStar& star = *m_stars[i];
            visit(star.m_ra, star.m_dec, star.m_x, star.m_y);
            if (!write || cell.IsEmpty() || !rect.PtInRect(CPoint(star.m_x, star.m_y)) ||
                !(star.m_mag <= limitMag))
                continue;
            const long long n =
                star.m_x / cell.w + static_cast<long long>(kColumns) * (star.m_y / cell.h) + 1;
            if (n >= 1 && n <= kLastCell)
                m_starGrid[n].push_back(&star);
        }
        for (int j = 1; j < kConstellations; ++j) {
            if (CConLabel* label = m_conLabels[j].get())
                visit(label->m_ra, label->m_dec, label->m_x, label->m_y);
            for (const auto& line : m_conLines[j]) {
                visit(line->m_ra1, line->m_dec1, line->m_x1, line->m_y1);
                visit(line->m_ra2, line->m_dec2, line->m_x2, line->m_y2);
            }
        }
    };
    // For the view of the last pass the table holds every point already, unless its record has
    // moved: the run that notes the positions also writes the points, and only when a record has
    // moved is its point worked out and the run made again.
    constexpr std::true_type yes;
    constexpr std::false_type no;
    if (sameView) {
        run(yes, yes);
        if (m_pointTable.Place())
            run(no, yes);
        return;
    }
    run(yes, no);
    m_pointTable.Place();
    run(no, yes);
}

const CStar* CVeskDoc::FindNearestStar(int x, int y, CRect rect) const {
    const CCellSize cell(rect);
    if (cell.IsEmpty())
        return nullptr;
    const long long c = x / cell.w + 1; // column, counted from 1
    const long long r = y / cell.h;     // row, counted from 0
    const long long own = kColumns * r + c;

    long long best = kSearchBound;
    const CStar* result = nullptr;
    const auto visitCell = [&](int n) {
        for (const CStar* star : m_starGrid[n]) {
            const long long dx = static_cast<long long>(star->m_x) - x;
            const long long dy = static_cast<long long>(star->m_y) - y;
            // A star 1000 pixels or more away along one axis cannot beat the bound; leaving it
            // out early also keeps the squares of far-off points from overflowing.
            if (dx <= -1000 || dx >= 1000 || dy <= -1000 || dy >= 1000)
                continue;
            const long long d = dx * dx + dy * dy;
            if (d < best && star->m_name != "-") {
                best = d;
                result = star;
            }
        }
    };

    for (long long k = FirstRingMeetingGrid(own);; ++k) {
        const long long top = r - k;
        const long long bottom = r + k;
        const long long left = c - k;
        const long long right = c + k;
        // Top side left to right, right side downward, bottom side right to left, left side
        // upward; the cell at row q and column p is number 20q + p.
        VisitRun(kColumns * top + left, 1, 2 * k + 1, visitCell);
        VisitRun(kColumns * (top + 1) + right, kColumns, 2 * k, visitCell);
        VisitRun(kColumns * bottom + right - 1, -1, 2 * k, visitCell);
        VisitRun(kColumns * (bottom - 1) + left, -kColumns, 2 * k - 1, visitCell);
        if (result)
            return result;
        if (RingsCoverGrid(own, k))
            return nullptr;
    }
}
