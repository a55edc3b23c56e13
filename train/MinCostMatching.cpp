// SPDX-License-Identifier: GPL-3.0-or-later
#include "train/MinCostMatching.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <queue>
#include <utility>

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The assignment problem with a private "unpaired" column for every row, so that every row can
// always be placed. Rows and columns carry potentials that keep every reduced cost (cost plus the
// row's potential minus the column's) at zero or above, and zero on every pairing made.
class CAssignment {
public:
    CAssignment(int rows, int columns, const std::vector<CCandidateEdge>& edges)
        : m_columns(columns), m_out(rows), m_rowOfColumn(columns + rows, -1),
          m_columnOfRow(rows, -1), m_rowPotential(rows, 0.0),
          m_columnPotential(columns + rows, 0.0), m_columnDist(columns + rows, kInfinity),
          m_columnVia(columns + rows, -1), m_rowDist(rows, kInfinity) {
        double most = 0.0;
        for (const CCandidateEdge& e : edges)
            most = std::max(most, e.m_cost);
        // Leaving a row unpaired costs more than pairing every row along its dearest edge.
        const double unpaired = 1.0 + 2.0 * most * (rows + 1);
        for (const CCandidateEdge& e : edges)
            m_out[e.m_left].push_back({e.m_right, e.m_cost});
        for (int r = 0; r < rows; ++r)
            m_out[r].push_back({columns + r, unpaired});
    }

    void AddRow(int row) {
        using Entry = std::pair<double, int>; // distance, node (rows as -1 - row)
        std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> queue;
        std::vector<int> rowsSeen{row}, columnsSeen;
        m_rowDist[row] = 0.0;
        queue.push({0.0, -1 - row});
        int target = -1;
        double reach = 0.0;
        while (!queue.empty()) {
            const auto [d, node] = queue.top();
            queue.pop();
            if (node < 0) {
                const int r = -1 - node;
                if (d > m_rowDist[r])
                    continue;
                for (const auto& [c, cost] : m_out[r]) {
                    if (c == m_columnOfRow[r])
                        continue; // its own pairing leads back, not forward
                    // Rounding may leave a reduced cost a trace below zero.
                    const double reduced =
                        std::max(0.0, cost + m_rowPotential[r] - m_columnPotential[c]);
                    if (d + reduced < m_columnDist[c]) {
                        if (m_columnDist[c] == kInfinity)
                            columnsSeen.push_back(c);
                        m_columnDist[c] = d + reduced;
                        m_columnVia[c] = r;
                        queue.push({m_columnDist[c], c});
                    }
                }
            } else {
                const int c = node;
                if (d > m_columnDist[c])
                    continue;
                const int r = m_rowOfColumn[c];
                if (r < 0) {
                    target = c;
                    reach = d;
                    break;
                }
                // The pairing edge back to its row is tight: reduced cost 0.
                if (d < m_rowDist[r]) {
                    if (m_rowDist[r] == kInfinity)
                        rowsSeen.push_back(r);
                    m_rowDist[r] = d;
                    queue.push({d, -1 - r});
                }
            }
        }
        // Each node reached short of the target takes its distance into its potential (all of
        // them less the target's distance, which changes no reduced cost); the nodes beyond stay.
        // Every reduced cost stays at zero or above, and the path found becomes tight.
        for (int r : rowsSeen) {
            if (m_rowDist[r] < reach)
                m_rowPotential[r] -= reach - m_rowDist[r];
            m_rowDist[r] = kInfinity;
        }
        for (int c : columnsSeen) {
            if (m_columnDist[c] < reach)
                m_columnPotential[c] -= reach - m_columnDist[c];
            m_columnDist[c] = kInfinity;
        }
        // Every row has its own free column, so a target is always found.
        for (int c = target; c >= 0;) {
            const int r = m_columnVia[c];
            const int previous = m_columnOfRow[r];
            m_rowOfColumn[c] = r;
            m_columnOfRow[r] = c;
            c = r == row ? -1 : previous;
        }
    }

    // The real column of each row, or -1 for one left unpaired.
    std::vector<int> Result() const {
        std::vector<int> result(m_columnOfRow.size(), -1);
        for (size_t r = 0; r < result.size(); ++r)
            if (m_columnOfRow[r] < m_columns)
                result[r] = m_columnOfRow[r];
        return result;
    }

private:
    int m_columns;
    std::vector<std::vector<std::pair<int, double>>> m_out; // row -> (column, cost)
    std::vector<int> m_rowOfColumn;
    std::vector<int> m_columnOfRow;
    std::vector<double> m_rowPotential;
    std::vector<double> m_columnPotential;
    std::vector<double> m_columnDist; // of the search under way; infinity elsewhere
    std::vector<int> m_columnVia;     // the row a column was reached from
    std::vector<double> m_rowDist;
};

} // namespace

std::vector<int> MinCostMatching(int leftCount, int rightCount,
                                 const std::vector<CCandidateEdge>& edges) {
    CAssignment assignment(leftCount, rightCount, edges);
    for (int r = 0; r < leftCount; ++r)
        assignment.AddRow(r);
    return assignment.Result();
}
