// SPDX-License-Identifier: GPL-3.0-or-later
#include "SkyTestSupport.h"

#include <climits>
#include <random>

namespace {

// Stars put straight into grid cells, at chosen screen points, so each case shows exactly which
// cells the search visits and in what order.
class SearchTest : public testing::Test {
protected:
    const CStar* Put(int cell, int x, int y, const char* name = "S") {
        auto star = std::make_unique<CStar>(name, "", 0.0, 0.0, 1.0);
        star->m_x = x;
        star->m_y = y;
        m_doc.AddToStarGrid(cell, star.get());
        m_doc.AddStar(std::move(star));
        return m_doc.Stars()[m_doc.StarCount()].get();
    }
    const CStar* Find(int x, int y) const { return m_doc.FindNearestStar(x, y, m_rect); }

    CScratchDir m_dir;
    CVeskDoc m_doc;
    CRect m_rect{0, 0, 800, 600}; // cells of 40 x 40
};

// The point (100, 100) is in cell 43 (column 3 counted from 1, row 2). Ring 1 visits 22, 23, 24
// (top), 44, 64 (right), 63, 62 (bottom), 42 (left). Stars 25 px across or down lie at squared
// distance 625, the diagonal ones at 1250.
TEST_F(SearchTest, RingOneIsVisitedTopRightBottomLeftAndTheFirstOfEqualStarsWins) {
    const struct {
        int cell, x, y;
    } orthogonal[] = {{23, 100, 75}, {44, 125, 100}, {63, 100, 125}, {42, 75, 100}},
      diagonal[] = {{22, 75, 75}, {24, 125, 75}, {64, 125, 125}, {62, 75, 125}};
    for (const auto* group : {orthogonal, diagonal}) {
        // With the stars of positions i..3 present, the one at i is found first.
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(testing::Message() << "from cell " << group[i].cell);
            m_doc.ClearStarGrid();
            const CStar* expected = nullptr;
            for (int j = 3; j >= i; --j)
                expected = Put(group[j].cell, group[j].x, group[j].y);
            EXPECT_EQ(Find(100, 100), expected);
        }
    }
}

TEST_F(SearchTest, WithinARingTheNearestWinsAndWithinACellTheEarlierOfEqualOnes) {
    Put(22, 41, 41);
    const CStar* nearest = Put(42, 79, 100);
    EXPECT_EQ(Find(100, 100), nearest);

    m_doc.ClearStarGrid();
    const CStar* first = Put(42, 75, 100);
    Put(42, 75, 100);
    Put(42, 100, 75); // same distance, different spot, later in the list
    EXPECT_EQ(Find(100, 100), first);
}

TEST_F(SearchTest, TheOwnCellDecidesEvenWhenANeighbourIsCloser) {
    const CStar* own = Put(43, 119, 119); // squared distance 722
    Put(42, 79, 100);                     // 441
    EXPECT_EQ(Find(100, 100), own);
}

TEST_F(SearchTest, TheFirstRingWithACandidateDecides) {
    const CStar* ringOne = Put(22, 41, 41); // squared distance 6962
    Put(45, 160, 100);                      // ring 2, 3600
    EXPECT_EQ(Find(100, 100), ringOne);
}

TEST_F(SearchTest, StarsWithoutANameArePassedOver) {
    Put(43, 100, 100, "-");
    Put(43, 101, 101, "-");
    const CStar* named = Put(63, 100, 125, "-x"); // only exactly "-" means no name
    EXPECT_EQ(Find(100, 100), named);
}

TEST_F(SearchTest, NumbersRunOnIntoTheNeighbouringRows) {
    // From (10, 100), column 1 and row 2 (cell 41), the left side of ring 1 is column 0 of row 2,
    // numbered 40: the last cell of row 1, at the far right. It is visited in ring 1, before the
    // much closer star of ring 2.
    const CStar* farRight = Put(40, 790, 50);
    Put(81, 10, 170);
    EXPECT_EQ(Find(10, 100), farRight);

    m_doc.ClearStarGrid();
    // From (790, 100), column 20 and row 2 (cell 60), the right side of ring 1 is column 21:
    // numbers 41 and 61, the first cells of rows 2 and 3.
    const CStar* farLeft = Put(61, 10, 130);
    Put(100, 790, 180); // ring 2
    EXPECT_EQ(Find(790, 100), farLeft);
}

TEST_F(SearchTest, StarsAThousandPixelsOrMoreAwayAreNeverFound) {
    m_rect = CRect(0, 0, 4000, 3000); // cells of 200 x 200
    Put(300, 3999, 2999);
    Put(1, 1000, 0);  // squared distance exactly 1000000
    Put(2, 600, 800); // also 1000000
    EXPECT_EQ(Find(0, 0), nullptr);
    const CStar* inReach = Put(2, 600, 799); // 998401
    EXPECT_EQ(Find(0, 0), inReach);
}

