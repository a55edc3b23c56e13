// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One constellation name label.

#include "platform/core/CString.h"

#include "sky/Projection.h"

class CConLabel {
public:
    // ra in thousandths of an hour and dec in hundredths of a degree, as the file holds them.
    CConLabel(int ra, int dec, const CString& name);

    // Fills m_x, m_y for the view centre (alpha0, delta0), scale s and screen origin (x0, y0).
    void Project(double alpha0, double delta0, double s, int x0, int y0);
    void Project(const CChartProjector& projector);

    double m_ra;  // radians, of the label's anchor point
    double m_dec; // radians
    int m_x = 0;  // screen point of the anchor from the last projection pass
    int m_y = 0;
    CString m_name;

private:
    CProjectionCache m_cache; // of m_ra, m_dec, kept across passes
};
