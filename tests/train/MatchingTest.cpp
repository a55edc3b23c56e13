// SPDX-License-Identifier: GPL-3.0-or-later
// Pairing sightings with meteors: the windows, plots, ties and the least-cost choice.
#include "train/Matching.h"
#include "train/MinCostMatching.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <random>

namespace {

CRunMeteor Meteor(std::int64_t ms, CPoint from = {100, 100}, CPoint to = {200, 100}) {
    CRunMeteor m;
    m.m_timeMs = ms;
    m.m_start = m.m_drawnStart = from;
    m.m_end = m.m_drawnEnd = to;
    m.m_magnitude = 3;
    return m;
}

CSighting Seen(std::int64_t ms) {
    CSighting s;
    s.m_timeMs = ms;
    return s;
}

CSighting Plotted(std::int64_t ms, CPoint from, CPoint to) {
    CSighting s = Seen(ms);
    s.m_plotted = true;
    s.m_plotStart = from;
    s.m_plotEnd = to;
    return s;
}

CSighting Paper(std::int64_t ms) {
    CSighting s = Seen(ms);
    s.m_source = CSighting::Source::Paper;
    return s;
}

struct MatchCase {
    const char* name;
    std::vector<CRunMeteor> meteors;
    std::vector<CSighting> log;
    std::vector<int> meteorOfSighting;
};

class MatchTable : public testing::TestWithParam<MatchCase> {};

TEST_P(MatchTable, PairsAsExpected) {
    const MatchCase& c = GetParam();
    const CMatch m = MatchSightings(c.meteors, c.log, CMatchOptions{});
    EXPECT_EQ(m.m_meteorOfSighting, c.meteorOfSighting);
    // The two directions of the pairing agree.
    for (size_t i = 0; i < c.log.size(); ++i) {
        if (m.m_meteorOfSighting[i] >= 0) {
            EXPECT_EQ(m.m_sightingOfMeteor[m.m_meteorOfSighting[i]], int(i));
        }
    }
    EXPECT_EQ(std::count_if(m.m_sightingOfMeteor.begin(), m.m_sightingOfMeteor.end(),
                            [](int s) { return s >= 0; }),
              std::count_if(m.m_meteorOfSighting.begin(), m.m_meteorOfSighting.end(),
                            [](int s) { return s >= 0; }));
}

const CPoint A0{100, 100}, A1{200, 100}; // one path
const CPoint B0{400, 400}, B1{400, 300}; // another, far from it

INSTANTIATE_TEST_SUITE_P(
    Cases, MatchTable,
    testing::Values(
        MatchCase{"InWindow", {Meteor(1000)}, {Seen(2500)}, {0}},
        MatchCase{"AtTheToleranceEdge", {Meteor(1000)}, {Seen(6000)}, {0}},
        MatchCase{"JustPastTheTolerance", {Meteor(1000)}, {Seen(6001)}, {-1}},
        MatchCase{"LiveSightingBeforeTheMeteor", {Meteor(1000)}, {Seen(999)}, {-1}},
        MatchCase{"PaperSightingInTheSameSecond", {Meteor(1400)}, {Paper(1000)}, {0}},
        MatchCase{"PaperSightingTooEarly", {Meteor(2100)}, {Paper(1000)}, {-1}},
        MatchCase{"OutsideEveryWindow",
                  {Meteor(1000), Meteor(20000)},
                  {Seen(500), Seen(10000), Seen(30000)},
                  {-1, -1, -1}},
        MatchCase{"TwoSightingsNearOneMeteorTheEarlierDelayWins",
                  {Meteor(1000)},
                  {Seen(1800), Seen(1500)},
                  {-1, 0}},
        // Both sightings fit both meteors and every pairing costs the same delay in total:
        // the pairs keep the meteors' order.
        MatchCase{"TieKeepsOrder", {Meteor(1000), Meteor(1500)}, {Seen(2000), Seen(2200)}, {0, 1}},
        MatchCase{"TieKeepsOrderWhenListedBackwards",
                  {Meteor(1500), Meteor(1000)},
                  {Seen(2200), Seen(2000)},
                  {0, 1}},
        // The nearer meteor in time would leave the second sighting without a partner.
        MatchCase{
            "MorePairsBeatLessDelay", {Meteor(0), Meteor(2500)}, {Seen(3000), Seen(5500)}, {0, 1}},
        MatchCase{"PlotNearerAnotherMeteor",
                  {Meteor(1000, A0, A1), Meteor(1200, B0, B1)},
                  {Plotted(1500, A0, A1)},
                  {0}},
        MatchCase{"PlotNearTheLaterMeteorDespiteTheDelay",
                  {Meteor(1000, A0, A1), Meteor(4000, B0, B1)},
                  {Plotted(4500, {402, 398}, {398, 305})},
                  {1}},
        MatchCase{"PlotFarFromEveryPath",
                  {Meteor(1000, A0, A1)},
                  {Plotted(1500, {600, 600}, {700, 600})},
                  {-1}},
        MatchCase{
            "ReversedPlotStillNearItsPath", {Meteor(1000, A0, A1)}, {Plotted(1500, A1, A0)}, {0}}),
    [](const testing::TestParamInfo<MatchCase>& info) { return std::string(info.param.name); });

TEST(MatchOptions, ToleranceIsSettable) {
    CMatchOptions wide;
    wide.m_toleranceSec = 10.0;
    EXPECT_EQ(MatchSightings({Meteor(1000)}, {Seen(9000)}, wide).m_meteorOfSighting,
              std::vector<int>{0});
    EXPECT_EQ(MatchSightings({Meteor(1000)}, {Seen(9000)}, CMatchOptions{}).m_meteorOfSighting,
              std::vector<int>{-1});
}

// Every pairing of a small random instance, tried by brute force: the matcher finds as many
// pairs as the best and no dearer a total.
TEST(MinCostMatching, AgreesWithExhaustiveSearch) {
    std::mt19937 random(17);
    for (int round = 0; round < 2000; ++round) {
        const int left = 1 + int(random() % 6);
        const int right = 1 + int(random() % 6);
        std::vector<std::vector<double>> cost(left, std::vector<double>(right, -1.0));
        std::vector<CCandidateEdge> edges;
        for (int i = 0; i < left; ++i)
            for (int j = 0; j < right; ++j)
                if (random() % 3 != 0) {
                    cost[i][j] = double(random() % 100) / 10.0;
                    edges.push_back({i, j, cost[i][j]});
                }
        int bestPairs = -1;
        double bestCost = 0.0;
        std::vector<int> pick(left, -1);
        std::vector<bool> used(right, false);
        std::function<void(int, int, double)> search = [&](int i, int pairs, double total) {
            if (i == left) {
                if (pairs > bestPairs || (pairs == bestPairs && total < bestCost - 1e-9)) {
                    bestPairs = pairs;
                    bestCost = total;
                }
                return;
            }
            search(i + 1, pairs, total);
            for (int j = 0; j < right; ++j)
                if (!used[j] && cost[i][j] >= 0.0) {
                    used[j] = true;
                    search(i + 1, pairs + 1, total + cost[i][j]);
                    used[j] = false;
                }
        };
        search(0, 0, 0.0);

        const std::vector<int> got = MinCostMatching(left, right, edges);
        int pairs = 0;
        double total = 0.0;
        std::vector<bool> taken(right, false);
        for (int i = 0; i < left; ++i) {
            if (got[i] < 0)
                continue;
            ASSERT_GE(cost[i][got[i]], 0.0) << "paired along a missing edge";
            ASSERT_FALSE(taken[got[i]]) << "one right item paired twice";
            taken[got[i]] = true;
            ++pairs;
            total += cost[i][got[i]];
        }
        ASSERT_EQ(pairs, bestPairs) << "round " << round;
        ASSERT_NEAR(total, bestCost, 1e-9) << "round " << round;
        EXPECT_EQ(MinCostMatching(left, right, edges), got) << "not deterministic";
    }
}

} // namespace
