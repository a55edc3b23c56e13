// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The catalogue projected for one picture other than the window's chart (a printed page, an
// exported drawing): its points in that picture's pixels, kept apart from the records' own screen
// points so that the window's chart stays as its last projection pass left it.

#include "platform/core/Geometry.h"

#include <vector>

class CConLabel;
class CStar;

struct CChartScene {
    struct Star {
        CPoint point;
        const CStar* star;
    };
    struct Label {
        CPoint point;
        const CConLabel* label;
        int constellation; // 1..89
    };
    struct Line {
        CPoint from;
        CPoint to;
        int constellation; // 1..89, that of its label
    };
    std::vector<Star> stars;   // inside the picture and not fainter than its limit, in file order
    std::vector<Label> labels; // every label, by constellation number
    std::vector<Line> lines;   // every segment, by constellation number
};
