// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/gdi/CDC.h"

#include "platform/gdi/PixelFill.h"
#include "platform/gdi/Raster.h"
#include "platform/gdi/ScaledShapes.h"
#include "platform/gdi/TextStamper.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <optional>
#include <utility>

namespace {

// The objects a fresh context starts with, shared by all contexts like the system's stock objects.
CPen* StockPen() {
    static CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
    return &pen;
}

CBrush* StockBrush() {
    static CBrush brush(RGB(255, 255, 255));
    return &brush;
}

template <class T> std::optional<COLORREF> ColorOf(const T* object) {
    return object && object->IsValid() ? std::optional<COLORREF>(object->Color()) : std::nullopt;
}

int ClampToInt(std::int64_t v) {
    return static_cast<int>(std::clamp<std::int64_t>(v, INT_MIN, INT_MAX));
}

} // namespace

CDC::CDC() : m_pen(StockPen()), m_brush(StockBrush()), m_font(nullptr) {}

CDC::~CDC() = default;

bool CDC::CreateCompatibleDC(CDC* reference) {
    m_isMemory = true;
    if (reference)
        m_scale = reference->DeviceScale();
    return true;
}

CDeviceScale CDC::DeviceScale() const {
    if (m_isMemory && m_bitmap && m_bitmap->IsValid())
        return CDeviceScale(m_bitmap->Scale());
    return m_scale;
}

CPen* CDC::SelectObject(CPen* pen) {
    CPen* previous = m_pen;
    m_pen = pen ? pen : StockPen();
    return previous;
}

CBrush* CDC::SelectObject(CBrush* brush) {
    CBrush* previous = m_brush;
    m_brush = brush ? brush : StockBrush();
    return previous;
}

CFont* CDC::SelectObject(CFont* font) {
    CFont* previous = m_font;
    m_font = font;
    return previous;
}

CBitmap* CDC::SelectObject(CBitmap* bitmap) {
    if (!m_isMemory)
        return nullptr;
    // The raster works on opaque 32-bit pixels; a bitmap in any other layout is converted once.
    if (bitmap && bitmap->IsValid() &&
        std::as_const(*bitmap).Image().format() != QImage::Format_RGB32)
        bitmap->Image().convertTo(QImage::Format_RGB32);
    CBitmap* previous = m_bitmap;
    m_bitmap = bitmap;
    return previous;
}

int CDC::SetROP2(int mode) {
    int previous = m_rop;
    m_rop = mode == R2_XORPEN ? R2_XORPEN : R2_COPYPEN;
    return previous;
}

COLORREF CDC::SetTextColor(COLORREF color) {
    COLORREF previous = m_textColor;
    m_textColor = color;
    return previous;
}

int CDC::SetBkMode(int mode) {
    int previous = m_bkMode;
    m_bkMode = mode == TRANSPARENT ? TRANSPARENT : OPAQUE;
    return previous;
}

QImage* CDC::Surface() {
    if (m_isMemory && m_bitmap && m_bitmap->IsValid())
        return &m_bitmap->Image();
    return nullptr;
}

void CDC::Done(const QRect& changed) {
    if (!changed.isEmpty())
        Touched(changed);
}

COLORREF CDC::SetPixel(int x, int y, COLORREF color) {
    // A pixel is set as given whatever the raster operation, as the framework does.
    raster::PixelSink sink(Surface(), R2_COPYPEN);
    raster::ScaledPixel(sink, DeviceScale(), x, y, color);
    Done(sink.Touched());
    return sink.Touched().isEmpty() ? CLR_INVALID : color;
}

COLORREF CDC::GetPixel(int x, int y) const {
    const QImage* surface = const_cast<CDC*>(this)->Surface();
    if (!surface || surface->depth() != 32 || x < 0 || y < 0 || x >= surface->width() ||
        y >= surface->height())
        return CLR_INVALID;
    // On a scaled surface, the device pixel at the centre of the logical one.
    const CDeviceScale scale = DeviceScale();
    const std::int64_t dx = scale.Centre(x), dy = scale.Centre(y);
    if (dx >= surface->width() || dy >= surface->height())
        return CLR_INVALID;
    return raster::FromPixel(
        reinterpret_cast<const std::uint32_t*>(surface->constScanLine(int(dy)))[dx]);
}

