// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A device context over a 32-bit pixel surface, with the exact pixel rules the chart needs. The
// caller draws in logical pixels; a surface of a scaled screen holds more device pixels per logical
// one (see DeviceScale), and drawing on it is sharp at that resolution: lines with their ends and
// pen widths scaled, text at the scaled size, small shapes and bitmaps enlarged by whole pixels.
// At scale 1 the pixel rules are these:
// lines are lit as the classic drawing services light them, ellipses leave out the right and bottom
// edges of their box, and exclusive-or drawing twice restores every pixel.

#include "platform/core/CString.h"
#include "platform/core/Geometry.h"
#include "platform/gdi/DeviceScale.h"
#include "platform/gdi/GdiObjects.h"

#include <QImage>
#include <QRect>

class CDC {
public:
    CDC();
    virtual ~CDC();
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    // Makes this a memory context: it draws into the bitmap selected into it (nothing until one
    // is selected). Bitmaps made compatible with it have the scale of `reference`.
    bool CreateCompatibleDC(CDC* reference);

    // Device pixels per logical pixel of the surface drawn into: that of the selected bitmap in a
    // memory context, otherwise the context's own (1 unless set).
    CDeviceScale DeviceScale() const;
    void SetDeviceScale(double ratio) { m_scale = CDeviceScale(ratio); }

    // Each returns the object selected before. Null selects the default again (black 1-pixel pen,
    // white brush, the default font, no bitmap). Bitmaps go only into memory contexts; they are
    // converted to opaque 32-bit pixels when selected. A pen or brush that is not valid draws
    // nothing of its part.
    CPen* SelectObject(CPen* pen);
    CBrush* SelectObject(CBrush* brush);
    CFont* SelectObject(CFont* font);
    CBitmap* SelectObject(CBitmap* bitmap);

    int SetROP2(int mode);
    COLORREF SetTextColor(COLORREF color);
    int SetBkMode(int mode);

    // Sets one pixel whatever the raster operation; CLR_INVALID off the surface.
    COLORREF SetPixel(int x, int y, COLORREF color);
    COLORREF GetPixel(int x, int y) const;
    CPoint MoveTo(int x, int y);
    // Draws from the current position to (x, y) and moves there. A one-pixel cosmetic pen leaves
    // (x, y) out; geometric and wider pens cover it, wider pens with round ends. R2_COPYPEN or
    // R2_XORPEN.
    bool LineTo(int x, int y);
    // Outline with the pen, inside with the brush, the box's right and bottom edges left out;
    // honours the raster operation like lines.
    bool Ellipse(int left, int top, int right, int bottom);
    // Fills left..right-1 by top..bottom-1 with the brush's colour.
    void FillRect(const CRect& rect, CBrush* brush);
    // SRCCOPY or SRCINVERT (destination XOR source), clipped to both surfaces.
    bool BitBlt(int x, int y, int width, int height, CDC* source, int srcX, int srcY,
                std::uint32_t rop);
    // Big5 text with its top-left corner at (x, y), in the text colour, on a white box unless the
    // background mode is TRANSPARENT.
    bool TextOut(int x, int y, const CString& big5Text);

    // The surface drawn into: the selected bitmap of a memory context, the window's pixels of a
    // window context; null when there is none.
    virtual QImage* Surface();

    // What is drawn between BeginFrame and the matching EndFrame reaches the screen together, in
    // one presentation when the outermost frame ends. Frames nest; a context that does not
    // present (a memory context) ignores them. CFrameScope pairs the two calls.
    virtual void BeginFrame() {}
    virtual void EndFrame() {}

protected:
    // Called after each drawing operation with the part of the surface it changed.
    virtual void Touched(const QRect& /*rect*/) {}

private:
    friend class CGlyphStamper;
    friend class CTextStamper;
    // Passes a non-empty changed rectangle on to Touched.
    void Done(const QRect& changed);

    CPen* m_pen;     // the default pen: black, one pixel
    CBrush* m_brush; // the default brush: white
    CFont* m_font;   // null: the default font
    CBitmap* m_bitmap = nullptr;
    bool m_isMemory = false;
    int m_rop = R2_COPYPEN;
    COLORREF m_textColor = RGB(0, 0, 0);
    int m_bkMode = OPAQUE;
    CPoint m_pos;
    CDeviceScale m_scale;
};

// A frame of dc for the lifetime of the scope.
class CFrameScope {
public:
    explicit CFrameScope(CDC& dc) : m_dc(dc) { m_dc.BeginFrame(); }
    ~CFrameScope() { m_dc.EndFrame(); }
    CFrameScope(const CFrameScope&) = delete;
    CFrameScope& operator=(const CFrameScope&) = delete;

private:
    CDC& m_dc;
};
