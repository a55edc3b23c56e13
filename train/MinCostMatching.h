#pragma once
// One-to-one pairing of two sets along allowed edges: as many pairs as the edges allow, and among
// those pairings the one of least total cost. Sparse, so that a long run with many meteors and
// sightings stays quick: successive shortest paths with potentials.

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
