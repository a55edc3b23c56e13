// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One-to-one pairing of two sets along allowed edges: as many pairs as the edges allow, and among
// those pairings the one of least total cost. Sparse and local, so that a long run with
// thousands of meteors and sightings stays quick: each left item in turn is added by a shortest
// augmenting path (Dijkstra over reduced costs, stopped at the first free right item), a left
// item left unpaired costing more than any pairing could.

#include <vector>

struct CCandidateEdge {
    int m_left = 0;
    int m_right = 0;
    double m_cost = 0.0; // not negative
};

// For each left item, the right item it is paired with, or -1. The result depends only on the
// edges and their order: equal choices are settled by the lower index.
std::vector<int> MinCostMatching(int leftCount, int rightCount,
                                 const std::vector<CCandidateEdge>& edges);
