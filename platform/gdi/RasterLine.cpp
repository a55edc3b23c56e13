// Lines. The one-pixel line is Bresenham's: along its major axis (the longer of |dx| and |dy|; x
// on a tie) it lights one pixel per step, from the first point up to but not including the last.
// Base pixel i sits i steps along the major axis and round(i * minor / major) steps along the
// minor one, halves going on towards the end point; that closed form gives exactly the pixels of
// the incremental walk, for any pixel at any distance, so the line is clipped to the surface
// before it is walked and a line with far-off ends costs no more than one across the surface.
//
// A wider pen puts a width x width square on every base pixel: for a pixel p the square covers
// p - (width - 1) / 2 .. p - (width - 1) / 2 + width - 1 on each axis (a 2-pixel pen reaches right
// and down, a 3-pixel pen is centred). The line is the union of the squares, each pixel written
// once, so an exclusive-or line drawn twice restores the surface even where squares overlap.
// Along the major axis the base pixels move one step at a time and along the minor axis at most
// one, so the union meets every major coordinate in one unbroken run of minor coordinates: the
// line is drawn as one such run per column (or per row for steep lines).

#include "platform/gdi/Raster.h"

#include <algorithm>
#include <cstdlib>

namespace raster {
namespace {

// Steps along the minor axis of base pixel i of a line `major` steps long and `minor` steps high
// (major > 0, 0 <= minor <= major): round(i * minor / major) with halves rounded up. The product
// can exceed 64 bits for ends far outside the surface, hence the wide arithmetic.
std::int64_t MinorSteps(std::int64_t i, std::int64_t major, std::int64_t minor) {
    // Lines of any sensible length fit in 64 bits, which divide much faster.
    constexpr std::int64_t kNarrow = std::int64_t{1} << 30;
    if (major < kNarrow)
        return (2 * i * minor + major) / (2 * major);
    const __int128 num = static_cast<__int128>(2) * i * minor + major;
    return static_cast<std::int64_t>(num / (static_cast<__int128>(2) * major));
}

} // namespace

void DrawLine(PixelSink& sink, int x1, int y1, int x2, int y2, int width, COLORREF color) {
    if (sink.IsEmpty())
        return;
    width = std::clamp(width, 1, 3);
    const std::int64_t dx = std::int64_t{x2} - x1;
    const std::int64_t dy = std::int64_t{y2} - y1;
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const std::int64_t a1 = xMajor ? x1 : y1; // start on the major axis
    const std::int64_t b1 = xMajor ? y1 : x1; // start on the minor axis
    const std::int64_t dA = xMajor ? dx : dy;
    const std::int64_t dB = xMajor ? dy : dx;
    const std::int64_t n = std::llabs(dA); // pixels of the base line
    if (n == 0)
        return;
    const std::int64_t m = std::llabs(dB);
    const std::int64_t sa = dA > 0 ? 1 : -1;
    const std::int64_t sb = dB >= 0 ? 1 : -1;
    const std::int64_t lead = (width - 1) / 2;   // how far a square reaches before its pixel
    const std::int64_t trail = width - 1 - lead; // and after it
    const std::int64_t extent = xMajor ? sink.Width() : sink.Height();

    const std::int64_t aFirst = std::min(a1, a1 + sa * (n - 1));
    const std::int64_t aLast = std::max(a1, a1 + sa * (n - 1));
    const std::int64_t from = std::max<std::int64_t>(aFirst - lead, 0);
    const std::int64_t to = std::min<std::int64_t>(aLast + trail, extent - 1);
    for (std::int64_t a = from; a <= to; ++a) {
        // The base pixels whose squares cover major coordinate a lie at a - trail .. a + lead.
        std::int64_t i0 = sa > 0 ? a - trail - a1 : a1 - (a + lead);
        std::int64_t i1 = sa > 0 ? a + lead - a1 : a1 - (a - trail);
        i0 = std::max<std::int64_t>(i0, 0);
        i1 = std::min<std::int64_t>(i1, n - 1);
        if (i0 > i1)
            continue;
        const std::int64_t b0 = b1 + sb * MinorSteps(i0, n, m);
        const std::int64_t bn = i1 == i0 ? b0 : b1 + sb * MinorSteps(i1, n, m);
        const std::int64_t lo = std::min(b0, bn) - lead;
        const std::int64_t hi = std::max(b0, bn) + trail;
        if (xMajor)
            sink.Column(a, lo, hi, color);
        else
            sink.Span(a, lo, hi, color);
    }
}

} // namespace raster
