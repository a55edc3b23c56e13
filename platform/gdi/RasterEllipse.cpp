// SPDX-License-Identifier: GPL-3.0-or-later
// Ellipses. The box left..right-1 by top..bottom-1 holds w x h pixels. The ellipse runs through
// the centres of the box's outermost pixels: its semi-axes are (w - 1) / 2 and (h - 1) / 2 about
// the centre of the box. A pixel belongs to the ellipse when, in its row, the ellipse's chord
// reaches within half a pixel of the pixel's centre, or when in its column it does: each row and
// each column lights the pixels nearest to the curve. That rule gives the small star glyphs
// exactly (a 4 x 4 box is the square without its corners, a 3 x 3 box a plus sign) and round
// shapes for larger boxes; a box one pixel high or wide is a plain run of pixels.
//
// The outline is every pixel of the ellipse with a pixel outside it (or outside the box) within
// `penWidth` steps along rows and columns: for one pixel, the pixels with a neighbour outside.
// The inside is the rest. Each pixel is written once, so exclusive-or twice restores it.

#include "platform/gdi/Raster.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace raster {
namespace {

// The ellipse of a w x h box, tested in doubled coordinates about the box centre (u = 2 * column
// - (w - 1), v = 2 * row - (h - 1)) so that every value is a whole number. The products are
// exact in doubles for boxes up to 8192 pixels a side, far beyond any glyph.
class EllipseShape {
public:
    EllipseShape(std::int64_t w, std::int64_t h)
        : m_w(w), m_h(h), m_U(static_cast<double>(w - 1)), m_V(static_cast<double>(h - 1)) {}

    bool Contains(std::int64_t col, std::int64_t row) const {
        if (col < 0 || row < 0 || col >= m_w || row >= m_h)
            return false;
        const double u = static_cast<double>(std::llabs(2 * col - (m_w - 1)));
        const double v = static_cast<double>(std::llabs(2 * row - (m_h - 1)));
        return Near(u, v, m_U, m_V) || Near(v, u, m_V, m_U);
    }

private:
    // Whether the chord at height v (semi-axes U and V, doubled) comes within one doubled unit of
    // u: u - 1 <= U * sqrt(1 - v^2 / V^2), squared. A flat ellipse (V = 0) is its whole chord.
    static bool Near(double u, double v, double U, double V) {
        if (u <= 1)
            return true;
        return (u - 1) * (u - 1) * V * V <= U * U * (V * V - v * v);
    }

    std::int64_t m_w, m_h;
    double m_U, m_V; // the doubled semi-axes
};

bool IsOutline(const EllipseShape& shape, std::int64_t col, std::int64_t row, int penWidth) {
    for (int dy = -penWidth; dy <= penWidth; ++dy) {
        const int reach = penWidth - std::abs(dy);
        for (int dx = -reach; dx <= reach; ++dx) {
            if (!shape.Contains(col + dx, row + dy))
                return true;
        }
    }
    return false;
}

// What each pixel of a box is: outside the ellipse, on its outline or inside it.
enum class Part : std::uint8_t { Outside, Outline, Inside };

Part PartOf(const EllipseShape& shape, std::int64_t col, std::int64_t row, int penWidth) {
    if (!shape.Contains(col, row))
        return Part::Outside;
    return IsOutline(shape, col, row, penWidth) ? Part::Outline : Part::Inside;
}

// Boxes up to this many pixels a side have their parts worked out once and kept: the star
// glyphs are drawn thousands of times per chart with the same few boxes and pens.
constexpr int kKeptSide = kStampSide;
constexpr int kPenWidths = 3;

struct PartMask {
    Part parts[kKeptSide][kKeptSide]; // [row][column]
};

const PartMask& KeptMask(int w, int h, int penWidth) {
    static std::array<std::unique_ptr<PartMask>, kKeptSide * kKeptSide * kPenWidths> masks;
    std::unique_ptr<PartMask>& mask =
        masks[((w - 1) * kKeptSide + (h - 1)) * kPenWidths + (penWidth - 1)];
    if (!mask) {
        mask = std::make_unique<PartMask>();
        const EllipseShape shape(w, h);
        for (int row = 0; row < h; ++row)
            for (int col = 0; col < w; ++col)
                mask->parts[row][col] = PartOf(shape, col, row, penWidth);
    }
    return *mask;
}

const std::optional<COLORREF>& ColorOf(Part part, const std::optional<COLORREF>& pen,
                                       const std::optional<COLORREF>& brush) {
    static const std::optional<COLORREF> none;
    return part == Part::Outline ? pen : part == Part::Inside ? brush : none;
}

} // namespace

