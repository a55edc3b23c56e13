// SPDX-License-Identifier: GPL-3.0-or-later
#include "sky/Constellations.h"

#include <cctype>

namespace {

constexpr const char* kAbbreviations[kConstellationCount + 1] = {
    nullptr, "And", "Ant", "Aps", "Aqr", "Aql", "Ara", "Ari", "Aur", "Boo", "Cae", "Cam", "Cnc",
    "CVn",   "CMa", "CMi", "Cap", "Car", "Cas", "Cen", "Cep", "Cet", "Cha", "Cir", "Col", "Com",
    "CrA",   "CrB", "Crv", "Crt", "Cru", "Cyg", "Del", "Dor", "Dra", "Equ", "Eri", "For", "Gem",
    "Gru",   "Her", "Hor", "Hya", "Hyi", "Ind", "Lac", "Leo", "LMi", "Lep", "Lib", "Lup", "Lyn",
    "Lyr",   "Men", "Mic", "Mon", "Mus", "Nor", "Oct", "Oph", "Ori", "Pav", "Peg", "Per", "Phe",
    "Pic",   "Psc", "PsA", "Pup", "Pyx", "Ret", "Sge", "Sgr", "Sco", "Scl", "Sct", "Ser", "Ser",
    "Sex",   "Tau", "Tel", "Tri", "TrA", "Tuc", "UMa", "UMi", "Vel", "Vir", "Vol", "Vul",
};

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

} // namespace

const char* ConstellationAbbreviation(int j) {
    return j >= 1 && j <= kConstellationCount ? kAbbreviations[j] : nullptr;
}

int ConstellationNumber(std::string_view abbreviation) {
    for (int j = 1; j <= kConstellationCount; ++j) {
        if (SameIgnoringCase(abbreviation, kAbbreviations[j]))
            return j;
    }
    return 0;
}
