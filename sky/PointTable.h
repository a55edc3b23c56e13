// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the document's projection passes keep of each point they project (a star, a label, each
// end of a segment), in pass order. A pass first notes the position of every point, then works
// out in one run down the table what the kept values do not give: nothing for a point whose
// position and view are unchanged; only the scaling and placing when the view centre is
// unchanged; otherwise its centre terms as well, from the sines and cosines kept for its position.
//
// The centre terms come from a quick form of the projection: the right ascension's distance from
// the centre by angle addition, an arc cosine of our own and a square root for the sine of the
// angular distance. It differs from the plain formula (CChartProjector::Project) by far less than
// a bound worked out for each point from how much the plain formula's own rounding can move it.
// A point that lands within that bound of a pixel edge, or of the distance at which the centre or
// the far side begins, is projected by the plain formula instead; so every point is on the pixel
// the plain formula gives. Positions are compared bit for bit.

#include "platform/core/Geometry.h"
#include "sky/Projection.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

class CPointTable {
public:
    // Starts a pass of `points` points with projector, which must outlive the pass. True when
    // the view is that of the last pass, so that every point not moved since is kept.
    bool Begin(const CChartProjector& projector, std::size_t points);
    // Point i of the pass (i < points) is at (ra, dec).
    void Note(std::size_t i, double ra, double dec) {
        const Position& p = m_positions[i];
        if (!p.m_known || !Same(p.m_ra, ra) || !Same(p.m_dec, dec))
            Move(i, ra, dec);
    }
    // Works out every point of the pass that is not kept; false when there was none.
    bool Place();
    // The screen point (see RecordChartPoint) of point i, once placed.
    CPoint At(std::size_t i) const { return m_positions[i].m_point; }

private:
    // What a pass reads of every point: where it was noted and the screen point kept for it.
    struct Position {
        double m_ra = 0.0;
        double m_dec = 0.0;
        CPoint m_point;
        bool m_known = false; // false until first noted
        bool m_moved = false; // noted at a new position this pass
    };
    struct Sines {
        double m_sinRa = 0.0, m_cosRa = 1.0, m_sinDec = 0.0, m_cosDec = 1.0;
    };
    // How a point is placed for its centre terms.
    enum class Placing : std::uint8_t { Centre, FarSide, Regular, Hidden, Plain };
    struct Terms {
        // The offsets east and north (see CChartProjector) before stretching.
        double m_east = 0.0, m_north = 0.0;
        // What scales the offsets: times the scale for a regular point, times the hidden
        // distance for a hidden one.
        double m_stretch = 0.0;
        // How far, per unit of that scale, the plain formula's pixel may lie from this one.
        double m_slack = 0.0;
        Placing m_placing = Placing::Plain;
    };

    static bool Same(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }
    void Move(std::size_t i, double ra, double dec);
    void CentreTerms(std::size_t i);
    CPoint PointOf(std::size_t i) const;

    const CChartProjector* m_projector = nullptr;
    std::size_t m_count = 0;
    bool m_newCentre = true;
    bool m_newView = true;
    bool m_anyMoved = false;
    // The view of the last pass, and the bound on rounding errors that its centre calls for.
    bool m_hasView = false;
    double m_alpha0 = 0.0, m_delta0 = 0.0, m_scale = 0.0;
    int m_x0 = 0, m_y0 = 0;
    CProjectionKind m_kind = CProjectionKind::Equidistant;
    double m_error = 0.0;
    std::vector<Position> m_positions;
    std::vector<Sines> m_sines;
    std::vector<Terms> m_terms;
};
