// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One star of the catalogue.

#include "platform/core/CString.h"

#include "sky/Projection.h"

class CStar {
public:
    // Takes the position in radians, already converted from the file's units.
    CStar(const CString& name, const CString& extraName, double ra, double dec, double mag);

    // Fills m_x, m_y for the view centre (alpha0, delta0), scale s and screen origin (x0, y0).
    void Project(double alpha0, double delta0, double s, int x0, int y0);
    void Project(const CChartProjector& projector);

    CString m_name;      // "-" marks a star without a name
    CString m_extraName; // shown after the name in the report
    double m_ra;         // radians
    double m_dec;        // radians
    double m_mag;        // lower is brighter
    int m_x = 0;         // screen point from the last projection pass
    int m_y = 0;

private:
    CProjectionCache m_cache; // of m_ra, m_dec, kept across passes
};
