#include "view/RadiantPoint.h"

#include "sky/Projection.h"

CPoint RadiantScreenPoint(double radiantRA, double radiantDec, double centerRA, double centerDec,
                          double scale, const CRect& client) {
    const int x0 = (client.right - client.left) / 2;
    const int y0 = (client.bottom - client.top) / 2;
    return RadiantChartPoint(
        ProjectToChart(radiantRA, radiantDec, centerRA, centerDec, scale, x0, y0), x0, y0);
}
