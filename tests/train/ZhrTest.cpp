// SPDX-License-Identifier: GPL-3.0-or-later
#include "realsky/Zhr.h"
#include "TrainFixture.h"
#include "realsky/ShowerList.h"
#include "sky/SkyGeometry.h"
#include "train/MethodFigures.h"
#include "train/RunRates.h"
#include "train/RunShowers.h"
#include "train/WatchPeriods.h"
#include "train/WatchSides.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

// Worked examples of the visual method's literature.
TEST(Zhr, EachCorrectionMatchesItsWorkedExample) {
    // 12 meteors in 15 minutes are an hourly rate of 48.
    EXPECT_DOUBLE_EQ(ObservedHourlyRate(12, 0.25), 48.0);
    // 20 % of the field under clouds: F = 1.25.
    EXPECT_DOUBLE_EQ(ObstructionCorrection(0.2), 1.25);
    // r = 2 and a limiting magnitude of 5.5 double the rate.
    EXPECT_DOUBLE_EQ(LimitingMagnitudeCorrection(2.0, 5.5), 2.0);
    // A radiant 30° high halves the rate: divide by 0.5.
    EXPECT_NEAR(RadiantAltitudeCorrection(30.0), 2.0, 1e-12);
    // The radiant overhead, a sky of magnitude 6.5: the ZHR is the hourly rate.
    EXPECT_NEAR(ZenithalHourlyRate({48, 1.0, 6.5, 2.5, 90.0}), 48.0, 1e-12);
}

TEST(Zhr, APerseidWatchOfThreeHours) {
    // The worked example of the Finnish observers' guide (Ursa, Meteoriopas 9.9): 31 Perseids in
    // 3.08 hours, r = 1.98, limiting magnitude 6.04 (C = 1.37), the radiant 50° high (K = 1.31),
    // F = 1.09: ZHR 19.7 from the rounded factors, error 3.5; reported as 20 ± 4.
    const double zhr = ZenithalHourlyRate({31, 3.08, 6.04, 1.98, 50.0, 1.0 - 1.0 / 1.09});
    EXPECT_NEAR(LimitingMagnitudeCorrection(1.98, 6.04), 1.37, 0.005);
    EXPECT_NEAR(RadiantAltitudeCorrection(50.0), 1.31, 0.005);
    EXPECT_NEAR(zhr, 19.7, 0.15);
    EXPECT_NEAR(ZhrError(19.7, 31), 3.5, 0.05);
}

} // namespace

// The fixture's four sightings in 50 s, at limiting magnitude 5.5 with r 2.5 (a factor 2.5) and
// the radiant 30 degrees up (a factor 2).
// The score's rates, its shower table and the period table (which the report is written from)
// count every sighting for the same shower: its call, and for one given none the sporadics.
TEST(RunRates, TheScoreAndThePeriodTableCountEachSightingForTheSameShower) {
    CRunRecord run = trainfixture::FixtureRun();
    const std::string own = RunShowerCode(run.m_settings);
    const std::vector<std::string> calls = {own, "", kSporadicCode, own, "", "GEM", own, ""};
    run.m_log.resize(calls.size(), run.m_log.back());
    for (std::size_t k = 0; k < calls.size(); ++k)
        run.m_log[k].m_shower = calls[k];
    std::map<std::string, int> periodCounts;
    const std::vector<CWatchPeriod> periods = WatchPeriods(run);
    for (const CPeriodRate& row : SideRates(run, periods, TraineeSide(run, periods)))
        periodCounts[row.m_shower] += row.m_count;
    std::map<std::string, int> scoreCounts;
    for (const CShowerRate& rate : MethodFiguresOf(run).m_rates)
        if (rate.m_called > 0)
            scoreCounts[rate.m_code] = rate.m_called;
    const std::map<std::string, int> expected = {{own, 3}, {kSporadicCode, 4}, {"GEM", 1}};
    EXPECT_EQ(periodCounts, expected);
    EXPECT_EQ(scoreCounts, expected);
    // The summary's rate of the run's shower is of the same three.
    const double hours = EffectiveHours(periods);
    EXPECT_NEAR(*RatesOf(run).m_observedHourly, 3 / hours, 1e-9);
}

