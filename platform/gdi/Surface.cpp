// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/gdi/Surface.h"

#include <cstdint>
#include <cstdlib>
#include <limits>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace platform {
namespace {

// The large page size of x86-64 and of most 64-bit ARM systems.
constexpr std::size_t kLargePage = std::size_t{2} << 20;

void FreeSurface(void* memory) {
    std::free(memory);
}

} // namespace

QImage NewSurface(int width, int height) {
    if (width <= 0 || height <= 0)
        return QImage();
    const std::size_t rowBytes = static_cast<std::size_t>(width) * sizeof(std::uint32_t);
    const std::size_t bytes = rowBytes * static_cast<std::size_t>(height);
    // Small surfaces, and sizes beyond what an image may hold, are the toolkit's own business.
    if (bytes < kLargePage ||
        rowBytes > static_cast<std::size_t>(std::numeric_limits<int>::max()) ||
        bytes / rowBytes != static_cast<std::size_t>(height))
        return QImage(width, height, QImage::Format_RGB32);
    const std::size_t rounded = (bytes + kLargePage - 1) / kLargePage * kLargePage;
    void* memory = std::aligned_alloc(kLargePage, rounded);
    if (!memory)
        return QImage(width, height, QImage::Format_RGB32);
#if defined(MADV_HUGEPAGE)
    // Only advice: without large pages the surface works the same, just slower.
    madvise(memory, rounded, MADV_HUGEPAGE);
#endif
    QImage image(static_cast<uchar*>(memory), width, height, static_cast<qsizetype>(rowBytes),
                 QImage::Format_RGB32, FreeSurface, memory);
    if (image.isNull())
        std::free(memory);
    return image;
}

} // namespace platform
