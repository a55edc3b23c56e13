// SPDX-License-Identifier: GPL-3.0-or-later
// The window surface of a view: drawing through GetDC reaches it and is shown at once outside a
// paint; a paint draws into it and copies it to the screen without repainting again.
#include "platform/ui/View.h"

#include "platform/ui/CmdTarget.h"

#include <QAction>
#include <QApplication>
#include <QBackingStore>
#include <QElapsedTimer>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);

class CountingView : public CView {
public:
    int draws = 0;
    int paints = 0;
    int depth = 0;
    int deepest = 0;
    std::vector<QRect> paintedRects;
    std::vector<unsigned> ticks;
    bool killOnTick = false;

protected:
    void OnDraw(CDC* dc) override {
        ++draws;
        CRect client;
        GetClientRect(&client);
        CBrush grey(RGB(175, 175, 175));
        dc->FillRect(client, &grey);
        // Drawing through another window context inside the paint must not start a repaint.
        GetDC()->SetPixel(0, 0, kWhite);
    }
    void OnTimer(unsigned id) override {
        ticks.push_back(id);
        if (killOnTick)
            KillTimer(id);
    }
    void paintEvent(QPaintEvent* event) override {
        ++paints;
        deepest = std::max(deepest, ++depth);
        paintedRects.push_back(event->rect());
        CView::paintEvent(event);
        --depth;
    }
};

