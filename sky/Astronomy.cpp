// SPDX-License-Identifier: GPL-3.0-or-later
#include "sky/Astronomy.h"

#include <erfa.h>

#include <cmath>

namespace {

constexpr double kUnixEpochJd = 2440587.5; // 1970-01-01 00:00 UTC
constexpr double kSecondsPerDay = 86400.0;
constexpr double kTwoPi = 6.283185307179586;
// The obliquity of the ecliptic at J2000.0 (IAU 2006), arcseconds.
constexpr double kObliquityJ2000 = 84381.406;
constexpr double kArcsecond = 4.84813681109536e-06;

using Matrix = double[3][3];

CInstant FromUtc(double utc1, double utc2) {
    CInstant t;
    t.m_utc1 = utc1;
    t.m_utc2 = utc2;
    double tai1 = 0.0, tai2 = 0.0;
    if (eraUtctai(utc1, utc2, &tai1, &tai2) < 0) {
        // Far outside the leap-second table (years before 1960): TAI - UTC taken as 0.
        tai1 = utc1;
        tai2 = utc2;
    }
    eraTaitt(tai1, tai2, &t.m_tt1, &t.m_tt2);
    t.m_ut11 = utc1;
    t.m_ut12 = utc2;
    return t;
}

// ERFA 2.0 takes its inputs through pointers to non-const.
CSkyPosition FromVector(double v[3]) {
    double ra = 0.0, dec = 0.0;
    eraC2s(v, &ra, &dec);
    return {eraAnp(ra), dec};
}

} // namespace

CInstant InstantFromUnix(double seconds) {
    const double days = std::floor(seconds / kSecondsPerDay);
    return FromUtc(kUnixEpochJd + days, (seconds - days * kSecondsPerDay) / kSecondsPerDay);
}

bool InstantFromCalendar(int year, int month, int day, int hour, int minute, double second,
                         CInstant& instant) {
    double d1 = 0.0, d2 = 0.0;
    // ERFA checks the date and the time of day; a date before its leap-second table warns only.
    if (eraDtf2d("UTC", year, month, day, hour, minute, second, &d1, &d2) < 0)
        return false;
    instant = FromUtc(d1, d2);
    return true;
}

double UnixFromInstant(const CInstant& instant) {
    return ((instant.m_utc1 - kUnixEpochJd) + instant.m_utc2) * kSecondsPerDay;
}

double JulianDate(const CInstant& instant) {
    return instant.m_utc1 + instant.m_utc2;
}

void CalendarDate(const CInstant& instant, int& year, int& month, int& day) {
    double fraction = 0.0;
    if (eraJd2cal(instant.m_utc1, instant.m_utc2, &year, &month, &day, &fraction) < 0)
        year = month = day = 0;
}

double GreenwichApparentSiderealTime(const CInstant& instant) {
    return eraGst06a(instant.m_ut11, instant.m_ut12, instant.m_tt1, instant.m_tt2);
}

CSkyPosition ToDate(CSkyPosition j2000, const CInstant& instant) {
    Matrix npb;
    eraPnm06a(instant.m_tt1, instant.m_tt2, npb);
    double v[3], w[3];
    eraS2c(j2000.m_ra, j2000.m_dec, v);
    eraRxp(npb, v, w);
    return FromVector(w);
}

CSkyPosition ToJ2000(CSkyPosition ofDate, const CInstant& instant) {
    Matrix npb;
    eraPnm06a(instant.m_tt1, instant.m_tt2, npb);
    double v[3], w[3];
    eraS2c(ofDate.m_ra, ofDate.m_dec, v);
    eraTrxp(npb, v, w);
    return FromVector(w);
}

namespace {

// The geocentric Sun's direction, J2000.0 equator (ERFA's BCRS, which the J2000 equator matches
// to some 0.02").
void SunVector(const CInstant& instant, double v[3]) {
    double pvh[2][3], pvb[2][3];
    eraEpv00(instant.m_tt1, instant.m_tt2, pvh, pvb);
    for (int i = 0; i < 3; ++i)
        v[i] = -pvh[0][i];
}

} // namespace

CSkyPosition SunPosition(const CInstant& instant) {
    double v[3];
    SunVector(instant, v);
    return FromVector(v);
}

double SolarLongitude(const CInstant& instant) {
    double v[3];
    SunVector(instant, v);
    const double eps = kObliquityJ2000 * kArcsecond;
    const double y = v[1] * std::cos(eps) + v[2] * std::sin(eps);
    return eraAnp(std::atan2(y, v[0]));
}

