// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/gdi/GlyphStamper.h"

#include "platform/gdi/ScaledShapes.h"

#include <optional>

namespace {

template <class T> std::optional<COLORREF> ColorOf(const T& object) {
    return object.IsValid() ? std::optional<COLORREF>(object.Color()) : std::nullopt;
}

} // namespace

CGlyphStamper::CGlyphStamper(CDC& dc)
    : m_dc(dc), m_scale(dc.DeviceScale()), m_shapes(dc.Surface(), dc.m_rop),
      m_pixels(dc.Surface(), R2_COPYPEN) {}

CGlyphStamper::~CGlyphStamper() {
    m_dc.Done(m_shapes.Touched() | m_pixels.Touched());
}

void CGlyphStamper::Ellipse(int left, int top, int right, int bottom, const CPen& pen,
                            const CBrush& brush) {
    raster::ScaledEllipse(m_shapes, m_scale, left, top, right, bottom, pen.Width(), ColorOf(pen),
                          ColorOf(brush));
}

void CGlyphStamper::SetPixel(int x, int y, COLORREF color) {
    raster::ScaledPixel(m_pixels, m_scale, x, y, color);
}
