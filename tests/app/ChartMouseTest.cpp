// SPDX-License-Identifier: GPL-3.0-or-later
// The chart and the mouse, through real events sent to the view of the started program: a wheel
// step zooms by the zoom buttons' factor, a drag pans the sky with the pointer within the pans'
// limits, pane 0 shows the sky under the pointer and a star shows its tool tip; during a run the
// wheel is refused as the zoom buttons are and a drag pans nothing.
#include "RunHarness.h"

#include "platform/ui/StatusBar.h"
#include "res/Resource.h"
#include "sky/Projection.h"
#include "view/StatusTexts.h"

#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QMenu>
#include <QToolTip>
#include <QWheelEvent>
#include <cstdlib>

namespace {

class ChartMouseTest : public RunHarness {
protected:
    QString Pane(int pane) const { return m_frame->GetStatusBar()->GetPaneText(pane); }
    CChartView& View() { return m_view->ChartView(); }
    CRect Client() const {
        CRect client;
        m_view->GetClientRect(&client);
        return client;
    }
    CPoint Origin() const { return ChartOrigin(Client()); }

    void Wheel(int angle) {
        const QPointF at(Origin().x, Origin().y);
        QWheelEvent wheel(at, m_view->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(m_view, &wheel);
    }

    void Mouse(QEvent::Type type, CPoint p, Qt::MouseButton button, Qt::MouseButtons buttons) {
        const QPointF at(p.x, p.y);
        QMouseEvent event(type, at, m_view->mapToGlobal(at), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(m_view, &event);
    }

    // Presses the left button at from, moves to to in two steps, releases there.
    void Drag(CPoint from, CPoint to) {
        Mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        const CPoint half((from.x + to.x) / 2, (from.y + to.y) / 2);
        Mouse(QEvent::MouseMove, half, Qt::NoButton, Qt::LeftButton);
        Mouse(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        Mouse(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    }

    // The tool tip shown when the pointer rests on p.
    QString TipAt(CPoint p) {
        QToolTip::hideText();
        QHelpEvent help(QEvent::ToolTip, QPoint(p.x, p.y), m_view->mapToGlobal(QPoint(p.x, p.y)));
        QApplication::sendEvent(m_view, &help);
        return help.isAccepted() && QToolTip::isVisible() ? QToolTip::text() : QString();
    }

    // Points the chart at (ra, dec) on the equator of the view and draws it.
    void CentreOn(double ra, double dec) {
        View().m_centerRA = ra;
        View().m_centerDec = dec;
        m_view->repaint();
    }
};

TEST_F(ChartMouseTest, AWheelStepZoomsByTheButtonsFactor) {
    const double scale = View().m_scale;
    Wheel(120);
    EXPECT_EQ(View().m_scale, scale * 1.5);
    EXPECT_EQ(Pane(PANE_RADIUS),
              QString::fromStdString(RadiusPaneText(View(), Client().Height()).bytes()));
    Wheel(-120);
    EXPECT_EQ(View().m_scale, scale * 1.5 * 0.6666666666666666);
    // Half steps add up to one; a fast turn of two steps zooms twice.
    Wheel(60);
    EXPECT_EQ(View().m_scale, scale * 1.5 * 0.6666666666666666);
    Wheel(60);
    EXPECT_EQ(View().m_scale, scale * 1.5 * 0.6666666666666666 * 1.5);
    Wheel(-240);
    EXPECT_EQ(View().m_scale,
              scale * 1.5 * 0.6666666666666666 * 1.5 * 0.6666666666666666 * 0.6666666666666666);
    // Where the zoom-in button greys out, the wheel zooms no further.
    View().m_scale = 15000.0;
    Wheel(120);
    EXPECT_EQ(View().m_scale, 15000.0);
    EXPECT_TRUE(m_messages.isEmpty());
}

TEST_F(ChartMouseTest, ADragMovesTheCentreByTheAngleDragged) {
    CentreOn(1.0, 0.0);
    const double scale = View().m_scale;
    const CPoint o = Origin();
    // Dragged 100 pixels to the right, the sky to the east (left) comes to the middle.
    Drag(o, CPoint(o.x + 100, o.y));
    EXPECT_NEAR(View().m_centerRA, 1.0 + 100 / scale, 1e-12);
    EXPECT_NEAR(View().m_centerDec, 0.0, 1e-12);
    EXPECT_EQ(Pane(PANE_CENTER), QString::fromStdString(CenterPaneText(View(), true).bytes()));

    // Dragged 50 pixels down along the middle, the sky to the north comes to the middle.
    CentreOn(1.0, 0.0);
    Drag(CPoint(o.x, 100), CPoint(o.x, 150));
    EXPECT_NEAR(View().m_centerRA, 1.0, 1e-12);
    EXPECT_NEAR(View().m_centerDec, 50 / scale, 1e-12);

    // The sky under the pointer moves with it, also far from the middle of a wide field: what
    // was drawn where the button went down is drawn where it came up, to the pixel that the
    // whole pixels of the pointer allow.
    for (const auto& [from, to] :
         {std::pair{o, CPoint(o.x - 40, o.y + 30)}, std::pair{CPoint(60, 50), CPoint(300, 90)},
          std::pair{CPoint(700, 500), CPoint(520, 560)}}) {
        CentreOn(2.0, 0.6);
        const std::optional<CSkyPosition> grabbed = UnprojectFromChart(from, View(), Client());
        ASSERT_TRUE(grabbed.has_value());
        Drag(from, to);
        const CChartProjection p =
            CChartProjector(View(), Client()).Project(grabbed->m_ra, grabbed->m_dec);
        EXPECT_LE(std::abs(p.point.x - to.x), 1) << from.x << "," << from.y;
        EXPECT_LE(std::abs(p.point.y - to.y), 1) << from.x << "," << from.y;
    }
    EXPECT_TRUE(m_messages.isEmpty());
}

TEST_F(ChartMouseTest, ADragWrapsTheRightAscensionAndStopsShortOfThePoles) {
    const double scale = View().m_scale;
    const CPoint o = Origin();
    CentreOn(0.05, 0.0);
    Drag(o, CPoint(o.x - 100, o.y)); // westward, below 0
    EXPECT_NEAR(View().m_centerRA, 0.05 - 100 / scale + 6.28, 1e-12);

    CentreOn(6.25, 0.0);
    Drag(o, CPoint(o.x + 100, o.y)); // eastward, past 6.28
    EXPECT_NEAR(View().m_centerRA, 6.25 + 100 / scale - 6.28, 1e-12);

    CentreOn(1.0, 1.5);
    Drag(o, CPoint(o.x, o.y + 100)); // past the north pole
    EXPECT_LT(View().m_centerDec, 1.57);
    EXPECT_GT(View().m_centerDec, 1.5699);
}

TEST_F(ChartMouseTest, DuringARunTheWheelIsRefusedAndADragPansNothing) {
    ClickTool(ID_OBSERVE_START);
    const CChartView before = View();
    Wheel(120);
    Wheel(-240);
    EXPECT_EQ(m_messages, (QStringList{"觀測時不要隨便改變視野", "觀測時不要隨便改變視野"}));
    Drag(Origin(), CPoint(Origin().x + 100, Origin().y + 20));
    EXPECT_EQ(m_messages.size(), 2);
    EXPECT_EQ(View().m_scale, before.m_scale);
    EXPECT_EQ(View().m_centerRA, before.m_centerRA);
    EXPECT_EQ(View().m_centerDec, before.m_centerDec);
    ClickTool(ID_OBSERVE_END);
}

TEST_F(ChartMouseTest, PaneZeroShowsTheSkyUnderThePointer) {
    Mouse(QEvent::MouseMove, Origin(), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(Pane(PANE_POINTER), QString::fromUtf8("游標：8.421h  -3.900°"));
    const CPoint p(Origin().x - 90, Origin().y);
    Mouse(QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton);
    const std::optional<CSkyPosition> there = UnprojectFromChart(p, View(), Client());
    ASSERT_TRUE(there.has_value());
    EXPECT_EQ(Pane(PANE_POINTER), QString::fromStdString(PointerPaneText(*there).bytes()));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(m_view, &leave);
    EXPECT_EQ(Pane(PANE_POINTER), QString());
}

TEST_F(ChartMouseTest, AStarShowsItsNameConstellationAndMagnitude) {
    const CVeskDoc& doc = *m_view->GetDocument();
    const CStar& sirius = *doc.Stars()[1];
    m_view->repaint();
    const CPoint at(sirius.m_x, sirius.m_y);
    ASSERT_TRUE(Client().PtInRect(at));
    EXPECT_EQ(TipAt(at), QString::fromUtf8("Sirius CMa（C14）\n星等 -1.46"));
    EXPECT_EQ(TipAt(CPoint(at.x + 3, at.y - 2)), TipAt(at)); // near enough
    EXPECT_EQ(TipAt(CPoint(at.x + 20, at.y)), QString());    // empty sky

    // A star without a name shows its magnitude only.
    const CStar& unnamed = *doc.Stars()[3];
    CentreOn(unnamed.m_ra, unnamed.m_dec);
    EXPECT_EQ(TipAt(Origin()), QString::fromUtf8("星等 0.13"));
}

// The right button's menu: its first item centres the chart on the point clicked, refused
// during a run as the pans are.
TEST_F(ChartMouseTest, TheContextMenuCentresOnThePointClicked) {
    const auto centreHere = [this](CPoint p) {
        QTimer::singleShot(0, [] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            ASSERT_EQ(CommandOf(menu->actions().at(0)), ID_CENTRE_HERE);
            menu->actions().at(0)->trigger();
            menu->close();
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(p.x, p.y),
                                m_view->mapToGlobal(QPoint(p.x, p.y)));
        QApplication::sendEvent(m_view, &event);
    };
    const CPoint p(Origin().x - 120, Origin().y + 80);
    const std::optional<CSkyPosition> there = UnprojectFromChart(p, View(), Client());
    ASSERT_TRUE(there.has_value());
    centreHere(p);
    EXPECT_EQ(View().m_centerRA, there->m_ra);
    EXPECT_EQ(View().m_centerDec, there->m_dec);
    EXPECT_EQ(Pane(PANE_CENTER), QString::fromStdString(CenterPaneText(View(), true).bytes()));

    ClickTool(ID_OBSERVE_START);
    const CChartView before = View();
    centreHere(CPoint(10, 10));
    EXPECT_EQ(m_messages, QStringList{"觀測時不要東張西望"});
    EXPECT_EQ(View().m_centerRA, before.m_centerRA);
    ClickTool(ID_OBSERVE_END);
}

} // namespace
