// SPDX-License-Identifier: GPL-3.0-or-later
// Painting the view for real: the shipped catalogue at the default view, the caption, and
// printing through the dialog seam.
#include "ViewFixture.h"

#include "sky/Projection.h"
#include "view/ChartPrinting.h"
#include "view/StarGlyph.h"

#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>

namespace {

// A view with its defaults over the catalogue shipped in data/, in an 800 × 600 window.
class CShippedChartTest : public ::testing::Test {
protected:
    CShippedChartTest() : m_doc(std::vector<std::string>{VESK_SOURCE_DIR "/data"}) {
        m_host.resize(800, 640);
        m_view = new CVeskView(&m_doc, &m_host);
        m_view->setGeometry(0, 0, 800, 600);
        m_view->SetHost(&m_chartHost);
        m_host.show();
    }

    // Waits until the window is on screen, then paints the view at once.
    void Paint() {
        ASSERT_TRUE(WaitUntilExposed(m_host));
        m_view->repaint();
    }

    CVeskDoc m_doc;
    CRecordingHost m_chartHost;
    QWidget m_host;
    CVeskView* m_view;
};

TEST_F(CShippedChartTest, BrightStarsStandWhereTheProjectionPutsThem) {
    ASSERT_FALSE(m_doc.LoadError().has_value());
    ASSERT_GT(m_doc.StarCount(), 1000);
    Paint(); // a paint runs the whole drawing
    const QImage& surface = m_view->SurfaceImage();
    ASSERT_EQ(surface.size(), QSize(800, 600));

    int checked = 0;
    for (int i = 1; i <= m_doc.StarCount(); ++i) {
        const CStar& star = *m_doc.Stars()[i];
        if (StarClass(star.m_mag) > 1)
            continue;
        const CChartProjection p =
            ProjectToChart(star.m_ra, star.m_dec, kDefaultChartView.m_centerRA,
                           kDefaultChartView.m_centerDec, kDefaultChartView.m_scale, 400, 300);
        if (p.outcome != CChartProjection::Outcome::Regular || p.point.x < 2 || p.point.x > 797 ||
            p.point.y < 2 || p.point.y > 597)
            continue;
        // Classes 0 and 1 both light the point and its four neighbours white.
        for (const CPoint d :
             {CPoint(0, 0), CPoint(-1, 0), CPoint(1, 0), CPoint(0, -1), CPoint(0, 1)})
            EXPECT_EQ(surface.pixel(p.point.x + d.x, p.point.y + d.y) & 0xffffff, 0xffffffu)
                << "star " << i << " magnitude " << star.m_mag << " at " << p.point.x << ","
                << p.point.y;
        EXPECT_EQ(CPoint(star.m_x, star.m_y), p.point);
        ++checked;
    }
    // Sirius, Procyon, Betelgeuse, Rigel, Regulus and others lie in this field.
    EXPECT_GE(checked, 5);
}

TEST_F(CShippedChartTest, PaintSetsTheCaption) {
    Paint();
    EXPECT_EQ(m_chartHost.m_caption, QString::fromUtf8("Orvane 1.3bata"));
    EXPECT_FALSE(m_chartHost.m_icon.isNull());
}

TEST_F(CShippedChartTest, PrintsTheChartToAFileThroughTheDialogSeam) {
    Paint();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("chart.pdf");
    int dialogs = 0;
    SetPrintDialogHook([&](QPrinter* printer) {
        ++dialogs;
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(path);
        return true;
    });
    EXPECT_TRUE(m_view->OnCmdMsg(ID_FILE_PRINT, nullptr));
    SetPrintDialogHook({});
    EXPECT_EQ(dialogs, 1);
    EXPECT_GT(QFileInfo(path).size(), 1000);

    const QString preview = dir.filePath("preview.pdf");
    SetPrintPreviewHook([&](QPrinter* printer, const CPrintPaint& paint) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(preview);
        paint(printer);
    });
    EXPECT_TRUE(m_view->OnCmdMsg(ID_FILE_PRINT_PREVIEW, nullptr));
    SetPrintPreviewHook({});
    EXPECT_GT(QFileInfo(preview).size(), 1000);
}

TEST_F(CShippedChartTest, CancelledPrintDialogPrintsNothing) {
    QTemporaryDir dir;
    const QString path = dir.filePath("chart.pdf");
    SetPrintDialogHook([&](QPrinter* printer) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(path);
        return false;
    });
    EXPECT_TRUE(m_view->OnCmdMsg(ID_FILE_PRINT, nullptr));
    SetPrintDialogHook({});
    EXPECT_FALSE(QFileInfo::exists(path));
}

} // namespace
