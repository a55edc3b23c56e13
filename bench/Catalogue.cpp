// SPDX-License-Identifier: GPL-3.0-or-later
#include "Catalogue.h"

#include "sky/Projection.h"

#include <cstdio>
#include <cstdlib>

namespace bench {

namespace {
constexpr double kWideFieldDegrees = 90.0;
constexpr double kWideLimitMag = 6.5;

constexpr CChartView WideView() {
    CChartView view = kDefaultChartView;
    view.m_scale = ScaleForFieldRadius(kHeight, kWideFieldDegrees);
    view.m_limitMag = kWideLimitMag;
    return view;
}
} // namespace

// Constant-initialised: the benchmarks capture it during static initialisation.
constexpr CChartView kWideView = WideView();

const char* DataDir() {
    return VESK_SOURCE_DIR "/data";
}

CVeskDoc& ShippedCatalogue() {
    static CVeskDoc doc(std::vector<std::string>{DataDir()});
    if (doc.LoadError() || doc.StarCount() == 0) {
        std::fprintf(stderr, "the catalogue in %s could not be loaded\n", DataDir());
        std::exit(1);
    }
    return doc;
}

void Project(CVeskDoc& doc, const CChartView& view) {
    doc.ProjectSky(view, Client());
}

} // namespace bench
