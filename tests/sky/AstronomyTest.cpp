// SPDX-License-Identifier: GPL-3.0-or-later
// The sky of a site and a moment against published worked examples: J. Meeus, Astronomical
// Algorithms (2nd ed., 1998), and the IMO Meteor Shower Calendar's times of shower maxima.
#include "sky/Astronomy.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kDeg = kPi / 180.0;
constexpr double kHourAngle = kPi / 12.0;
constexpr double kArcsec = kDeg / 3600.0;
constexpr double kTimeSecond = kHourAngle / 3600.0;

double Hms(int h, int m, double s) {
    return (h + m / 60.0 + s / 3600.0) * kHourAngle;
}
double Dms(int d, int m, double s) {
    return (d + m / 60.0 + s / 3600.0) * kDeg;
}

CInstant Utc(int y, int mo, int d, int h, int mi, double s) {
    CInstant t;
    EXPECT_TRUE(InstantFromCalendar(y, mo, d, h, mi, s, t));
    return t;
}

TEST(AstronomyTest, UnixSecondsAndCalendarDatesNameTheSameMoment) {
    const CInstant t = Utc(2024, 8, 12, 14, 30, 0.0);
    EXPECT_NEAR(UnixFromInstant(t), 1723473000.0, 1e-3);
    EXPECT_NEAR(JulianDate(InstantFromUnix(1723473000.0)), 2460535.1041667, 1e-6);
    int y = 0, m = 0, d = 0;
    CalendarDate(InstantFromUnix(1723473000.0), y, m, d);
    EXPECT_EQ(y * 10000 + m * 100 + d, 20240812);
    // TT runs 69.184 s ahead of UTC since the leap second of 2017.
    EXPECT_NEAR(((t.m_tt1 - t.m_utc1) + (t.m_tt2 - t.m_utc2)) * 86400.0, 69.184, 1e-4);
    CInstant bad;
    EXPECT_FALSE(InstantFromCalendar(2024, 2, 30, 0, 0, 0.0, bad));
    EXPECT_FALSE(InstantFromCalendar(2024, 8, 12, 25, 0, 0.0, bad));
}

TEST(AstronomyTest, ApparentSiderealTimeAtGreenwich) {
    // Meeus, example 12.a: 1987 April 10, 0h UT: 13h 10m 46.1351s.
    EXPECT_NEAR(GreenwichApparentSiderealTime(Utc(1987, 4, 10, 0, 0, 0.0)), Hms(13, 10, 46.1351),
                0.01 * kTimeSecond);
}

TEST(AstronomyTest, PrecessionAndNutationToTheDate) {
    // Meeus, examples 21.b and 23.a: theta Persei, its J2000.0 place moved by its proper motion
    // to 2028 November 13.19 TD, precessed (2h 46m 11.331s, +49° 20' 54.54") and nutated
    // (+1.0562 s, +6.218"). TD 13.19 d is 04:33:36 TT, 69.184 s later than UTC.
    const CInstant t = Utc(2028, 11, 13, 4, 32, 26.816);
    const CSkyPosition j2000{Hms(2, 44, 12.975), Dms(49, 13, 39.90)};
    const CSkyPosition ofDate = ToDate(j2000, t);
    EXPECT_NEAR(ofDate.m_ra, Hms(2, 46, 12.387), 0.5 * kArcsec);
    EXPECT_NEAR(ofDate.m_dec, Dms(49, 21, 0.758), 0.5 * kArcsec);
    const CSkyPosition back = ToJ2000(ofDate, t);
    EXPECT_NEAR(back.m_ra, j2000.m_ra, 1e-10);
    EXPECT_NEAR(back.m_dec, j2000.m_dec, 1e-10);
}

