// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pairs the trainee's sightings with the meteors of a run, one to one. A sighting may stand for
// a meteor that came at most the tolerance before it (a sighting from paper, noted in whole
// seconds, also up to a second before it); a plotted sighting also needs the meteor's streak
// near its plot. Among the pairings with the most pairs, the one of least total cost (the delay
// in seconds plus the plotting error in pixels over m_pixelsPerSecond) is chosen; pairings of
// equal cost are settled in favour of keeping sightings in the order of their meteors.

#include "train/RunRecord.h"

#include <optional>
#include <vector>

struct CMatchOptions {
    double m_toleranceSec = 5.0;
    double m_nearPx = 80.0;          // farthest a plotted end may lie from the streak
    double m_pixelsPerSecond = 20.0; // plotting error that weighs as much as a second of delay
};

struct CMatch {
    std::vector<int> m_meteorOfSighting; // per sighting: the meteor's index, or -1
    std::vector<int> m_sightingOfMeteor; // per meteor: the sighting's index, or -1
};

// The cost of pairing the sighting with the meteor, or nothing when they cannot be paired.
std::optional<double> PairCost(const CRunMeteor& meteor, const CSighting& sighting,
                               const CMatchOptions& options);

CMatch MatchSightings(const std::vector<CRunMeteor>& meteors, const std::vector<CSighting>& log,
                      const CMatchOptions& options);