void Settle() {
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

struct ShownView : ::testing::Test {
    CountingView view;
    void SetUp() override {
        view.resize(40, 30);
        view.show();
        Settle();
    }
};

TEST_F(ShownView, PaintDrawsIntoTheSurfaceWithoutRecursing) {
    ASSERT_GE(view.draws, 1);
    view.paints = view.draws = 0;
    view.repaint();
    EXPECT_EQ(view.draws, 1);
    EXPECT_EQ(view.paints, 1);
    EXPECT_EQ(view.deepest, 1);
    EXPECT_EQ(view.SurfaceImage().size(), QSize(40, 30));
    EXPECT_EQ(view.SurfaceImage().pixel(10, 10), 0xffafafafu);
    EXPECT_EQ(view.SurfaceImage().pixel(0, 0), 0xffffffffu);
    // What reaches the screen is the surface.
    EXPECT_EQ(view.grab().toImage().pixel(10, 10), 0xffafafafu);
}

TEST_F(ShownView, DrawingOutsideAPaintIsPresentedAtOnce) {
    view.paints = view.draws = 0;
    view.paintedRects.clear();
    {
        std::unique_ptr<CDC> dc = view.GetDC();
        CPen pen(PS_SOLID, 1, kWhite);
        dc->SelectObject(&pen);
        dc->MoveTo(5, 20);
        dc->LineTo(15, 20);
        EXPECT_EQ(view.paints, 1); // synchronous, before any event is processed
        dc->SetPixel(30, 3, RGB(1, 2, 3));
        EXPECT_EQ(view.paints, 2);
    }
    EXPECT_EQ(view.draws, 0); // presenting copies the surface, it does not redraw
    ASSERT_EQ(view.paintedRects.size(), 2u);
    EXPECT_TRUE(view.paintedRects[0].contains(QRect(5, 20, 10, 1)));
    EXPECT_TRUE(view.paintedRects[1].contains(QPoint(30, 3)));
    EXPECT_EQ(view.SurfaceImage().pixel(14, 20), 0xffffffffu);
    EXPECT_EQ(view.SurfaceImage().pixel(15, 20), 0xffafafafu);
    EXPECT_EQ(view.SurfaceImage().pixel(30, 3), 0xff010203u);
}

TEST_F(ShownView, ABatchPresentsEverythingOnceWhenItEnds) {
    view.paints = view.draws = 0;
    view.paintedRects.clear();
    {
        CPresentBatch outer(&view);
        std::unique_ptr<CDC> dc = view.GetDC();
        dc->SetPixel(2, 3, kWhite);
        {
            CPresentBatch inner(&view);
            dc->SetPixel(30, 25, kWhite);
        }
        EXPECT_EQ(view.paints, 0); // held back until the outermost batch ends
        EXPECT_EQ(view.SurfaceImage().pixel(30, 25), 0xffffffffu);
    }
    EXPECT_EQ(view.draws, 0);
    ASSERT_EQ(view.paintedRects.size(), 1u);
    EXPECT_TRUE(view.paintedRects[0].contains(QRect(QPoint(2, 3), QPoint(30, 25))));
    // After the batch, drawing is presented at once again.
    view.GetDC()->SetPixel(5, 5, kWhite);
    EXPECT_EQ(view.paints, 2);
}

TEST_F(ShownView, AnInvalidationWaitingDuringAPresentIsStillDrawn) {
    view.draws = 0;
    view.Invalidate();
    view.GetDC()->SetPixel(3, 3, kWhite); // presents now; the invalidation is not lost
    EXPECT_EQ(view.draws, 0);
    Settle();
    EXPECT_EQ(view.draws, 1);
}

TEST_F(ShownView, ResizingToNothingAndBackIsSafe) {
    view.resize(0, 0);
    Settle();
    EXPECT_TRUE(view.SurfaceImage().isNull());
    {
        std::unique_ptr<CDC> dc = view.GetDC();
        dc->MoveTo(-10, -10);
        dc->LineTo(10, 10);
        dc->Ellipse(0, 0, 5, 5);
        dc->FillRect(CRect(0, 0, 5, 5), nullptr);
        EXPECT_EQ(dc->GetPixel(0, 0), CLR_INVALID);
    }
    CRect client;
    view.GetClientRect(&client);
    EXPECT_EQ(client, CRect(0, 0, 0, 0));
    view.resize(20, 10);
    Settle();
    EXPECT_EQ(view.SurfaceImage().size(), QSize(20, 10));
    view.GetClientRect(&client);
    EXPECT_EQ(client, CRect(0, 0, 20, 10));
}

TEST(HiddenView, DrawingBeforeTheFirstShowUsesTheClientSize) {
    CountingView view;
    view.resize(12, 8);
    std::unique_ptr<CDC> dc = view.GetDC();
    dc->SetPixel(11, 7, kWhite);
    EXPECT_EQ(view.SurfaceImage().size(), QSize(12, 8));
    EXPECT_EQ(view.SurfaceImage().pixel(11, 7), 0xffffffffu);
    EXPECT_EQ(view.SurfaceImage().pixel(0, 0), 0xff000000u);
    EXPECT_EQ(view.paints, 0);
}

// The pixels the toolkit shows the view from: its device rectangle in the window's backing store
// (an image on the offscreen platform).
QImage StoreUnder(const CView& view) {
    QBackingStore* store = view.backingStore();
    if (!store || !store->paintDevice() || store->paintDevice()->devType() != QInternal::Image)
        return QImage();
    const QImage& image = *static_cast<QImage*>(store->paintDevice());
    const QPointF at = QPointF(view.mapTo(view.window(), QPoint(0, 0))) * view.devicePixelRatioF();
    QImage under = image.copy(QRect(at.toPoint(), view.SurfaceImage().size()));
    under.setDevicePixelRatio(1.0);
    return under.convertToFormat(QImage::Format_RGB32);
}

// Whether the surface is the backing store's own memory at the view's place, so that presenting
// copies nothing.
bool SurfaceIsStore(const CView& view) {
    const QImage& image = *static_cast<QImage*>(view.backingStore()->paintDevice());
    const QPoint at =
        (QPointF(view.mapTo(view.window(), QPoint(0, 0))) * view.devicePixelRatioF()).toPoint();
    return view.SurfaceImage().constBits() ==
           image.constBits() + at.y() * image.bytesPerLine() + at.x() * 4;
}

// A view set into a window at an offset, below a strip, as the chart sits below the tool bar.
struct ViewInAWindow : ::testing::Test {
    QWidget window;
    CountingView* view = new CountingView;
    void SetUp() override {
        view->setParent(&window);
        window.resize(70, 50);
        view->setGeometry(6, 4, 40, 30);
        window.show();
        Settle();
    }
    // Whether the ratio puts the view's corner and size on whole device pixels.
    bool OnWholeDevicePixels() const {
        const double r = view->devicePixelRatioF();
        const QRect g = view->geometry();
        for (int v : {g.x(), g.y(), g.width(), g.height()})
            if (v * r != std::floor(v * r))
                return false;
        return true;
    }
    // Whether the window shows the surface pixel for pixel; where the view does not lie on whole
    // device pixels the toolkit places its picture by resampling, and only the surface is checked.
    bool Shown() const {
        return !OnWholeDevicePixels() || StoreUnder(*view) == view->SurfaceImage();
    }
};

TEST_F(ViewInAWindow, WhatIsDrawnIsWhatTheWindowShowsThroughResizesAndHiding) {
    const auto drawn = [&](int x, int y) {
        std::unique_ptr<CDC> dc = view->GetDC();
        CPen pen(PS_SOLID, 1, kWhite);
        dc->SelectObject(&pen);
        dc->MoveTo(x, y);
        dc->LineTo(x + 9, y + 3);
        dc->SetPixel(x, y + 5, RGB(1, 2, 3));
    };
    drawn(3, 3);
    EXPECT_EQ(view->GetDC()->GetPixel(3, 8), RGB(1, 2, 3));
    EXPECT_TRUE(Shown()) << "at scale " << view->devicePixelRatioF();
    // On whole device pixels the surface is the store's pixels themselves.
    EXPECT_EQ(SurfaceIsStore(*view), OnWholeDevicePixels());

    // The window and the view grow: the store is made anew, and the view's picture goes with it.
    window.resize(120, 90);
    view->setGeometry(8, 6, 100, 80);
    Settle();
    drawn(60, 50);
    EXPECT_EQ(view->GetDC()->GetPixel(50, 40), RGB(175, 175, 175));
    EXPECT_EQ(view->GetDC()->GetPixel(60, 55), RGB(1, 2, 3));
    EXPECT_TRUE(Shown());

    // Hidden, the view keeps what it drew, and what it draws meanwhile is shown when it is back.
    const QImage before = view->SurfaceImage().copy();
    view->hide();
    EXPECT_EQ(view->SurfaceImage(), before);
    view->GetDC()->SetPixel(1, 1, RGB(4, 5, 6));
    view->show();
    view->GetDC()->SetPixel(2, 2, kWhite);
    EXPECT_EQ(view->GetDC()->GetPixel(1, 1), RGB(4, 5, 6));
    EXPECT_EQ(view->GetDC()->GetPixel(60, 55), RGB(1, 2, 3));
    EXPECT_TRUE(Shown());
}

// Inside a batch the surface's place is checked once and then kept, until the view is moved or
// resized: drawing after that still lands where the window shows the view from, and a fill of
// the whole view stays inside it (its rows in the store are longer than the view's).
TEST_F(ViewInAWindow, ABatchFollowsTheViewWhenItMovesInsideIt) {
    const auto fill = [&](COLORREF color) {
        std::unique_ptr<CDC> dc = view->GetDC();
        CRect client;
        view->GetClientRect(&client);
        CBrush brush(color);
        dc->FillRect(client, &brush);
        dc->SetPixel(5, 5, kWhite);
    };
    {
        CPresentBatch batch(view);
        fill(RGB(1, 2, 3));
        view->setGeometry(12, 10, 40, 30);
        fill(RGB(4, 5, 6));
        view->setGeometry(12, 10, 30, 20);
        fill(RGB(7, 8, 9));
    }
    EXPECT_EQ(view->GetDC()->GetPixel(2, 2), RGB(7, 8, 9));
    EXPECT_EQ(view->GetDC()->GetPixel(5, 5), kWhite);
    EXPECT_EQ(SurfaceIsStore(*view), OnWholeDevicePixels());
    EXPECT_TRUE(Shown()) << "at scale " << view->devicePixelRatioF();
    if (OnWholeDevicePixels()) {
        // The window's pixels just right of and below the view are not the view's.
        const QImage& image = *static_cast<QImage*>(view->backingStore()->paintDevice());
        const double r = view->devicePixelRatioF();
        EXPECT_NE(image.pixel(int(42 * r), int(12 * r)) & 0xffffffu, 0x070809u);
        EXPECT_NE(image.pixel(int(14 * r), int(30 * r)) & 0xffffffu, 0x070809u);
    }
}

// Marks painted over the window's pixels are not part of the surface.
class OverlaidView : public CountingView {
public:
    bool overlay = true;

protected:
    bool HasOverlay() const override { return overlay; }
    void PaintOverlay(QPainter& painter) override {
        if (overlay)
            painter.fillRect(QRect(2, 2, 5, 5), Qt::red);
    }
};

TEST(OverlaidViewTest, TheOverlayReachesTheWindowButNotTheSurface) {
    QWidget window;
    auto* view = new OverlaidView;
    view->setParent(&window);
    window.resize(50, 40);
    view->setGeometry(0, 0, 50, 40);
    window.show();
    Settle();
    view->repaint();
    // The device pixel at the centre of logical pixel (4, 4), inside the overlay's square.
    const int centre = int(4.5 * view->devicePixelRatioF());
    const QPoint at(centre, centre);
    EXPECT_EQ(view->SurfaceImage().pixel(at), 0xffafafafu);
    EXPECT_EQ(StoreUnder(*view).pixel(at), 0xffff0000u);
    // Drawing under the overlay and presenting it leaves the overlay over it.
    view->GetDC()->SetPixel(4, 4, kWhite);
    EXPECT_EQ(view->SurfaceImage().pixel(at), 0xffffffffu);
    EXPECT_EQ(StoreUnder(*view).pixel(at), 0xffff0000u);

    // Without the overlay the window shows the surface alone again.
    view->overlay = false;
    view->repaint();
    EXPECT_EQ(StoreUnder(*view), view->SurfaceImage());
    EXPECT_EQ(view->SurfaceImage().pixel(at), 0xffafafafu); // the paint drew the whole view
}

// Waits (with a generous limit, not a timing goal) until the view has seen `count` ticks.
bool WaitForTicks(const CountingView& view, size_t count) {
    QElapsedTimer clock;
    clock.start();
    while (view.ticks.size() < count && clock.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    return view.ticks.size() >= count;
}

TEST(ViewTimer, TicksWithItsIdUntilKilled) {
    CountingView view;
    view.SetTimer(7, 1);
    ASSERT_TRUE(WaitForTicks(view, 2));
    EXPECT_EQ(view.ticks[0], 7u);
    view.KillTimer(7);
    const size_t seen = view.ticks.size();
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(view.ticks.size(), seen);
    view.KillTimer(7); // a second kill is harmless

    view.killOnTick = true;
    view.ticks.clear();
    view.SetTimer(2, 1);
    ASSERT_TRUE(WaitForTicks(view, 1));
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(view.ticks, std::vector<unsigned>{2u});
}

TEST(CmdUITest, DrivesTheAction) {
    QAction action(nullptr);
    CCmdUI ui(32772, &action);
    ui.Enable(false);
    EXPECT_TRUE(ui.m_enableChanged);
    EXPECT_FALSE(action.isEnabled());
    ui.Enable();
    EXPECT_TRUE(action.isEnabled());
    ui.SetRadio(true);
    EXPECT_TRUE(action.isCheckable());
    EXPECT_TRUE(action.isChecked());
    ui.SetCheck(false);
    EXPECT_FALSE(action.isChecked());

    CCmdUI detached(1);
    detached.Enable(false);
    detached.SetRadio();
    detached.SetCheck();
    EXPECT_TRUE(detached.m_enableChanged);
}

} // namespace
