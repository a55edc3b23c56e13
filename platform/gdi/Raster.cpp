#include "platform/gdi/Raster.h"

#include <algorithm>

namespace raster {

PixelSink::PixelSink(QImage* surface, int rop) : m_xor(rop == R2_XORPEN) {
    // The raster writes 32-bit words; any other layout is left alone rather than misread.
    if (surface && !surface->isNull() && surface->depth() == 32) {
        m_bits = reinterpret_cast<std::uint32_t*>(surface->bits());
        m_stride = surface->bytesPerLine() / static_cast<std::ptrdiff_t>(sizeof(std::uint32_t));
        m_width = surface->width();
        m_height = surface->height();
    }
}

void PixelSink::Mark(int x0, int y0, int x1, int y1) {
    if (m_left > m_right) {
        m_left = x0;
        m_top = y0;
        m_right = x1;
        m_bottom = y1;
        return;
    }
    m_left = std::min(m_left, x0);
    m_top = std::min(m_top, y0);
    m_right = std::max(m_right, x1);
    m_bottom = std::max(m_bottom, y1);
}

QRect PixelSink::Touched() const {
    if (m_left > m_right)
        return QRect();
    return QRect(QPoint(m_left, m_top), QPoint(m_right, m_bottom));
}

void PixelSink::Span(std::int64_t y, std::int64_t x0, std::int64_t x1, COLORREF color) {
    if (y < 0 || y >= m_height)
        return;
    x0 = std::max<std::int64_t>(x0, 0);
    x1 = std::min<std::int64_t>(x1, m_width - 1);
    if (x0 > x1)
        return;
    std::uint32_t* row = Row(static_cast<int>(y));
    if (m_xor) {
        // Exclusive-or on the colour bits only, so the surface stays opaque.
        const std::uint32_t bits = ToPixel(color) & 0x00ffffffu;
        for (std::int64_t x = x0; x <= x1; ++x)
            row[x] ^= bits;
    } else {
        std::fill(row + x0, row + x1 + 1, ToPixel(color));
    }
    Mark(static_cast<int>(x0), static_cast<int>(y), static_cast<int>(x1), static_cast<int>(y));
}

void PixelSink::Column(std::int64_t x, std::int64_t y0, std::int64_t y1, COLORREF color) {
    if (x < 0 || x >= m_width)
        return;
    y0 = std::max<std::int64_t>(y0, 0);
    y1 = std::min<std::int64_t>(y1, m_height - 1);
    if (y0 > y1)
        return;
    const std::uint32_t pixel = ToPixel(color);
    const std::uint32_t bits = pixel & 0x00ffffffu;
    for (std::int64_t y = y0; y <= y1; ++y) {
        std::uint32_t& p = Row(static_cast<int>(y))[x];
        p = m_xor ? p ^ bits : pixel;
    }
    Mark(static_cast<int>(x), static_cast<int>(y0), static_cast<int>(x), static_cast<int>(y1));
}

} // namespace raster