CPoint CDC::MoveTo(int x, int y) {
    CPoint previous = m_pos;
    m_pos = CPoint(x, y);
    return previous;
}

bool CDC::LineTo(int x, int y) {
    raster::PixelSink sink(Surface(), m_rop);
    if (std::optional<COLORREF> color = ColorOf(m_pen)) {
        const CDeviceScale scale = DeviceScale();
        const int w = m_pen->Width();
        raster::DrawLine(sink, ClampToInt(scale.LineEnd(m_pos.x, w)),
                         ClampToInt(scale.LineEnd(m_pos.y, w)), ClampToInt(scale.LineEnd(x, w)),
                         ClampToInt(scale.LineEnd(y, w)), scale.PenWidth(w), m_pen->IsGeometric(),
                         *color);
    }
    m_pos = CPoint(x, y);
    Done(sink.Touched());
    return true;
}

bool CDC::Ellipse(int left, int top, int right, int bottom) {
    raster::PixelSink sink(Surface(), m_rop);
    raster::ScaledEllipse(sink, DeviceScale(), left, top, right, bottom, m_pen->Width(),
                          ColorOf(m_pen), ColorOf(m_brush));
    Done(sink.Touched());
    return true;
}

void CDC::FillRect(const CRect& logical, CBrush* brush) {
    const std::optional<COLORREF> color = ColorOf(brush);
    if (!color)
        return;
    const CDeviceScale scale = DeviceScale();
    const CRect rect(ClampToInt(scale.Edge(logical.left)), ClampToInt(scale.Edge(logical.top)),
                     ClampToInt(scale.Edge(logical.right)), ClampToInt(scale.Edge(logical.bottom)));
    // A fresh bitmap is black already: filling the whole of it with black changes no pixel.
    if (m_isMemory && m_bitmap && m_bitmap->IsAllBlack() && *color == RGB(0, 0, 0)) {
        const QRect whole = std::as_const(*m_bitmap).Image().rect();
        if (rect.left <= 0 && rect.top <= 0 && rect.right >= whole.width() &&
            rect.bottom >= whole.height()) {
            Done(whole);
            return;
        }
    }
    // Filling ignores the raster operation: the rectangle takes the brush's colour, row by row,
    // or in one block when it spans whole rows that follow one another.
    QImage* surface = Surface();
    if (!surface || surface->isNull() || surface->depth() != 32)
        return;
    const int left = std::max(rect.left, 0), right = std::min(rect.right, surface->width());
    const int top = std::max(rect.top, 0), bottom = std::min(rect.bottom, surface->height());
    if (left >= right || top >= bottom)
        return;
    const std::uint32_t pixel = raster::ToPixel(*color);
    const std::size_t width = std::size_t(right - left);
    const qsizetype stride = surface->bytesPerLine();
    auto* first = reinterpret_cast<std::uint32_t*>(surface->bits() + top * stride) + left;
    if (width == std::size_t(surface->width()) && stride == surface->width() * 4) {
        raster::FillPixels(first, width * std::size_t(bottom - top), pixel);
    } else {
        for (int y = top; y < bottom; ++y, first += stride / 4)
            raster::FillPixels(first, width, pixel);
    }
    Done(QRect(left, top, right - left, bottom - top));
}

