// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Logical coordinates onto the pixels of a surface with `ratio` device pixels per logical pixel
// (a window on a scaled screen). At ratio 1 every mapping is the identity, so drawing there is
// exactly what it is without scaling. Small pictures (star glyphs, single pixels, bitmaps drawn
// onto a scaled surface) are enlarged by the whole number nearest the ratio, so that each of
// their pixels becomes an equal square and fractional ratios look even.

#include <algorithm>
#include <cmath>
#include <cstdint>

class CDeviceScale {
public:
    explicit CDeviceScale(double ratio = 1.0)
        : m_ratio(ratio > 0 ? ratio : 1.0),
          m_block(std::max(1, static_cast<int>(std::lround(m_ratio)))) {}

    double Ratio() const { return m_ratio; }
    bool IsOne() const { return m_ratio == 1.0; }
    // The side of the square that one pixel of a small picture becomes.
    int Block() const { return m_block; }

    // The device coordinate of logical edge v.
    std::int64_t Edge(std::int64_t v) const {
        return IsOne() ? v : Floor(static_cast<double>(v) * m_ratio + 0.5);
    }
    // The device pixel at the centre of logical pixel v.
    std::int64_t Centre(std::int64_t v) const {
        return IsOne() ? v : Floor((static_cast<double>(v) + 0.5) * m_ratio);
    }
    // The device coordinate of a line end at logical v drawn with a pen `width` logical pixels
    // wide, such that the device pen's band covers the device pixels of the logical band.
    std::int64_t LineEnd(std::int64_t v, int width) const {
        return IsOne() ? v : Edge(v - width / 2) + PenWidth(width) / 2;
    }
    // The first device coordinate of a picture `size` logical pixels across starting at logical v,
    // enlarged by Block() and centred where the logical picture lies.
    std::int64_t BlockStart(std::int64_t v, std::int64_t size) const {
        if (IsOne())
            return v;
        const double middle = (static_cast<double>(v) + static_cast<double>(size) / 2) * m_ratio;
        return Floor(middle - static_cast<double>(size * m_block) / 2 + 0.5);
    }
    // The width in device pixels of a pen `width` logical pixels wide.
    int PenWidth(int width) const {
        return IsOne() ? width : std::max(1, static_cast<int>(std::lround(width * m_ratio)));
    }

private:
    static std::int64_t Floor(double v) {
        // Far-off coordinates are held well inside the 64-bit range.
        return static_cast<std::int64_t>(std::clamp(std::floor(v), -4e18, 4e18));
    }

    double m_ratio;
    int m_block;
};
