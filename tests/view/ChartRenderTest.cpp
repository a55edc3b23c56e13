// SPDX-License-Identifier: GPL-3.0-or-later
// The render pipeline on a real view: star glyphs, names, constellations and the radiant marker,
// read back from the window's pixels.
#include "ViewFixture.h"

#include <string>
#include <vector>

namespace {

constexpr QRgb kW = 0xffffff;
constexpr QRgb kGrey = 0xafafaf; // 175, 175, 175
constexpr QRgb kDim = 0x969696;  // 150, 150, 150

// A glyph as it must appear: rows of 'W' (white), 'g' (175 grey), 's' (150 grey) and '.'
// (black), the first row and column at (x + left, y + top) of the star's point.
struct CGlyphCase {
    double mag;
    int left;
    int top;
    std::vector<std::string> rows;
};

QRgb MaskColor(char c) {
    switch (c) {
    case 'W':
        return kW;
    case 'g':
        return kGrey;
    case 's':
        return kDim;
    default:
        return 0;
    }
}

TEST_F(CViewTest, ARedrawClearsTheWindowAndAnyOtherContextItIsGiven) {
    AddStar(100, 100, 1.0);
    m_view->SurfaceImage().fill(0xffffffffu);
    Redraw();
    EXPECT_EQ(Pixel(100, 100), kW);
    EXPECT_EQ(Pixel(300, 300), 0u);
    EXPECT_EQ(Pixel(kWidth - 1, kHeight - 1), 0u);

    // A context on other pixels is cleared over the client area; the chart still goes to the
    // window.
    CBitmap other;
    CDC otherDC;
    otherDC.CreateCompatibleDC(nullptr);
    other.CreateCompatibleBitmap(&otherDC, kWidth + 10, kHeight + 10);
    otherDC.SelectObject(&other);
    CBrush white(RGB(255, 255, 255));
    otherDC.FillRect(CRect(0, 0, kWidth + 10, kHeight + 10), &white);
    m_view->SurfaceImage().fill(0xffffffffu);
    m_view->RedrawChart(&otherDC);
    EXPECT_EQ(otherDC.GetPixel(0, 0), RGB(0, 0, 0));
    EXPECT_EQ(otherDC.GetPixel(kWidth - 1, kHeight - 1), RGB(0, 0, 0));
    EXPECT_EQ(otherDC.GetPixel(kWidth, kHeight), RGB(255, 255, 255));
    EXPECT_EQ(Pixel(300, 300), 0u);
    EXPECT_EQ(Pixel(100, 100), kW);
}

TEST_F(CViewTest, EachClassLightsItsReferencePixels) {
    const CGlyphCase cases[] = {
        {-1.46, -2, -2, {".WW.", "WWWW", "WWWW", ".WW."}},
        {1.0, -1, -1, {".W.", "WWW", ".W."}},
        {2.0, -1, -1, {".W.", "WgW", ".W."}},
        {3.0, -2, -2, {"....", ".WW.", ".WW.", "...."}},
        {4.0, -2, -2, {"....", ".gg.", ".gg.", "...."}},
        {5.0, 0, 0, {"W"}},
        {6.0, 0, 0, {"s"}},
        {6.6, 0, 0, {"."}},
    };
    m_view->ChartView().m_limitMag = 7.0;
    std::vector<CStar*> stars;
    int x = 100;
    for (const CGlyphCase& c : cases) {
        stars.push_back(AddStar(x, 250, c.mag));
        x += 60;
    }
    Redraw();

    for (std::size_t k = 0; k < stars.size(); ++k) {
        const CGlyphCase& c = cases[k];
        const int sx = stars[k]->m_x;
        const int sy = stars[k]->m_y;
        // Every pixel within 4 of the point: the mask where it covers, black elsewhere.
        for (int dy = -4; dy <= 4; ++dy) {
            for (int dx = -4; dx <= 4; ++dx) {
                const int row = dy - c.top;
                const int col = dx - c.left;
                QRgb expected = 0;
                if (row >= 0 && row < static_cast<int>(c.rows.size()) && col >= 0 &&
                    col < static_cast<int>(c.rows[row].size()))
                    expected = MaskColor(c.rows[row][col]);
                EXPECT_EQ(Pixel(sx + dx, sy + dy), expected)
                    << "magnitude " << c.mag << " at offset (" << dx << ", " << dy << ")";
            }
        }
    }
}

TEST_F(CViewTest, StarsFainterThanTheLimitAreNotDrawn) {
    m_view->ChartView().m_limitMag = 3.0;
    AddStar(200, 200, 3.0);
    AddStar(400, 200, 3.01);
    Redraw();
    EXPECT_TRUE(AnyLit(198, 198, 4, 4));
    EXPECT_FALSE(AnyLit(398, 198, 4, 4));
}

TEST_F(CViewTest, StarsAreDrawnCellByCellNotInCatalogueOrder) {
    // The later star is in cell 1, the earlier in cell 2; where the glyphs overlap, the cell
    // order lets the class-3 star's black outline cover the class-0 disc.
    AddStar(41, 20, 3.0); // cell 2
    AddStar(39, 20, 0.0); // cell 1
    Redraw();
    EXPECT_EQ(Pixel(39, 20), 0u);
    EXPECT_EQ(Pixel(39, 19), 0u);
    EXPECT_EQ(Pixel(40, 20), kW);
    EXPECT_EQ(Pixel(38, 20), kW);
}

TEST_F(CViewTest, TogglesRenderFromTheLastPass) {
    CStar* star = AddStar(300, 300, 1.0);
    Redraw();
    // A stale point that only a new projection pass would correct.
    star->m_x = 500;
    for (unsigned id : {ID_SHOW_STARNAMES, ID_SHOW_CONNAMES, ID_SHOW_CONLINES}) {
        ASSERT_TRUE(Command(id));
        EXPECT_EQ(star->m_x, 500) << id;
        EXPECT_EQ(Pixel(500, 300), kW) << id;
        EXPECT_FALSE(AnyLit(298, 298, 5, 5)) << id;
    }
    ASSERT_TRUE(Command(ID_LIMIT_UP)); // a redraw runs the pass again
    EXPECT_EQ(star->m_x, 300);
}

// The pixels that changed between two pictures inside the box (x, y, w, h).
std::vector<QRgb> Changed(const QImage& before, const QImage& after, int x, int y, int w, int h) {
    std::vector<QRgb> out;
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i)
            if (before.pixel(i, j) != after.pixel(i, j))
                out.push_back(after.pixel(i, j) & 0xffffff);
    return out;
}

