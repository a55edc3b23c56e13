#pragma once
// The chart view on the shipped catalogue, shown at 1920 x 1080 with all four overlays on.

#include "Catalogue.h"
#include "view/VeskView.h"

namespace bench {

// Made and shown once, on first use.
CVeskView& ChartView();

// Puts the view's centre, scale and limiting magnitude at `view`.
void SetView(CVeskView& chart, const CBenchView& view);

} // namespace bench
