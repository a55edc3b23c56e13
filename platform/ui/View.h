// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The base of a document view: a widget that owns a 32-bit surface of its client size in device
// pixels (on a scaled screen, the client size times the device pixel ratio) standing for the
// window's pixels, so that the chart is drawn sharp at the screen's resolution. Drawing through
// GetDC() lands on that surface; outside a paint, what a drawing operation touched is shown at once
// (a synchronous repaint of that rectangle), so drawing done inside a blocking animation reaches
// the screen step by step. A paint event runs OnDraw into the surface and then copies the surface
// to the screen.
//
// Where the toolkit keeps the window's pixels in a 32-bit image (its raster backing store) and the
// view's device rectangle lies exactly on its pixels, the surface is the view's part of that image
// itself: drawing lands where the toolkit shows it from, and presenting copies nothing.

#include "platform/core/Geometry.h"
#include "platform/gdi/CDC.h"
#include "platform/ui/CmdTarget.h"

#include <QImage>
#include <QWidget>
#include <map>
#include <memory>

class QBackingStore;
class QPainter;
class QTimer;

class CView : public QWidget, public CCmdTarget {
    Q_OBJECT
public:
    explicit CView(QWidget* parent = nullptr);
    ~CView() override;

    void GetClientRect(CRect* rect) const;
    // A context drawing on the window's pixels, not clipped to any paint region.
    std::unique_ptr<CDC> GetDC();
    // Schedules a repaint of the whole view (the background is the surface, so erase changes
    // nothing visible).
    void Invalidate(bool erase = true);

    // Window timers: OnTimer(id) runs every `ms` milliseconds until KillTimer(id).
    void SetTimer(unsigned id, unsigned ms);
    void KillTimer(unsigned id);

    // The window's pixels (client size in device pixels, Format_RGB32). On the backing store this
    // image does not own its pixels: keep a copy (QImage::copy), not the image, beyond the moment.
    const QImage& SurfaceImage() const { return const_cast<CView*>(this)->FittedSurface(); }
    QImage& SurfaceImage() { return FittedSurface(); }

    bool OnCmdMsg(unsigned, CCmdUI*) override { return false; }

protected:
    virtual void OnDraw(CDC* dc) = 0;
    virtual void OnTimer(unsigned /*id*/) {}

    // Draws over the window's pixels as they reach the screen, leaving the surface itself as it
    // is: marks that are not part of the picture.
    virtual void PaintOverlay(QPainter& /*painter*/) {}
    // Whether PaintOverlay draws anything now. While it does, the surface keeps pixels of its own,
    // off the backing store, where the overlay lands.
    virtual bool HasOverlay() const { return false; }
    // Shows rect of the window again now, the surface as it is and the overlay over it.
    void PresentOverlay(const QRect& rect) { Present(rect); }

    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class CWindowDC;
    friend class CPresentBatch;
    // Shows `rect` of the surface on the screen now, unless a paint is under way.
    void Present(const QRect& rect);
    // Open and close a CPresentBatch scope.
    void HoldPresenting();
    void ReleasePresenting();
    // The surface, first made a new black one if the client size or the device pixel ratio
    // changed, and moved onto the backing store or off it as that allows. A context that knows
    // the ratio passes it, which spares asking the screen at every drawing operation.
    QImage& FittedSurface();
    QImage& FittedSurface(double ratio);
    // The backing store's image when it is one the view may draw into (32-bit, opaque or
    // premultiplied, current for the store's size); null otherwise.
    QImage* StoreImage() const;
    // The first of the view's `device` pixels in StoreImage(), with the bytes from one row to the
    // next in `stride`, when the view's logical rectangle falls exactly on whole device pixels
    // inside it at `ratio` and nothing is painted over the view; null otherwise.
    uchar* StorePixels(const QSize& device, double ratio, qsizetype* stride) const;
    // Whether the surface is the backing store's pixels under `painter`, so nothing need be copied.
    bool SurfaceIsUnder(QPainter& painter) const;
    // The logical rectangle covering `device` pixels of the surface at `ratio`.
    QRect LogicalRect(const QRect& device, double ratio) const;

    QImage m_surface;
    // The first pixel of the view's part of the backing store when the surface was last put there;
    // null while the surface is an image of its own.
    const uchar* m_storeBits = nullptr;
    const uchar* m_storeImageBits = nullptr; // the first pixel of the store's whole image then
    // While a batch is open the surface's place, once checked, is taken as known for drawing at
    // that ratio until the view receives an event (a move, a resize, a native window, a new
    // screen), the window's store is resized or replaced, or the batch ends: the chart's redraw
    // asks for the surface at every line and label.
    bool m_placeKnown = false;
    double m_knownRatio = 0.0;
    const QBackingStore* m_knownStore = nullptr;
    QSize m_knownStoreSize;
    bool m_inPaint = false;
    bool m_presenting = false;
    QRect m_presentRect;  // what the synchronous repaint under way was asked to show
    int m_batchDepth = 0; // open CPresentBatch scopes
    QRect m_batched;      // what they have held back so far
    std::map<unsigned, QTimer*> m_timers;
};

// Holds back presenting while it lives: what window contexts of the view touch meanwhile is
// collected and shown in one synchronous repaint when the outermost batch ends. A drawing made of
// many steps (the chart redraw) uses it so the screen shows the finished picture at once rather
// than repainting for every line and label. Batches nest.
class CPresentBatch {
public:
    explicit CPresentBatch(CView* view);
    ~CPresentBatch();
    CPresentBatch(const CPresentBatch&) = delete;
    CPresentBatch& operator=(const CPresentBatch&) = delete;

private:
    CView* m_view;
};
