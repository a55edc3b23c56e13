// SPDX-License-Identifier: GPL-3.0-or-later
#include "train/WatchPeriods.h"
#include "train/PeriodRates.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

constexpr std::int64_t kMin = 60000;
constexpr std::int64_t kSec = 1000;

CSighting Entry(std::int64_t noted, std::optional<std::int64_t> done,
                CSighting::Source source = CSighting::Source::Live) {
    CSighting s;
    s.m_timeMs = noted;
    s.m_doneMs = done;
    s.m_source = source;
    return s;
}

// A watch of 40 minutes in periods of 15: [0, 15), [15, 30), [30, 40) minutes, with a break from
// 10:00 to 20:00 and these entries of the log:
//   9:50 done 10:20   10 s dead before the break, the rest inside it
//   1:00 done 1:30    30 s dead
//  25:00 done 25:40 and 25:20 done 25:50: overlapping, 50 s dead together
//  32:00 done 33:00 from paper: no dead time; 35:00 never touched again: none
// and clouds over 40 % of the field from 5:00 to 12:00 and over 50 % from 30:00 to 35:00.
CRunRecord KnownWatch() {
    CRunRecord run;
    run.m_durationMs = 40 * kMin;
    run.m_watch.m_periodMinutes = 15;
    run.m_watch.m_breaks = {{10 * kMin, 20 * kMin}};
    run.m_watch.m_clouds = {{{5 * kMin, 12 * kMin}, 0.4}, {{30 * kMin, 35 * kMin}, 0.5}};
    run.m_log = {Entry(9 * kMin + 50 * kSec, 10 * kMin + 20 * kSec),
                 Entry(1 * kMin, 1 * kMin + 30 * kSec),
                 Entry(25 * kMin, 25 * kMin + 40 * kSec),
                 Entry(25 * kMin + 20 * kSec, 25 * kMin + 50 * kSec),
                 Entry(32 * kMin, 33 * kMin, CSighting::Source::Paper),
                 Entry(35 * kMin, std::nullopt)};
    return run;
}

TEST(WatchPeriods, EffectiveTimeLeavesOutBreaksAndDeadTimeOnce) {
    const std::vector<CWatchPeriod> p = WatchPeriods(KnownWatch());
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[2].m_span.m_startMs, 30 * kMin);
    EXPECT_EQ(p[2].m_span.m_endMs, 40 * kMin); // the last period is shorter
    // 900 s less 300 s of break and 40 s dead; 900 less 300 and 50; 600 untouched.
    EXPECT_EQ(p[0].m_breakMs, 300 * kSec);
    EXPECT_EQ(p[0].m_deadMs, 40 * kSec);
    EXPECT_EQ(p[0].EffectiveMs(), 560 * kSec);
    EXPECT_EQ(p[1].m_breakMs, 300 * kSec);
    EXPECT_EQ(p[1].m_deadMs, 50 * kSec);
    EXPECT_EQ(p[1].EffectiveMs(), 550 * kSec);
    EXPECT_EQ(p[2].EffectiveMs(), 600 * kSec);
    EXPECT_DOUBLE_EQ(EffectiveHours(p), 1710.0 / 3600.0);
}

TEST(WatchPeriods, ObstructionIsWeightedByTheTimeObserved) {
    const std::vector<CWatchPeriod> p = WatchPeriods(KnownWatch());
    // Period 1: the 40 % clouds of 5:00-12:00 were watched for 420 s less 120 s of break and
    // 10 s of dead time: k = 0.4 x 290 / 560.
    EXPECT_NEAR(p[0].m_obstructed, 0.4 * 290.0 / 560.0, 1e-12);
    EXPECT_EQ(p[1].m_obstructed, 0.0);
    // Period 3: 50 % for 300 of 600 s, k = 0.25.
    EXPECT_NEAR(p[2].m_obstructed, 0.25, 1e-12);
}

TEST(WatchPeriods, BoundariesBelongToThePeriodTheyBegin) {
    const std::vector<CWatchPeriod> p = WatchPeriods(KnownWatch());
    EXPECT_EQ(PeriodAt(p, 0), 0);
    EXPECT_EQ(PeriodAt(p, 15 * kMin - 1), 0);
    EXPECT_EQ(PeriodAt(p, 15 * kMin), 1);
    EXPECT_EQ(PeriodAt(p, 40 * kMin), 2); // the watch's last moment
    EXPECT_EQ(PeriodAt(p, 40 * kMin + 1), -1);
    EXPECT_EQ(PeriodAt(p, -1), -1);
}

