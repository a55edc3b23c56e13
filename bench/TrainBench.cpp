// SPDX-License-Identifier: GPL-3.0-or-later
// Matching and scoring a long run: an hour at sixty meteors a minute with a sighting for most of
// them, so that every sighting's window holds several meteors.
#include "train/Matching.h"
#include "train/Scoring.h"

#include <benchmark/benchmark.h>
#include <random>

namespace {

CRunRecord LongRun(int meteors) {
    std::mt19937 random(7);
    CRunRecord run;
    for (int i = 0; i < meteors; ++i) {
        CRunMeteor m;
        m.m_timeMs = i * 1000 + int(random() % 400);
        m.m_drawnStart = m.m_start = CPoint(int(random() % 1800), int(random() % 1000));
        m.m_drawnEnd = m.m_end = CPoint(m.m_start.x + 80, m.m_start.y + 40);
        m.m_magnitude = 1 + int(random() % 6);
        run.m_meteors.push_back(m);
        if (random() % 10 < 8) {
            CSighting s;
            s.m_timeMs = m.m_timeMs + 300 + int(random() % 1500);
            s.m_plotted = random() % 2 == 0;
            s.m_plotStart = CPoint(m.m_start.x + 5, m.m_start.y - 3);
            s.m_plotEnd = CPoint(m.m_end.x - 8, m.m_end.y + 4);
            s.m_magnitude = m.m_magnitude;
            run.m_log.push_back(s);
        }
    }
    return run;
}

void BM_MatchAndScoreLongRun(benchmark::State& state) {
    const CRunRecord run = LongRun(int(state.range(0)));
    const CPixelToSky flat = [](CPoint p) {
        return std::optional<CSkyPosition>(CSkyPosition{-p.x * 0.002, -p.y * 0.002});
    };
    for (auto _ : state) {
        const CMatch match = MatchSightings(run.m_meteors, run.m_log, CMatchOptions{});
        benchmark::DoNotOptimize(ScoreRun(run, match, flat).m_seen);
    }
    state.counters["sightings"] = double(run.m_log.size());
}
BENCHMARK(BM_MatchAndScoreLongRun)->Arg(600)->Arg(3600)->Unit(benchmark::kMillisecond);

} // namespace
