// SPDX-License-Identifier: GPL-3.0-or-later
// Steering the chart from the real toolbar: buttons grey out at their limits once the program
// goes idle, the overlay switches show pressed and released, and each button rewrites only its
// own status pane.
#include "AppHarness.h"

#include "platform/ui/StatusBar.h"
#include "res/Resource.h"
#include "view/StatusTexts.h"
#include "view/VeskView.h"

#include <QImage>
#include <QLabel>
#include <map>

namespace {

class ToolbarNavigationTest : public AppHarness {
protected:
    void SetUp() override {
        AppHarness::SetUp();
        ASSERT_TRUE(StartIdle());
    }

    // The fixture catalogue with constellation 1 moved into the start view, its name at the
    // centre and one line beside it, so that every overlay has something to draw. Returns the
    // folder.
    QString CatalogueWithAFigureInView() {
        const QString dir = TempPath("figure");
        QDir().mkpath(dir);
        const QString fixture = VESK_FIXTURES_DIR "/tiny-catalogue/";
        QFile::copy(fixture + "stars.dat", dir + "/stars.dat");
        QFile names(fixture + "cnames.dat");
        EXPECT_TRUE(names.open(QIODevice::ReadOnly));
        QList<QByteArray> lines = names.readAll().split('\n');
        lines[0] = "8421 -390 C01"; // 8.421 h, 3.9 degrees south
        WriteFile(dir + "/cnames.dat", lines.join('\n'));
        WriteFile(dir + "/conlines.dat", "1 8000 -300 8800 -500\n");
        return dir;
    }

    static void WriteFile(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
};

TEST_F(ToolbarNavigationTest, ButtonsGreyOutAtTheirLimitsAndThenSendNothing) {
    struct Case {
        unsigned id;
        double CChartView::*field;
        int clicks;   // clicks from the start view until the button greys
        double value; // the field then
    };
    const double scale = kDefaultChartView.m_scale;
    const double dec = kDefaultChartView.m_centerDec;
    const Case cases[] = {
        {ID_ZOOM_IN, &CChartView::m_scale, 9, 17153.870684379126},
        {ID_ZOOM_OUT, &CChartView::m_scale, 4, 88.14055159866211},
        // Up greys once one more step of 50 / scale would reach 1.57, down likewise at -1.57.
        {ID_MOVE_UP, &CChartView::m_centerDec, 14, dec + 14 * (50 / scale)},
        {ID_MOVE_DOWN, &CChartView::m_centerDec, 13, dec - 13 * (50 / scale)},
        {ID_LIMIT_UP, &CChartView::m_limitMag, 3, 6.0},
        {ID_LIMIT_DOWN, &CChartView::m_limitMag, 10, -0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        if (&c != cases) {
            ASSERT_TRUE(StartIdle()); // every case starts from the start view
        }
        QAction* button = ToolAction(c.id);
        ASSERT_TRUE(button->isEnabled());
        int clicks = 0;
        while (button->isEnabled() && clicks < 40) {
            ClickTool(c.id);
            ++clicks;
            IdleTurn();
        }
        EXPECT_EQ(clicks, c.clicks);
        EXPECT_NEAR(m_view->ChartView().*c.field, c.value, 1e-9);

        const QImage chart = m_view->SurfaceImage().copy();
        const double before = m_view->ChartView().*c.field;
        ClickTool(c.id);
        EXPECT_EQ(m_view->ChartView().*c.field, before);
        EXPECT_EQ(m_view->SurfaceImage(), chart);
    }
    EXPECT_TRUE(m_messages.isEmpty());
}

TEST_F(ToolbarNavigationTest, OverlaySwitchesShowPressedAndReleasedAndDrawTheirOverlay) {
    ASSERT_TRUE(StartIdle(CatalogueIn(CatalogueWithAFigureInView())));
    for (unsigned id : {ID_SHOW_STARNAMES, ID_SHOW_CONNAMES, ID_SHOW_CONLINES, ID_SHOW_RADIANT}) {
        SCOPED_TRACE(id);
        QAction* button = ToolAction(id);
        EXPECT_FALSE(button->isChecked());
        const QImage plain = m_view->SurfaceImage().copy();

        ClickTool(id);
        IdleTurn();
        EXPECT_TRUE(button->isChecked());
        EXPECT_TRUE(button->isEnabled());
        EXPECT_NE(m_view->SurfaceImage(), plain);

        ClickTool(id);
        IdleTurn();
        EXPECT_FALSE(button->isChecked());
        EXPECT_EQ(m_view->SurfaceImage(), plain);
    }
}

TEST_F(ToolbarNavigationTest, EachButtonRewritesOnlyItsPaneOfTheRealStatusBar) {
    CStatusBar* bar = m_frame->GetStatusBar();
    const QString mark = QStringLiteral("untouched");
    const auto radius = [this] {
        return QString::fromStdString(
            RadiusPaneText(m_view->ChartView(), m_view->ClientRect().Height()).bytes());
    };
    struct Case {
        unsigned id;
        int pane;
        QString text; // empty: the field radius for the view as it now is
    };
    // The view's state runs on from case to case; pans write two spaces before the declination.
    const Case cases[] = {
        {ID_ZOOM_IN, PANE_RADIUS, {}},
        {ID_ZOOM_OUT, PANE_RADIUS, {}},
        {ID_MOVE_UP, PANE_CENTER, "視野中心：8.421h  2.520°"},
        {ID_MOVE_DOWN, PANE_CENTER, "視野中心：8.421h  -3.900°"},
        {ID_MOVE_LEFT, PANE_CENTER, "視野中心：9.192h  -3.900°"},
        {ID_MOVE_RIGHT, PANE_CENTER, "視野中心：8.421h  -3.900°"},
        {ID_LIMIT_UP, PANE_LIMIT, "極限星等 5.0"},
        {ID_LIMIT_DOWN, PANE_LIMIT, "極限星等 4.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        for (int i = 0; i < bar->GetCount(); ++i)
            bar->SetPaneText(i, mark, false);
        ClickTool(c.id);
        std::map<int, QString> rewritten;
        for (int i = 0; i < bar->GetCount(); ++i)
            if (bar->GetPaneText(i) != mark)
                rewritten[i] = bar->GetPaneText(i);
        const QString expected = c.text.isEmpty() ? radius() : c.text;
        EXPECT_EQ(rewritten, (std::map<int, QString>{{c.pane, expected}}));
        EXPECT_EQ(bar->GetPane(c.pane)->text(), expected); // on screen at once
    }
}

} // namespace
