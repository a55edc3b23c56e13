// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small scored run for the trainer's tests: four meteors radiating from the pixel (-100, 0),
// three of them seen (two plotted), one false alarm; and a flat pixel-to-sky mapping of
// 0.001 rad per pixel about RA 0, Dec 0 (x grows westward, y southward, as on the chart).

#include "train/Matching.h"
#include "train/RunRecord.h"
#include "train/Scoring.h"

namespace trainfixture {

inline constexpr double kRadPerPixel = 0.001;

inline std::optional<CSkyPosition> FlatSky(CPoint p) {
    return CSkyPosition{-p.x * kRadPerPixel, -p.y * kRadPerPixel};
}

inline CRunMeteor Meteor(std::int64_t ms, int magnitude, bool train, CPoint from, CPoint to) {
    CRunMeteor m;
    m.m_timeMs = ms;
    m.m_start = m.m_drawnStart = from;
    m.m_end = to;
    m.m_drawnEnd = to;
    m.m_speed = 4;
    m.m_magnitude = magnitude;
    m.m_hasTrain = train;
    return m;
}

inline CSighting Sighting(std::int64_t ms, std::optional<int> magnitude, bool train) {
    CSighting s;
    s.m_timeMs = ms;
    s.m_magnitude = magnitude;
    s.m_train = train;
    return s;
}

inline CSighting Plotted(CSighting s, CPoint from, CPoint to) {
    s.m_plotted = true;
    s.m_plotStart = from;
    s.m_plotEnd = to;
    return s;
}

inline CRunRecord FixtureRun() {
    CRunRecord run;
    run.m_startedUtc = 1798000000;
    run.m_durationMs = 50000;
    run.m_settings.m_view.m_radiantRA = 100 * kRadPerPixel; // the pixel (-100, 0)
    run.m_settings.m_view.m_radiantDec = 0.0;
    run.m_settings.m_frequency = 20;
    run.m_settings.m_clientWidth = 800;
    run.m_settings.m_clientHeight = 600;
    run.m_settings.m_view.m_scale = 446.25;
    run.m_meteors = {
        Meteor(0, 1, true, {0, 0}, {100, 0}),
        Meteor(10000, 3, false, {0, 50}, {100, 100}),
        Meteor(20000, 5, true, {50, 20}, {150, 40}),
        Meteor(30000, 3, false, {0, -50}, {50, -75}),
    };
    run.m_log = {
        Plotted(Sighting(1500, 2, true), {10, 0}, {100, 0}),
        Plotted(Sighting(12000, 3, true), {0, 50}, {0, 120}),
        Sighting(33000, std::nullopt, false),
        Sighting(45000, 4, false),
    };
    return run;
}

inline CRunRecord ScoredRun() {
    CRunRecord run = FixtureRun();
    run.m_score = ScoreRun(run, MatchSightings(run.m_meteors, run.m_log, CMatchOptions{}), FlatSky);
    return run;
}

} // namespace trainfixture
