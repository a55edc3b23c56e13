// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped chart on a scaled screen (ctest runs this suite under the scale factors of the
// scaled-display runs; at scale 1 it checks the same of the plain screen).
#include "ShippedChartHost.h"

#include <gtest/gtest.h>

namespace {

class ScaledChartTest : public ::testing::Test, protected CShippedChartHost {};

// The first redraw at a new window size draws the star field into a bitmap of its own; the next
// ones compose it in the window's former pixels. At any scale they give the same picture.
TEST_F(ScaledChartTest, RedrawsOfAnUnchangedChartAreAlike) {
    m_view->setGeometry(0, 0, 640, 480);
    m_view->repaint();
    const QImage first = m_view->SurfaceImage().copy();
    ASSERT_EQ(first.size(), (QSizeF(640, 480) * m_view->devicePixelRatioF()).toSize());
    int lit = 0;
    for (int y = 0; y < first.height(); ++y)
        for (int x = 0; x < first.width(); ++x)
            lit += first.pixel(x, y) != 0xff000000u;
    ASSERT_GT(lit, 200); // the stars
    for (int redraw = 0; redraw < 2; ++redraw) {
        m_view->repaint();
        EXPECT_EQ(m_view->SurfaceImage(), first) << "redraw " << redraw;
    }
}

} // namespace
