#include "train/MinCostMatching.h"

#include <functional>
#include <limits>
#include <queue>
#include <utility>

namespace {

struct Arc {
    int to;
    int capacity;
    double cost;
};

// A flow network: source -> left items -> right items -> sink, unit capacities.
class Network {
public:
    explicit Network(int nodes) : m_out(nodes) {}

    void AddArc(int from, int to, double cost) {
        m_out[from].push_back(static_cast<int>(m_arcs.size()));
        m_arcs.push_back({to, 1, cost});
        m_out[to].push_back(static_cast<int>(m_arcs.size()));
        m_arcs.push_back({from, 0, -cost});
    }

    // Sends unit flows along shortest paths until the sink cannot be reached any more.
    void Run(int source, int sink) {
        const int n = static_cast<int>(m_out.size());
        std::vector<double> potential(n, 0.0);
        for (;;) {
            std::vector<double> dist(n, kInfinity);
            std::vector<int> via(n, -1);
            using Entry = std::pair<double, int>;
            std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> queue;
            dist[source] = 0.0;
            queue.push({0.0, source});
            while (!queue.empty()) {
                const auto [d, u] = queue.top();
                queue.pop();
                if (d > dist[u])
                    continue;
                for (int a : m_out[u]) {
                    const Arc& arc = m_arcs[a];
                    if (arc.capacity == 0)
                        continue;
                    // Reduced costs are never negative; rounding may leave a trace below 0.
                    double reduced = arc.cost + potential[u] - potential[arc.to];
                    if (reduced < 0.0)
                        reduced = 0.0;
                    if (d + reduced < dist[arc.to]) {
                        dist[arc.to] = d + reduced;
                        via[arc.to] = a;
                        queue.push({dist[arc.to], arc.to});
                    }
                }
            }
            if (dist[sink] == kInfinity)
                return;
            for (int v = 0; v < n; ++v)
                if (dist[v] < kInfinity)
                    potential[v] += dist[v];
            for (int v = sink; v != source; v = m_arcs[via[v] ^ 1].to) {
                m_arcs[via[v]].capacity -= 1;
                m_arcs[via[v] ^ 1].capacity += 1;
            }
        }
    }

    // The node that the saturated arc leaving `from` leads to among [first, last), or -1.
    int FlowTarget(int from, int first, int last) const {
        for (int a : m_out[from]) {
            const Arc& arc = m_arcs[a];
            if ((a & 1) == 0 && arc.capacity == 0 && arc.to >= first && arc.to < last)
                return arc.to;
        }
        return -1;
    }

private:
    static constexpr double kInfinity = std::numeric_limits<double>::infinity();
    std::vector<std::vector<int>> m_out;
    std::vector<Arc> m_arcs;
};

} // namespace

std::vector<int> MinCostMatching(int leftCount, int rightCount,
                                 const std::vector<CCandidateEdge>& edges) {
    // Nodes: 0 source, 1..leftCount left items, then the right items, then the sink.
    const int firstRight = 1 + leftCount;
    const int sink = firstRight + rightCount;
    Network net(sink + 1);
    for (int i = 0; i < leftCount; ++i)
        net.AddArc(0, 1 + i, 0.0);
    for (const CCandidateEdge& e : edges)
        net.AddArc(1 + e.m_left, firstRight + e.m_right, e.m_cost);
    for (int j = 0; j < rightCount; ++j)
        net.AddArc(firstRight + j, sink, 0.0);
    net.Run(0, sink);

    std::vector<int> rightOfLeft(leftCount, -1);
    for (int i = 0; i < leftCount; ++i) {
        const int target = net.FlowTarget(1 + i, firstRight, sink);
        if (target >= 0)
            rightOfLeft[i] = target - firstRight;
    }
    return rightOfLeft;
}
