// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A bitmap loaded from a bitmap resource together with a palette built from its colour table, so
// that pictures of 256 colours or fewer keep their own colours.

#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/Palette.h"

#include <QByteArray>
#include <memory>

class CWzdBitmap : public CBitmap {
public:
    CWzdBitmap() = default;
    CWzdBitmap(const CWzdBitmap&) = delete;
    CWzdBitmap& operator=(const CWzdBitmap&) = delete;

    // Loads bitmap resource `id`. With replaceLightGrey set, colour-table entries of exactly
    // (192, 192, 192) become the button-face colour, in the palette and in the picture. A missing
    // resource or bad data leaves the object empty: no picture, no palette, sizes 0.
    void LoadFromResource(unsigned id, int replaceLightGrey);
    // The same from a packed bitmap (information header, colour table, pixel rows).
    void LoadFromPackedDib(const QByteArray& dib, int replaceLightGrey);

    int m_width = 0;
    int m_height = 0;
    std::unique_ptr<CPalette> m_palette; // null when the bitmap has no colour table

private:
    void Clear();
};
