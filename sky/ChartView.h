// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the chart shows: the view centre, the scale, the limiting magnitude, the radiant and the
// projection. The projection pass, the radiant marker, the status texts, the settings and the
// benchmarks all take the view as this one value.

// How the sky is laid on the chart about the view centre.
enum class CProjectionKind {
    // Distances from the centre kept true: a point rho radians away lands rho x scale pixels out.
    Equidistant,
    // Every great circle a straight line, as plotting charts need: a point rho radians away
    // lands tan(rho) x scale pixels out, so the scale at the centre is the same. Points a
    // quarter turn or more from the centre are not on the chart.
    Gnomonic,
};

struct CChartView {
    double m_centerRA;   // radians
    double m_centerDec;  // radians
    double m_scale;      // pixels per radian
    double m_limitMag;   // stars fainter than this are not drawn
    double m_radiantRA;  // radians
    double m_radiantDec; // radians
    CProjectionKind m_projection = CProjectionKind::Equidistant;
};

// The view the program starts with.
inline constexpr CChartView kDefaultChartView{
    2.2034131944444, -0.068068, 446.21154246822704, 4.5, 2.6135534722222, 0.38397333333333,
};
