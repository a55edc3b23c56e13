// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/gdi/ScaledShapes.h"

namespace raster {

void ScaledPixel(PixelSink& sink, const CDeviceScale& scale, int x, int y, COLORREF color) {
    if (scale.IsOne()) {
        sink.Pixel(x, y, color);
        return;
    }
    const std::int64_t left = scale.BlockStart(x, 1);
    const std::int64_t top = scale.BlockStart(y, 1);
    for (std::int64_t row = top; row < top + scale.Block(); ++row)
        sink.Span(row, left, left + scale.Block() - 1, color);
}

void ScaledEllipse(PixelSink& sink, const CDeviceScale& scale, int left, int top, int right,
                   int bottom, int penWidth, std::optional<COLORREF> pen,
                   std::optional<COLORREF> brush) {
    if (scale.IsOne()) {
        DrawEllipse(sink, left, top, right, bottom, penWidth, pen, brush);
        return;
    }
    const int l = std::min(left, right), t = std::min(top, bottom);
    const Blocks blocks{scale.BlockStart(l, std::int64_t{std::max(left, right)} - l),
                        scale.BlockStart(t, std::int64_t{std::max(top, bottom)} - t),
                        scale.Block()};
    DrawEllipse(sink, left, top, right, bottom, penWidth, pen, brush, blocks);
}

} // namespace raster
