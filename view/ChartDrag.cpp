// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/ChartDrag.h"

#include "view/Navigation.h"

namespace {

// How often the centre is corrected so that the grabbed position lands on the pointer's pixel.
constexpr int kRefinements = 4;

// The centre drawn as far from the origin, the other way, as a point went from `from` to `to`:
// a pan by that many pixels through the middle of the chart.
std::optional<CSkyPosition> ShiftedCentre(const CChartView& view, const CRect& client, CPoint from,
                                          CPoint to) {
    const CPoint origin = ChartOrigin(client);
    return UnprojectFromChart(CPoint(origin.x - (to.x - from.x), origin.y - (to.y - from.y)), view,
                              client);
}

double WrappedRA(double ra) {
    if (ra < 0)
        return ra + kRaWrap;
    if (ra > kRaWrap)
        return ra - kRaWrap;
    return ra;
}

} // namespace

std::optional<CSkyPosition> DraggedCentre(const CChartView& start, const CRect& client, CPoint from,
                                          CPoint to) {
    // Past a pole the centre would come down on the other side with its right ascension turned
    // round: it stops at the limit and follows the pointer only across.
    const double asked = start.m_centerDec + (to.y - from.y) / start.m_scale;
    if (!(asked < kDecLimit && asked > -kDecLimit)) {
        std::optional<CSkyPosition> across =
            ShiftedCentre(start, client, from, CPoint(to.x, from.y));
        if (!across)
            return std::nullopt;
        return CSkyPosition{WrappedRA(across->m_ra), DeclinationWithinLimits(asked)};
    }

    std::optional<CSkyPosition> centre = ShiftedCentre(start, client, from, to);
    const std::optional<CSkyPosition> grabbed = UnprojectFromChart(from, start, client);
    if (!centre)
        return std::nullopt;
    // Away from the middle of the chart a shift leaves the grabbed position a little off the
    // pointer; the remainder is shifted again until it lands on the pointer's pixel.
    CChartView view = start;
    for (int i = 0; grabbed && i < kRefinements; ++i) {
        view.m_centerRA = centre->m_ra;
        view.m_centerDec = centre->m_dec;
        const CChartProjection p =
            CChartProjector(view, client).Project(grabbed->m_ra, grabbed->m_dec);
        if (p.outcome != CChartProjection::Outcome::Regular || p.point == to)
            break;
        const std::optional<CSkyPosition> better = ShiftedCentre(view, client, p.point, to);
        if (!better || !(better->m_dec < kDecLimit && better->m_dec > -kDecLimit))
            break;
        centre = better;
    }
    return CSkyPosition{WrappedRA(centre->m_ra), DeclinationWithinLimits(centre->m_dec)};
}