TEST(AstronomyTest, HorizontalCoordinatesOfAPublishedExample) {
    // Meeus, example 13.b: Venus from the US Naval Observatory (38° 55' 17" N, 77° 03' 56" W) on
    // 1987 April 10 at 19h 21m 00s UT, apparent place 23h 09m 16.641s, -6° 43' 11.61": altitude
    // 15.1249°, azimuth 68.0337° from the south westward, i.e. 248.0337° from the north.
    const CInstant t = Utc(1987, 4, 10, 19, 21, 0.0);
    const CSite usno{Dms(38, 55, 17), -Dms(77, 3, 56), 0.0};
    const CSkyPosition venus = ToJ2000({Hms(23, 9, 16.641), -Dms(6, 43, 11.61)}, t);
    const CLocalSky sky(usno, t);
    const CHorizontal h = sky.Horizontal(venus);
    EXPECT_NEAR(h.m_altitude, 15.1249 * kDeg, 2 * kArcsec);
    EXPECT_NEAR(h.m_azimuth, 248.0337 * kDeg, 2 * kArcsec);
    const CSkyPosition back = sky.Equatorial(h);
    EXPECT_NEAR(back.m_ra, venus.m_ra, 1e-10);
    EXPECT_NEAR(back.m_dec, venus.m_dec, 1e-10);
    EXPECT_NEAR(sky.Altitude(sky.Zenith()), kPi / 2, 1e-9);
    // The sky's sidereal time is the apparent one to the last bit, though worked out with the
    // precession-nutation matrix the sky builds anyway.
    for (double unix : {0.0, 545011260.0, 1723431600.0, 4102444800.5}) {
        const CInstant at = InstantFromUnix(unix);
        const double lst = std::fmod(GreenwichApparentSiderealTime(at) + usno.m_longitude, 2 * kPi);
        EXPECT_EQ(CLocalSky(usno, at).LocalSiderealTime(), lst < 0 ? lst + 2 * kPi : lst) << unix;
    }
}

TEST(AstronomyTest, SolarLongitudeAtPublishedShowerMaxima) {
    // The IMO Meteor Shower Calendar's maxima (solar longitude, J2000.0): the Perseids of 2024
    // at 140.0° on August 12 between 13h and 16h UT, the Geminids of 2023 at 262.2° on
    // December 14 at 19h UT, the Quadrantids of 2024 at 283.15° on January 4 at 09h UT.
    struct Case {
        CInstant when;
        double longitudeDeg;
    } const cases[] = {{Utc(2024, 8, 12, 14, 30, 0), 140.0},
                       {Utc(2023, 12, 14, 19, 0, 0), 262.2},
                       {Utc(2024, 1, 4, 9, 0, 0), 283.15}};
    for (const Case& c : cases)
        EXPECT_NEAR(SolarLongitude(c.when) / kDeg, c.longitudeDeg, 0.05);
}

TEST(AstronomyTest, NextSolarLongitudeFindsTheDateOfTheYear) {
    const CInstant from = Utc(2024, 1, 1, 0, 0, 0);
    const CInstant t = NextSolarLongitude(140.0 * kDeg, from);
    EXPECT_NEAR(SolarLongitude(t) / kDeg, 140.0, 1e-6);
    int y = 0, m = 0, d = 0;
    CalendarDate(t, y, m, d);
    EXPECT_EQ(y * 10000 + m * 100 + d, 20240812);
    // Asked on the day after, the answer is a year later.
    const CInstant next = NextSolarLongitude(140.0 * kDeg, Utc(2024, 8, 13, 0, 0, 0));
    CalendarDate(next, y, m, d);
    EXPECT_EQ(y * 10000 + m * 100 + d, 20250812);
}

TEST(AstronomyTest, TheSunIsDownAtMidnightAndUpAtNoon) {
    // Greenwich on the June solstice of 2024: the Sun culminates at 90° - 51.48° + 23.44°.
    const CSite greenwich{51.4769 * kDeg, 0.0, 0.0};
    EXPECT_NEAR(SunAltitude(greenwich, Utc(2024, 6, 20, 12, 2, 0)) / kDeg, 61.96, 0.05);
    EXPECT_NEAR(SunAltitude(greenwich, Utc(2024, 6, 20, 0, 2, 0)) / kDeg, -15.09, 0.05);
}

} // namespace
