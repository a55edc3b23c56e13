// Lines against cells drawn by the classic drawing services (tests/fixtures/reference-lines.txt):
// each cell is a 24 x 24 black bitmap with one white line drawn by exclusive-or, '#' lit.
#include "SurfaceMask.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>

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
    const std::regex title(R"(# width (\d+) \S+ (\S+) \((-?\d+),(-?\d+)\)-\((-?\d+),(-?\d+)\))");
    std::vector<ReferenceCell> cells;
    std::string line;
    while (std::getline(in, line)) {
        std::smatch m;
        if (!std::regex_match(line, m, title))
            continue;
        ReferenceCell cell;
        cell.title = line;
        cell.width = std::stoi(m[1]);
        cell.geometric = m[2].str().find("PS_GEOMETRIC") != std::string::npos;
        cell.x1 = std::stoi(m[3]);
        cell.y1 = std::stoi(m[4]);
        cell.x2 = std::stoi(m[5]);
        cell.y2 = std::stoi(m[6]);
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
