// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The base of a document view: a widget that owns a 32-bit surface of its client size in device
// pixels (on a scaled screen, the client size times the device pixel ratio) standing for the
// window's pixels, so that the chart is drawn sharp at the screen's resolution. Drawing through
// GetDC() lands on that surface; outside a paint, what a drawing operation touched is shown at once
// (a synchronous repaint of that rectangle), so drawing done inside a blocking animation reaches
// the screen step by step. A paint event runs OnDraw into the surface and then copies the surface
// to the screen.

#include "platform/core/Geometry.h"
#include "platform/gdi/CDC.h"
#include "platform/ui/CmdTarget.h"

#include <QImage>
#include <QWidget>
#include <map>
#include <memory>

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

    // The window's pixels (client size in device pixels, Format_RGB32).
    const QImage& SurfaceImage() const { return m_surface; }
    QImage& SurfaceImage() { return m_surface; }

    bool OnCmdMsg(unsigned, CCmdUI*) override { return false; }

protected:
    virtual void OnDraw(CDC* dc) = 0;
    virtual void OnTimer(unsigned /*id*/) {}

    // Draws over the window's pixels as they reach the screen, leaving the surface itself as it
    // is: marks that are not part of the picture.
    virtual void PaintOverlay(QPainter& /*painter*/) {}
    // Shows rect of the window again now, the surface as it is and the overlay over it.
    void PresentOverlay(const QRect& rect) { Present(rect); }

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
    // changed.
    QImage& FittedSurface();
    // The logical rectangle covering `device` pixels of the surface.
    QRect LogicalRect(const QRect& device) const;

    QImage m_surface;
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
