// SPDX-License-Identifier: GPL-3.0-or-later
#include "SkyTestSupport.h"

#include <climits>
#include <random>

namespace {

// The number of the grid cell whose list holds star, 0 when none does. Fails when more than one
// list holds it or a list outside 1..300 is used.
int CellOf(const CVeskDoc& doc, const CStar* star) {
    int found = 0;
    for (int n = 0; n < CVeskDoc::kGridLists; ++n) {
        for (const CStar* s : doc.StarGrid()[n]) {
            if (s != star)
                continue;
            EXPECT_EQ(found, 0) << "star in cells " << found << " and " << n;
            EXPECT_TRUE(n >= 1 && n <= 300) << "star in list " << n;
            found = n;
        }
    }
    return found;
}

// A document without catalogue files (the scratch working directory holds none), for stars
// placed by the tests.
class GridTest : public testing::Test {
protected:
    void Pass(const CRect& rect, double limitMag = 6.0, double ra = 0.0) {
        m_doc.ProjectSky(CChartView{ra, 0.0, kTestScale, limitMag, 0.0, 0.0}, rect);
    }

    CScratchDir m_dir;
    CVeskDoc m_doc;
};

struct CellCase {
    CRect rect;
    int x, y;
    int cell; // 0: in no cell
};

TEST_F(GridTest, VisibleStarsGoIntoTheirCell) {
    const CRect r800(0, 0, 800, 600);
    const CRect r810(0, 0, 810, 610);
    const CellCase cases[] = {
        {r800, 0, 0, 1},     {r800, 799, 599, 300}, {r800, 45, 85, 42},  {r800, 799, 0, 20},
        {r800, 0, 599, 281}, {r800, 800, 300, 0},   {r800, 300, 600, 0}, {r800, -1, 300, 0},
        {r800, 300, -1, 0},  {r810, 805, 100, 61},  {r810, 100, 605, 0}, {r810, 809, 609, 0},
        {r810, 805, 599, 0}, // column 20 of the last row runs on to 301
    };
    for (const CellCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.rect.right << "x" << c.rect.bottom << " (" << c.x << ", " << c.y << ")");
        CScratchDir dir;
        CVeskDoc doc;
        const CStar* star = AddStarAt(doc, c.rect, c.x, c.y);
        doc.ProjectSky(CChartView{0.0, 0.0, kTestScale, 6.0, 0.0, 0.0}, c.rect);
        EXPECT_EQ(CPoint(star->m_x, star->m_y), CPoint(c.x, c.y));
        EXPECT_EQ(CellOf(doc, star), c.cell);
    }
}

TEST_F(GridTest, StarsAtTheLimitingMagnitudeAreIncludedFainterOnesOnlyProjected) {
    const CRect rect(0, 0, 800, 600);
    const CStar* atLimit = AddStarAt(m_doc, rect, 100, 100, 4.5);
    const CStar* fainter = AddStarAt(m_doc, rect, 200, 100, 4.51);
    const CStar* brighter = AddStarAt(m_doc, rect, 300, 100, -1.0);
    Pass(rect, 4.5);
    EXPECT_EQ(CellOf(m_doc, atLimit), 43);
    EXPECT_EQ(CellOf(m_doc, fainter), 0);
    EXPECT_EQ(CPoint(fainter->m_x, fainter->m_y), CPoint(200, 100));
    EXPECT_EQ(CellOf(m_doc, brighter), 48);
}

TEST_F(GridTest, EachPassRebuildsTheGridInStarOrder) {
    const CRect rect(0, 0, 800, 600);
    CStar* first = AddStarAt(m_doc, rect, 799, 599);
    CStar* second = AddStarAt(m_doc, rect, 790, 590);
    Pass(rect);
    ASSERT_EQ(m_doc.StarGrid()[300], (std::vector<CStar*>{first, second}));

    // Moving the view centre east pushes both stars to the right, out of the window.
    Pass(rect, 6.0, 0.05);
    EXPECT_GT(first->m_x, 800);
    EXPECT_EQ(CellOf(m_doc, first), 0);
    EXPECT_EQ(CellOf(m_doc, second), 0);
    for (const auto& list : m_doc.StarGrid())
        EXPECT_TRUE(list.empty());

    Pass(rect);
    EXPECT_EQ(m_doc.StarGrid()[300], (std::vector<CStar*>{first, second}));
}

TEST_F(GridTest, ThePassProjectsLabelsAndSegmentsOfConstellations1To89) {
    const CRect rect(0, 0, 800, 600);
    m_doc.SetConLabel(1, std::make_unique<CConLabel>(0, 0, "L"));
    m_doc.SetConLabel(89, std::make_unique<CConLabel>(6000, 0, "L"));
    m_doc.AddConLine(0, std::make_unique<CConLine>(0, 0, 0, 0));
    m_doc.AddConLine(1, std::make_unique<CConLine>(0, 0, 6000, 0));
    m_doc.AddConLine(89, std::make_unique<CConLine>(-6000, 0, 12000, 0));
    m_doc.ConLines()[0][0]->m_x1 = -77;
    Pass(rect);
    EXPECT_EQ(CPoint(m_doc.ConLabels()[1]->m_x, m_doc.ConLabels()[1]->m_y), CPoint(400, 300));
    EXPECT_EQ(CPoint(m_doc.ConLabels()[89]->m_x, m_doc.ConLabels()[89]->m_y), CPoint(-1170, 300));
    EXPECT_EQ(m_doc.ConLines()[0][0]->m_x1, -77); // list 0 is never projected
    EXPECT_EQ(CPoint(m_doc.ConLines()[1][0]->m_x2, m_doc.ConLines()[1][0]->m_y2),
              CPoint(-1170, 300));
    EXPECT_EQ(CPoint(m_doc.ConLines()[89][0]->m_x1, m_doc.ConLines()[89][0]->m_y1),
              CPoint(1970, 300));
    EXPECT_EQ(CPoint(m_doc.ConLines()[89][0]->m_x2, m_doc.ConLines()[89][0]->m_y2), CPoint(0, 300));
}

TEST_F(GridTest, ARectWithoutCellsProjectsEverythingAndFindsNothing) {
    const CRect full(0, 0, 800, 600);
    CStar* star = AddStarAt(m_doc, full, 5, 5);
    m_doc.SetConLabel(3, std::make_unique<CConLabel>(6000, 0, "L"));
    for (const CRect& rect : {CRect(0, 0, 19, 600), CRect(0, 0, 800, 14), CRect(0, 0, 0, 0)}) {
        SCOPED_TRACE(testing::Message() << rect.right << "x" << rect.bottom);
        Pass(full);
        ASSERT_EQ(CellOf(m_doc, star), 1);
        star->m_x = star->m_y = -99;
        m_doc.ConLabels()[3]->m_x = -99;
        Pass(rect);
        // The star lies 394.5 px left of and 294.5 px above the origin, which is the middle of
        // rect now; negative coordinates truncate toward zero.
        EXPECT_EQ(CPoint(star->m_x, star->m_y), CPoint(static_cast<int>(rect.right / 2 - 394.5),
                                                       static_cast<int>(rect.bottom / 2 - 294.5)));
        EXPECT_EQ(m_doc.ConLabels()[3]->m_x, rect.right / 2 - 1570);
        for (const auto& list : m_doc.StarGrid())
            EXPECT_TRUE(list.empty());
        m_doc.AddToStarGrid(1, star); // even a stale list is not searched
        EXPECT_EQ(m_doc.FindNearestStar(5, 5, rect), nullptr);
        m_doc.ClearStarGrid();
    }
}

} // namespace
