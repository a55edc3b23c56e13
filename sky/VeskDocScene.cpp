// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogue projected for a picture other than the window's chart.
#include "sky/VeskDoc.h"

#include "sky/Projection.h"

CChartScene CVeskDoc::ProjectScene(const CChartView& view, CRect rect) const {
    const CPoint origin = ChartOrigin(rect);
    const int x0 = origin.x;
    const int y0 = origin.y;
    const CChartProjector projector(view, rect);
    const auto pointOf = [&](double alpha, double delta) {
        return RecordChartPoint(projector.Project(alpha, delta), x0, y0);
    };

    CChartScene scene;
    for (int i = 1; i <= m_starCount; ++i) {
        const CStar& star = *m_stars[i];
        const CPoint p = pointOf(star.m_ra, star.m_dec);
        if (rect.PtInRect(p) && star.m_mag <= view.m_limitMag)
            scene.stars.push_back({p, &star});
    }
    for (int j = 1; j < kConstellations; ++j) {
        if (const CConLabel* label = m_conLabels[j].get())
            scene.labels.push_back({pointOf(label->m_ra, label->m_dec), label, j});
        for (const auto& line : m_conLines[j])
            scene.lines.push_back(
                {pointOf(line->m_ra1, line->m_dec1), pointOf(line->m_ra2, line->m_dec2), j});
    }
    return scene;
}
