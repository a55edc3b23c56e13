// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/gdi/GdiObjects.h"

#include "platform/gdi/CDC.h"
#include "platform/gdi/FontFaces.h"
#include "platform/gdi/Surface.h"
#include "platform/gdi/TextImage.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>

bool CPen::CreatePen(int style, int width, COLORREF color) {
    // Width 0 means the thinnest pen, one pixel.
    m_width = std::max(width, 1);
    m_geometric = (style & PS_GEOMETRIC) != 0;
    m_color = color;
    m_valid = true;
    return true;
}

bool CBrush::CreateSolidBrush(COLORREF color) {
    m_color = color;
    m_valid = true;
    return true;
}

bool CFont::CreateFont(int height, int /*width*/, int /*escapement*/, int /*orientation*/,
                       int weight, int italic, int underline, int strikeOut, int /*charSet*/,
                       int /*outPrecision*/, int /*clipPrecision*/, int /*quality*/,
                       int /*pitchAndFamily*/, const char* faceName) {
    // The face keeps its own proportions: the requested average width is not forced on it.
    QFont font = fontfaces::DefaultTextFont();
    const QString face = fontfaces::ChooseFace(QString::fromUtf8(faceName ? faceName : ""));
    if (!face.isEmpty())
        font.setFamily(face);
    // A negative height is the character height in pixels; a positive one the whole cell, taken
    // here as the same size; 0 keeps the default size.
    constexpr long long kLargestPixelSize = 4096;
    if (height != 0)
        font.setPixelSize(static_cast<int>(std::min(std::llabs(height), kLargestPixelSize)));
    // Weights run 100 (thin) to 900 (black) on both sides; 0 means "don't care".
    font.setWeight(weight <= 0 ? QFont::Normal
                               : static_cast<QFont::Weight>(std::clamp(weight, 100, 900)));
    font.setItalic(italic != 0);
    font.setUnderline(underline != 0);
    font.setStrikeOut(strikeOut != 0);
    m_font = font;
    m_key = raster::FontKey(font);
    m_valid = true;
    return true;
}

bool CBitmap::CreateCompatibleBitmap(CDC* dc, int width, int height) {
    m_image = QImage();
    m_black = false;
    if (width <= 0 || height <= 0)
        return false;
    const CDeviceScale scale = dc ? dc->DeviceScale() : CDeviceScale();
    m_scale = scale.Ratio();
    const std::int64_t deviceWidth = scale.Edge(width), deviceHeight = scale.Edge(height);
    if (deviceWidth > INT_MAX || deviceHeight > INT_MAX)
        return false;
    QImage image =
        platform::NewSurface(static_cast<int>(deviceWidth), static_cast<int>(deviceHeight));
    if (image.isNull())
        return false;
    // Row by row with the compiler's own vector fill, which beats QImage::fill here.
    for (int y = 0; y < image.height(); ++y)
        std::fill_n(reinterpret_cast<std::uint32_t*>(image.scanLine(y)), image.width(),
                    0xff000000u);
    m_image = std::move(image);
    m_black = true;
    return true;
}
