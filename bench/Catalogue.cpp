#include "Catalogue.h"

#include "sky/Units.h"

#include <cstdio>
#include <cstdlib>

namespace bench {

namespace {
constexpr double kWideFieldDegrees = 90.0;
constexpr double kHalfTurnDegrees = 180.0;
} // namespace

const CBenchView kDefaultView{2.2034131944444, -0.068068, 446.21154246822704, 4.5};
const CBenchView kWideView{2.2034131944444, -0.068068,
                           kHeight* K_FIELD_RADIUS / kWideFieldDegrees* kHalfTurnDegrees, 6.5};

const char* DataDir() {
    return VESK_SOURCE_DIR "/data";
}

CVeskDoc& ShippedCatalogue() {
    static CVeskDoc doc(std::vector<std::string>{DataDir()});
    if (doc.LoadError() || doc.m_starCount == 0) {
        std::fprintf(stderr, "the catalogue in %s could not be loaded\n", DataDir());
        std::exit(1);
    }
    return doc;
}

void Project(CVeskDoc& doc, const CBenchView& view) {
    doc.ProjectSky(view.centerRA, view.centerDec, view.scale, Client(), view.limitMag);
}

} // namespace bench
