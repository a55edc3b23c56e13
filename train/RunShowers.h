// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The showers of a run that a sighting may be given to, with what the association tests need of
// each, and the codes the live and paper logs offer for them.

#include "realsky/ObserverSky.h"
#include "sky/Astronomy.h"
#include "train/AssociationCriteria.h"
#include "train/RunRecord.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

std::vector<CShowerCandidate> RunShowers(const CRunSettings& settings);
// The codes of the run's showers, then the sporadic code.
std::vector<std::string> OfferedShowerCodes(const CRunSettings& settings);
// The site's sky through a run, minute by minute, each minute's worked out once (a sidereal time
// and a precession are dear, and a long watch has thousands of sightings).
class CRunSkies {
public:
    explicit CRunSkies(const CRunSettings& settings)
        : m_settings(settings), m_moments(settings.m_site) {}
    const CRunSettings& Settings() const { return m_settings; }
    // How high above the horizon, degrees, a point of the sky stood at timeMs of the run: from
    // the site in that minute under the observer's sky (within a quarter of a degree), overhead
    // (90) in a sky of no place.
    double Elevation(CSkyPosition point, std::int64_t timeMs);
    // The mean altitude of a radiant between fromMs and toMs of the run (MeanRadiantAltitude),
    // every moment's sky shared by all radiants asked about.
    double MeanRadiantAltitude(CSkyPosition radiant, std::int64_t fromMs, std::int64_t toMs);

private:
    const CRunSettings& m_settings;
    std::map<std::int64_t, CLocalSky> m_byMinute;
    CSiteSkies m_moments;
};

// What a shower's ZHR needs beyond the counts: its population index and its radiant's altitude in
// degrees (at or below 0: under the horizon).
struct CRateConditions {
    double m_populationIndex = 2.5;
    double m_radiantAltitude = 90.0;
};
// The conditions of shower `code` between fromMs and toMs of the run: a shower of the night its
// own r and its radiant's mean altitude from the site over that span; any other shower, and every
// shower of a run that kept no night's showers, the run's r and radiant altitude.
CRateConditions ShowerConditions(CRunSkies& skies, const std::string& code, std::int64_t fromMs,
                                 std::int64_t toMs);
CRateConditions ShowerConditions(const CRunSettings& settings, const std::string& code,
                                 std::int64_t fromMs, std::int64_t toMs);
// The ZHR of `count` meteors of shower `code` seen in effectiveHours during span of the run, under
// limitMag with the part `obstructed` of the field hidden, by the visual method's formula with the
// shower's conditions over span; empty without effective time or with the radiant below the
// horizon, where the formula means nothing.
std::optional<double> RunShowerZhr(CRunSkies& skies, const std::string& code, int count,
                                   double effectiveHours, double limitMag, double obstructed,
                                   const CTimeSpan& span);
std::optional<double> RunShowerZhr(const CRunSettings& settings, const std::string& code, int count,
                                   double effectiveHours, double limitMag, double obstructed,
                                   const CTimeSpan& span);

// The shower a sighting counts for in the rates and the report: the one the trainee gave it, and
// for a sighting given none the sporadics, as the visual method reports a meteor whose path the
// observer did not trace back to a radiant (IMO Handbook for Visual Meteor Observations, "When a
// meteor appears": "otherwise it was a sporadic"); the report has no column for meteors of no
// kind. The score's rates, its period table and the report all count by this.
std::string ReportedShower(const CSighting& sighting);
// The code of the shower a meteor of the run truly came from, or the sporadic code.
std::string TrueShowerOf(const CRunMeteor& meteor, const CRunSettings& settings);
// A meteor's true angular speed, degrees a second: as the sky knew it, or for a meteor of an
// older file from its streak's steps on the run's chart.
double TrueSpeedOf(const CRunMeteor& meteor, const CRunSettings& settings);
