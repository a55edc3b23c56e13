// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/Horizon.h"

#include "platform/gdi/PixelFill.h"
#include "realsky/MeteorSight.h"
#include "sky/Projection.h"
#include "sky/SkyGeometry.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Strips of 2° of azimuth, with points every 10° of altitude down to the nadir: fine enough
// that the horizon's edge looks round at any zoom of the chart.
constexpr int kAzimuthSteps = 180;
constexpr int kAltitudeSteps = 9;
constexpr int kHorizonSteps = 240;
// Points nearer than this to the chart's far point (opposite its centre), or further than this
// from the centre of a gnomonic chart, lie far off the client area and are left out, since the
// projection tears the sky apart there.
constexpr double kNearFarPoint = 15.0 * kDegree;
constexpr double kGnomonicReach = 85.0 * kDegree;

// The chart point of a position, or false when it is where the projection tears.
bool ChartPointOf(const CChartProjector& projector, const CChartView& view, CSkyPosition p,
                  QPointF& point) {
    const double fromCentre = AngularDistance({view.m_centerRA, view.m_centerDec}, p);
    if (view.m_projection == CProjectionKind::Gnomonic ? fromCentre > kGnomonicReach
                                                       : fromCentre > kPi - kNearFarPoint)
        return false;
    const CChartProjection c = projector.Project(p.m_ra, p.m_dec);
    if (c.outcome == CChartProjection::Outcome::Centre) {
        point = QPointF(projector.X0(), projector.Y0());
        return true;
    }
    if (c.outcome != CChartProjection::Outcome::Regular)
        return false;
    point = QPointF(c.point.x, c.point.y);
    return true;
}

} // namespace

QPainterPath CChartHorizon::GroundPath(const CChartView& view, const CRect& client) const {
    // On the equidistant chart the horizon is a closed curve about the chart's centre, with the
    // ground outside it when the centre is above the horizon and inside it when below: one
    // polygon, cheap to fill. Only when the horizon passes close to the chart's far point (the
    // centre within kNearFarPoint of the horizon) does the projection tear it, and on the
    // gnomonic chart it may not close: then the ground is built of strips.
    const double centreAltitude = m_sky.Altitude({view.m_centerRA, view.m_centerDec});
    if (view.m_projection == CProjectionKind::Equidistant &&
        std::fabs(centreAltitude) > kNearFarPoint) {
        const QPainterPath horizon = HorizonLine(view, client);
        QPainterPath ground;
        ground.setFillRule(Qt::OddEvenFill);
        if (centreAltitude > 0.0)
            ground.addRect(
                QRectF(client.left - 1, client.top - 1, client.Width() + 2, client.Height() + 2));
        ground.addPath(horizon);
        return ground;
    }
    return GroundStrips(view, client);
}

QPainterPath CChartHorizon::GroundStrips(const CChartView& view, const CRect& client) const {
    const CChartProjector projector(view, client);
    // The chart points of a grid of the lower half of the sky, shared by neighbouring strips.
    constexpr int kColumns = kAzimuthSteps + 1, kRows = kAltitudeSteps + 1;
    std::vector<QPointF> grid(kColumns * kRows);
    std::vector<char> valid(kColumns * kRows);
    for (int a = 0; a < kColumns; ++a)
        for (int k = 0; k < kRows; ++k) {
            const CHorizontal d{-0.5 * kPi * k / kAltitudeSteps, 2 * kPi * a / kAzimuthSteps};
            valid[a * kRows + k] =
                ChartPointOf(projector, view, m_sky.Equatorial(d), grid[a * kRows + k]);
        }
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    for (int a = 0; a < kAzimuthSteps; ++a) {
        bool whole = true;
        for (int k = 0; k < kRows; ++k)
            whole = whole && valid[a * kRows + k] && valid[(a + 1) * kRows + k];
        if (!whole) // a strip the projection tears lies off the chart's window
            continue;
        QPolygonF strip;
        for (int k = 0; k < kRows; ++k)
            strip << grid[a * kRows + k];
        for (int k = kRows; k-- > 0;)
            strip << grid[(a + 1) * kRows + k];
        path.addPolygon(strip);
        path.closeSubpath();
    }
    return path;
}

template <typename Along>
void CChartHorizon::AddCurve(QPainterPath& path, const CChartView& view, const CRect& client,
                             int steps, Along along) const {
    const CChartProjector projector(view, client);
    bool drawing = false;
    for (int k = 0; k <= steps; ++k) {
        QPointF p;
        if (!ChartPointOf(projector, view, m_sky.Equatorial(along(k)), p)) {
            drawing = false;
            continue;
        }
        if (drawing)
            path.lineTo(p);
        else
            path.moveTo(p);
        drawing = true;
    }
}

QPainterPath CChartHorizon::HorizonLine(const CChartView& view, const CRect& client) const {
    QPainterPath line;
    AddCurve(line, view, client, kHorizonSteps, [](int k) {
        return CHorizontal{0.0, 2 * kPi * k / kHorizonSteps};
    });
    return line;
}

QPainterPath CChartHorizon::AltAzGrid(const CChartView& view, const CRect& client) const {
    QPainterPath grid;
    for (int altitude = kAltAzGridAltitudeStep; altitude < 90; altitude += kAltAzGridAltitudeStep)
        AddCurve(grid, view, client, kHorizonSteps, [altitude](int k) {
            return CHorizontal{altitude * kDegree, 2 * kPi * k / kHorizonSteps};
        });
    constexpr int kTop = 90 - kAltAzGridAltitudeStep;
    for (int azimuth = 0; azimuth < 360; azimuth += kAltAzGridAzimuthStep)
        AddCurve(grid, view, client, kTop, [azimuth](int k) {
            return CHorizontal{k * kDegree, azimuth * kDegree};
        });
    return grid;
}

