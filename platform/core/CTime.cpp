// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/CTime.h"

#include "platform/core/Seams.h"

CTime CTime::GetCurrentTime() {
    return CTime(platform::Now());
}

std::tm CTime::GetLocalTm() const {
    std::tm tm{};
    localtime_r(&m_time, &tm);
    return tm;
}

CString CTime::Format(const char* pattern) const {
    std::tm tm = GetLocalTm();
    char buf[128];
    size_t n = std::strftime(buf, sizeof buf, pattern, &tm);
    return CString(std::string(buf, n));
}
