// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a star is drawn on the chart: its brightness class from its magnitude, and the glyph of
// each class as data, so that the rule runs without any drawing. The same glyphs are the scale
// on which the realistic sky's meteors are drawn, so that a meteor looks as bright as a star of
// its magnitude.

#include "platform/gdi/GdiObjects.h"
#include "sky/Projection.h"

// Classes 0..6 are drawn; a star of this class or fainter is not.
constexpr int kStarClassCount = 7;

// The class of a star: its magnitude plus one half, truncated toward zero; a negative class
// counts as 0. A result of kStarClassCount or more means "not drawn". Truncated toward zero; a
// magnitude too large for an int (a catalogue may hold anything) saturates instead of
// overflowing.
inline int StarClass(double mag) {
    const int starClass = TruncateToInt(mag + 0.5);
    return starClass < 0 ? 0 : starClass;
}

// One glyph. An ellipse glyph is Ellipse(x + left, y + top, x + right, y + bottom) with the given
// pen and brush; a pixel glyph is SetPixel(x, y) in `pixelColor`.
struct CStarGlyph {
    enum class Shape { Ellipse, Pixel };
    enum class Pen { None, White, Black };
    enum class Brush { None, White, Grey };

    Shape shape;
    Pen pen;
    Brush brush;
    int left, top, right, bottom;
    COLORREF pixelColor;
};

// The glyphs of classes 0..6, brightest first.
extern const CStarGlyph kStarGlyphs[kStarClassCount];

// The colours of the glyphs' pens and brushes.
inline constexpr COLORREF kStarWhite = RGB(255, 255, 255);
inline constexpr COLORREF kStarGrey = RGB(175, 175, 175);
inline constexpr COLORREF kStarBlack = RGB(0, 0, 0);
constexpr COLORREF GlyphPenColour(CStarGlyph::Pen pen) {
    return pen == CStarGlyph::Pen::White ? kStarWhite : kStarBlack;
}
constexpr COLORREF GlyphBrushColour(CStarGlyph::Brush brush) {
    return brush == CStarGlyph::Brush::Grey ? kStarGrey : kStarWhite;
}
