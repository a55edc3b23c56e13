// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/ParallelFor.h"

#include <algorithm>
#include <system_error>
#include <thread>
#include <vector>

void ParallelFor(std::size_t count, std::size_t minPerThread,
                 const std::function<void(std::size_t)>& work) {
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    const std::size_t threads =
        std::clamp<std::size_t>(count / std::max<std::size_t>(1, minPerThread), 1,
                                std::min<std::size_t>(cores, kMostParallelThreads));
    const auto slice = [&](std::size_t t) {
        for (std::size_t i = count * t / threads; i < count * (t + 1) / threads; ++i)
            work(i);
    };
    std::vector<std::thread> helpers;
    helpers.reserve(threads - 1);
    std::size_t started = 1;
    try {
        for (; started < threads; ++started)
            helpers.emplace_back(slice, started);
    } catch (const std::system_error&) {
        // No thread to be had: this one does the slices left.
    }
    for (std::size_t t = started; t < threads; ++t)
        slice(t);
    slice(0);
    for (std::thread& h : helpers)
        h.join();
}
