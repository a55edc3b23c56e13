// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The chart projection: an azimuthal equidistant projection about the view centre, at a scale in
// pixels per radian, or on request a gnomonic one at the same scale at the centre. East is to the
// left of the origin and north above it.

#include "platform/core/Geometry.h"
#include "sky/ChartView.h"
#include "sky/Units.h"

#include <climits>
#include <cmath>
#include <optional>

// A position on the sky, in radians.
struct CSkyPosition {
    double m_ra;
    double m_dec;
};

// Where a sky position lands on the chart.
struct CChartProjection {
    enum class Outcome {
        Centre,  // within 0.0001 rad of the view centre (or the distance is undefined)
        FarSide, // more than 3.141 rad from the view centre
        Regular, // projected to `point`
        Hidden,  // not on a gnomonic chart (a quarter turn or more from the centre); `point` is
                 // far off any chart in the position's direction from the origin
    };
    Outcome outcome;
    CPoint point; // meaningful only for Regular and Hidden
};

// How far from the origin a Hidden position is put: beyond any window or printed page, yet small
// enough for drawing code to pass to the painter.
inline constexpr double kHiddenDistance = 1 << 24;

// The outcome for an angular distance rho from the view centre. A rho that is not a number
// (rounding put its cosine outside -1..1) counts as the centre.
CChartProjection::Outcome ClassifyDistance(double rho);

// A double truncated toward zero to an int. Values beyond the int range, which only an absurd
// scale produces, are clamped and a NaN gives 0, so the conversion is always defined. Inline: the
// star pass classes every star with it.
inline int TruncateToInt(double v) {
    if (std::isnan(v))
        return 0;
    if (v <= static_cast<double>(INT_MIN))
        return INT_MIN;
    if (v >= static_cast<double>(INT_MAX))
        return INT_MAX;
    return static_cast<int>(v);
}

// The terms of a projection that depend only on the position and the view centre, not on the
// scale or the screen origin.
struct CCentreTerms {
    double sinDAlpha; // of the right ascension's distance from the centre's
    double cosDAlpha;
    double rho;    // angular distance from the centre
    double sinRho; // its sine, for a regular outcome only
};

// What a catalogue record keeps of its projection between passes. Its position does not change,
// so the sine and cosine of its declination are computed once; and while the view centre stays
// the same (a repaint, a zoom, a new limiting magnitude) so are the centre terms, and a pass only
// scales and places the point. Whatever the position or the centre changes is computed again.
// Everything is compared bit for bit, so the point is always the one a fresh projection gives.
class CProjectionCache {
private:
    friend class CChartProjector;
    bool m_hasDeclination = false;
    bool m_hasTerms = false;
    double m_delta = 0.0;
    double m_sinDelta = 0.0;
    double m_cosDelta = 1.0;
    double m_alpha = 0.0; // the terms were computed for this right ascension and centre
    double m_alpha0 = 0.0;
    double m_delta0 = 0.0;
    CCentreTerms m_terms{};
};

// The view parameters of one projection pass, with the sine and cosine of the centre's
// declination computed once: the pass projects every star with the same centre.
class CChartProjector {
public:
    CChartProjector(double alpha0, double delta0, double s, int x0, int y0,
                    CProjectionKind kind = CProjectionKind::Equidistant);
    // The projection of view onto client in the view's projection, the origin at
    // ChartOrigin(client).
    CChartProjector(const CChartView& view, const CRect& client);

    CChartProjection Project(double alpha, double delta) const;
    // The screen point a catalogue record keeps for (alpha, delta): see RecordChartPoint. The
    // record's cache is brought up to date and used.
    CPoint RecordPoint(double alpha, double delta, CProjectionCache& cache) const;

    double Alpha0() const { return m_alpha0; }
    double Delta0() const { return m_delta0; }
    double Scale() const { return m_scale; }
    int X0() const { return m_x0; }
    int Y0() const { return m_y0; }
    CProjectionKind Kind() const { return m_kind; }
    double SinAlpha0() const { return m_sinAlpha0; }
    double CosAlpha0() const { return m_cosAlpha0; }
    double SinDelta0() const { return m_sinDelta0; }
    double CosDelta0() const { return m_cosDelta0; }

private:
    [[gnu::always_inline]] CCentreTerms Terms(double alpha, double sinDelta, double cosDelta) const;
    [[gnu::always_inline]] CCentreTerms DistanceTerms(double sinDAlpha, double cosDAlpha,
                                                      double sinDelta, double cosDelta) const;
    [[gnu::always_inline]] CChartProjection Place(const CCentreTerms& t, double sinDelta,
                                                  double cosDelta) const;

    double m_alpha0;
    double m_delta0;
    double m_sinDelta0;
    double m_cosDelta0;
    double m_sinAlpha0;
    double m_cosAlpha0;
    double m_scale;
    int m_x0;
    int m_y0;
    CProjectionKind m_kind;
};

// The azimuthal equidistant projection of (alpha, delta) for the view centre (alpha0, delta0),
// scale s and screen origin (x0, y0). No state, no side effects.
CChartProjection ProjectToChart(double alpha, double delta, double alpha0, double delta0, double s,
                                int x0, int y0);

// The screen point a catalogue record (star, label, segment end) keeps for a projection: the
// origin at the centre, the left edge at the origin's height on the far side, the point far off
// when hidden.
CPoint RecordChartPoint(const CChartProjection& p, int x0, int y0);

// The screen point of the radiant marker: the origin at the centre, the top edge at the origin's
// x on the far side, the point far off in the radiant's direction when hidden.
CPoint RadiantChartPoint(const CChartProjection& p, int x0, int y0);

// The screen origin of a projection onto client: ((left + right) div 2, (top + bottom) div 2).
CPoint ChartOrigin(const CRect& client);

// The sky position that lands on pixel of client for view: the inverse of the view's projection
// with the origin at ChartOrigin(client). A pixel within 0.0001 rad of the origin's angle is the
// view centre itself, as the projection puts everything that close on the origin. On an
// equidistant chart a pixel more than 3.141 rad from the centre at this scale has no position
// (the projection sends those to the far side point); on a gnomonic chart every pixel has one.
// No pixel has one at a scale that is not positive.
std::optional<CSkyPosition> UnprojectFromChart(CPoint pixel, const CChartView& view,
                                               const CRect& client);

// The angular distance from the centre, radians, of a pixel `pixels` away from the origin at
// scale in projection: pixels / scale on an equidistant chart, its arc tangent on a gnomonic one.
double ChartDistanceAngle(double pixels, double scale, CProjectionKind projection);

// The field radius in degrees shown for a client area `clientHeight` pixels high at scale:
// clientHeight x kFieldRadius / scale x 180, evaluated left to right.
constexpr double FieldRadiusDegrees(int clientHeight, double scale) {
    return clientHeight * kFieldRadius / scale * kHalfTurnDegrees;
}
// The scale that gives a field radius of radiusDegrees: clientHeight x kFieldRadius /
// radiusDegrees x 180, evaluated left to right.
constexpr double ScaleForFieldRadius(int clientHeight, double radiusDegrees) {
    return clientHeight * kFieldRadius / radiusDegrees * kHalfTurnDegrees;
}