TEST(RunRates, FromTheTraineesCountBesideTheTruth) {
    CRunRecord run = trainfixture::FixtureRun();
    run.m_settings.m_view.m_limitMag = 5.5;
    run.m_settings.m_view.m_centerRA = 0.0;
    run.m_settings.m_view.m_centerDec = 0.0;
    run.m_settings.m_populationIndex = 2.5;
    run.m_settings.m_radiantAltitude = 30;
    run.m_settings.m_hourlyRate = 1200.0;
    for (CSighting& s : run.m_log) // every sighting given to the run's shower
        s.m_shower = RunShowerCode(run.m_settings);
    const CRunRates rates = RatesOf(run);
    ASSERT_TRUE(rates.m_observedHourly && rates.m_observedZhr && rates.m_observedZhrError);
    EXPECT_NEAR(*rates.m_observedHourly, 288.0, 1e-9);
    EXPECT_NEAR(*rates.m_observedZhr, 1440.0, 1e-6);
    EXPECT_NEAR(*rates.m_observedZhrError, 720.0, 1e-6); // ZHR / sqrt(4)
    EXPECT_EQ(rates.m_trueHourly, 1200.0);
    EXPECT_NEAR(rates.m_trueZhr, 6000.0, 1e-6);
    EXPECT_NEAR(rates.m_centreFromRadiantDeg, 0.1 / kDegree, 1e-9);

    // Sightings called sporadic, given to another shower or given none stay out of the shower's
    // rates; the one left given to the run's own shower counts.
    run.m_log[0].m_shower = kSporadicCode;
    run.m_log[1].m_shower = "GEM";
    run.m_log[3].m_shower.clear();
    EXPECT_NEAR(*RatesOf(run).m_observedHourly, 72.0, 1e-9);
    EXPECT_NEAR(*RatesOf(run).m_observedZhr, 360.0, 1e-6);

    // Nothing counted: a rate of 0 and no error; a run of no length: no rate at all.
    run.m_log.clear();
    EXPECT_EQ(RatesOf(run).m_observedZhr, std::optional<double>(0.0));
    EXPECT_FALSE(RatesOf(run).m_observedZhrError);
    run.m_durationMs = 0;
    EXPECT_FALSE(RatesOf(run).m_observedHourly);
    EXPECT_FALSE(RatesOf(run).m_observedZhr);
}

namespace {

constexpr std::int64_t kHourMs = 3600000;

// A night at a site on the equator. Seen from there a point of the celestial equator rising due
// east climbs straight up, its altitude 90° less its hour angle, 15.04° an hour of sidereal
// time: RISE starts at 30° and stands at 37.52° on average over the first hour, 52.56° over the
// second. SET starts 30° below the horizon and only sinks.
struct CEquatorNight {
    CRunRecord run;
    CEquatorNight() {
        CRunSettings& s = run.m_settings;
        s.m_hasSite = true;
        s.m_site = {0.0, 0.0, 0.0};
        s.m_startUtc = 1723420800.0; // 2024-08-12 00:00 UT
        s.m_view.m_limitMag = 5.5;
        s.m_populationIndex = 2.0; // the run's own figures, which the night's showers do not use
        s.m_radiantAltitude = 50;
        const CLocalSky sky(s.m_site, InstantFromUnix(s.m_startUtc));
        s.m_showers = {
            {"RIS", sky.Equatorial({30.0 * kDegree, 90.0 * kDegree}), 3.0, 40.0, 10.0},
            {"SET", sky.Equatorial({-30.0 * kDegree, 270.0 * kDegree}), 2.5, 40.0, 10.0}};
        run.m_durationMs = 2 * kHourMs;
    }
};

} // namespace

TEST(RunShowerZhr, EachShowerWithItsOwnRAndItsRadiantsAltitudeOverThePeriod) {
    const CEquatorNight night;
    const CRunSettings& s = night.run.m_settings;
    struct Case {
        std::int64_t from, to;
        double meanAltitude;
    } const cases[] = {{0, kHourMs, 37.52}, {kHourMs, 2 * kHourMs, 52.56}, {0, 2 * kHourMs, 45.04}};
    // One run's skies kept through every span and shower give every figure to the bit.
    CRunSkies shared(s);
    for (const Case& c : cases) {
        const CRateConditions rise = ShowerConditions(s, "RIS", c.from, c.to);
        for (const char* code : {"RIS", "SET"})
            EXPECT_EQ(ShowerConditions(shared, code, c.from, c.to).m_radiantAltitude,
                      ShowerConditions(s, code, c.from, c.to).m_radiantAltitude)
                << code << " " << c.from;
        EXPECT_EQ(rise.m_populationIndex, 3.0);
        EXPECT_NEAR(rise.m_radiantAltitude, c.meanAltitude, 0.02) << c.from;
        // 10 meteors in an hour at limiting magnitude 5.5: 10 x 3.0 / sin hR.
        const std::optional<double> zhr = RunShowerZhr(s, "RIS", 10, 1.0, 5.5, 0.0, {c.from, c.to});
        ASSERT_TRUE(zhr);
        EXPECT_NEAR(*zhr, 30.0 / std::sin(c.meanAltitude * kDegree), 0.01) << c.from;
        // A radiant under the horizon gives no ZHR at all.
        EXPECT_LT(ShowerConditions(s, "SET", c.from, c.to).m_radiantAltitude, -30.0);
        EXPECT_FALSE(RunShowerZhr(s, "SET", 10, 1.0, 5.5, 0.0, {c.from, c.to}));
    }
    // A shower not of the night, and every shower of a run that kept none, has the run's figures.
    const CRateConditions other = ShowerConditions(s, "GEM", 0, kHourMs);
    EXPECT_EQ(other.m_populationIndex, 2.0);
    EXPECT_EQ(other.m_radiantAltitude, 50.0);
}

