// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Client-sized 32-bit surfaces (the window's pixels, the off-screen star field). The chart's
// drawing jumps from row to row all over such a surface, and with the system's small memory pages
// nearly every jump costs an address-translation miss; a large surface is therefore placed where
// the system may back it with large pages.

#include <QImage>

namespace platform {

// An opaque 32-bit (Format_RGB32) image of width x height, its pixels not set; null when a side
// is 0 or less or the size cannot be had.
QImage NewSurface(int width, int height);

} // namespace platform
