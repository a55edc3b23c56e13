// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the document's projection passes keep of each point they project (a star, a label, each
// end of a segment), in two contiguous arrays in pass order: a short record read on every pass
// (the position it was computed for and its screen point) and the terms behind it. A point whose
// position and view are unchanged is the screen point kept; one whose view centre is unchanged is
// placed from the kept centre terms; otherwise its terms are computed again, the sine and cosine
// of its right ascension's distance from the centre by angle addition from sines and cosines kept
// for its position. Everything is compared bit for bit.

#include "platform/core/Geometry.h"
#include "sky/Projection.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

class CPointTable {
public:
    // Starts a pass of `points` points with projector.
    void Begin(const CChartProjector& projector, std::size_t points);
    // The screen point (see RecordChartPoint) of point i of the pass (i < points) at (ra, dec).
    CPoint Point(std::size_t i, double ra, double dec) {
        Seen& seen = m_seen[i];
        if (seen.m_viewPass == m_viewPass && Same(seen.m_ra, ra) && Same(seen.m_dec, dec))
            return seen.m_point;
        return Update(i, ra, dec);
    }

private:
    struct Seen {
        double m_ra = 0.0; // the position the rest was worked out for
        double m_dec = 0.0;
        CPoint m_point; // valid while m_viewPass is the table's
        std::uint32_t m_viewPass = 0;
        std::uint32_t m_centrePass = 0; // the terms are valid while this is the table's
    };
    struct Terms {
        double m_sinDec, m_cosDec, m_sinRa, m_cosRa; // of the position
        CCentreTerms m_centre;
    };

    static bool Same(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }
    CPoint Update(std::size_t i, double ra, double dec);

    const CChartProjector* m_projector = nullptr;
    // Numbers of the views and centres, a new one when the pass's differs from the last pass's.
    std::uint32_t m_viewPass = 0;
    std::uint32_t m_centrePass = 0;
    bool m_hasView = false;
    double m_alpha0 = 0.0, m_delta0 = 0.0, m_scale = 0.0;
    int m_x0 = 0, m_y0 = 0;
    CProjectionKind m_kind = CProjectionKind::Equidistant;
    std::vector<Seen> m_seen;
    std::vector<Terms> m_terms;
};
