// SPDX-License-Identifier: GPL-3.0-or-later
#include "train/PeriodRates.h"

#include "realsky/Zhr.h"
#include "train/RunShowers.h"

#include <algorithm>

CRateDoubt RateDoubt(int count, double effectiveHours) {
    if (effectiveHours * 60.0 < kShortestEffectiveMinutes)
        return CRateDoubt::TooShort;
    if (count < kFewestMeteors)
        return CRateDoubt::TooFew;
    return CRateDoubt::None;
}

std::vector<CPeriodRate> PeriodRates(const std::vector<CWatchPeriod>& periods,
                                     const std::vector<CPeriodSky>& skies,
                                     const std::vector<CCountedMeteor>& meteors,
                                     const std::vector<std::string>& showers, CRunSkies& runSkies) {
    std::vector<CPeriodRate> rows;
    for (std::size_t k = 0; k < periods.size(); ++k) {
        const CPeriodSky sky = k < skies.size() ? skies[k] : CPeriodSky{};
        for (const std::string& shower : showers) {
            CPeriodRate row;
            row.m_period = int(k);
            row.m_shower = shower;
            row.m_count = int(std::count_if(meteors.begin(), meteors.end(), [&](auto& m) {
                return m.m_shower == shower && PeriodAt(periods, m.m_timeMs) == int(k);
            }));
            row.m_effectiveHours = periods[k].EffectiveHours();
            row.m_limitMag = sky.m_limitMag;
            row.m_f = ObstructionCorrection(sky.m_obstructed);
            row.m_doubt = RateDoubt(row.m_count, row.m_effectiveHours);
            if (row.m_effectiveHours > 0.0) {
                row.m_hourly = ObservedHourlyRate(row.m_count, row.m_effectiveHours);
                if (shower != kSporadicCode) {
                    row.m_zhr = RunShowerZhr(runSkies, shower, row.m_count, row.m_effectiveHours,
                                             sky.m_limitMag, sky.m_obstructed, periods[k].m_span);
                    if (row.m_zhr && row.m_count > 0)
                        row.m_zhrError = ZhrError(*row.m_zhr, row.m_count);
                }
            }
            rows.push_back(row);
        }
    }
    return rows;
}

std::vector<std::string> ShowersOf(const std::vector<CCountedMeteor>& meteors) {
    std::vector<std::string> showers;
    bool sporadic = false;
    for (const CCountedMeteor& m : meteors) {
        if (m.m_shower == kSporadicCode)
            sporadic = true;
        else if (std::find(showers.begin(), showers.end(), m.m_shower) == showers.end())
            showers.push_back(m.m_shower);
    }
    if (sporadic)
        showers.push_back(kSporadicCode);
    return showers;
}