std::vector<CCompassPoint> CChartHorizon::CompassPoints(const CChartView& view,
                                                        const CRect& client) const {
    const CChartProjector projector(view, client);
    std::vector<CCompassPoint> points;
    for (int which = 0; which < 4; ++which) {
        QPointF at;
        if (ChartPointOf(projector, view, m_sky.Equatorial({0.0, which * 0.5 * kPi}), at) &&
            QRectF(client.left, client.top, client.Width(), client.Height()).contains(at))
            points.push_back({at, which});
    }
    return points;
}

CChartHorizon::CChartHorizon(const CLocalSky& sky, double extinction)
    : m_sky(sky), m_extinction(extinction), m_dimming(kDimmingSteps) {
    for (int i = 0; i < kDimmingSteps; ++i)
        m_dimming[std::size_t(i)] =
            float(ExtinctionBelowZenith(std::asin(double(i) / (kDimmingSteps - 1)), extinction));
}

double CChartHorizon::Dimming(double ra, double dec) const {
    const double up = m_sky.SineOfAltitude({ra, dec});
    if (up < 0.0)
        return -1.0;
    // Between the table's steps the dimming is interpolated; it changes smoothly except at the
    // horizon itself, where the first step already reaches several magnitudes.
    const double at = std::min(up, 1.0) * (kDimmingSteps - 1);
    const int i = std::min(static_cast<int>(at), kDimmingSteps - 2);
    const double f = at - i;
    return m_dimming[std::size_t(i)] * (1.0 - f) + m_dimming[std::size_t(i) + 1] * f;
}

QString CompassPointName(int which) {
    static const char* const kNames[] = {
        QT_TRANSLATE_NOOP("ViewTexts", "北"), QT_TRANSLATE_NOOP("ViewTexts", "東"),
        QT_TRANSLATE_NOOP("ViewTexts", "南"), QT_TRANSLATE_NOOP("ViewTexts", "西")};
    return QCoreApplication::translate("ViewTexts", kNames[which & 3]);
}

CGroundPicture::CGroundPicture(QSize deviceSize, double scale, const QPainterPath& ground,
                               const QPainterPath& horizon, const QPainterPath& grid,
                               const std::vector<CCompassPoint>& compass)
    : m_size(deviceSize) {
    // The ground is filled onto a mask and read back as runs along each row.
    QImage mask(deviceSize, QImage::Format_Alpha8);
    mask.fill(0);
    {
        QPainter painter(&mask);
        painter.scale(scale, scale);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        painter.drawPath(ground);
    }
    for (int y = 0; y < mask.height(); ++y) {
        const uchar* row = mask.constScanLine(y);
        for (int x = 0; x < mask.width();) {
            if (!row[x]) {
                ++x;
                continue;
            }
            const int x0 = x;
            while (x < mask.width() && row[x])
                ++x;
            m_runs.push_back({y, x0, x});
        }
    }
    // The lines and names are drawn onto a clear layer, and its pixels that are not clear kept.
    QImage layer(deviceSize, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter painter(&layer);
        painter.scale(scale, scale);
        painter.setPen(QPen(QColor(QRgb(kHorizonLineRgb)), 1.0));
        painter.drawPath(horizon);
        painter.setPen(QPen(QColor(QRgb(kAltAzGridRgb)), 1.0, Qt::DotLine));
        painter.drawPath(grid);
        painter.setPen(QColor(QRgb(kCompassRgb)));
        const QFontMetrics metrics(painter.font());
        for (const CCompassPoint& p : compass) {
            // Each name stands just above its point of the horizon, centred on it.
            const QString name = CompassPointName(p.m_which);
            painter.drawText(p.m_at - QPointF(metrics.horizontalAdvance(name) / 2.0, 3.0), name);
        }
    }
    for (int y = 0; y < layer.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(layer.constScanLine(y));
        for (int x = 0; x < layer.width(); ++x)
            if (qAlpha(row[x]))
                m_marks.push_back({y * layer.width() + x, row[x]});
    }
}

bool CGroundPicture::PaintOn(QImage& surface) const {
    if (surface.size() != m_size || surface.format() != QImage::Format_RGB32)
        return false;
    // Row by row, the sky's pixels and the ground's runs, filled as a whole-surface clear is.
    const std::uint32_t sky = 0xff000000u, ground = 0xff000000u | kGroundRgb;
    auto run = m_runs.begin();
    for (int y = 0; y < m_size.height(); ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(surface.scanLine(y));
        int x = 0;
        for (; run != m_runs.end() && run->m_y == y; ++run) {
            raster::FillPixels(row + x, std::size_t(run->m_x0 - x), sky);
            raster::FillPixels(row + run->m_x0, std::size_t(run->m_x1 - run->m_x0), ground);
            x = run->m_x1;
        }
        raster::FillPixels(row + x, std::size_t(m_size.width() - x), sky);
    }
    QRgb* pixels = reinterpret_cast<QRgb*>(surface.bits());
    const int stride = surface.bytesPerLine() / 4;
    const int width = m_size.width();
    for (const CMark& m : m_marks) {
        QRgb& dst = pixels[(m.m_offset / width) * stride + m.m_offset % width];
        const int a = qAlpha(m.m_rgb);
        if (a == 255) {
            dst = m.m_rgb;
            continue;
        }
        const auto over = [&](int src, int below) { return src + below * (255 - a) / 255; };
        dst = qRgb(over(qRed(m.m_rgb), qRed(dst)), over(qGreen(m.m_rgb), qGreen(dst)),
                   over(qBlue(m.m_rgb), qBlue(dst)));
    }
    return true;
}