TEST(WatchPeriods, AWatchOfNoLengthStillHasOnePeriod) {
    CRunRecord run;
    run.m_watch.m_periodMinutes = 5; // below the shortest: taken as 15
    const std::vector<CWatchPeriod> p = WatchPeriods(run);
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].EffectiveMs(), 0);
    run.m_durationMs = 31 * kMin;
    EXPECT_EQ(WatchPeriods(run).size(), 3u);
}

TEST(RateDoubt, TooShortOrTooFewIsAWarning) {
    struct Case {
        int count;
        double minutes;
        CRateDoubt doubt;
    };
    for (const Case& c :
         {Case{10, 10.0, CRateDoubt::None}, Case{9, 60.0, CRateDoubt::TooFew},
          Case{500, 9.9, CRateDoubt::TooShort}, Case{1, 0.05, CRateDoubt::TooShort}})
        EXPECT_EQ(RateDoubt(c.count, c.minutes / 60.0), c.doubt) << c.count << " " << c.minutes;
}

// A watch of 90 minutes in hours: 12 Perseids and 3 sporadics in the first hour at limiting
// magnitude 5.5 (r = 2: a factor 2), the radiant 30 degrees high (a factor 2); 5 Perseids in the
// last half hour with 20 % of the field hidden (F = 1.25).
TEST(PeriodRates, ZhrPerPeriodFromAKnownLog) {
    CRunRecord run;
    run.m_durationMs = 90 * kMin;
    const std::vector<CWatchPeriod> periods = WatchPeriods(run);
    std::vector<CCountedMeteor> meteors;
    for (int k = 0; k < 12; ++k)
        meteors.push_back({k * 4 * kMin, "PER", 3.0});
    for (int k = 0; k < 3; ++k)
        meteors.push_back({k * 10 * kMin + kMin, kSporadicCode, std::nullopt});
    for (int k = 0; k < 5; ++k)
        meteors.push_back({60 * kMin + k * 5 * kMin, "PER", 2.0});
    const std::vector<CPeriodSky> skies = {{5.5, 0.0}, {5.5, 0.2}};
    const std::vector<std::string> showers = ShowersOf(meteors);
    ASSERT_EQ(showers, (std::vector<std::string>{"PER", "SPO"}));
    run.m_settings.m_populationIndex = 2.0;
    run.m_settings.m_radiantAltitude = 30;
    CRunSkies runSkies(run.m_settings);
    const std::vector<CPeriodRate> rows = PeriodRates(periods, skies, meteors, showers, runSkies);
    ASSERT_EQ(rows.size(), 4u);

    // 12 / 1 h x 2 x 2 = 48, error 48 / sqrt(12).
    EXPECT_EQ(rows[0].m_shower, "PER");
    EXPECT_EQ(rows[0].m_count, 12);
    EXPECT_NEAR(*rows[0].m_zhr, 48.0, 1e-9);
    EXPECT_NEAR(*rows[0].m_zhrError, 48.0 / std::sqrt(12.0), 1e-9);
    EXPECT_EQ(rows[0].m_doubt, CRateDoubt::None);
    // Sporadics have an hourly rate and no ZHR.
    EXPECT_EQ(rows[1].m_count, 3);
    EXPECT_NEAR(*rows[1].m_hourly, 3.0, 1e-12);
    EXPECT_FALSE(rows[1].m_zhr);
    EXPECT_EQ(rows[1].m_doubt, CRateDoubt::TooFew);
    // 5 / 0.5 h x 1.25 x 2 x 2 = 50, but five meteors are too few to mean it.
    EXPECT_EQ(rows[2].m_period, 1);
    EXPECT_NEAR(rows[2].m_effectiveHours, 0.5, 1e-12);
    EXPECT_NEAR(rows[2].m_f, 1.25, 1e-12);
    EXPECT_NEAR(*rows[2].m_zhr, 50.0, 1e-9);
    EXPECT_EQ(rows[2].m_doubt, CRateDoubt::TooFew);
    // An empty row still says its period's time.
    EXPECT_EQ(rows[3].m_count, 0);
    EXPECT_NEAR(*rows[3].m_hourly, 0.0, 1e-12);
}

} // namespace

#include "train/TrainerRun.h"

