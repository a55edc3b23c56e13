// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/gdi/TextStamper.h"

#include "platform/gdi/FontFaces.h"

#include <QPainter>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <deque>

namespace {

// The background of opaque text.
constexpr COLORREF kTextBackground = RGB(255, 255, 255);

QColor ToQColor(COLORREF c) {
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

int ClampToInt(std::int64_t v) {
    return static_cast<int>(std::clamp<std::int64_t>(v, INT_MIN, INT_MAX));
}

// A font as it is set on a surface of some scale, with its key in the raster's text cache.
struct ScaledFont {
    QString key;
    double ratio;
    QFont font;
    QString scaledKey;
};

// The font set at `ratio` times its size, with its key in the raster's text cache: on a scaled
// surface the text is set at the scaled size, not enlarged afterwards. Every label of a redraw
// asks for the same font, so each scaled font is made once (few fonts and scales are used).
const ScaledFont& ScaledFontOf(const QFont& font, const QString& key, double ratio) {
    static std::deque<ScaledFont> fonts;
    for (const ScaledFont& f : fonts) {
        if (f.ratio == ratio && f.key == key)
            return f;
    }
    QFont scaled = font;
    if (scaled.pixelSize() > 0)
        scaled.setPixelSize(std::max(1, int(std::lround(scaled.pixelSize() * ratio))));
    else
        scaled.setPointSizeF(scaled.pointSizeF() * ratio);
    fonts.push_back({key, ratio, scaled, raster::FontKey(scaled)});
    return fonts.back();
}

// The texts of the font selected into a context (null: the default font) at its scale.
std::shared_ptr<raster::TextTable> TextsAt(const CFont* selected, const CDeviceScale& scale) {
    static const QFont defaultFont = fontfaces::DefaultTextFont();
    static const QString defaultKey = raster::FontKey(defaultFont);
    const bool valid = selected && selected->IsValid();
    const QFont& font = valid ? selected->Font() : defaultFont;
    const QString& key = valid ? selected->Key() : defaultKey;
    if (scale.IsOne())
        return raster::TextsOf(font, key);
    const ScaledFont& scaled = ScaledFontOf(font, key, scale.Ratio());
    return raster::TextsOf(scaled.font, scaled.scaledKey);
}

} // namespace

CTextStamper::CTextStamper(CDC& dc)
    : m_dc(dc), m_surface(dc.Surface()), m_scale(dc.DeviceScale()),
      m_texts(m_surface && !m_surface->isNull() ? TextsAt(dc.m_font, m_scale) : nullptr),
      m_size(m_surface ? m_surface->size() : QSize()), m_color(dc.m_textColor),
      m_opaque(dc.m_bkMode == OPAQUE), m_sink(m_surface, R2_COPYPEN) {}

CTextStamper::~CTextStamper() {
    if (m_surface)
        m_dc.Done(m_sink.Touched() & m_surface->rect());
}

bool CTextStamper::TextOut(int logicalX, int logicalY, const CString& big5Text) {
    if (!m_texts)
        return false;
    const int x = ClampToInt(m_scale.Edge(logicalX));
    const int y = ClampToInt(m_scale.Edge(logicalY));
    const raster::TextImage& text = m_texts->Text(big5Text.bytes());
    // Text wholly off the surface is skipped before any rectangle is formed, so far-off points
    // cannot overflow the painter's coordinates.
    const std::int64_t advance = text.advance;
    if (x >= m_size.width() || y >= m_size.height() || x + advance + text.height < 0 ||
        std::int64_t{y} + 2 * text.height < 0)
        return true;
    const QRect cell(x, y, text.advance, text.height);
    if (text.exact) {
        if (m_opaque) {
            for (int row = std::max(y, 0); row <= cell.bottom() && row < m_sink.Height(); ++row)
                m_sink.Span(row, cell.left(), cell.right(), kTextBackground);
        }
        raster::StampText(m_sink, text, x, y, m_color);
    } else {
        QPainter painter(m_surface);
        painter.setFont(m_texts->Font());
        if (m_opaque)
            painter.fillRect(cell, ToQColor(kTextBackground));
        painter.setPen(ToQColor(m_color));
        painter.drawText(x, y + text.ascent, text.text);
        painter.end();
    }
    // Glyphs may reach past their advance (overhangs, accents): their ink box is reported as
    // well, each box with a pixel more on every side.
    const QRect ink = text.ink.translated(x, y);
    for (const QRect& box : {cell, ink}) {
        if (!box.isEmpty())
            m_sink.NoteWritten(box.adjusted(-1, -1, 1, 1));
    }
    return true;
}
