#include "platform/ui/View.h"

#include "platform/ui/WindowDC.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QTimer>

CView::CView(QWidget* parent) : QWidget(parent) {
    // The surface covers the whole client area, so Qt need not clear anything before a paint.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
}

CView::~CView() = default;

void CView::GetClientRect(CRect* rect) const {
    *rect = CRect(0, 0, width(), height());
}

std::unique_ptr<CDC> CView::GetDC() {
    return std::make_unique<CWindowDC>(this);
}

void CView::Invalidate(bool /*erase*/) {
    update();
}

void CView::SetTimer(unsigned id, unsigned ms) {
    QTimer*& timer = m_timers[id];
    if (!timer) {
        timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, [this, id] { OnTimer(id); });
    }
    timer->start(static_cast<int>(ms));
}

void CView::KillTimer(unsigned id) {
    auto it = m_timers.find(id);
    if (it == m_timers.end())
        return;
    // KillTimer may be called from the timer's own tick: the timer is deleted once that is over.
    it->second->stop();
    it->second->deleteLater();
    m_timers.erase(it);
}

QImage& CView::FittedSurface() {
    if (m_surface.size() != size()) {
        m_surface = QImage(size(), QImage::Format_RGB32);
        m_surface.fill(0xff000000u);
    }
    return m_surface;
}

void CView::Present(const QRect& rect) {
    if (m_inPaint || m_presenting)
        return;
    if (m_batchDepth > 0) {
        m_batched |= rect;
        return;
    }
    m_presenting = true;
    m_presentRect = rect;
    repaint(rect);
    m_presenting = false;
}

void CView::paintEvent(QPaintEvent* event) {
    FittedSurface();
    if (m_presenting) {
        // A synchronous repaint also paints what was waiting for the event loop. That part
        // still needs drawing: it is asked for again, for the loop to deliver.
        const QRegion waiting = event->region() - m_presentRect;
        if (!waiting.isEmpty())
            QMetaObject::invokeMethod(
                this, [this, waiting] { update(waiting); }, Qt::QueuedConnection);
    } else {
        m_inPaint = true;
        CWindowDC dc(this);
        OnDraw(&dc);
        m_inPaint = false;
    }
    QPainter painter(this);
    painter.drawImage(event->rect(), m_surface, event->rect());
    PaintOverlay(painter);
}

void CView::resizeEvent(QResizeEvent* event) {
    FittedSurface();
    QWidget::resizeEvent(event);
}

CPresentBatch::CPresentBatch(CView* view) : m_view(view) {
    ++m_view->m_batchDepth;
}

CPresentBatch::~CPresentBatch() {
    if (--m_view->m_batchDepth > 0)
        return;
    const QRect held = m_view->m_batched;
    m_view->m_batched = QRect();
    if (!held.isEmpty())
        m_view->Present(held);
}
