#pragma once
// A device context over a 32-bit pixel surface, with the exact pixel rules the chart needs:
// lines leave out their end point, ellipses leave out the right and bottom edges of their box,
// and exclusive-or drawing twice restores every pixel.

#include "platform/core/CString.h"
#include "platform/core/Geometry.h"
#include "platform/gdi/GdiObjects.h"

#include <QImage>
#include <QRect>

class CDC {
public:
    CDC();
    virtual ~CDC();
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    // Makes this a memory context: it draws into the bitmap selected into it.
    bool CreateCompatibleDC(CDC* reference);

    CPen* SelectObject(CPen* pen);
    CBrush* SelectObject(CBrush* brush);
    CFont* SelectObject(CFont* font);
    CBitmap* SelectObject(CBitmap* bitmap);

    int SetROP2(int mode);
    COLORREF SetTextColor(COLORREF color);
    int SetBkMode(int mode);

    COLORREF SetPixel(int x, int y, COLORREF color);
    COLORREF GetPixel(int x, int y) const;
    CPoint MoveTo(int x, int y);
    bool LineTo(int x, int y);
    bool Ellipse(int left, int top, int right, int bottom);
    void FillRect(const CRect& rect, CBrush* brush);
    bool BitBlt(int x, int y, int width, int height, CDC* source, int srcX, int srcY,
                std::uint32_t rop);
    bool TextOut(int x, int y, const CString& big5Text);

    // The surface drawn into: the selected bitmap of a memory context, the window's pixels of a
    // window context; null when there is none.
    virtual QImage* Surface();

protected:
    // Called after each drawing operation with the part of the surface it changed.
    virtual void Touched(const QRect& /*rect*/) {}

private:
    CPen* m_pen;       // the default pen: black, one pixel
    CBrush* m_brush;   // the default brush: white
    CFont* m_font;     // null: the default font
    CBitmap* m_bitmap = nullptr;
    bool m_isMemory = false;
    int m_rop = R2_COPYPEN;
    COLORREF m_textColor = RGB(0, 0, 0);
    int m_bkMode = OPAQUE;
    CPoint m_pos;
};
