// SPDX-License-Identifier: GPL-3.0-or-later
// Loads the fuzzer's bytes as the contents of one catalogue file (VESK_FUZZ_FILE), the other two
// being valid, and checks what the rest of the program relies on: either an error that names
// that file with nothing loaded, or every slot it reads filled and every word within its limit.
// A projection pass and nearest-star searches then run over whatever was loaded.
#include "Labels.h"
#include "Require.h"
#include "sky/VeskDoc.h"

#include <cstdint>
#include <cstring>
#include <string>

namespace {

constexpr std::size_t kNameLimit = 14; // two words of at most 7 bytes
constexpr std::size_t kWordLimit = 7;
constexpr std::size_t kLabelLimit = 19;

bool Fuzzing(const char* file) {
    return std::strcmp(VESK_FUZZ_FILE, file) == 0;
}

CCatalogueText Text(const char* file, const std::string& input, std::string otherwise) {
    return {file, Fuzzing(file) ? input : std::move(otherwise)};
}

VESK_CHECKS void CheckSizes(const CVeskDoc& doc) {
    Require(doc.Stars().size() == CVeskDoc::kStarSlots, "star slots");
    Require(doc.ConLabels().size() == CVeskDoc::kConstellations, "label slots");
    Require(doc.ConLines().size() == CVeskDoc::kConstellations, "segment lists");
    Require(doc.StarGrid().size() == CVeskDoc::kGridLists, "grid lists");
    Require(doc.Stars()[0] == nullptr && doc.ConLabels()[0] == nullptr, "slot 0 used");
}

VESK_CHECKS void CheckNothingLoaded(const CVeskDoc& doc) {
    Require(doc.StarCount() == 0, "stars kept after an error");
    for (const auto& star : doc.Stars())
        Require(star == nullptr, "star kept after an error");
    for (const auto& label : doc.ConLabels())
        Require(label == nullptr, "label kept after an error");
    for (const auto& list : doc.ConLines())
        Require(list.empty(), "segment kept after an error");
}

VESK_CHECKS void CheckLoaded(const CVeskDoc& doc) {
    Require(doc.StarCount() >= 0 && doc.StarCount() < CVeskDoc::kStarSlots, "star count");
    for (int i = 1; i < CVeskDoc::kStarSlots; ++i) {
        const CStar* star = doc.Stars()[i].get();
        Require((star != nullptr) == (i <= doc.StarCount()), "star slots 1..count filled");
        if (star) {
            Require(star->m_name.bytes().size() <= kNameLimit, "star name too long");
            Require(star->m_extraName.bytes().size() <= kWordLimit, "extra name too long");
        }
    }
    for (int j = 1; j < CVeskDoc::kConstellations; ++j) {
        const CConLabel* label = doc.ConLabels()[j].get();
        Require(label != nullptr, "label slots 1..89 filled");
        Require(!label->m_name.IsEmpty() && label->m_name.bytes().size() <= kLabelLimit,
                "label text empty or too long");
    }
    Require(!doc.StarsPath().empty() && !doc.ConNamesPath().empty() && !doc.ConLinesPath().empty(),
            "file paths noted");
}

// A pass over a window-sized chart and one zoomed far in on the first star, so that positions
// far outside any window are projected too; then searches from the middle and the corners.
void ProjectAndSearch(CVeskDoc& doc) {
    const CRect rect(0, 0, 800, 600);
    double ra = 0, dec = 0;
    if (doc.StarCount() > 0) {
        ra = doc.Stars()[1]->m_ra;
        dec = doc.Stars()[1]->m_dec;
    }
    for (double scale : {600.0, 1e9}) {
        doc.ProjectSky(CChartView{ra, dec, scale, 6.0, 0.0, 0.0}, rect);
        for (int n = 1; n <= CVeskDoc::kGridCells; ++n) {
            for (const CStar* star : doc.StarGrid()[n])
                Require(rect.PtInRect(CPoint(star->m_x, star->m_y)) && star->m_mag <= 6.0,
                        "grid star outside the chart or too faint");
        }
        for (CPoint p : {CPoint(400, 300), CPoint(0, 0), CPoint(799, 599)}) {
            const CStar* found = doc.FindNearestStar(p.x, p.y, rect);
            Require(!found || found->m_name != "-", "search found a star without a name");
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string labels = CompleteLabels();
    const std::string input(reinterpret_cast<const char*>(data), size);
    CVeskDoc doc(CCatalogueTexts(Text("stars.dat", input, ""), Text("cnames.dat", input, labels),
                                 Text("conlines.dat", input, "")));
    CheckSizes(doc);
    if (doc.LoadError()) {
        Require(doc.LoadError()->file == VESK_FUZZ_FILE, "error names another file");
        Require(doc.LoadError()->record >= 0, "negative record number");
        CheckNothingLoaded(doc);
        return 0;
    }
    CheckLoaded(doc);
    ProjectAndSearch(doc);
    return 0;
}
