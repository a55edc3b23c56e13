// SPDX-License-Identifier: GPL-3.0-or-later
// The floor: the least any full redraw must do, filling a client-sized 32-bit surface and copying
// it once to another (the off-screen star field to the window).
#include "Catalogue.h"

#include <QImage>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstring>

namespace {

void BM_Floor(benchmark::State& state) {
    QImage field(bench::kWidth, bench::kHeight, QImage::Format_RGB32);
    QImage window(bench::kWidth, bench::kHeight, QImage::Format_RGB32);
    auto* fieldBits = reinterpret_cast<std::uint32_t*>(field.bits());
    auto* windowBits = window.bits();
    const std::size_t pixels = static_cast<std::size_t>(bench::kWidth) * bench::kHeight;
    for (auto _ : state) {
        std::fill_n(fieldBits, pixels, 0xff000000u);
        std::memcpy(windowBits, fieldBits, pixels * sizeof(std::uint32_t));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Floor)->Unit(benchmark::kMicrosecond);

} // namespace
