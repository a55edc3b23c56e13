// SPDX-License-Identifier: GPL-3.0-or-later
#include "train/SightingLog.h"

void CSightingLog::Note(std::int64_t timeMs, CSighting::Source source) {
    CSighting s;
    s.m_timeMs = timeMs;
    s.m_source = source;
    m_entries.push_back(s);
    m_minus = false;
}

bool CSightingLog::Plot(CPoint start, CPoint end) {
    if (m_entries.empty())
        return false;
    CSighting& s = m_entries.back();
    s.m_plotted = true;
    s.m_plotStart = start;
    s.m_plotEnd = end;
    return true;
}

bool CSightingLog::Type(char c) {
    if (m_entries.empty())
        return false;
    CSighting& s = m_entries.back();
    if (c == '-') {
        m_minus = true;
        return true;
    }
    if (c == 'T' || c == 't') {
        s.m_train = !s.m_train;
        m_minus = false;
        return true;
    }
    if (c < '0' || c > '9')
        return false;
    const int value = m_minus ? -(c - '0') : c - '0';
    m_minus = false;
    if (value < kMinEstimate || value > kMaxEstimate)
        return false;
    s.m_magnitude = value;
    return true;
}

void CSightingLog::Clear() {
    m_entries.clear();
    m_minus = false;
}

std::int64_t CEventClock::Map(unsigned long long stamp, std::int64_t handledMs) {
    if (stamp == 0)
        return handledMs;
    const std::int64_t offset = handledMs - std::int64_t(stamp);
    if (!m_hasOffset || offset < m_offset) {
        m_offset = offset;
        m_hasOffset = true;
    }
    return std::int64_t(stamp) + m_offset;
}
