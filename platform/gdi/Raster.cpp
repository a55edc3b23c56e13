// SPDX-License-Identifier: GPL-3.0-or-later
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

QRect PixelSink::Touched() const {
    if (m_left > m_right)
        return QRect();
    return QRect(QPoint(m_left, m_top), QPoint(m_right, m_bottom));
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
