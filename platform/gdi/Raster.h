// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pixel rules behind CDC: spans and pixels written straight into a 32-bit surface with a raster
// operation, lines as the classic drawing services draw them, and ellipses with the right and
// bottom edges of their box left out. Everything is clipped to the surface; nothing is written out
// of bounds.

#include "platform/gdi/GdiObjects.h"

#include <QImage>
#include <QRect>
#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace raster {

// The pixels of one small shape relative to its box's top-left corner, each with its colour,
// worked out once and then written many times. A stamp for a scaled surface holds each pixel of
// the shape's box as a block x block square of surface pixels.
struct Stamp {
    struct Dot {
        int col, row;
        COLORREF color;
        std::uint32_t pixel; // the colour as a surface value
    };
    int width = 0;  // surface pixels: the box's width times block
    int height = 0; // likewise
    int block = 1;
    std::vector<Dot> dots;
};

// The surface value (0xffRRGGBB) of a colour.
constexpr std::uint32_t ToPixel(COLORREF c) {
    return 0xff000000u | (static_cast<std::uint32_t>(GetRValue(c)) << 16) |
           (static_cast<std::uint32_t>(GetGValue(c)) << 8) |
           static_cast<std::uint32_t>(GetBValue(c));
}
// The colour of a surface value.
constexpr COLORREF FromPixel(std::uint32_t p) {
    return RGB(static_cast<int>((p >> 16) & 0xff), static_cast<int>((p >> 8) & 0xff),
               static_cast<int>(p & 0xff));
}

// Writes into one surface with one raster operation (R2_COPYPEN or R2_XORPEN) and remembers the
// rectangle of everything written. A null or empty surface takes nothing.
class PixelSink {
public:
    PixelSink(QImage* surface, int rop);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    bool IsEmpty() const { return m_width <= 0 || m_height <= 0; }
    bool IsXor() const { return m_xor; }

    // Pixels x0..x1 (both included) of row y, clipped to the surface.
    void Span(std::int64_t y, std::int64_t x0, std::int64_t x1, COLORREF color) {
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
    // Pixels y0..y1 (both included) of column x, clipped to the surface.
    void Column(std::int64_t x, std::int64_t y0, std::int64_t y1, COLORREF color);
    // As Span(y, x, x, color), without the span's loop: the star field sets thousands of them.
    void Pixel(std::int64_t x, std::int64_t y, COLORREF color) {
        if (x < 0 || y < 0 || x >= m_width || y >= m_height)
            return;
        std::uint32_t& pixel = Row(static_cast<int>(y))[x];
        if (m_xor)
            pixel ^= ToPixel(color) & 0x00ffffffu;
        else
            pixel = ToPixel(color);
        Mark(static_cast<int>(x), static_cast<int>(y), static_cast<int>(x), static_cast<int>(y));
    }
    // The stamp's pixels with its box's top-left corner at (left, top), clipped to the surface.
    void Put(const Stamp& stamp, std::int64_t left, std::int64_t top) {
        if (left < 0 || top < 0 || left + stamp.width > m_width || top + stamp.height > m_height) {
            for (const Stamp::Dot& dot : stamp.dots)
                Pixel(left + dot.col, top + dot.row, dot.color);
            return;
        }
        // Wholly on the surface: no pixel needs clipping.
        std::uint32_t* corner = Row(static_cast<int>(top)) + left;
        if (m_xor) {
            for (const Stamp::Dot& dot : stamp.dots)
                corner[dot.row * m_stride + dot.col] ^= dot.pixel & 0x00ffffffu;
        } else {
            for (const Stamp::Dot& dot : stamp.dots)
                corner[dot.row * m_stride + dot.col] = dot.pixel;
        }
        if (!stamp.dots.empty())
            Mark(static_cast<int>(left), static_cast<int>(top),
                 static_cast<int>(left + stamp.width - 1),
                 static_cast<int>(top + stamp.height - 1));
    }

    // Asks the processor to start fetching the rows of the width x height box at (left, top)
    // that a later Put or Span will write; nothing for a box not wholly on the surface. Writes
    // nothing.
    void Prefetch(std::int64_t left, std::int64_t top, int width, int height) const {
        if (left < 0 || top < 0 || width <= 0 || height <= 0 || left + width > m_width ||
            top + height > m_height)
            return;
        const std::uint32_t* corner = m_bits + top * m_stride + left;
        for (int row = 0; row < height; ++row) {
            __builtin_prefetch(corner + row * m_stride, 1);
            __builtin_prefetch(corner + row * m_stride + width - 1, 1);
        }
    }

    // Everything written so far; empty when nothing was.
    QRect Touched() const;

    // For writers that keep to the surface themselves: the pixels of row y (0 <= y < Height()),
    // written as they stand whatever the raster operation, and the box to count as written.
    std::uint32_t* RowOnSurface(int y) { return Row(y); }
    // Pixels from one row to the next.
    std::ptrdiff_t Stride() const { return m_stride; }
    void NoteWritten(const QRect& box) { Mark(box.left(), box.top(), box.right(), box.bottom()); }

private:
    std::uint32_t* Row(int y) { return m_bits + static_cast<std::ptrdiff_t>(y) * m_stride; }
    void Mark(int x0, int y0, int x1, int y1) {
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

    std::uint32_t* m_bits = nullptr; // the surface's first row
    std::ptrdiff_t m_stride = 0;     // pixels from one row to the next
    int m_width = 0;
    int m_height = 0;
    bool m_xor = false;
    // The box of everything written, both corners included; empty while left > right.
    int m_left = 0;
    int m_top = 0;
    int m_right = -1;
    int m_bottom = -1;
};

// The widest pen drawn; wider ones are drawn this wide.
constexpr int kMaxPenWidth = 256;

// The line from (x1, y1) to (x2, y2) with a pen of `width` pixels. A one-pixel cosmetic pen leaves
// the end point out, a one-pixel geometric pen lights it; a wider pen draws a band with round ends
// that covers both end points.
void DrawLine(PixelSink& sink, int x1, int y1, int x2, int y2, int width, bool geometric,
              COLORREF color);

// Where the pixels of a small picture land on a scaled surface: its pixel (col, row) becomes the
// size x size square at left + col * size, top + row * size.
struct Blocks {
    std::int64_t left;
    std::int64_t top;
    int size;
};

// The ellipse inscribed in the box left..right-1 by top..bottom-1 (edges in either order): its
// outline `penWidth` pixels thick in `pen`, its inside in `brush`; a missing colour leaves that
// part untouched. With `blocks`, each pixel of the box is drawn as a square there instead.
void DrawEllipse(PixelSink& sink, int left, int top, int right, int bottom, int penWidth,
                 std::optional<COLORREF> pen, std::optional<COLORREF> brush,
                 std::optional<Blocks> blocks = std::nullopt);

// The first and last column lit in row `row` (0 <= row < h) of the ellipse of a w x h box, as
// DrawEllipse lights it.
std::pair<std::int64_t, std::int64_t> EllipseChord(std::int64_t w, std::int64_t h,
                                                   std::int64_t row);

// The pixels DrawEllipse writes for a width x height box at (0, 0), as a stamp, with blocks of
// `block` pixels a side when given those. Only for boxes of at most kStampSide pixels a side.
constexpr int kStampSide = 8;
Stamp EllipseStamp(int width, int height, int penWidth, std::optional<COLORREF> pen,
                   std::optional<COLORREF> brush, int block = 1);

} // namespace raster
