// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/View.h"

#include "platform/gdi/Surface.h"
#include "platform/ui/PaintScope.h"
#include "platform/ui/WindowDC.h"

#include <QBackingStore>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QTimer>
#include <QWindow>
#include <cmath>
#include <cstring>

namespace {

// Copies the rows of `from` onto `to`, of the same size.
void CopyRows(const QImage& from, QImage& to) {
    const qsizetype bytes = qsizetype(from.width()) * 4;
    for (int y = 0; y < from.height(); ++y)
        std::memcpy(to.scanLine(y), from.constScanLine(y), size_t(bytes));
}

} // namespace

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

QImage* CView::StoreImage() const {
    // A store that was never sized has no image yet, and on a scaled screen asking for its
    // device then fails inside the toolkit.
    const QWindow* window = this->window()->windowHandle();
    QBackingStore* store = window ? backingStore() : nullptr;
    QPaintDevice* device =
        store && !store->size().isEmpty() && window->isExposed() ? store->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image)
        return nullptr;
    auto* image = static_cast<QImage*>(device);
    // The pixels the raster writes (0xffRRGGBB) mean the same in both formats.
    if (image->format() != QImage::Format_RGB32 &&
        image->format() != QImage::Format_ARGB32_Premultiplied)
        return nullptr;
    // On a scaled screen the image is a wrapper the store makes again at each paint; after the
    // store was resized and before its next paint, the wrapper's pixels may be gone.
    if (image->deviceIndependentSize() != QSizeF(store->size()))
        return nullptr;
    return image;
}

uchar* CView::StorePixels(const QSize& device, double ratio, qsizetype* stride) const {
    if (device.isEmpty() || !isVisible() || HasOverlay())
        return nullptr;
    // A native window of its own (this view's or a parent's below the top level) is painted
    // through a store of its own placement, not at this view's place in the top level's.
    for (const QWidget* w = this; !w->isWindow(); w = w->parentWidget()) {
        if (w->internalWinId())
            return nullptr;
    }
    QImage* image = StoreImage();
    if (!image || image->devicePixelRatio() != ratio)
        return nullptr;
    const QPointF at = QPointF(mapTo(window(), QPoint(0, 0))) * ratio;
    const QRect rect(at.toPoint(), device);
    if (QPointF(rect.topLeft()) != at || width() * ratio != device.width() ||
        height() * ratio != device.height() || !image->rect().contains(rect))
        return nullptr;
    *stride = image->bytesPerLine();
    return image->bits() + rect.y() * *stride + rect.x() * 4;
}

QImage& CView::FittedSurface() {
    return FittedSurface(devicePixelRatioF());
}

QImage& CView::FittedSurface(double ratio) {
    const QBackingStore* store = backingStore();
    const QSize storeSize = store ? store->size() : QSize();
    if (m_placeKnown && ratio == m_knownRatio && store == m_knownStore &&
        storeSize == m_knownStoreSize)
        return m_surface;
    m_placeKnown = m_batchDepth > 0;
    m_knownRatio = ratio;
    m_knownStore = store;
    m_knownStoreSize = storeSize;
    const CDeviceScale scale(ratio);
    const QSize device(int(scale.Edge(width())), int(scale.Edge(height())));
    // Whether the surface's pixels are still its own memory rather than the store's, which may
    // have been resized or replaced since.
    const bool own = !m_storeBits || m_surface.constBits() != m_storeBits;
    qsizetype stride = 0;
    if (uchar* first = StorePixels(device, ratio, &stride)) {
        if (!own && m_storeBits == first && m_surface.size() == device &&
            m_surface.bytesPerLine() == stride)
            return m_surface;
        QImage store(first, device.width(), device.height(), stride, QImage::Format_RGB32);
        if (m_surface.size() != device)
            store.fill(0xff000000u);
        else if (own)
            CopyRows(m_surface, store);
        // Otherwise the store moved to new memory with the window's pixels in it, as a toolkit
        // that repaints only what changed must keep them.
        m_storeBits = first;
        m_storeImageBits = StoreImage()->constBits();
        m_surface = std::move(store);
        return m_surface;
    }
    if (m_storeBits) {
        // Off the store. A surface still over the store's memory takes a copy of its own while
        // that memory is known to be alive: the store's image is still the one it was in.
        if (!own) {
            const QImage* image = StoreImage();
            const QImage kept =
                image && image->constBits() == m_storeImageBits && m_surface.size() == device
                    ? m_surface
                    : QImage();
            m_surface = QImage();
            if (!kept.isNull()) {
                m_surface = platform::NewSurface(device.width(), device.height());
                CopyRows(kept, m_surface);
            }
        }
        m_storeBits = m_storeImageBits = nullptr;
    }
    if (m_surface.size() != device) {
        m_surface = platform::NewSurface(device.width(), device.height());
        m_surface.fill(0xff000000u);
    }
    return m_surface;
}

bool CView::SurfaceIsUnder(QPainter& painter) const {
    const QPaintDevice* device =
        painter.paintEngine() ? painter.paintEngine()->paintDevice() : nullptr;
    return m_storeBits && m_surface.constBits() == m_storeBits && device &&
           device->devType() == QInternal::Image &&
           static_cast<const QImage*>(device)->constBits() == m_storeImageBits;
}

QRect CView::LogicalRect(const QRect& device, double ratio) const {
    if (ratio == 1.0 || device.isEmpty())
        return device;
    const int left = int(std::floor(device.left() / ratio));
    const int top = int(std::floor(device.top() / ratio));
    const int right = int(std::ceil((device.right() + 1) / ratio));
    const int bottom = int(std::ceil((device.bottom() + 1) / ratio));
    return QRect(left, top, right - left, bottom - top);
}

void CView::Present(const QRect& rect) {
    if (m_inPaint || m_presenting)
        return;
    if (CPaintScope::IsActive()) {
        // Another window is painting: this part is shown at the next turn of the event loop.
        update(rect);
        return;
    }
    if (m_batchDepth > 0) {
        m_batched |= rect;
        return;
    }
    m_presenting = true;
    m_presentRect = rect;
    repaint(rect);
    m_presenting = false;
}

bool CView::event(QEvent* event) {
    m_placeKnown = false;
    return QWidget::event(event);
}

void CView::paintEvent(QPaintEvent* event) {
    const CPaintScope painting;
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
    const QRect shown = event->rect();
    const double ratio = devicePixelRatioF();
    if (SurfaceIsUnder(painter)) {
        // Drawn where the screen is shown from already.
    } else if (ratio == 1.0) {
        painter.drawImage(shown, m_surface, shown);
    } else {
        // The device pixels behind the logical rectangle, one surface pixel per screen pixel.
        const QRectF source(shown.x() * ratio, shown.y() * ratio, shown.width() * ratio,
                            shown.height() * ratio);
        painter.drawImage(QRectF(shown), m_surface, source);
    }
    PaintOverlay(painter);
}

void CView::resizeEvent(QResizeEvent* event) {
    FittedSurface();
    QWidget::resizeEvent(event);
}

void CView::HoldPresenting() {
    ++m_batchDepth;
}

void CView::ReleasePresenting() {
    if (--m_batchDepth > 0)
        return;
    m_placeKnown = false;
    const QRect held = m_batched;
    m_batched = QRect();
    if (!held.isEmpty())
        Present(held);
}

CPresentBatch::CPresentBatch(CView* view) : m_view(view) {
    m_view->HoldPresenting();
}

CPresentBatch::~CPresentBatch() {
    m_view->ReleasePresenting();
}
