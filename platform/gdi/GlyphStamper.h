// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Draws many small shapes into one device context exactly as its Ellipse (with the given pen and
// brush selected) and SetPixel would, but with one pixel sink for all of them instead of one per
// call: the chart's star field is thousands of such glyphs. What they changed is reported to the
// context once, when the stamper ends.

#include "platform/gdi/CDC.h"
#include "platform/gdi/DeviceScale.h"
#include "platform/gdi/Raster.h"

class CGlyphStamper {
public:
    explicit CGlyphStamper(CDC& dc);
    ~CGlyphStamper();
    CGlyphStamper(const CGlyphStamper&) = delete;
    CGlyphStamper& operator=(const CGlyphStamper&) = delete;

    // As dc.SelectObject(pen), dc.SelectObject(brush), dc.Ellipse(left, top, right, bottom).
    void Ellipse(int left, int top, int right, int bottom, const CPen& pen, const CBrush& brush);
    // As dc.SetPixel(x, y, color).
    void SetPixel(int x, int y, COLORREF color);

private:
    CDC& m_dc;
    CDeviceScale m_scale;
    raster::PixelSink m_shapes; // with the context's raster operation, as Ellipse uses it
    raster::PixelSink m_pixels; // plain copying, as SetPixel uses it
};