namespace {

// Copies (SRCCOPY) or exclusive-ors (SRCINVERT) the width x height pixels at (srcX, srcY) of src
// onto (x, y) of dst, clipped to both; returns what changed.
QRect CopyPixels(QImage& dstImage, const QImage& srcImage, std::int64_t x, std::int64_t y,
                 std::int64_t width, std::int64_t height, std::int64_t srcX, std::int64_t srcY,
                 std::uint32_t rop) {
    QImage* dst = &dstImage;
    const QImage* src = &srcImage;
    // The destination columns that are on both surfaces, and likewise the rows.
    const std::int64_t shiftX = srcX - x, shiftY = srcY - y;
    const std::int64_t x0 = std::max<std::int64_t>({x, 0, -shiftX});
    const std::int64_t y0 = std::max<std::int64_t>({y, 0, -shiftY});
    const std::int64_t x1 =
        std::min<std::int64_t>({x + width, dst->width(), src->width() - shiftX});
    const std::int64_t y1 =
        std::min<std::int64_t>({y + height, dst->height(), src->height() - shiftY});
    if (x0 >= x1 || y0 >= y1)
        return QRect();
    // A copy of one whole surface onto another of the same size takes the source's pixels as
    // they are: the destination shares them, copied only when either side is written again.
    // (Both surfaces are opaque 32-bit pixels, so the copy below would change none of them.)
    if (rop == SRCCOPY && src != dst && x0 == 0 && y0 == 0 && x1 == dst->width() &&
        y1 == dst->height() && shiftX == 0 && shiftY == 0 && src->size() == dst->size() &&
        src->format() == QImage::Format_RGB32 && dst->format() == QImage::Format_RGB32) {
        *dst = *src;
        return QRect(0, 0, dst->width(), dst->height());
    }
    // A copy within one surface reads from a snapshot, so overlapping areas come out right.
    QImage snapshot;
    if (src == dst) {
        snapshot = src->copy();
        src = &snapshot;
    }
    for (std::int64_t row = y0; row < y1; ++row) {
        const auto* from =
            reinterpret_cast<const std::uint32_t*>(src->constScanLine(int(row + shiftY))) +
            (x0 + shiftX);
        auto* to = reinterpret_cast<std::uint32_t*>(dst->scanLine(int(row))) + x0;
        for (std::int64_t i = 0; i < x1 - x0; ++i) {
            if (rop == SRCCOPY)
                to[i] = from[i] | 0xff000000u;
            else
                to[i] ^= from[i] & 0x00ffffffu;
        }
    }
    return QRect(int(x0), int(y0), int(x1 - x0), int(y1 - y0));
}

} // namespace

bool CDC::BitBlt(int x, int y, int width, int height, CDC* source, int srcX, int srcY,
                 std::uint32_t rop) {
    if (!source || (rop != SRCCOPY && rop != SRCINVERT))
        return false;
    QImage* dst = Surface();
    const QImage* src = source->Surface();
    if (!dst || !src || dst->depth() != 32 || src->depth() != 32)
        return false;
    const CDeviceScale to = DeviceScale(), from = source->DeviceScale();
    if (to.Ratio() == from.Ratio()) {
        // Both sides at one scale: the mapped rectangles correspond pixel for pixel.
        const std::int64_t left = to.Edge(x), top = to.Edge(y);
        Done(CopyPixels(*dst, *src, left, top, to.Edge(std::int64_t{x} + width) - left,
                        to.Edge(std::int64_t{y} + height) - top, to.Edge(srcX), to.Edge(srcY),
                        rop));
        return true;
    }
    if (!from.IsOne())
        return false; // a scaled source is only ever copied onto its own scale
    // A picture of logical pixels onto a scaled surface: each pixel becomes an equal square,
    // the whole centred where the logical picture lies.
    raster::PixelSink sink(dst, rop == SRCCOPY ? R2_COPYPEN : R2_XORPEN);
    const int block = to.Block();
    const std::int64_t left = to.BlockStart(x, width), top = to.BlockStart(y, height);
    const std::int64_t cols = std::min<std::int64_t>(width, std::int64_t{src->width()} - srcX);
    const std::int64_t rows = std::min<std::int64_t>(height, std::int64_t{src->height()} - srcY);
    for (std::int64_t j = std::max<std::int64_t>(0, -std::int64_t{srcY}); j < rows; ++j) {
        const auto* line =
            reinterpret_cast<const std::uint32_t*>(src->constScanLine(int(srcY + j)));
        for (std::int64_t i = std::max<std::int64_t>(0, -std::int64_t{srcX}); i < cols; ++i) {
            const COLORREF color = raster::FromPixel(line[srcX + i]);
            for (int k = 0; k < block; ++k)
                sink.Span(top + j * block + k, left + i * block, left + (i + 1) * block - 1, color);
        }
    }
    Done(sink.Touched());
    return true;
}

bool CDC::TextOut(int x, int y, const CString& big5Text) {
    return CTextStamper(*this).TextOut(x, y, big5Text);
}
