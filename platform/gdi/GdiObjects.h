// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Colours, pens, brushes, fonts and bitmaps for the software raster of CDC.

#include <QFont>
#include <QImage>
#include <cstdint>

using COLORREF = std::uint32_t;
// A colour as red, green, blue in the low three bytes (red lowest).
constexpr COLORREF RGB(int r, int g, int b) {
    return static_cast<COLORREF>((r & 0xff) | ((g & 0xff) << 8) | ((b & 0xff) << 16));
}
constexpr int GetRValue(COLORREF c) {
    return c & 0xff;
}
constexpr int GetGValue(COLORREF c) {
    return (c >> 8) & 0xff;
}
constexpr int GetBValue(COLORREF c) {
    return (c >> 16) & 0xff;
}
// What GetPixel and SetPixel return for a point off the surface.
constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

// Pen styles. A one-pixel geometric pen lights the end point of a line; a cosmetic one does not.
constexpr int PS_SOLID = 0;
constexpr int PS_GEOMETRIC = 0x00010000;

// Raster operations for lines and pixels.
constexpr int R2_COPYPEN = 13;
constexpr int R2_XORPEN = 7;

// Raster operations for BitBlt.
constexpr std::uint32_t SRCCOPY = 0x00CC0020;
constexpr std::uint32_t SRCINVERT = 0x00660046;

// Background modes for text.
constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;

// Font weights and the few CreateFont parameters the program passes.
constexpr int FW_THIN = 100;
constexpr int FW_NORMAL = 400;
constexpr int ANSI_CHARSET = 0;
constexpr int OUT_DEFAULT_PRECIS = 0;
constexpr int CLIP_DEFAULT_PRECIS = 0;
constexpr int DEFAULT_QUALITY = 0;
constexpr int DEFAULT_PITCH = 0;
constexpr int FF_SWISS = 0x20;

class CPen {
public:
    CPen() = default;
    CPen(int style, int width, COLORREF color) { CreatePen(style, width, color); }
    bool CreatePen(int style, int width, COLORREF color);
    void DeleteObject() { m_valid = false; }
    bool IsValid() const { return m_valid; }
    int Width() const { return m_width; }
    bool IsGeometric() const { return m_geometric; }
    COLORREF Color() const { return m_color; }

private:
    bool m_valid = false;
    bool m_geometric = false;
    int m_width = 1;
    COLORREF m_color = 0;
};

class CBrush {
public:
    CBrush() = default;
    explicit CBrush(COLORREF color) { CreateSolidBrush(color); }
    bool CreateSolidBrush(COLORREF color);
    void DeleteObject() { m_valid = false; }
    bool IsValid() const { return m_valid; }
    COLORREF Color() const { return m_color; }

private:
    bool m_valid = false;
    COLORREF m_color = 0;
};

class CFont {
public:
    // Height below 0 asks for that character height in pixels. The face is UTF-8; where it is not
    // installed, a thin CJK face of the same size is used.
    bool CreateFont(int height, int width, int escapement, int orientation, int weight, int italic,
                    int underline, int strikeOut, int charSet, int outPrecision, int clipPrecision,
                    int quality, int pitchAndFamily, const char* faceName);
    void DeleteObject() { m_valid = false; }
    bool IsValid() const { return m_valid; }
    const QFont& Font() const { return m_font; }
    // Tells this font apart from others in the raster's text cache.
    const QString& Key() const { return m_key; }

private:
    bool m_valid = false;
    QFont m_font;
    QString m_key;
};

// A bitmap: a 32-bit pixel surface that a memory device context draws into.
class CBitmap {
public:
    virtual ~CBitmap() = default;
    // A black bitmap of the given logical size (nothing when a side is 0 or less), holding as
    // many device pixels as the scale of `dc` asks for.
    bool CreateCompatibleBitmap(class CDC* dc, int width, int height);
    // Loads bitmap resource `id` (res/bitmaps/<id>.bmp); false when there is none or it is invalid.
    bool LoadBitmap(unsigned id);
    // Takes `image` as the bitmap's pixels, `scale` device pixels per logical pixel.
    void Attach(QImage image, double scale = 1.0) {
        m_image = std::move(image);
        m_black = false;
        m_scale = scale > 0 ? scale : 1.0;
    }
    // Device pixels per logical pixel.
    double Scale() const { return m_scale; }
    void DeleteObject() { m_image = QImage(); }
    bool IsValid() const { return !m_image.isNull(); }
    // The pixels for writing: from then on they are no longer known to be of one colour.
    QImage& Image() {
        m_black = false;
        return m_image;
    }
    const QImage& Image() const { return m_image; }
    // Whether every pixel is still the black that CreateCompatibleBitmap made, so that filling
    // the bitmap with black again would change nothing.
    bool IsAllBlack() const { return m_black && !m_image.isNull(); }

private:
    QImage m_image;
    bool m_black = false;
    double m_scale = 1.0;
};
