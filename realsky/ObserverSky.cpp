// SPDX-License-Identifier: GPL-3.0-or-later
#include "realsky/ObserverSky.h"

#include "realsky/ShowerActivity.h"
#include "realsky/Zhr.h"
#include "sky/SkyGeometry.h"

#include <algorithm>
#include <cmath>

namespace {

// The hourly rate an observer sees of a source of `zhr` with its radiant at `altitude`.
double HourlyRate(double zhr, double r, double altitude, double limitMag) {
    if (zhr <= 0.0 || altitude <= 0.0)
        return 0.0;
    return zhr / LimitingMagnitudeCorrection(r, limitMag) /
           RadiantAltitudeCorrection(altitude / kDegree);
}

} // namespace

std::vector<CMeteorStream> NightStreams(const CShowerList& list, const CLocalSky& sky,
                                        double limitMag, double extinction, double sporadicZhr,
                                        double sporadicIndex) {
    std::vector<CMeteorStream> streams;
    for (const CActiveShower& a : ActiveShowers(list, sky.Instant())) {
        CMeteorStream s;
        s.m_code = a.m_shower->m_code;
        s.m_source = {a.m_radiant, a.m_shower->m_entrySpeed, a.m_shower->m_populationIndex};
        s.m_zhr = a.m_zhr;
        s.m_radiantAltitude = sky.Altitude(a.m_radiant);
        s.m_hourlyRate =
            HourlyRate(s.m_zhr, s.m_source.m_populationIndex, s.m_radiantAltitude, limitMag);
        s.m_directions = CMeteorDirections(s.m_source.m_populationIndex,
                                           BeginHeight(s.m_source.m_entrySpeed), extinction);
        streams.push_back(s);
    }
    const double sun = SolarLongitude(sky.Instant());
    for (const CSporadicSource& source : kSporadicSources) {
        CMeteorStream s;
        s.m_code = kSporadicCode;
        s.m_sporadic = &source;
        s.m_source = {SourceCentre(source, sun), source.m_entrySpeed, sporadicIndex};
        s.m_zhr = sporadicZhr * source.m_share;
        s.m_radiantAltitude = sky.Altitude(s.m_source.m_radiant);
        s.m_hourlyRate = HourlyRate(s.m_zhr, sporadicIndex, s.m_radiantAltitude, limitMag);
        s.m_directions =
            CMeteorDirections(sporadicIndex, BeginHeight(source.m_entrySpeed), extinction);
        streams.push_back(s);
    }
    return streams;
}

std::vector<CNightShower> NightShowers(const CShowerList& list, const CLocalSky& sky) {
    std::vector<CNightShower> showers;
    for (const CActiveShower& a : ActiveShowers(list, sky.Instant()))
        if (sky.SineOfAltitude(a.m_radiant) > 0.0)
            showers.push_back({a.m_shower->m_code, a.m_radiant, a.m_shower->m_populationIndex,
                               a.m_shower->m_entrySpeed, a.m_zhr});
    return showers;
}

const CLocalSky& CSiteSkies::At(double utc) {
    auto sky = m_skies.find(utc);
    if (sky == m_skies.end())
        sky = m_skies.emplace(utc, CLocalSky(m_site, InstantFromUnix(utc))).first;
    return sky->second;
}

double MeanRadiantAltitude(CSiteSkies& skies, CSkyPosition radiant, double fromUtc, double toUtc) {
    // Every minute, but no more than kMostSteps steps over a long span: the altitude changes
    // smoothly, and each sample costs a sidereal time and a precession.
    constexpr double kSampleSeconds = 60.0;
    constexpr int kMostSteps = 60;
    const int steps =
        std::clamp(static_cast<int>(std::ceil((toUtc - fromUtc) / kSampleSeconds)), 1, kMostSteps);
    double sum = 0.0;
    for (int i = 0; i <= steps; ++i)
        sum += skies.At(fromUtc + (toUtc - fromUtc) * i / steps).Altitude(radiant);
    return sum / (steps + 1) / kDegree;
}

double TotalHourlyRate(const std::vector<CMeteorStream>& streams) {
    double total = 0.0;
    for (const CMeteorStream& s : streams)
        total += s.m_hourlyRate;
    return total;
}

double PeakHourlyRate(const std::vector<CMeteorStream>& streams, double limitMag) {
    double total = 0.0;
    for (const CMeteorStream& s : streams)
        total += HourlyRate(s.m_zhr, s.m_source.m_populationIndex, kPi / 2, limitMag);
    return total;
}

const CMeteorStream* StreamAt(const std::vector<CMeteorStream>& streams, const CLocalSky& sky,
                              double limitMag, double u) {
    double left = u * PeakHourlyRate(streams, limitMag);
    for (const CMeteorStream& s : streams) {
        const double rate = HourlyRate(s.m_zhr, s.m_source.m_populationIndex,
                                       sky.Altitude(s.m_source.m_radiant), limitMag);
        if (left < rate)
            return &s;
        left -= rate;
    }
    return nullptr;
}

CSkyMeteor DrawSeenMeteor(const CMeteorStream& stream, const CLocalSky& sky, double limitMag,
                          double extinction, CSeededRandom& random) {
    const CRadiantFigures source =
        stream.m_sporadic ? DrawFromSource(*stream.m_sporadic, SolarLongitude(sky.Instant()),
                                           stream.m_source.m_populationIndex, random)
                          : stream.m_source;
    const double height = BeginHeight(source.m_entrySpeed);
    const CHorizontal direction = stream.m_directions.Draw(random);

    CSkyMeteor m{};
    m.m_code = stream.m_code;
    m.m_sporadic = stream.m_sporadic != nullptr;
    m.m_radiant = source.m_radiant;
    m.m_entrySpeed = source.m_entrySpeed;
    m.m_begin = sky.Equatorial(direction);
    m.m_altitude = direction.m_altitude;
    m.m_rangeKm = RangeAt(direction.m_altitude, height);
    m.m_extinction = ExtinctionBelowZenith(direction.m_altitude, extinction);
    m.m_magnitude = DrawMagnitude(source.m_populationIndex, limitMag - m.m_extinction, random);
    const double pathKm = DrawPathLength(m.m_magnitude, random);
    m.m_duration = std::clamp(pathKm / source.m_entrySpeed, kShortestDuration, kLongestDuration);
    m.m_radiantDistance = AngularDistance(source.m_radiant, m.m_begin);
    m.m_angularSpeed = AngularSpeedSeen(source.m_entrySpeed, m.m_radiantDistance, m.m_altitude);
    m.m_angularLength = m.m_angularSpeed * m.m_duration;
    m.m_end = AlongGreatCircle(source.m_radiant, m.m_begin, m.m_angularLength);
    m.m_hasTrain = random.Uniform() < TrainProbability(m.m_magnitude, source.m_entrySpeed);
    return m;
}
