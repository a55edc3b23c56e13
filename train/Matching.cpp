// SPDX-License-Identifier: GPL-3.0-or-later
#include "train/Matching.h"

#include "train/MinCostMatching.h"

#include <algorithm>
#include <cmath>

namespace {

// How early a sighting from paper may be: its time is the meteor's whole second.
constexpr double kPaperSlackSec = 1.0;
// Weight of the squared delay, far below any real cost difference: it only settles ties, in
// favour of pairing in order (the sum of squares is least when no two pairs cross).
constexpr double kTieWeight = 1e-6;

double Distance(CPoint a, CPoint b) {
    return std::hypot(double(a.x) - b.x, double(a.y) - b.y);
}

// The distance of p from the segment a-b.
double DistanceToSegment(CPoint p, CPoint a, CPoint b) {
    const double dx = double(b.x) - a.x;
    const double dy = double(b.y) - a.y;
    const double len2 = dx * dx + dy * dy;
    double t = len2 > 0.0 ? ((double(p.x) - a.x) * dx + (double(p.y) - a.y) * dy) / len2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(a.x + t * dx - p.x, a.y + t * dy - p.y);
}

} // namespace

std::optional<double> PairCost(const CRunMeteor& meteor, const CSighting& sighting,
                               const CMatchOptions& options) {
    const double delay = double(sighting.m_timeMs - meteor.m_timeMs) / 1000.0;
    const double earliest = sighting.m_source == CSighting::Source::Paper ? -kPaperSlackSec : 0.0;
    if (delay < earliest || delay > options.m_toleranceSec)
        return std::nullopt;
    double cost = std::fabs(delay);
    if (sighting.m_plotted) {
        const CPoint a = meteor.m_drawnStart;
        const CPoint b = meteor.m_drawnEnd;
        if (DistanceToSegment(sighting.m_plotStart, a, b) > options.m_nearPx ||
            DistanceToSegment(sighting.m_plotEnd, a, b) > options.m_nearPx)
            return std::nullopt;
        const double error =
            (Distance(sighting.m_plotStart, a) + Distance(sighting.m_plotEnd, b)) / 2.0;
        cost += error / options.m_pixelsPerSecond;
    }
    return cost;
}

CMatch MatchSightings(const std::vector<CRunMeteor>& meteors, const std::vector<CSighting>& log,
                      const CMatchOptions& options) {
    // Meteors are shown in time order; the ones a sighting may stand for lie in a short stretch
    // before it, found by binary search, so a long run costs little.
    std::vector<int> order(meteors.size());
    for (size_t j = 0; j < order.size(); ++j)
        order[j] = int(j);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return meteors[a].m_timeMs < meteors[b].m_timeMs; });

    std::vector<CCandidateEdge> edges;
    for (size_t i = 0; i < log.size(); ++i) {
        const std::int64_t latest = log[i].m_timeMs + std::int64_t(kPaperSlackSec * 1000.0);
        const std::int64_t earliest =
            log[i].m_timeMs - std::int64_t(std::ceil(options.m_toleranceSec * 1000.0));
        auto first =
            std::lower_bound(order.begin(), order.end(), earliest,
                             [&](int j, std::int64_t t) { return meteors[j].m_timeMs < t; });
        for (auto it = first; it != order.end() && meteors[*it].m_timeMs <= latest; ++it) {
            const std::optional<double> cost = PairCost(meteors[*it], log[i], options);
            if (!cost)
                continue;
            const double delay = double(log[i].m_timeMs - meteors[*it].m_timeMs) / 1000.0;
            edges.push_back({int(i), *it, *cost + kTieWeight * delay * delay});
        }
    }

    CMatch match;
    match.m_meteorOfSighting = MinCostMatching(int(log.size()), int(meteors.size()), edges);
    match.m_sightingOfMeteor.assign(meteors.size(), -1);
    for (size_t i = 0; i < log.size(); ++i)
        if (match.m_meteorOfSighting[i] >= 0)
            match.m_sightingOfMeteor[match.m_meteorOfSighting[i]] = int(i);
    return match;
}
