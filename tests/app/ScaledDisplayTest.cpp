// SPDX-License-Identifier: GPL-3.0-or-later
// The program on a scaled screen: it starts, paints and runs an observation whatever the scale
// factor or font resolution it was started with (ctest runs this suite again under
// QT_SCALE_FACTOR 1.25, 1.5 and 2 and QT_FONT_DPI 144), and no paint ever paints another widget
// from inside itself.
#include "RunHarness.h"

#include "platform/ui/StatusBar.h"
#include "res/Resource.h"

#include <QLabel>
#include <QPaintEvent>

namespace {

// Delivers every paint event itself, to see whether one arrives while another is being handled.
class CNestedPaintWatch : public QObject {
public:
    CNestedPaintWatch() { qApp->installEventFilter(this); }
    ~CNestedPaintWatch() override { qApp->removeEventFilter(this); }

    QStringList m_nested; // the widgets painted inside another paint
    int m_paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint || !watched->isWidgetType())
            return false;
        ++m_paints;
        if (m_depth > 0)
            m_nested << QString::fromLatin1(watched->metaObject()->className());
        ++m_depth;
        watched->event(event);
        --m_depth;
        return true;
    }

private:
    int m_depth = 0;
};

class ScaledDisplayTest : public RunHarness {
protected:
    QString Pane(int index) const { return m_frame->GetStatusBar()->GetPane(index)->text(); }
};

TEST_F(ScaledDisplayTest, StartsPaintsAndRunsAnObservation) {
    // The scale asked for is the one the window got (a font resolution scales by its own ratio).
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) {
        EXPECT_DOUBLE_EQ(m_view->devicePixelRatioF(),
                         qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
    }

    // Every paint of the chart rewrites the status panes.
    CNestedPaintWatch watch;
    m_view->repaint();
    m_frame->repaint();
    IdleTurn();
    EXPECT_FALSE(Pane(PANE_CENTER).isEmpty());
    EXPECT_FALSE(Pane(PANE_RADIUS).isEmpty());
    EXPECT_FALSE(Pane(PANE_LIMIT).isEmpty());

    // The meteors are drawn and wiped by exclusive-or at the screen's resolution.
    const QImage chart = m_view->SurfaceImage().copy();
    EXPECT_EQ(chart.size(), (m_view->size().toSizeF() * m_view->devicePixelRatioF()).toSize());
    ClickTool(ID_OBSERVE_START);
    Tick(true);
    m_now = LocalTime(21, 5, 9);
    Tick(true);
    ClickTool(ID_OBSERVE_END);
    IdleTurn();
    EXPECT_EQ(m_view->Run().Meteors().size(), 2u);
    EXPECT_GT(m_pausedMs, 0u);
    EXPECT_EQ(m_view->SurfaceImage(), chart);
    EXPECT_EQ(Pane(PANE_CLOCK), QStringLiteral("21:05:09"));
    EXPECT_GT(watch.m_paints, 0);
    EXPECT_EQ(watch.m_nested, QStringList());
}

// The status texts after zooming and panning a window of one logical size, as the tests print
// them at scale 1: the chart's geometry is in logical pixels whatever the scale.
TEST_F(ScaledDisplayTest, StatusTextsAreThoseOfScaleOne) {
    m_view->setFixedSize(640, 480);
    IdleTurn();
    m_view->OnZoomIn();
    m_view->OnMoveUp();
    m_view->OnMoveLeft();
    IdleTurn();
    const QStringList texts = {Pane(PANE_CENTER), Pane(PANE_RADIUS), Pane(PANE_LIMIT)};
    EXPECT_EQ(texts,
              (QStringList{QStringLiteral("視野中心：8.935h  0.380°"),
                           QStringLiteral("視野半徑：21°"), QStringLiteral("極限星等 4.5")}));
}

} // namespace
