// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A point in time in whole seconds, broken down and formatted in local time.

#include "platform/core/CString.h"

#include <ctime>

class CTime {
public:
    CTime() = default;
    explicit CTime(std::time_t t) : m_time(t) {}

    // The current time, read through the clock seam (Seams.h) so tests can set it.
    static CTime GetCurrentTime();

    std::time_t GetTime() const { return m_time; }
    std::tm GetLocalTm() const;
    // strftime pattern, e.g. "%H:%M:%S".
    CString Format(const char* pattern) const;

    bool operator==(const CTime& o) const { return m_time == o.m_time; }

private:
    std::time_t m_time = 0;
};