TEST_F(SearchTest, ASearchWithoutCandidatesEnds) {
    const CPoint points[] = {
        {0, 0},      {799, 599},   {400, 300},         {799, 0},           {0, 599},
        {805, 605},  {-5000, 300}, {INT_MAX, INT_MAX}, {INT_MIN, INT_MIN}, {INT_MAX, INT_MIN},
        {INT_MIN, 0}};
    // An empty grid.
    for (const CPoint& p : points)
        EXPECT_EQ(Find(p.x, p.y), nullptr) << p.x << ", " << p.y;
    // Every cell full of stars without a name.
    for (int cell = 1; cell <= 300; ++cell)
        Put(cell, (cell - 1) % 20 * 40 + 20, (cell - 1) / 20 * 40 + 20, "-");
    for (const CPoint& p : points)
        EXPECT_EQ(Find(p.x, p.y), nullptr) << p.x << ", " << p.y;
    // And named stars, but all at least 1000 pixels away.
    m_rect = CRect(0, 0, 40000, 30000);
    for (int cell = 1; cell <= 300; ++cell)
        Put(cell, 20000, 15000);
    for (const CPoint& p : points)
        EXPECT_EQ(Find(p.x, p.y), nullptr) << p.x << ", " << p.y;
}

// The rule written out plainly: rings 0..rings, every cell of each side in order, the number
// tested for 1..300. The callers pass more rings than it takes to reach every cell.
const CStar* ReferenceSearch(const CVeskDoc& doc, int x, int y, const CRect& rect, int rings) {
    const int w = rect.Width() / 20;
    const int h = rect.Height() / 15;
    const int c = x / w + 1;
    const int r = y / h;
    long long best = 1000000;
    const CStar* result = nullptr;
    const auto visit = [&](int q, int p) {
        const int n = 20 * q + p;
        if (n < 1 || n > 300)
            return;
        for (const CStar* s : doc.StarGrid()[n]) {
            const long long dx = s->m_x - x;
            const long long dy = s->m_y - y;
            const long long d = dx * dx + dy * dy;
            if (d < best && s->m_name != "-") {
                best = d;
                result = s;
            }
        }
    };
    for (int k = 0; k <= rings; ++k) {
        for (int p = c - k; p <= c + k; ++p)
            visit(r - k, p);
        for (int q = r - k + 1; q <= r + k; ++q)
            visit(q, c + k);
        for (int p = c + k - 1; p >= c - k; --p)
            visit(r + k, p);
        for (int q = r + k - 1; q >= r - k + 1; --q)
            visit(q, c - k);
        if (result)
            return result;
    }
    return nullptr;
}

TEST_F(SearchTest, AgreesWithThePlainRuleOnRandomGrids) {
    std::mt19937 random(12345);
    const auto uniform = [&](int lo, int hi) {
        return std::uniform_int_distribution<int>(lo, hi)(random);
    };
    for (int trial = 0; trial < 300; ++trial) {
        // Cells of at least 5 x 5 keep every point tested within 100 rings of all cells.
        m_rect = CRect(0, 0, uniform(100, 1300), uniform(75, 1000));
        const int w = m_rect.Width() / 20;
        const int h = m_rect.Height() / 15;
        m_doc.ClearStarGrid();
        const int stars = uniform(0, 12);
        for (int i = 0; i < stars; ++i) {
            const int x = uniform(0, m_rect.right - 1);
            const int y = uniform(0, m_rect.bottom - 1);
            const int cell = x / w + 20 * (y / h) + 1;
            if (cell >= 1 && cell <= 300)
                Put(cell, x, y, uniform(0, 3) == 0 ? "-" : "S");
        }
        for (int i = 0; i < 20; ++i) {
            const int x = uniform(-50, m_rect.right + 50);
            const int y = uniform(-50, m_rect.bottom + 50);
            ASSERT_EQ(Find(x, y), ReferenceSearch(m_doc, x, y, m_rect, 100))
                << "trial " << trial << " rect " << m_rect.right << "x" << m_rect.bottom
                << " point " << x << ", " << y;
        }
    }
}

TEST_F(SearchTest, PointsFarBelowTheGridStillReachItsCells) {
    // Cells one pixel high: the point's own number is in the thousands, and only rings from
    // about the 70th on reach back into 1..300.
    m_rect = CRect(0, 0, 800, 15);
    const CStar* star = Put(283, 100, 14);
    for (const CPoint& p : {CPoint(100, 400), CPoint(700, 900), CPoint(0, 1013), CPoint(5, 2000)})
        EXPECT_EQ(Find(p.x, p.y), ReferenceSearch(m_doc, p.x, p.y, m_rect, 400))
            << p.x << ", " << p.y;
    EXPECT_EQ(Find(100, 400), star);
    EXPECT_EQ(Find(5, 2000), nullptr);
}

} // namespace
