// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/gdi/GlyphStamper.h"

#include "platform/gdi/ScaledShapes.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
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
    const std::int64_t width = std::llabs(std::int64_t{right} - left);
    const std::int64_t height = std::llabs(std::int64_t{bottom} - top);
    const raster::Stamp* stamp =
        width > raster::kStampSide || height > raster::kStampSide
            ? nullptr
            : EllipseStamp(static_cast<int>(width), static_cast<int>(height), pen, brush);
    if (stamp)
        Stamp(*stamp, std::min(left, right), std::min(top, bottom));
    else
        raster::ScaledEllipse(m_shapes, m_scale, left, top, right, bottom, pen.Width(),
                              ColorOf(pen), ColorOf(brush));
}

const raster::Stamp* CGlyphStamper::EllipseStamp(int width, int height, const CPen& pen,
                                                 const CBrush& brush) {
    if (width < 0 || height < 0 || width > raster::kStampSide || height > raster::kStampSide ||
        m_shapes.IsEmpty())
        return nullptr;
    const std::optional<COLORREF> penColor = ColorOf(pen);
    const std::optional<COLORREF> brushColor = ColorOf(brush);
    // All stamps of one stamper are made for its context's scale, so the box, pen and brush
    // identify one.
    for (const KeptStamp& kept : m_stamps) {
        if (kept.width == width && kept.height == height && kept.penWidth == pen.Width() &&
            kept.pen == penColor && kept.brush == brushColor)
            return &kept.stamp;
    }
    m_stamps.push_back(
        {width, height, pen.Width(), penColor, brushColor,
         raster::EllipseStamp(width, height, pen.Width(), penColor, brushColor, m_scale.Block())});
    return &m_stamps.back().stamp;
}
