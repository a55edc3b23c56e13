// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The shipped catalogue and the two views (the start-up view and a wide one) the benchmarks draw at
// a 1920 x 1080 client area.

#include "platform/core/Geometry.h"
#include "sky/ChartView.h"
#include "sky/VeskDoc.h"

namespace bench {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
// A pan moves the centre by this many pixels' worth of right ascension.
constexpr double kPanStepPixels = 90.0;

// A field radius of 90 degrees about the same centre, with the highest limit the limit commands
// reach, so that nearly every star of the catalogue lands on the chart and is drawn.
extern const CChartView kWideView;

// view moved one pan step to the right, as OnMoveRight moves it.
inline CChartView Panned(CChartView view) {
    view.m_centerRA -= kPanStepPixels / view.m_scale;
    return view;
}

inline CRect Client() {
    return CRect(0, 0, kWidth, kHeight);
}

// The directory of the shipped catalogue files.
const char* DataDir();

// The shipped catalogue, loaded once; aborts the run when it cannot be loaded.
CVeskDoc& ShippedCatalogue();

// Runs the projection pass of `view` over the client area on doc.
void Project(CVeskDoc& doc, const CChartView& view);

} // namespace bench
