// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChartView.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>

namespace bench {

CVeskView& ChartView() {
    static CVeskView* chart = [] {
        auto* view = new CVeskView(&ShippedCatalogue());
        view->resize(kWidth, kHeight);
        view->Display().m_showStarNames = 1;
        view->Display().m_showConNames = 1;
        view->Display().m_showConLines = 1;
        view->Display().m_showRadiant = 1;
        view->show();
        QCoreApplication::processEvents();
        if (view->width() != kWidth || view->height() != kHeight) {
            std::fprintf(stderr, "the chart view is %d x %d, not %d x %d\n", view->width(),
                         view->height(), kWidth, kHeight);
            std::exit(1);
        }
        return view;
    }();
    return *chart;
}

void SetView(CVeskView& chart, const CChartView& view) {
    chart.ChartView() = view;
}

} // namespace bench
