// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The chart drawn for paper: dark stars on white sized by their class, the constellation lines and
// names and the star names where the window shows them, the radiant where it is shown, a title
// with the view centre, field radius, limiting magnitude and date, and a magnitude legend. It is
// drawn at the resolution of whatever it is drawn on (a printer, a PDF or SVG file), from a
// projection of its own; text stays text.

#include "platform/core/CTime.h"
#include "platform/core/Geometry.h"
#include "sky/ChartView.h"
#include "view/DisplayFlags.h"

#include <QRect>

class CVeskDoc;
class QPainter;

// What the page shows: the view as the window has it, and when.
struct CPaperChartView {
    CChartView view; // its scale in pixels of the window per radian
    CRect client;    // the window's client area: the field shown, and its shape
    CDisplayFlags display;
    CTime date;
};

// Whether a chart of this window is best printed on a landscape page.
bool IsLandscapeChart(const CRect& client);

// The title line: centre, field radius, limiting magnitude and date (UTF-8).
std::string PaperChartTitle(const CPaperChartView& view);

// Draws the chart into page (device pixels of painter's device): the title above, the legend
// below, the chart between them as large as its shape allows.
void DrawPaperChart(QPainter& painter, const QRect& page, const CVeskDoc& doc,
                    const CPaperChartView& view);
