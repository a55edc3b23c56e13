// SPDX-License-Identifier: GPL-3.0-or-later
// The animation drawn through a view's window context reaches the screen step by step: every
// pause comes after at least one more repaint of the window than the pause before.
#include "ChartSurface.h"
#include "observe/MeteorAnimation.h"
#include "platform/core/Seams.h"
#include "platform/ui/View.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {

class CCountingView : public CView {
public:
    int m_paints = 0;

protected:
    void OnDraw(CDC*) override {}
    void paintEvent(QPaintEvent* event) override {
        ++m_paints;
        CView::paintEvent(event);
    }
};

TEST(WindowPresentTest, EveryStepIsShownBeforeItsPause) {
    CCountingView view;
    view.resize(800, 600);
    view.show();
    QApplication::processEvents();
    ASSERT_EQ(view.SurfaceImage().size(), QSize(800, 600));
    PaintPattern(view.SurfaceImage());
    const QImage before = view.SurfaceImage().copy();

    std::vector<int> paintsAtPause;
    platform::SetSleeper([&](unsigned) { paintsAtPause.push_back(view.m_paints); });
    CMeteorPens pens;
    const CMeteor meteor = MakeMeteor({100, 300}, {250, 300}, 5, 1, 1);
    const int paintsBefore = view.m_paints;
    {
        std::unique_ptr<CDC> dc = view.GetDC();
        CRect client;
        view.GetClientRect(&client);
        CMeteorAnimation().Run(*dc, meteor, client, pens.m_meteor, pens.m_penTrain1,
                               pens.m_penTrain2);
    }
    platform::SetSleeper({});

    ASSERT_EQ(paintsAtPause.size(), 27u);
    int previous = paintsBefore;
    for (size_t k = 0; k < paintsAtPause.size(); ++k) {
        EXPECT_GT(paintsAtPause[k], previous) << "pause " << k + 1;
        previous = paintsAtPause[k];
    }
    EXPECT_GT(view.m_paints, previous);
    EXPECT_EQ(ChangedRect(before, view.SurfaceImage()), QRect());
}

} // namespace
