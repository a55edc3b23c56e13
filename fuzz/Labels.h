// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A complete cnames.dat for the targets that fuzz another file: one label per constellation.

#include "sky/VeskDoc.h"

#include <string>

inline std::string CompleteLabels() {
    std::string s;
    for (int j = 1; j < CVeskDoc::kConstellations; ++j)
        s += std::to_string(j * 250) + " " + std::to_string(j * 200 - 9000) + " C" +
             std::to_string(j) + "\n";
    return s;
}
