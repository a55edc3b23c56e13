// SPDX-License-Identifier: GPL-3.0-or-later
// Lines against cells drawn by the classic drawing services (tests/fixtures/reference-lines.txt):
// each cell is a 24 x 24 black bitmap with one white line drawn by exclusive-or, '#' lit.
#include "SurfaceMask.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

namespace {

constexpr int kSide = 24;

struct ReferenceCell {
    std::string title;
    int width = 1;
    bool geometric = false;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Mask mask; // '#' lit, '.' black
};

std::vector<ReferenceCell> LoadCells() {
    std::ifstream in(VESK_FIXTURES_DIR "/reference-lines.txt");
    std::vector<ReferenceCell> cells;
    std::string line;
    while (std::getline(in, line)) {
        // "# width W <function> <style> (x1,y1)-(x2,y2)"
        ReferenceCell cell;
        char function[32] = {}, style[32] = {};
        if (std::sscanf(line.c_str(), "# width %d %31s %31s (%d,%d)-(%d,%d)", &cell.width, function,
                        style, &cell.x1, &cell.y1, &cell.x2, &cell.y2) != 7)
            continue;
        cell.title = line;
        cell.geometric = std::string(style).find("PS_GEOMETRIC") != std::string::npos;
        for (int row = 0; row < kSide && std::getline(in, line); ++row)
            cell.mask.push_back(line);
        cells.push_back(cell);
    }
    return cells;
}

TEST(ReferenceLineTest, EveryCellIsLitAsTheReferenceLitIt) {
    const std::vector<ReferenceCell> cells = LoadCells();
    ASSERT_EQ(cells.size(), 40u);
    for (const ReferenceCell& cell : cells) {
        SCOPED_TRACE(cell.title);
        ASSERT_EQ(cell.mask.size(), static_cast<size_t>(kSide));
        MemoryDC mem(kSide, kSide);
        CPen pen(cell.geometric ? PS_GEOMETRIC | PS_SOLID : PS_SOLID, cell.width,
                 RGB(255, 255, 255));
        mem.dc.SelectObject(&pen);
        mem.dc.SetROP2(R2_XORPEN);
        mem.dc.MoveTo(cell.x1, cell.y1);
        mem.dc.LineTo(cell.x2, cell.y2);
        EXPECT_EQ(mem.Whole({{RGB(255, 255, 255), '#'}}), cell.mask);
    }
}

} // namespace
