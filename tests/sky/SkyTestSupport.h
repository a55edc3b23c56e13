// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers for the sky suite: a scratch directory for catalogue files, and stars placed at chosen
// screen points.

#include "sky/Projection.h"
#include "sky/VeskDoc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

// A fresh directory for catalogue files, and an empty working directory beside it so that the
// bare file names find nothing unless a test puts files there. Restores the working directory.
class CScratchDir {
public:
    CScratchDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "vesk-sky-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("mkdtemp failed");
        m_root = pattern;
        std::filesystem::create_directory(m_root / "data");
        std::filesystem::create_directory(m_root / "cwd");
        m_oldCwd = std::filesystem::current_path();
        std::filesystem::current_path(m_root / "cwd");
    }
    ~CScratchDir() {
        std::filesystem::current_path(m_oldCwd);
        std::error_code ignored;
        std::filesystem::remove_all(m_root, ignored);
    }
    CScratchDir(const CScratchDir&) = delete;
    CScratchDir& operator=(const CScratchDir&) = delete;

    // The directory handed to the document as its search directory.
    std::string Data() const { return (m_root / "data").string(); }
    std::string Cwd() const { return (m_root / "cwd").string(); }

    // Writes bytes to name in the data directory (or in dir when given).
    void Write(const std::string& name, const std::string& bytes, std::string dir = {}) const {
        std::ofstream out(std::filesystem::path(dir.empty() ? Data() : dir) / name,
                          std::ios::binary);
        out << bytes;
    }

private:
    std::filesystem::path m_root;
    std::filesystem::path m_oldCwd;
};

// n label records "ra dec Cj", one a line.
inline std::string LabelRecords(int n) {
    std::string s;
    for (int j = 1; j <= n; ++j)
        s += std::to_string(j * 100) + " " + std::to_string(j * 10 - 450) + " C" +
             std::to_string(j) + "\n";
    return s;
}

// A catalogue whose three files are given; the labels default to a complete set.
inline void WriteCatalogue(const CScratchDir& dir, const std::string& stars,
                           const std::string& lines = "", const std::string& labels = "") {
    dir.Write("stars.dat", stars);
    dir.Write("cnames.dat", labels.empty() ? LabelRecords(89) : labels);
    dir.Write("conlines.dat", lines);
}

// The view used to place stars: centre (0, 0), this scale, origin (x0, y0).
inline constexpr double kTestScale = 1000.0;

// A sky position that the projection about (0, 0) at kTestScale with origin (x0, y0) puts
// exactly on screen point (x, y). Aims at the middle of the pixel so truncation lands on it.
inline void PositionFor(int x, int y, int x0, int y0, double& ra, double& dec) {
    const double tx = x + (x >= 0 ? 0.5 : -0.5);
    const double ty = y + (y >= 0 ? 0.5 : -0.5);
    const double u = (x0 - tx) / kTestScale; // eastward offset on the plane, radians
    const double v = (y0 - ty) / kTestScale; // northward offset
    const double rho = std::hypot(u, v);
    const double f = std::sin(rho) / rho;
    dec = std::asin(v * f);
    ra = std::atan2(u * f, std::cos(rho));
}

// Appends a star to doc that the pass over rect (centre (0, 0), kTestScale) puts at (x, y).
inline CStar* AddStarAt(CVeskDoc& doc, const CRect& rect, int x, int y, double mag = 3.0,
                        const char* name = "S") {
    const int x0 = (rect.left + rect.right) / 2;
    const int y0 = (rect.top + rect.bottom) / 2;
    double ra = 0, dec = 0;
    PositionFor(x, y, x0, y0, ra, dec);
    const CChartProjection p = ProjectToChart(ra, dec, 0.0, 0.0, kTestScale, x0, y0);
    EXPECT_EQ(p.outcome, CChartProjection::Outcome::Regular);
    EXPECT_EQ(p.point, CPoint(x, y)) << "test star misplaced";
    return doc.AddStar(std::make_unique<CStar>(name, "", ra, dec, mag));
}
