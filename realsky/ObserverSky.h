// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The meteors of a night as an observer at a site sees them: every shower of the working list
// active at that moment, at the rate its activity profile and its radiant's altitude give, and
// the sporadic background's sources, each at the hourly rate an observer counts under a sky of
// the set limiting magnitude:
//
//     HR = ZHR x sin(hR) / r^(6.5 - LM)        (the visual method's ZHR formula turned round)
//
// A source whose radiant is below the horizon gives no meteors: earth-grazers, which a radiant
// just below the horizon can send over the sky, are not modelled. The rates count meteors over
// the whole sky; the chart shows those that begin on it.

#include "realsky/MeteorSight.h"
#include "realsky/RealisticModel.h"
#include "realsky/ShowerList.h"
#include "realsky/SporadicSources.h"
#include "sky/Astronomy.h"

#include <map>
#include <string>
#include <vector>

// One source of the night's meteors.
struct CMeteorStream {
    std::string m_code;                          // the shower's IAU code, or kSporadicCode
    const CSporadicSource* m_sporadic = nullptr; // the background's source, for sporadic meteors
    CRadiantFigures m_source{};     // radiant (a sporadic source's centre), entry speed, r
    double m_zhr = 0.0;             // at this moment
    double m_radiantAltitude = 0.0; // radians
    double m_hourlyRate = 0.0;      // meteors an hour seen over the sky; 0 with hR <= 0
    // Where its meteors begin: the sky's density for its r and begin height (the mean speed's).
    CMeteorDirections m_directions;
};

// The streams of `sky`'s moment that bring meteors, showers first (in the list's order), then
// the sporadic sources; sporadicZhr is the background's ZHR, shared among its sources; extinction
// in magnitudes per airmass.
std::vector<CMeteorStream> NightStreams(const CShowerList& list, const CLocalSky& sky,
                                        double limitMag, double extinction, double sporadicZhr,
                                        double sporadicIndex);
// A shower of the night as a run keeps it: what the log offers for it, what the association tests
// and the ZHR need of it.
struct CNightShower {
    std::string m_code;
    CSkyPosition m_radiant{0.0, 0.0}; // J2000.0, where it stood at the run's start
    double m_populationIndex = 0.0;   // r
    double m_entrySpeed = 0.0;        // V, km/s
    double m_zhr = 0.0;               // from its profile at the run's start (0: variable)
};

// The showers of the working list active at `sky`'s moment whose radiant is above the horizon
// there, in the list's order: those an observer at the site lists for the watch.
std::vector<CNightShower> NightShowers(const CShowerList& list, const CLocalSky& sky);
// The sky of a site at the POSIX moments asked for, each moment's worked out once: a sidereal
// time and a precession are dear, and the rates of a watch ask for the same moments shower after
// shower and for the trainee's periods and the truth's alike.
class CSiteSkies {
public:
    explicit CSiteSkies(const CSite& site) : m_site(site) {}
    const CLocalSky& At(double utc);

private:
    CSite m_site;
    std::map<double, CLocalSky> m_skies;
};

// The mean altitude, degrees, of `radiant` (J2000.0) seen from the site between the POSIX moments
// `fromUtc` and `toUtc`, sampled every minute (at most 60 steps) and at both ends: the radiant's
// altitude over a period, as the visual method's ZHR takes it.
double MeanRadiantAltitude(CSiteSkies& skies, CSkyPosition radiant, double fromUtc, double toUtc);

// Meteors an hour of all of `streams` together.
double TotalHourlyRate(const std::vector<CMeteorStream>& streams);

// The sky turns during a watch, and each stream's rate follows the sine of its radiant's
// altitude. The meteors of a watch come at the rate the streams would have with every radiant
// overhead, and each arrival keeps a meteor with the chance the streams' rate at its moment bears
// to that: the rate that comes out is the rate of each moment.
//
// Meteors an hour of `streams` with every radiant overhead: the most they can bring.
double PeakHourlyRate(const std::vector<CMeteorStream>& streams, double limitMag);
// The stream that the arrival falling at the u-th part (u uniform in 0..1) of the peak rate
// brings under `sky`, each stream taking its share of that rate at the moment; null when u falls
// beyond the streams' rates there together, and the arrival brings no meteor.
const CMeteorStream* StreamAt(const std::vector<CMeteorStream>& streams, const CLocalSky& sky,
                              double limitMag, double u);

// One meteor of `stream` as seen from `sky`'s site: where it begins, drawn with the density the
// sky shows; its magnitude on the scale of the catalogue's stars (what the observer reports,
// comparing it with the stars about it), drawn down to the limiting magnitude there; its angular
// speed and length from its range; the dimming by extinction at its place, for its pen.
CSkyMeteor DrawSeenMeteor(const CMeteorStream& stream, const CLocalSky& sky, double limitMag,
                          double extinction, CSeededRandom& random);