TEST(RunShowerZhr, ThePeriodTableTheReportAndTheScoreUseIt) {
    CEquatorNight night;
    CRunRecord& run = night.run;
    // The truth: 12 meteors of RIS in each hour and a sporadic.
    for (int k = 0; k < 24; ++k) {
        CRunMeteor m;
        m.m_timeMs = k * 5 * 60000 + 1000;
        m.m_facts = CMeteorFacts{3.0, false, "RIS", 5.0};
        run.m_meteors.push_back(m);
    }
    CRunMeteor spo;
    spo.m_facts = CMeteorFacts{3.0, true, "", 5.0};
    run.m_meteors.push_back(spo);
    const std::vector<CWatchPeriod> periods = TruePeriods(run);
    ASSERT_EQ(periods.size(), 2u);
    const std::vector<CPeriodRate> rows = SideRates(run, periods, TrueSide(run, periods));
    auto row = [&rows](int period, const std::string& shower) {
        const auto found = std::find_if(rows.begin(), rows.end(), [&](const CPeriodRate& r) {
            return r.m_period == period && r.m_shower == shower;
        });
        EXPECT_NE(found, rows.end()) << period << " " << shower;
        return found == rows.end() ? CPeriodRate{} : *found;
    };
    EXPECT_NEAR(row(0, "RIS").m_zhr.value_or(0.0), 12 * 3.0 / std::sin(37.52 * kDegree), 0.02);
    EXPECT_NEAR(row(1, "RIS").m_zhr.value_or(0.0), 12 * 3.0 / std::sin(52.56 * kDegree), 0.02);
    EXPECT_FALSE(row(0, kSporadicCode).m_zhr);

    // The whole watch's figures per shower: 24 in 2 h over a mean altitude of 45.04°.
    const CMethodFigures f = MethodFiguresOf(run);
    const auto rise = std::find_if(f.m_rates.begin(), f.m_rates.end(),
                                   [](const CShowerRate& r) { return r.m_code == "RIS"; });
    ASSERT_NE(rise, f.m_rates.end());
    EXPECT_EQ(rise->m_true, 24);
    EXPECT_NEAR(*rise->m_trueZhr, 12 * 3.0 / std::sin(45.04 * kDegree), 0.02);
    // The log offers the night's showers, then the sporadics.
    EXPECT_EQ(OfferedShowerCodes(run.m_settings),
              (std::vector<std::string>{"RIS", "SET", kSporadicCode}));
}

TEST(RunRates, UnderTheObserversSkyTheTruthIsTheShowersOwnZhr) {
    CEquatorNight night;
    CRunRecord& run = night.run;
    // The view radiant's shower is not of the night: it brought nothing. Then RIS stands for it.
    // The options' typed rate plays no part either way.
    run.m_settings.m_hourlyRate = 600.0;
    const std::string shower = RunShowerCode(run.m_settings);
    EXPECT_EQ(RatesOf(run).m_trueZhr, 0.0);
    EXPECT_EQ(RatesOf(run).m_trueHourly, 0.0);
    (*run.m_settings.m_showers)[0].m_code = shower;
    const CRunRates rates = RatesOf(run);
    EXPECT_EQ(rates.m_trueZhr, 10.0);
    // HR = ZHR sin hR / r^(6.5 - LM) over the watch's mean altitude.
    EXPECT_NEAR(rates.m_trueHourly, 10.0 * std::sin(45.04 * kDegree) / 3.0, 0.01);
}
