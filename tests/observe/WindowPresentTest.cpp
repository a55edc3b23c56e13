// SPDX-License-Identifier: GPL-3.0-or-later
// The animation drawn through a view's window context reaches the screen step by step: every
// pause comes after exactly one more repaint of the window than the pause before, which shows
// both the erase and the draw of the step, and the steps keep to deadlines 10 ms apart however
// long their drawing takes.
#include "ChartSurface.h"
#include "observe/MeteorAnimation.h"
#include "platform/core/Seams.h"
#include "platform/ui/View.h"

#include <QApplication>
#include <QPaintEvent>
#include <functional>
#include <gtest/gtest.h>
#include <numeric>

namespace {

class CCountingView : public CView {
public:
    int m_paints = 0;
    std::vector<QRect> m_painted;
    // Called at every repaint, before it shows anything.
    std::function<void()> m_onPaint;

protected:
    void OnDraw(CDC*) override {}
    void paintEvent(QPaintEvent* event) override {
        ++m_paints;
        m_painted.push_back(event->rect());
        if (m_onPaint)
            m_onPaint();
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

// Each presentation costs 2 ms on the pacing clock; each pause moves it on by what was asked.
TEST(WindowPresentTest, PausesMakeUpTheStepsLessTheirDrawing) {
    constexpr std::int64_t kPresentMicros = 2000;
    std::int64_t now = 5000000;
    CCountingView view;
    view.resize(800, 600);
    view.show();
    QApplication::processEvents();
    ASSERT_EQ(view.SurfaceImage().size(), QSize(800, 600));
    view.m_painted.clear();

    std::vector<unsigned> pauses;
    std::vector<size_t> paintsAtPause;
    std::int64_t lastPauseEnd = 0;
    view.m_onPaint = [&] { now += kPresentMicros; };
    platform::SetSteadyClock([&] { return now; });
    platform::SetSleeper([&](unsigned ms) {
        pauses.push_back(ms);
        paintsAtPause.push_back(view.m_painted.size());
        now += ms * 1000;
        lastPauseEnd = now;
    });
    const std::int64_t began = now;
    CMeteorPens pens;
    int steps = 0;
    {
        std::unique_ptr<CDC> dc = view.GetDC();
        CRect client;
        view.GetClientRect(&client);
        steps = CMeteorAnimation().Run(*dc, MakeMeteor({100, 300}, {250, 300}, 5), client,
                                       pens.m_meteor, pens.m_penTrain1, pens.m_penTrain2);
    }
    platform::SetSleeper({});
    platform::SetSteadyClock({});

    ASSERT_EQ(steps, 25);
    ASSERT_EQ(pauses.size(), 25u);
    // The last pause ends on the last step's deadline: the flight lasts its 25 steps of 10 ms.
    EXPECT_EQ(lastPauseEnd - began, 25 * 10000);
    // The first pause also waits out the first segment's drawing; the others one step's.
    EXPECT_EQ(pauses.front(), 6u);
    EXPECT_EQ(std::vector<unsigned>(pauses.begin() + 1, pauses.end()),
              std::vector<unsigned>(24, 8u));
    const unsigned drawnMs = static_cast<unsigned>(paintsAtPause.back()) * kPresentMicros / 1000;
    EXPECT_EQ(std::accumulate(pauses.begin(), pauses.end(), 0u), 25u * 10u - drawnMs);

    // One repaint for the first segment, then exactly one per step, covering the erased segment
    // and the drawn one: head 100 + 5k, the previous head 5 px behind, the tip 30 px ahead.
    for (size_t k = 0; k < paintsAtPause.size(); ++k) {
        ASSERT_EQ(paintsAtPause[k], k + 2) << "pause " << k + 1;
        const int head = 100 + 5 * static_cast<int>(k + 1);
        EXPECT_EQ(view.m_painted[k + 1], QRect(QPoint(head - 5, 300), QPoint(head + 29, 300)))
            << "step " << k + 1;
    }
}

} // namespace
