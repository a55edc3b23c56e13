// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Filling a block of 32-bit pixels with one value, as fast as the memory takes it: the clear of a
// whole surface and the rows of the ground are such blocks.

#include <cstddef>
#include <cstdint>

namespace raster {

// Sets the count pixels from first on to value.
void FillPixels(std::uint32_t* first, std::size_t count, std::uint32_t value);

} // namespace raster