std::pair<std::int64_t, std::int64_t> EllipseChord(std::int64_t w, std::int64_t h,
                                                   std::int64_t row) {
    // The ellipse is symmetric about the box's centre column: the chord starts at the first
    // column that belongs and ends at its mirror image.
    const EllipseShape shape(w, h);
    std::int64_t first = 0;
    while (first < w / 2 && !shape.Contains(first, row))
        ++first;
    return {first, w - 1 - first};
}

Stamp EllipseStamp(int width, int height, int penWidth, std::optional<COLORREF> pen,
                   std::optional<COLORREF> brush, int block) {
    Stamp stamp;
    if (width < 1 || height < 1 || width > kKeptSide || height > kKeptSide || block < 1)
        return stamp;
    stamp.width = width * block;
    stamp.height = height * block;
    stamp.block = block;
    const PartMask& mask = KeptMask(width, height, std::clamp(penWidth, 1, 3));
    for (int row = 0; row < height; ++row)
        for (int col = 0; col < width; ++col)
            if (const auto& color = ColorOf(mask.parts[row][col], pen, brush))
                for (int dy = 0; dy < block; ++dy)
                    for (int dx = 0; dx < block; ++dx)
                        stamp.dots.push_back(
                            {col * block + dx, row * block + dy, *color, ToPixel(*color)});
    return stamp;
}

void DrawEllipse(PixelSink& sink, int left, int top, int right, int bottom, int penWidth,
                 std::optional<COLORREF> pen, std::optional<COLORREF> brush,
                 std::optional<Blocks> blocks) {
    std::int64_t l = std::min(left, right), r = std::max(left, right);
    std::int64_t t = std::min(top, bottom), b = std::max(top, bottom);
    if (sink.IsEmpty() || l == r || t == b || (!pen && !brush))
        return;
    penWidth = std::clamp(penWidth, 1, 3);
    // The box's own pixel grid, and where its pixels land on the surface.
    const Blocks place = blocks.value_or(Blocks{l, t, 1});
    const std::int64_t size = std::max(place.size, 1);
    const auto firstOn = [size](std::int64_t origin) {
        // The first box pixel whose square reaches coordinate 0 of the surface.
        return origin >= 0 ? std::int64_t{0} : (-origin) / size;
    };
    const std::int64_t y0 = std::max<std::int64_t>(t, t + firstOn(place.top));
    const std::int64_t y1 =
        std::min<std::int64_t>(b, t + (sink.Height() - place.top + size - 1) / size);
    const std::int64_t x0 = std::max<std::int64_t>(l, l + firstOn(place.left));
    const std::int64_t x1 =
        std::min<std::int64_t>(r, l + (sink.Width() - place.left + size - 1) / size);
    const auto draw = [&](std::int64_t x, std::int64_t y, Part part) {
        const std::optional<COLORREF>& color = ColorOf(part, pen, brush);
        if (!color)
            return;
        const std::int64_t dx = place.left + (x - l) * size;
        const std::int64_t dy = place.top + (y - t) * size;
        for (std::int64_t row = dy; row < dy + size; ++row)
            sink.Span(row, dx, dx + size - 1, *color);
    };
    if (r - l <= kKeptSide && b - t <= kKeptSide) {
        const PartMask& mask = KeptMask(static_cast<int>(r - l), static_cast<int>(b - t), penWidth);
        for (std::int64_t y = y0; y < y1; ++y)
            for (std::int64_t x = x0; x < x1; ++x)
                draw(x, y, mask.parts[y - t][x - l]);
        return;
    }
    const EllipseShape shape(r - l, b - t);
    for (std::int64_t y = y0; y < y1; ++y)
        for (std::int64_t x = x0; x < x1; ++x)
            draw(x, y, PartOf(shape, x - l, y - t, penWidth));
}

} // namespace raster