namespace {

// The run's clock starts at tick 1000: a note at tick 3000 touched at 5000 costs 2 s; a break
// from 10000 to 20000 refuses the note made in it; a break still open when the watch ends at
// 40000 lasts to the end.
TEST(TrainerRun, KeepsBreaksAndWhenEachEntryWasLastTouched) {
    CTrainerRun run;
    run.Start(CRunSettings{}, 0, 1000);
    run.SetPeriodMinutes(30);
    run.Note(0, 3000);
    run.Touched(5000);
    run.ToggleBreak(10000);
    EXPECT_TRUE(run.OnBreak());
    run.Note(0, 12000);
    run.ToggleBreak(20000);
    run.ToggleBreak(30000);
    const CRunRecord record = run.Finish(40000);
    ASSERT_EQ(record.m_log.size(), 1u);
    EXPECT_EQ(record.m_log[0].m_timeMs, 2000);
    EXPECT_EQ(record.m_log[0].m_doneMs, 4000);
    ASSERT_EQ(record.m_watch.m_breaks.size(), 2u);
    EXPECT_EQ(record.m_watch.m_breaks[0].m_startMs, 9000);
    EXPECT_EQ(record.m_watch.m_breaks[0].m_endMs, 19000);
    EXPECT_EQ(record.m_watch.m_breaks[1].m_endMs, 39000);
    EXPECT_EQ(record.m_watch.m_periodMinutes, 30);
    // 39 s of watch less 20 s of breaks and 2 s of dead time.
    EXPECT_EQ(WatchPeriods(record)[0].EffectiveMs(), 17000);
}

} // namespace

#include "train/WatchSides.h"

namespace {

// The trainee's report counts each sighting under the shower the trainee gave it, a sighting
// given none under the run's own shower (here a radiant of no known shower).
TEST(WatchSides, TheTraineesShowersAreTheOnesGiven) {
    CRunRecord run;
    run.m_durationMs = 60 * kMin;
    for (const char* code : {"GEM", "SPO", ""}) {
        CSighting s;
        s.m_shower = code;
        s.m_magnitude = 2.5;
        run.m_log.push_back(s);
    }
    const std::vector<CWatchPeriod> periods = WatchPeriods(run);
    const CWatchSide side = TraineeSide(run, periods);
    ASSERT_EQ(side.m_meteors.size(), 3u);
    EXPECT_EQ(side.m_meteors[0].m_shower, "GEM");
    EXPECT_EQ(side.m_meteors[1].m_shower, "SPO");
    // A sighting given no shower is reported as sporadic, as the visual method reports it.
    EXPECT_EQ(side.m_meteors[2].m_shower, "SPO");
    EXPECT_EQ(side.m_meteors[2].m_magnitude, 2.5);
    EXPECT_EQ(ShowersOf(side.m_meteors), (std::vector<std::string>{"GEM", "SPO"}));
}

} // namespace

namespace {

// A count noted in the second period gives that period the limit read off it, and a hidden part
// noted there its F; the first period keeps the chart's limit and F = 1. The noting time is a
// break.
TEST(TrainerRun, TheSkyNotedInAPeriodIsThatPeriodsReport) {
    CTrainerRun run;
    CRunSettings settings;
    settings.m_view.m_limitMag = 6.0;
    run.Start(settings, 0, 0);
    run.SetPeriodMinutes(15);
    run.ToggleBreak(20 * kMin);
    run.NoteCount(20 * kMin + 5 * kSec, 1, 12, 5.4);
    run.NoteObstruction(20 * kMin + 9 * kSec, 20);
    run.ToggleBreak(20 * kMin + 10 * kSec);
    const CRunRecord record = run.Finish(30 * kMin);
    const std::vector<CWatchPeriod> periods = WatchPeriods(record);
    ASSERT_EQ(periods.size(), 2u);
    EXPECT_EQ(periods[1].m_breakMs, 10 * kSec);
    const CWatchSide side = TraineeSide(record, periods);
    EXPECT_EQ(side.m_skies[0].m_limitMag, 6.0);
    EXPECT_EQ(side.m_skies[0].m_obstructed, 0.0);
    EXPECT_EQ(side.m_skies[1].m_limitMag, 5.4);
    EXPECT_EQ(side.m_skies[1].m_obstructed, 0.2);
    ASSERT_EQ(record.m_watch.m_notes.size(), 2u);
    EXPECT_EQ(record.m_watch.m_notes[0].m_starCount, 12);
}

} // namespace
