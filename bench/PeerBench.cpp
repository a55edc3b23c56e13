// SPDX-License-Identifier: GPL-3.0-or-later
// The peer: the star field of the star pass drawn the way a Qt program usually draws it, with
// QPainter on a QImage (drawEllipse for the disc classes, drawPoint for the faint ones), for the
// same stars, boxes and colours.
#include "Catalogue.h"
#include "view/StarGlyph.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

QColor ColorOf(CStarGlyph::Pen pen) {
    return pen == CStarGlyph::Pen::Black ? QColor(0, 0, 0) : QColor(255, 255, 255);
}
QColor ColorOf(CStarGlyph::Brush brush) {
    return brush == CStarGlyph::Brush::Grey ? QColor(175, 175, 175) : QColor(255, 255, 255);
}
QColor ColorOf(COLORREF c) {
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

void QPainterStarPass(benchmark::State& state, const CChartView& view) {
    CVeskDoc& doc = bench::ShippedCatalogue();
    bench::Project(doc, view);
    QImage field(bench::kWidth, bench::kHeight, QImage::Format_RGB32);
    field.fill(Qt::black);
    // Pens and brushes made once per class, as a careful Qt program would.
    QPen pens[kStarClassCount];
    QBrush brushes[kStarClassCount];
    for (int k = 0; k < kStarClassCount; ++k) {
        const CStarGlyph& glyph = kStarGlyphs[k];
        if (glyph.shape == CStarGlyph::Shape::Pixel) {
            pens[k] = QPen(ColorOf(glyph.pixelColor));
        } else {
            pens[k] = QPen(ColorOf(glyph.pen));
            brushes[k] = QBrush(ColorOf(glyph.brush));
        }
    }
    for (auto _ : state) {
        QPainter painter(&field);
        for (int cell = 1; cell <= CVeskDoc::kGridCells; ++cell) {
            for (const CStar* star : doc.StarGrid()[cell]) {
                const int k = StarClass(star->m_mag);
                if (k >= kStarClassCount)
                    continue;
                const CStarGlyph& glyph = kStarGlyphs[k];
                painter.setPen(pens[k]);
                if (glyph.shape == CStarGlyph::Shape::Pixel) {
                    painter.drawPoint(star->m_x, star->m_y);
                } else {
                    painter.setBrush(brushes[k]);
                    painter.drawEllipse(QRect(star->m_x + glyph.left, star->m_y + glyph.top,
                                              glyph.right - glyph.left, glyph.bottom - glyph.top));
                }
            }
        }
        painter.end();
        benchmark::ClobberMemory();
    }
}
BENCHMARK_CAPTURE(QPainterStarPass, default_view, kDefaultChartView)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(QPainterStarPass, wide_view, bench::kWideView)->Unit(benchmark::kMicrosecond);

} // namespace
