// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/Seams.h"

#include <chrono>
#include <cstdint>
#include <thread>

namespace platform {
namespace {

// A linear congruential generator with the constants of the classic C library rand(), taking
// bits 16..30 of its state: 15-bit results, starting from seed 1.
std::uint32_t g_randState = 1;
std::function<int()> g_randSource;
std::function<std::time_t()> g_clock;
std::function<long long()> g_tickClock;
std::function<void(unsigned)> g_sleeper;
std::function<std::int64_t()> g_steadyClock;
// The pacing clock's reading while the pause is replaced: advanced by the pauses alone.
std::int64_t g_virtualMicros = 0;

constexpr std::int64_t kMicrosPerMs = 1000;

} // namespace

int Rand() {
    if (g_randSource)
        return g_randSource();
    g_randState = g_randState * 214013u + 2531011u;
    return static_cast<int>((g_randState >> 16) & 0x7fffu);
}

void ResetRand() {
    g_randState = 1;
}

void SetRandSource(std::function<int()> source) {
    g_randSource = std::move(source);
}

std::time_t Now() {
    return g_clock ? g_clock() : std::time(nullptr);
}

void SetClock(std::function<std::time_t()> clock) {
    g_clock = std::move(clock);
}

long long TickMs() {
    if (g_tickClock)
        return g_tickClock();
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void SetTickClock(std::function<long long()> clock) {
    g_tickClock = std::move(clock);
}

std::int64_t SteadyMicros() {
    if (g_steadyClock)
        return g_steadyClock();
    if (g_sleeper)
        return g_virtualMicros;
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void SetSteadyClock(std::function<std::int64_t()> clock) {
    g_steadyClock = std::move(clock);
}

void Sleep(unsigned ms) {
    if (g_sleeper) {
        g_virtualMicros += ms * kMicrosPerMs;
        g_sleeper(ms);
    } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    }
}

void SleepUntil(std::int64_t deadline) {
    const std::int64_t left = deadline - SteadyMicros();
    if (left <= 0)
        return;
    if (g_sleeper || g_steadyClock) {
        Sleep(static_cast<unsigned>((left + kMicrosPerMs - 1) / kMicrosPerMs));
        return;
    }
    std::this_thread::sleep_until(
        std::chrono::steady_clock::time_point(std::chrono::microseconds(deadline)));
}

void SetSleeper(std::function<void(unsigned)> sleeper) {
    g_sleeper = std::move(sleeper);
}

} // namespace platform