TEST_F(CViewTest, StarNamesSkipTheNamelessDash) {
    const CStar* nameless = AddStar(200, 300, 3.0, "-");
    const CStar* named = AddStar(500, 300, 3.0, "Ab");
    Redraw();
    const QImage before = Surface().copy();

    ASSERT_TRUE(Command(ID_SHOW_STARNAMES));
    EXPECT_EQ(m_view->Display().m_showStarNames, 1);
    const QImage after = Surface().copy();

    EXPECT_TRUE(Changed(before, after, nameless->m_x - 10, nameless->m_y - 10, 60, 30).empty());
    const std::vector<QRgb> text = Changed(before, after, named->m_x, named->m_y, 30, 14);
    ASSERT_FALSE(text.empty());
    // Drawn in 170, 170, 100 (smoothed edges only darken it): never bluer than red.
    for (QRgb p : text)
        EXPECT_LE(qBlue(p), qRed(p));

    ASSERT_TRUE(Command(ID_SHOW_STARNAMES));
    EXPECT_EQ(Surface(), before);
}

class CConstellationTest : public CViewTest {
protected:
    // Constellation j with a label at `at` and one segment from `from` to `to`: screen points
    // that Render puts in place after the projection pass.
    void Add(int j, CPoint at, CPoint from, CPoint to) {
        m_doc.SetConLabel(j, std::make_unique<CConLabel>(0, 0, "Ori"));
        m_doc.AddConLine(j, std::make_unique<CConLine>(0, 0, 0, 0));
        m_scenes.push_back({j, at, from, to});
    }

    // A pass, then the chosen screen points, then a render from them as the toggles do.
    void Render() {
        Redraw();
        for (const Scene& s : m_scenes) {
            CConLabel& label = *m_doc.ConLabels()[s.j];
            CConLine& line = *m_doc.ConLines()[s.j].back();
            label.m_x = s.at.x;
            label.m_y = s.at.y;
            line.m_x1 = s.from.x;
            line.m_y1 = s.from.y;
            line.m_x2 = s.to.x;
            line.m_y2 = s.to.y;
        }
        m_view->DrawSky();
    }

private:
    struct Scene {
        int j;
        CPoint at, from, to;
    };
    std::vector<Scene> m_scenes;
};

constexpr QRgb kConLine = 0x7d9ec0; // 125, 158, 192

TEST_F(CConstellationTest, LinesOnlyWhileTheLabelIsOnTheChart) {
    Add(1, {100, 100}, {50, 400}, {250, 400}); // label inside: drawn
    Add(2, {800, 100}, {50, 450}, {250, 450}); // label on the right edge
    Add(3, {300, 600}, {50, 500}, {250, 500}); // label on the bottom edge
    Add(4, {799, 599}, {50, 550}, {250, 550}); // last pixel inside: drawn
    Add(5, {-1, 100}, {50, 580}, {250, 580});  // outside to the left
    m_view->Display().m_showConLines = 1;
    Render();

    EXPECT_EQ(Pixel(50, 400), kConLine);
    EXPECT_EQ(Pixel(249, 400), kConLine);
    EXPECT_EQ(Pixel(250, 400), 0u) << "a line leaves out its end point";
    EXPECT_FALSE(AnyLit(0, 450, 300, 1));
    EXPECT_FALSE(AnyLit(0, 500, 300, 1));
    EXPECT_EQ(Pixel(150, 550), kConLine);
    EXPECT_FALSE(AnyLit(0, 580, 300, 1));
    // Names are off: nothing at the labels.
    EXPECT_FALSE(AnyLit(100, 100, 40, 20));
}

TEST_F(CConstellationTest, SegmentsOfHalfTheHeightOrMoreAreLeftOut) {
    Add(1, {100, 100}, {10, 300}, {10 + 299, 300});  // 299 < 300: drawn
    Add(2, {100, 200}, {10, 400}, {10 + 300, 400});  // 300² = 600² / 4: not drawn
    Add(3, {100, 300}, {-35000, 500}, {35000, 500}); // crosses the chart, 70 000 long
    m_view->Display().m_showConLines = 1;
    Render();
    EXPECT_EQ(Pixel(200, 300), kConLine);
    EXPECT_FALSE(AnyLit(0, 400, kWidth, 1));
    EXPECT_FALSE(AnyLit(0, 500, kWidth, 1));
}

TEST_F(CConstellationTest, NamesWithoutLines) {
    Add(1, {100, 100}, {50, 400}, {250, 400});
    m_view->Display().m_showConNames = 1;
    Render();
    bool green = false;
    for (int y = 100; y < 120; ++y)
        for (int x = 100; x < 140; ++x)
            green |= Pixel(x, y) != 0 && qGreen(Pixel(x, y)) > qBlue(Pixel(x, y));
    EXPECT_TRUE(green) << "the name is drawn in 152, 251, 152";
    EXPECT_FALSE(AnyLit(0, 400, kWidth, 1));
}

} // namespace
