// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A watch as two reports of it: what the trainee's own log says (the sightings, the magnitudes
// estimated, the limiting magnitude from the star counts, the obstruction noted) and what a
// perfect observer would have reported (every meteor shown, its true magnitude, the chart's
// limiting magnitude, the clouds as they were).

#include "train/PeriodRates.h"

#include <string>
#include <vector>

struct CWatchSide {
    std::vector<CCountedMeteor> m_meteors;
    std::vector<CPeriodSky> m_skies; // by period
};

// The IAU code of the run's shower, from its radiant; "UNK" for a radiant of no known shower.
std::string RunShowerCode(const CRunSettings& settings);
// The periods as a perfect observer would have had them: no breaks, no dead time.
std::vector<CWatchPeriod> TruePeriods(const CRunRecord& run);
CWatchSide TraineeSide(const CRunRecord& run, const std::vector<CWatchPeriod>& periods);
CWatchSide TrueSide(const CRunRecord& run, const std::vector<CWatchPeriod>& periods);
// The rate rows of one side, its showers in the order the side meets them.
std::vector<CPeriodRate> SideRates(const CRunRecord& run, const std::vector<CWatchPeriod>& periods,
                                   const CWatchSide& side);
// The same with the run's skies shared with other rates of the run.
std::vector<CPeriodRate> SideRates(const CRunRecord& run, const std::vector<CWatchPeriod>& periods,
                                   const CWatchSide& side, CRunSkies& skies);
