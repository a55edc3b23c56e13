// SPDX-License-Identifier: GPL-3.0-or-later
// A projection pass over the shipped catalogue puts every star, label and segment end on exactly
// the pixel of the plain projection formula (kept here, computed afresh with the library's sine,
// cosine and arc cosine), whichever views come before: a new centre, a new scale at the same
// centre, the same view again. The screen grid and so every nearest-star answer follow from
// those points.

#include "sky/Projection.h"
#include "sky/SkyGeometry.h"
#include "sky/VeskDoc.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

namespace {

// The projection as first written: one point, nothing kept.
CPoint ReferencePoint(double alpha, double delta, const CChartView& view, const CRect& client) {
    const int x0 = static_cast<int>((static_cast<long long>(client.left) + client.right) / 2);
    const int y0 = static_cast<int>((static_cast<long long>(client.top) + client.bottom) / 2);
    const double dAlpha = alpha - view.m_centerRA;
    const double c = std::sin(view.m_centerDec) * std::sin(delta) +
                     std::cos(view.m_centerDec) * std::cos(delta) * std::cos(dAlpha);
    const double rho = std::acos(c);
    if (!(rho >= 0.0001))
        return CPoint(x0, y0);
    if (rho > 3.141)
        return CPoint(0, y0);
    const double k = view.m_scale * rho / std::sin(rho);
    const double x = x0 - k * std::cos(delta) * std::sin(dAlpha);
    const double y = y0 - k * (std::sin(delta) * std::cos(view.m_centerDec) -
                               std::sin(view.m_centerDec) * std::cos(delta) * std::cos(dAlpha));
    const auto truncate = [](double v) {
        return std::isnan(v) ? 0 : v <= INT_MIN ? INT_MIN : v >= INT_MAX ? INT_MAX : int(v);
    };
    return CPoint(truncate(x), truncate(y));
}

struct PassView {
    const char* what;
    CChartView view;
    CRect client;
};

CChartView At(double ra, double dec, double scale) {
    CChartView view = kDefaultChartView;
    view.m_centerRA = ra;
    view.m_centerDec = dec;
    view.m_scale = scale;
    return view;
}

TEST(PassPixelsTest, EveryPointOfTheShippedCatalogueLandsOnTheReferencePixel) {
    CVeskDoc doc(std::vector<std::string>{VESK_SOURCE_DIR "/data"});
    ASSERT_FALSE(doc.LoadError().has_value());
    const CRect window(0, 0, 800, 600), wide(0, 0, 1920, 1080);
    const double scale = kDefaultChartView.m_scale;
    const PassView views[] = {
        {"default", kDefaultChartView, window},
        {"default again", kDefaultChartView, window},
        {"zoomed in", At(kDefaultChartView.m_centerRA, kDefaultChartView.m_centerDec, scale * 2),
         window},
        {"wide window", kDefaultChartView, wide},
        {"panned east",
         At(kDefaultChartView.m_centerRA + 0.05, kDefaultChartView.m_centerDec, scale), window},
        {"north pole", At(1.0, 1.5707, scale), window},
        {"south", At(4.5, -1.2, scale / 2), wide},
        {"zero hours", At(0.0, 0.3, scale), window},
        {"just under 24 hours", At(6.28, -0.4, scale * 4), window},
        {"negative hours", At(-2.0, 0.8, scale), wide},
        {"wide field", At(3.3, 0.1, scale / 8), window},
        {"far-off centre", At(12.6, -0.9, scale * 16), window},
        {"default once more", kDefaultChartView, window},
    };
    for (const PassView& v : views) {
        SCOPED_TRACE(v.what);
        doc.ProjectSky(v.view, v.client);
        int differ = 0;
        const auto check = [&](double ra, double dec, int x, int y) {
            const CPoint expected = ReferencePoint(ra, dec, v.view, v.client);
            if (expected != CPoint(x, y) && ++differ <= 5)
                ADD_FAILURE() << "at " << ra << ", " << dec << ": " << x << "," << y
                              << " instead of " << expected.x << "," << expected.y;
        };
        for (int i = 1; i <= doc.StarCount(); ++i) {
            const CStar& star = *doc.Stars()[i];
            check(star.m_ra, star.m_dec, star.m_x, star.m_y);
        }
        for (int j = 1; j < CVeskDoc::kConstellations; ++j) {
            if (const auto& label = doc.ConLabels()[j])
                check(label->m_ra, label->m_dec, label->m_x, label->m_y);
            for (const auto& line : doc.ConLines()[j]) {
                check(line->m_ra1, line->m_dec1, line->m_x1, line->m_y1);
                check(line->m_ra2, line->m_dec2, line->m_x2, line->m_y2);
            }
        }
        EXPECT_EQ(differ, 0);
    }
}

// The pixel of the library's plain projection of one point, as a record keeps it.
CPoint PlainPoint(double ra, double dec, const CChartView& view, const CRect& client) {
    const CPoint origin = ChartOrigin(client);
    return RecordChartPoint(CChartProjector(view, client).Project(ra, dec), origin.x, origin.y);
}

// Thousands of random stars, and stars placed where the projection is at its edges (the poles,
// either side of 0 hours, the view centre itself and points a hair from it, the far side and the
// point opposite), seen from random centres and from centres at the poles and across 0 hours, in
// both projections and at scales from a whole-sky view to a deep zoom; between passes some
// records are moved in place. Every star lands on the plain formula's pixel.
TEST(PassPixelsTest, RandomCataloguesAndCentresLandOnThePlainFormulasPixel) {
    std::mt19937 random(28u);
    std::uniform_real_distribution<double> anyRa(-1.0, 7.5);
    std::uniform_real_distribution<double> anyDec(-kPi / 2, kPi / 2);
    std::uniform_real_distribution<double> hair(-2e-4, 2e-4);
    std::uniform_real_distribution<double> zoom(0.05, 40.0);

    std::vector<CChartView> views;
    const double edges[][2] = {{0.0, kPi / 2},   {3.0, -kPi / 2}, {0.0, 0.0},
                               {2 * kPi, 0.3},   {-1e-9, -0.4},   {6.283185, 1.5707},
                               {kPi, -1.570796}, {12.6, -0.9},    {-2.0, 0.8}};
    for (const auto& e : edges)
        views.push_back(At(e[0], e[1], kDefaultChartView.m_scale));
    for (int i = 0; i < 24; ++i)
        views.push_back(
            At(anyRa(random), anyDec(random), kDefaultChartView.m_scale * zoom(random)));

    CVeskDoc doc(std::vector<std::string>{});
    const CRect client(0, 0, 1000, 700);
    for (std::size_t v = 0; v < views.size(); ++v) {
        for (const CProjectionKind kind :
             {CProjectionKind::Equidistant, CProjectionKind::Gnomonic}) {
            CChartView view = views[v];
            view.m_projection = kind;
            SCOPED_TRACE(testing::Message()
                         << "centre " << view.m_centerRA << ", " << view.m_centerDec << " scale "
                         << view.m_scale << (kind == CProjectionKind::Gnomonic ? " gnomonic" : ""));
            doc.ClearRecords();
            const auto add = [&](double ra, double dec) {
                doc.AddStar(std::make_unique<CStar>(CString("-"), CString(""), ra, dec, 3.0));
            };
            const double ra0 = view.m_centerRA, dec0 = view.m_centerDec;
            for (const double dec : {kPi / 2, -kPi / 2, 1.5707963, -1.5707963})
                add(anyRa(random), dec);
            for (const double ra : {0.0, -0.0, 1e-12, -1e-12, 2 * kPi, 2 * kPi - 1e-12})
                add(ra, anyDec(random));
            add(ra0, dec0);
            add(ra0 + 2 * kPi, dec0);
            for (int i = 0; i < 40; ++i)
                add(ra0 + hair(random), dec0 + hair(random));
            add(ra0 + kPi, -dec0);
            for (int i = 0; i < 40; ++i)
                add(ra0 + kPi + 40 * hair(random), -dec0 + 40 * hair(random));
            for (int i = 0; i < 3000; ++i)
                add(anyRa(random), anyDec(random));

            const auto check = [&](const char* pass) {
                doc.ProjectSky(view, client);
                int differ = 0;
                for (int i = 1; i <= doc.StarCount(); ++i) {
                    const CStar& star = *doc.Stars()[i];
                    const CPoint expected = PlainPoint(star.m_ra, star.m_dec, view, client);
                    if (expected != CPoint(star.m_x, star.m_y) && ++differ <= 3)
                        ADD_FAILURE() << pass << ": star at " << star.m_ra << ", " << star.m_dec
                                      << " on " << star.m_x << "," << star.m_y << " instead of "
                                      << expected.x << "," << expected.y;
                }
                EXPECT_EQ(differ, 0) << pass;
            };
            check("first pass");
            // Some records moved, and the same view again, then the same centre at another scale.
            for (int i = 1; i <= doc.StarCount(); i += 7)
                doc.Stars()[i]->m_ra += 0.25;
            check("moved records");
            view.m_scale *= 3.0;
            check("another scale");
        }
    }
}

} // namespace
