// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/WzdBitmap.h"

#include "platform/gdi/Dib.h"

#include <QGuiApplication>
#include <QPalette>

namespace {

constexpr std::uint8_t kLightGrey = 192;

// The system's button-face colour: the application palette's button colour.
COLORREF ButtonFaceColor() {
    const QColor face = QGuiApplication::palette().color(QPalette::Button);
    return RGB(face.red(), face.green(), face.blue());
}

bool IsLightGrey(const RGBQUAD& q) {
    return q.rgbRed == kLightGrey && q.rgbGreen == kLightGrey && q.rgbBlue == kLightGrey;
}

} // namespace

void CWzdBitmap::LoadFromResource(unsigned id, int replaceLightGrey) {
    LoadFromPackedDib(LoadBitmapResource(id), replaceLightGrey);
}

void CWzdBitmap::LoadFromPackedDib(const QByteArray& dib, int replaceLightGrey) {
    Clear();
    DibInfo info;
    if (!ParsePackedDib(dib, &info, nullptr))
        return;

    // The colour table the picture is made from: the stored one, light grey replaced if asked.
    std::vector<RGBQUAD> colors = info.colors;
    if (info.colorCount != 0) {
        const COLORREF face = ButtonFaceColor();
        LOGPALETTE log;
        log.palPalEntry.reserve(colors.size());
        for (RGBQUAD& q : colors) {
            if (replaceLightGrey && IsLightGrey(q)) {
                q.rgbRed = static_cast<std::uint8_t>(GetRValue(face));
                q.rgbGreen = static_cast<std::uint8_t>(GetGValue(face));
                q.rgbBlue = static_cast<std::uint8_t>(GetBValue(face));
            }
            log.palPalEntry.push_back({q.rgbRed, q.rgbGreen, q.rgbBlue, 0});
        }
        m_palette = std::make_unique<CPalette>();
        m_palette->CreatePalette(log);
    }

    QImage image = DibToImage(dib, info, colors);
    if (image.isNull()) {
        Clear();
        return;
    }
    Attach(std::move(image));
    m_width = info.width;
    m_height = info.height;
}

void CWzdBitmap::Clear() {
    DeleteObject();
    m_palette.reset();
    m_width = 0;
    m_height = 0;
}
