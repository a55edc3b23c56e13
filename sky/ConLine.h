// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One straight segment of a constellation figure.

#include "sky/Projection.h"

class CConLine {
public:
    // Right ascensions in thousandths of an hour, declinations in hundredths of a degree, as the
    // file holds them.
    CConLine(int ra1, int dec1, int ra2, int dec2);

    // Projects both end points, each on its own, for the view centre (alpha0, delta0), scale s
    // and screen origin (x0, y0).
    void Project(double alpha0, double delta0, double s, int x0, int y0);
    void Project(const CChartProjector& projector);

    double m_ra1; // first end point, radians
    double m_dec1;
    double m_ra2; // second end point, radians
    double m_dec2;
    int m_x1 = 0; // screen points from the last projection pass
    int m_y1 = 0;
    int m_x2 = 0;
    int m_y2 = 0;

private:
    CProjectionCache m_cache1; // of the first end, kept across passes
    CProjectionCache m_cache2; // of the second end
};
