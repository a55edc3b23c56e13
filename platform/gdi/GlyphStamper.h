// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Draws many small shapes into one device context exactly as its Ellipse (with the given pen and
// brush selected) and SetPixel would, but with one pixel sink for all of them instead of one per
// call: the chart's star field is thousands of such glyphs. What they changed is reported to the
// context once, when the stamper ends. Small ellipses are worked out once per box size, pen and
// brush and then stamped.

#include "platform/gdi/CDC.h"
#include "platform/gdi/DeviceScale.h"
#include "platform/gdi/Raster.h"
#include "platform/gdi/ScaledShapes.h"

#include <algorithm>
#include <deque>

class CGlyphStamper {
public:
    explicit CGlyphStamper(CDC& dc);
    ~CGlyphStamper();
    CGlyphStamper(const CGlyphStamper&) = delete;
    CGlyphStamper& operator=(const CGlyphStamper&) = delete;

    // As dc.SelectObject(pen), dc.SelectObject(brush), dc.Ellipse(left, top, right, bottom).
    void Ellipse(int left, int top, int right, int bottom, const CPen& pen, const CBrush& brush);
    // As dc.SetPixel(x, y, color).
    void SetPixel(int x, int y, COLORREF color) {
        if (m_scale.IsOne())
            m_pixels.Pixel(x, y, color);
        else
            raster::ScaledPixel(m_pixels, m_scale, x, y, color);
    }

    // The ellipse of a width x height box in pen and brush, worked out for Stamp at the context's
    // device scale, or null when the box is too large to keep (Ellipse draws it then). Valid as
    // long as the stamper, and only for this stamper.
    const raster::Stamp* EllipseStamp(int width, int height, const CPen& pen, const CBrush& brush);
    // As Ellipse(left, top, left + width, top + height, pen, brush) for the stamp of that box.
    // The box's corner lands where ScaledEllipse would place the enlarged box.
    void Stamp(const raster::Stamp& stamp, int left, int top) {
        const int block = std::max(stamp.block, 1);
        m_shapes.Put(stamp, m_scale.BlockStart(left, stamp.width / block),
                     m_scale.BlockStart(top, stamp.height / block));
    }

    // Start fetching the surface rows that Stamp(stamp, left, top), or SetPixel(x, y), will
    // write, so that the glyphs drawn in the meantime overlap the wait for them.
    void PrefetchStamp(const raster::Stamp& stamp, int left, int top) const {
        const int block = std::max(stamp.block, 1);
        m_shapes.Prefetch(m_scale.BlockStart(left, stamp.width / block),
                          m_scale.BlockStart(top, stamp.height / block), stamp.width, stamp.height);
    }
    void PrefetchPixel(int x, int y) const {
        m_pixels.Prefetch(m_scale.BlockStart(x, 1), m_scale.BlockStart(y, 1), m_scale.Block(),
                          m_scale.Block());
    }

private:
    // A stamp with what it was made for.
    struct KeptStamp {
        int width, height, penWidth;
        std::optional<COLORREF> pen, brush;
        raster::Stamp stamp;
    };
    CDC& m_dc;
    CDeviceScale m_scale;
    std::deque<KeptStamp> m_stamps; // few: one per glyph kind drawn; they stay where they are
    raster::PixelSink m_shapes;     // with the context's raster operation, as Ellipse uses it
    raster::PixelSink m_pixels;     // plain copying, as SetPixel uses it
};
