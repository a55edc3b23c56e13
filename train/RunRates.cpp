// SPDX-License-Identifier: GPL-3.0-or-later
#include "train/RunRates.h"

#include "realsky/Zhr.h"
#include "sky/SkyGeometry.h"
#include "train/RunShowers.h"
#include "train/WatchPeriods.h"
#include "train/WatchSides.h"

#include <algorithm>

CRunRates RatesOf(const CRunRecord& run) {
    const CRunSettings& s = run.m_settings;
    const std::string shower = RunShowerCode(s);
    const CTimeSpan watch{0, run.m_durationMs};
    const double lm = s.m_view.m_limitMag;
    CRunRates rates;
    // The ZHR that one meteor an hour amounts to for the shower over the watch.
    CRunSkies skies(s);
    const double perMeteor = RunShowerZhr(skies, shower, 1, 1.0, lm, 0.0, watch).value_or(0.0);
    rates.m_trueHourly = s.m_hourlyRate;
    rates.m_trueZhr = s.m_hourlyRate * perMeteor;
    if (s.m_showers) {
        // The observer's sky: the shower came at the ZHR of its profile, seen at its radiant's
        // altitude; a shower not of the night, or below the horizon, brought none.
        const auto night =
            std::find_if(s.m_showers->begin(), s.m_showers->end(),
                         [&shower](const CNightShower& n) { return n.m_code == shower; });
        rates.m_trueZhr = night != s.m_showers->end() && perMeteor > 0.0 ? night->m_zhr : 0.0;
        rates.m_trueHourly = perMeteor > 0.0 ? rates.m_trueZhr / perMeteor : 0.0;
    }
    rates.m_centreFromRadiantDeg = AngularDistance({s.m_view.m_centerRA, s.m_view.m_centerDec},
                                                   {s.m_view.m_radiantRA, s.m_view.m_radiantDec}) /
                                   kDegree;
    const double hours = EffectiveHours(WatchPeriods(run));
    // The shower's ZHR counts the sightings the trainee gave to the run's shower, as the period
    // table does; sporadics, other showers' meteors and sightings given none never enter it.
    const int count = static_cast<int>(std::count_if(
        run.m_log.begin(), run.m_log.end(), [&](auto& l) { return ReportedShower(l) == shower; }));
    rates.m_observedDoubt = RateDoubt(count, hours);
    if (hours <= 0.0)
        return rates;
    rates.m_observedHourly = ObservedHourlyRate(count, hours);
    rates.m_observedZhr = RunShowerZhr(skies, shower, count, hours, lm, 0.0, watch);
    if (rates.m_observedZhr && count > 0)
        rates.m_observedZhrError = ZhrError(*rates.m_observedZhr, count);
    return rates;
}
