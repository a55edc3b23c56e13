// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/gdi/TextImage.h"

#include "platform/core/Big5.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>

namespace raster {
namespace {

// More distinct texts and fonts than the program uses; past these the cache starts afresh, so odd
// callers cannot make it grow without end.
constexpr std::size_t kMaxTextsPerFont = 1 << 14;
constexpr std::size_t kMaxFonts = 64;

constexpr std::uint32_t kScratchBlack = 0xff000000u;
constexpr std::uint32_t kScratchWhite = 0xffffffffu;

// FNV-1a over the bytes, its high bits folded into the low ones that pick a slot: names are a
// few bytes long, and for them a simple hash is the fast one.
std::uint64_t HashOf(const std::string& bytes) {
    std::uint64_t h = 14695981039346656037ull;
    for (const unsigned char c : bytes) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h ^ (h >> 32);
}

// Lays the text out and draws it once in white on black, far enough from every edge that
// nothing it lights is cut off; the lit pixels become its runs.
TextImage Render(const QFont& font, const std::string& big5) {
    TextImage t;
    t.big5 = big5;
    t.text = QString::fromStdString(Big5ToUtf8(big5));
    const QFontMetrics metrics(font);
    t.advance = metrics.horizontalAdvance(t.text);
    t.height = metrics.height();
    t.ascent = metrics.ascent();
    t.ink = metrics.boundingRect(t.text).translated(0, t.ascent);

    const QRect box = QRect(0, 0, t.advance, t.height) | t.ink;
    const int margin = t.height + 2;
    QImage scratch(box.width() + 2 * margin, box.height() + 2 * margin, QImage::Format_RGB32);
    if (scratch.isNull()) {
        t.exact = false;
        return t;
    }
    scratch.fill(kScratchBlack);
    const int ox = margin - box.left();
    const int oy = margin - box.top();
    QPainter painter(&scratch);
    painter.setFont(font);
    painter.setPen(QColor(255, 255, 255));
    painter.drawText(ox, oy + t.ascent, t.text);
    painter.end();

    for (int row = 0; row < scratch.height(); ++row) {
        const auto* line = reinterpret_cast<const std::uint32_t*>(scratch.constScanLine(row));
        for (int col = 0; col < scratch.width(); ++col) {
            if (line[col] == kScratchBlack)
                continue;
            if (line[col] != kScratchWhite) {
                t.exact = false;
                t.runs.clear();
                return t;
            }
            int end = col;
            while (end + 1 < scratch.width() && line[end + 1] == kScratchWhite)
                ++end;
            t.runs.push_back({row - oy, col - ox, end - ox});
            t.lit |= QRect(QPoint(col - ox, row - oy), QPoint(end - ox, row - oy));
            col = end;
        }
    }
    // Kept for the program's life, thousands of them with the overlays on: no spare capacity.
    t.runs.shrink_to_fit();
    return t;
}

} // namespace

QString FontKey(const QFont& font) {
    return font.toString() + QLatin1Char(';') + QString::number(font.styleStrategy()) +
           QLatin1Char(';') + QString::number(font.hintingPreference());
}

std::shared_ptr<TextTable> TextsOf(const QFont& font, const QString& fontKey) {
    // Few fonts are ever used, so they are looked up in a short list.
    static std::vector<std::pair<QString, std::shared_ptr<TextTable>>> fonts;
    for (const auto& [key, table] : fonts) {
        if (key == fontKey)
            return table;
    }
    if (fonts.size() >= kMaxFonts)
        fonts.clear();
    fonts.emplace_back(fontKey, std::make_shared<TextTable>(font));
    return fonts.back().second;
}

const TextImage& TextTable::Text(const std::string& big5) {
    const std::uint64_t hash = HashOf(big5);
    std::size_t mask = m_slots.size() - 1;
    if (!m_slots.empty()) {
        for (std::size_t i = hash & mask; m_slots[i].text; i = (i + 1) & mask) {
            if (m_slots[i].hash == hash && m_slots[i].text->big5 == big5)
                return *m_slots[i].text;
        }
    }
    if (m_texts.size() >= kMaxTextsPerFont) {
        m_texts.clear();
        m_slots.clear();
    }
    if (2 * (m_texts.size() + 1) > m_slots.size()) {
        // Twice the slots, every text placed again.
        std::vector<Slot> old(std::max<std::size_t>(64, 2 * m_slots.size()), Slot{0, nullptr});
        old.swap(m_slots);
        mask = m_slots.size() - 1;
        for (const Slot& slot : old) {
            if (!slot.text)
                continue;
            std::size_t i = slot.hash & mask;
            while (m_slots[i].text)
                i = (i + 1) & mask;
            m_slots[i] = slot;
        }
    }
    m_texts.push_back(Render(m_font, big5));
    std::size_t i = hash & mask;
    while (m_slots[i].text)
        i = (i + 1) & mask;
    m_slots[i] = {hash, &m_texts.back()};
    return m_texts.back();
}

void StampText(PixelSink& sink, const TextImage& text, int x, int y, COLORREF color) {
    if (text.runs.empty())
        return;
    const std::int64_t left = std::int64_t{x} + text.lit.left();
    const std::int64_t top = std::int64_t{y} + text.lit.top();
    if (!sink.IsXor() && left >= 0 && top >= 0 && left + text.lit.width() <= sink.Width() &&
        top + text.lit.height() <= sink.Height()) {
        // Wholly on the surface: the runs need no clipping.
        const std::uint32_t pixel = ToPixel(color);
        for (const TextImage::Run& run : text.runs) {
            // Runs are a few pixels long: a plain loop beats a general fill on them.
            std::uint32_t* row = sink.RowOnSurface(y + run.dy) + x;
            for (int dx = run.dx0; dx <= run.dx1; ++dx)
                row[dx] = pixel;
        }
        sink.NoteWritten(text.lit.translated(x, y));
        return;
    }
    for (const TextImage::Run& run : text.runs)
        sink.Span(std::int64_t{y} + run.dy, std::int64_t{x} + run.dx0, std::int64_t{x} + run.dx1,
                  color);
}

} // namespace raster
