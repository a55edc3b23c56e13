// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The trainee's log as it is kept during a run: a sighting is noted at a moment, and the plot,
// the magnitude and the train mark typed right after it attach to the last sighting.

#include "train/RunRecord.h"

#include <vector>

class CSightingLog {
public:
    // Notes a sighting at timeMs on the run's clock.
    void Note(std::int64_t timeMs, CSighting::Source source = CSighting::Source::Live);
    // Plots the last sighting's path from start to end; returns false when there is none.
    bool Plot(CPoint start, CPoint end);
    // A typed character for the last sighting: a digit sets the magnitude (after a minus, its
    // negative: -1 is the brightest estimate), T or t toggles the train mark. Returns whether
    // the character was taken; a magnitude outside -1..6 is refused.
    bool Type(char c);

    const std::vector<CSighting>& Entries() const { return m_entries; }
    std::vector<CSighting>& Entries() { return m_entries; }
    void Clear();

private:
    std::vector<CSighting> m_entries;
    bool m_minus = false; // a minus was typed and waits for its digit
};

// Maps the timestamps of input events, in milliseconds on whatever base the window system
// uses, to the run's clock. An event is handled at the earliest when it happens and may wait
// (a key pressed while a meteor is animated waits until the animation ends), so the smallest
// difference between handling time and timestamp seen so far is the best offset between the
// two clocks.
class CEventClock {
public:
    // The run-clock time of an event stamped `stamp` and handled at `handledMs`. A stamp of 0
    // (an event made by the program itself) counts as happening when it is handled.
    std::int64_t Map(unsigned long long stamp, std::int64_t handledMs);
    void Reset() { m_hasOffset = false; }

private:
    bool m_hasOffset = false;
    std::int64_t m_offset = 0;
};
