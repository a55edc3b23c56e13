// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A time of day on a fixed day, in local time, as the program's clock would read it.

#include <ctime>

// hour:minute:second local time on 22 December 2026.
inline std::time_t LocalTime(int hour, int minute, int second) {
    std::tm tm{};
    tm.tm_year = 126;
    tm.tm_mon = 11;
    tm.tm_mday = 22;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    tm.tm_isdst = -1;
    return std::mktime(&tm);
}