CSkyPosition EclipticToEquatorial(double longitude, double latitude) {
    constexpr double kJ2000 = 2451545.0;
    double ra = 0.0, dec = 0.0;
    eraEceq06(kJ2000, 0.0, longitude, latitude, &ra, &dec);
    return {eraAnp(ra), dec};
}

CInstant NextSolarLongitude(double longitude, const CInstant& from) {
    // The Sun moves about 0.9856° a day; Newton's steps with that rate converge in a few turns.
    constexpr double kDegreesPerDay = 0.98564736;
    constexpr double kRadiansPerDay = kDegreesPerDay * 3.141592653589793 / 180.0;
    const double start = UnixFromInstant(from);
    double ahead = eraAnp(longitude - SolarLongitude(from));
    double t = start + ahead / kRadiansPerDay * kSecondsPerDay;
    for (int i = 0; i < 8; ++i) {
        const double miss = eraAnpm(longitude - SolarLongitude(InstantFromUnix(t)));
        t += miss / kRadiansPerDay * kSecondsPerDay;
        if (std::fabs(miss) < 1e-9)
            break;
    }
    return InstantFromUnix(t < start ? start : t);
}

CLocalSky::CLocalSky(const CSite& site, const CInstant& instant)
    : m_site(site), m_instant(instant) {
    // The apparent sidereal time takes the same precession-nutation matrix (ERFA's eraGst06a is
    // eraPnm06a then eraGst06): worked out once here, the dearest part of a sky is not paid twice.
    Matrix npb;
    eraPnm06a(instant.m_tt1, instant.m_tt2, npb);
    m_localSiderealTime =
        eraAnp(eraGst06(instant.m_ut11, instant.m_ut12, instant.m_tt1, instant.m_tt2, npb) +
               site.m_longitude);
    // From the true equator of date to (north, east, up): the hour angle is the local sidereal
    // time less the right ascension.
    const double sl = std::sin(m_localSiderealTime), cl = std::cos(m_localSiderealTime);
    const double sp = std::sin(site.m_latitude), cp = std::cos(site.m_latitude);
    Matrix local = {{-sp * cl, -sp * sl, cp}, {-sl, cl, 0.0}, {cp * cl, cp * sl, sp}};
    Matrix total;
    eraRxr(local, npb, total);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            m_toLocal[i][j] = total[i][j];
}

CHorizontal CLocalSky::Horizontal(CSkyPosition j2000) const {
    const double cd = std::cos(j2000.m_dec);
    const double v[3] = {cd * std::cos(j2000.m_ra), cd * std::sin(j2000.m_ra),
                         std::sin(j2000.m_dec)};
    double l[3];
    for (int i = 0; i < 3; ++i)
        l[i] = m_toLocal[i][0] * v[0] + m_toLocal[i][1] * v[1] + m_toLocal[i][2] * v[2];
    // The arc tangent keeps its accuracy near the zenith, where an arc sine would lose it.
    const double az = std::atan2(l[1], l[0]);
    return {std::atan2(l[2], std::hypot(l[0], l[1])), az < 0 ? az + kTwoPi : az};
}

double CLocalSky::Altitude(CSkyPosition j2000) const {
    return Horizontal(j2000).m_altitude;
}

double CLocalSky::SineOfAltitude(CSkyPosition j2000) const {
    const double cd = std::cos(j2000.m_dec);
    return m_toLocal[2][0] * cd * std::cos(j2000.m_ra) +
           m_toLocal[2][1] * cd * std::sin(j2000.m_ra) + m_toLocal[2][2] * std::sin(j2000.m_dec);
}

CSkyPosition CLocalSky::Equatorial(CHorizontal direction) const {
    const double ca = std::cos(direction.m_altitude);
    double l[3] = {ca * std::cos(direction.m_azimuth), ca * std::sin(direction.m_azimuth),
                   std::sin(direction.m_altitude)};
    double v[3];
    for (int j = 0; j < 3; ++j)
        v[j] = m_toLocal[0][j] * l[0] + m_toLocal[1][j] * l[1] + m_toLocal[2][j] * l[2];
    return FromVector(v);
}

double SunAltitude(const CSite& site, const CInstant& instant) {
    return CLocalSky(site, instant).Altitude(SunPosition(instant));
}
