// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Work on many independent items (files to look at or read) spread over a few threads, for what
// waits on the disk or keeps one core busy for long.

#include <cstddef>
#include <functional>

// Calls work(i) once for every i in 0..count-1, on up to one thread per processor (at most
// kMostParallelThreads), each thread taking a run of consecutive items; returns when all are
// done. Fewer than minPerThread items a thread are not worth a thread: a short list is worked on
// the calling thread alone. work must be safe to call from several threads at once.
inline constexpr unsigned kMostParallelThreads = 8;
void ParallelFor(std::size_t count, std::size_t minPerThread,
                 const std::function<void(std::size_t)>& work);
