// SPDX-License-Identifier: GPL-3.0-or-later
#include "train/RunShowers.h"

#include "observe/ClassicMeteorSource.h"
#include "realsky/ObserverSky.h"
#include "realsky/Zhr.h"
#include "sky/SkyGeometry.h"
#include "train/WatchSides.h"

#include <algorithm>

namespace {

constexpr double kMsPerSecond = 1000.0;

const CNightShower* NightShowerOf(const CRunSettings& settings, const std::string& code) {
    if (!settings.m_showers)
        return nullptr;
    const auto found = std::find_if(settings.m_showers->begin(), settings.m_showers->end(),
                                    [&code](const CNightShower& n) { return n.m_code == code; });
    return found == settings.m_showers->end() ? nullptr : &*found;
}

} // namespace

std::vector<CShowerCandidate> RunShowers(const CRunSettings& settings) {
    if (!settings.m_showers)
        return {{RunShowerCode(settings),
                 {settings.m_view.m_radiantRA, settings.m_view.m_radiantDec},
                 settings.m_entrySpeed}};
    std::vector<CShowerCandidate> showers;
    for (const CNightShower& n : *settings.m_showers)
        showers.push_back({n.m_code, n.m_radiant, n.m_entrySpeed});
    return showers;
}

std::vector<std::string> OfferedShowerCodes(const CRunSettings& settings) {
    std::vector<std::string> codes;
    for (const CShowerCandidate& s : RunShowers(settings))
        codes.push_back(s.m_code);
    codes.push_back(kSporadicCode);
    return codes;
}

double CRunSkies::Elevation(CSkyPosition point, std::int64_t timeMs) {
    if (!m_settings.m_hasSite)
        return 90.0;
    constexpr std::int64_t kMinuteMs = 60000;
    const std::int64_t minute = timeMs / kMinuteMs;
    auto sky = m_byMinute.find(minute);
    if (sky == m_byMinute.end()) {
        const double middle =
            m_settings.m_startUtc + (minute * kMinuteMs + kMinuteMs / 2) / kMsPerSecond;
        sky =
            m_byMinute.emplace(minute, CLocalSky(m_settings.m_site, InstantFromUnix(middle))).first;
    }
    return std::max(0.0, sky->second.Altitude(point) / kDegree);
}

double CRunSkies::MeanRadiantAltitude(CSkyPosition radiant, std::int64_t fromMs,
                                      std::int64_t toMs) {
    return ::MeanRadiantAltitude(m_moments, radiant, m_settings.m_startUtc + fromMs / kMsPerSecond,
                                 m_settings.m_startUtc + toMs / kMsPerSecond);
}

CRateConditions ShowerConditions(CRunSkies& skies, const std::string& code, std::int64_t fromMs,
                                 std::int64_t toMs) {
    const CRunSettings& settings = skies.Settings();
    if (const CNightShower* n = settings.m_hasSite ? NightShowerOf(settings, code) : nullptr)
        return {n->m_populationIndex, skies.MeanRadiantAltitude(n->m_radiant, fromMs, toMs)};
    return {settings.m_populationIndex, double(settings.m_radiantAltitude)};
}

CRateConditions ShowerConditions(const CRunSettings& settings, const std::string& code,
                                 std::int64_t fromMs, std::int64_t toMs) {
    CRunSkies skies(settings);
    return ShowerConditions(skies, code, fromMs, toMs);
}

std::optional<double> RunShowerZhr(const CRunSettings& settings, const std::string& code, int count,
                                   double effectiveHours, double limitMag, double obstructed,
                                   const CTimeSpan& span) {
    CRunSkies skies(settings);
    return RunShowerZhr(skies, code, count, effectiveHours, limitMag, obstructed, span);
}

std::optional<double> RunShowerZhr(CRunSkies& skies, const std::string& code, int count,
                                   double effectiveHours, double limitMag, double obstructed,
                                   const CTimeSpan& span) {
    const CRateConditions c = ShowerConditions(skies, code, span.m_startMs, span.m_endMs);
    if (effectiveHours <= 0.0 || c.m_radiantAltitude <= 0.0)
        return std::nullopt;
    return ZenithalHourlyRate(
        {count, effectiveHours, limitMag, c.m_populationIndex, c.m_radiantAltitude, obstructed});
}

std::string ReportedShower(const CSighting& sighting) {
    return sighting.m_shower.empty() ? std::string(kSporadicCode) : sighting.m_shower;
}

std::string TrueShowerOf(const CRunMeteor& meteor, const CRunSettings& settings) {
    if (meteor.m_facts && meteor.m_facts->m_sporadic)
        return kSporadicCode;
    if (meteor.m_facts && !meteor.m_facts->m_shower.empty())
        return meteor.m_facts->m_shower;
    return RunShowerCode(settings);
}

double TrueSpeedOf(const CRunMeteor& meteor, const CRunSettings& settings) {
    return meteor.m_facts ? meteor.m_facts->m_angularSpeed
                          : StreakAngularSpeed(meteor.m_speed, settings.m_view.m_scale);
}
