// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The small shapes of CDC (single pixels and ellipses) drawn in logical coordinates onto a
// surface of any device scale: at scale 1 as they are, above it with each logical pixel of the
// shape enlarged to an equal square (see CDeviceScale). Shared by CDC and CGlyphStamper, so that
// the stamped star glyphs stay exactly what the context itself draws.

#include "platform/gdi/DeviceScale.h"
#include "platform/gdi/Raster.h"

namespace raster {

void ScaledPixel(PixelSink& sink, const CDeviceScale& scale, int x, int y, COLORREF color);

void ScaledEllipse(PixelSink& sink, const CDeviceScale& scale, int left, int top, int right,
                   int bottom, int penWidth, std::optional<COLORREF> pen,
                   std::optional<COLORREF> brush);

} // namespace raster
