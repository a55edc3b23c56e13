// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/gdi/PixelFill.h"

#include <algorithm>

namespace raster {

void FillPixels(std::uint32_t* first, std::size_t count, std::uint32_t value) {
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
    // The processor's string store: on a block of a client-sized surface it writes whole cache
    // lines without reading them first and leaves as much of the block in the caches as they
    // hold, so the drawing that follows a clear finds its pixels there. It is about twice as fast
    // as a loop of vector stores, and faster than stores that bypass the caches as soon as
    // anything is drawn over the block.
    asm volatile("rep stosl" : "+D"(first), "+c"(count) : "a"(value) : "memory");
#else
    std::fill_n(first, count, value);
#endif
}

} // namespace raster
