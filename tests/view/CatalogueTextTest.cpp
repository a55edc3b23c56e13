// SPDX-License-Identifier: GPL-3.0-or-later
// Every name of the shipped catalogue, drawn through a device context, lights exactly the pixels
// that Qt's text engine lights for it, in both fonts the chart uses, over a varied background,
// with the opaque and the transparent background mode, and cut off at each edge of the surface.
#include "platform/core/Big5.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/FontFaces.h"
#include "platform/gdi/TextImage.h"
#include "res/ViewTexts.h"
#include "sky/VeskDoc.h"

#include <QPainter>
#include <gtest/gtest.h>
#include <set>

namespace {

constexpr int kWidth = 48;
constexpr int kHeight = 24;
constexpr COLORREF kColor = RGB(170, 170, 100);

void FillVaried(QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y,
                           0xff000000u | ((x * 37u + y * 101u) * 2654435761u >> 8 & 0xffffffu));
}

// What the text engine draws for the text at (x, y): the cell filled white first in opaque mode.
QImage EngineDrawn(const QFont& font, const QString& text, int x, int y, bool opaque) {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    FillVaried(image);
    const QFontMetrics metrics(font);
    QPainter painter(&image);
    painter.setFont(font);
    if (opaque)
        painter.fillRect(QRect(x, y, metrics.horizontalAdvance(text), metrics.height()),
                         QColor(255, 255, 255));
    painter.setPen(QColor(GetRValue(kColor), GetGValue(kColor), GetBValue(kColor)));
    painter.drawText(x, y + metrics.ascent(), text);
    painter.end();
    return image;
}

TEST(CatalogueTextTest, EveryNameDrawsAsTheTextEngineDrawsIt) {
    const CVeskDoc doc(std::vector<std::string>{VESK_SOURCE_DIR "/data"});
    ASSERT_FALSE(doc.LoadError());
    std::set<std::string> names;
    for (int i = 1; i <= doc.StarCount(); ++i)
        names.insert(doc.Stars()[i]->m_name.bytes());
    for (const auto& label : doc.ConLabels())
        if (label)
            names.insert(label->m_name.bytes());
    ASSERT_GT(names.size(), 400u);

    CFont starFont;
    starFont.CreateFont(-10, 5, 0, 0, FW_THIN, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                        CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS,
                        kStarNameFace);
    const QFont defaultFont = fontfaces::DefaultTextFont();
    struct FontCase {
        CFont* selected; // null: the context's default font
        QFont font;
    };
    const FontCase fonts[] = {{&starFont, starFont.Font()}, {nullptr, defaultFont}};
    // Inside, and over the left, top, right and bottom edges.
    const QPoint places[] = {{6, 5}, {-7, 4}, {3, -6}, {kWidth - 9, 8}, {10, kHeight - 5}};

    for (const FontCase& f : fonts) {
        for (const std::string& name : names) {
            const QString text = QString::fromStdString(Big5ToUtf8(name));
            const QString key = f.selected ? f.selected->Key() : raster::FontKey(f.font);
            // The fast path is the one under test: every catalogue name must take it.
            ASSERT_TRUE(raster::TextsOf(f.font, key)->Text(name).exact) << text.toStdString();
            for (const QPoint& at : places) {
                for (bool opaque : {false, true}) {
                    CBitmap bitmap;
                    CDC dc;
                    dc.CreateCompatibleDC(nullptr);
                    bitmap.CreateCompatibleBitmap(&dc, kWidth, kHeight);
                    dc.SelectObject(&bitmap);
                    FillVaried(bitmap.Image());
                    if (f.selected)
                        dc.SelectObject(f.selected);
                    dc.SetTextColor(kColor);
                    dc.SetBkMode(opaque ? OPAQUE : TRANSPARENT);
                    dc.TextOut(at.x(), at.y(), CString(name));
                    ASSERT_EQ(bitmap.Image(), EngineDrawn(f.font, text, at.x(), at.y(), opaque))
                        << text.toStdString() << " at " << at.x() << "," << at.y()
                        << (opaque ? " opaque" : " transparent");
                }
            }
        }
    }
}

} // namespace
