// SPDX-License-Identifier: GPL-3.0-or-later
#include "train/WatchSides.h"

#include "realsky/ShowerPhysics.h"
#include "train/RunShowers.h"

#include <algorithm>

std::string RunShowerCode(const CRunSettings& settings) {
    return ShowerCodeAt(settings.m_view);
}

std::vector<CWatchPeriod> TruePeriods(const CRunRecord& run) {
    CRunRecord perfect;
    perfect.m_durationMs = run.m_durationMs;
    perfect.m_watch.m_periodMinutes = run.m_watch.m_periodMinutes;
    perfect.m_watch.m_clouds = run.m_watch.m_clouds;
    return WatchPeriods(perfect);
}

CWatchSide TraineeSide(const CRunRecord& run, const std::vector<CWatchPeriod>& periods) {
    CWatchSide side;
    for (const CSighting& s : run.m_log)
        side.m_meteors.push_back({s.m_timeMs, ReportedShower(s), s.m_magnitude});
    for (std::size_t k = 0; k < periods.size(); ++k) {
        CPeriodSky sky{run.m_settings.m_view.m_limitMag, 0.0};
        for (const CPeriodNote& note : run.m_watch.m_notes) {
            if (PeriodAt(periods, note.m_timeMs) != int(k))
                continue;
            if (note.m_limitMag)
                sky.m_limitMag = *note.m_limitMag;
            if (note.m_obstructedPercent)
                sky.m_obstructed = std::min(99, *note.m_obstructedPercent) / 100.0;
        }
        side.m_skies.push_back(sky);
    }
    return side;
}

CWatchSide TrueSide(const CRunRecord& run, const std::vector<CWatchPeriod>& periods) {
    CWatchSide side;
    const std::string shower = RunShowerCode(run.m_settings);
    for (const CRunMeteor& m : run.m_meteors) {
        // A meteor's own shower where the sky named it, the run's shower otherwise.
        std::string code = shower;
        if (m.m_facts && m.m_facts->m_sporadic)
            code = kSporadicCode;
        else if (m.m_facts && !m.m_facts->m_shower.empty())
            code = m.m_facts->m_shower;
        side.m_meteors.push_back({m.m_timeMs, code, TrueMagnitude(m)});
    }
    for (const CWatchPeriod& p : periods)
        side.m_skies.push_back({run.m_settings.m_view.m_limitMag, p.m_obstructed});
    return side;
}

std::vector<CPeriodRate> SideRates(const CRunRecord& run, const std::vector<CWatchPeriod>& periods,
                                   const CWatchSide& side) {
    CRunSkies skies(run.m_settings);
    return SideRates(run, periods, side, skies);
}

std::vector<CPeriodRate> SideRates(const CRunRecord& run, const std::vector<CWatchPeriod>& periods,
                                   const CWatchSide& side, CRunSkies& skies) {
    // Every shower the run offered has its row, a shower watched for that gave no meteor as much
    // as one that did: the report form asks for the codes "that you tried to observe but did not
    // produce meteors" too (IMO, Visual Meteor Observation form). A code met beyond those follows.
    std::vector<std::string> showers = OfferedShowerCodes(run.m_settings);
    for (const std::string& code : ShowersOf(side.m_meteors))
        if (std::find(showers.begin(), showers.end(), code) == showers.end())
            showers.push_back(code);
    return PeriodRates(periods, side.m_skies, side.m_meteors, showers, skies);
}
