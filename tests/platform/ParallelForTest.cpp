// SPDX-License-Identifier: GPL-3.0-or-later
// Work spread over threads: every item is worked on exactly once, however the items divide.
#include "platform/core/ParallelFor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>
#include <tuple>
#include <vector>

namespace {

TEST(ParallelFor, WorksOnEveryItemOnceOnAsManyThreadsAsPay) {
    for (const auto& [count, perThread] : {std::tuple<std::size_t, std::size_t>{0, 1},
                                           {1, 1},
                                           {7, 1},
                                           {999, 1000},
                                           {1000, 10},
                                           {1001, 10},
                                           {12345, 1},
                                           {20, 0}}) {
        std::vector<std::atomic<int>> done(count);
        std::mutex lock;
        std::vector<std::thread::id> threads;
        ParallelFor(count, perThread, [&](std::size_t i) {
            ++done[i];
            const std::lock_guard<std::mutex> hold(lock);
            if (std::find(threads.begin(), threads.end(), std::this_thread::get_id()) ==
                threads.end())
                threads.push_back(std::this_thread::get_id());
        });
        for (std::size_t i = 0; i < count; ++i)
            ASSERT_EQ(done[i], 1) << count << " items, item " << i;
        // A list too short to share stays on the calling thread.
        if (count < 2 * std::max<std::size_t>(1, perThread) && count > 0) {
            EXPECT_EQ(threads, std::vector<std::thread::id>{std::this_thread::get_id()}) << count;
        }
        EXPECT_LE(threads.size(), std::size_t(kMostParallelThreads));
    }
}

} // namespace
