// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/gdi/TextImage.h"

#include "platform/core/Big5.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>

namespace raster {
namespace {

// More distinct texts and fonts than the program uses; past these the cache starts afresh, so odd
// callers cannot make it grow without end.
constexpr std::size_t kMaxTextsPerFont = 1 << 14;
constexpr std::size_t kMaxFonts = 64;

constexpr std::uint32_t kScratchBlack = 0xff000000u;
constexpr std::uint32_t kScratchWhite = 0xffffffffu;

using TextMap = std::unordered_map<std::string, TextImage>;

// Lays the text out and draws it once in white on black, far enough from every edge that
// nothing it lights is cut off; the lit pixels become its runs.
TextImage Render(const QFont& font, const std::string& big5) {
    TextImage t;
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

const TextImage& CachedText(const QFont& font, const QString& fontKey, const std::string& big5) {
    // Few fonts are ever used, so they are looked up in a short list.
    static std::vector<std::pair<QString, std::unique_ptr<TextMap>>> fonts;
    TextMap* texts = nullptr;
    for (auto& [key, map] : fonts) {
        if (key == fontKey) {
            texts = map.get();
            break;
        }
    }
    if (!texts) {
        if (fonts.size() >= kMaxFonts)
            fonts.clear();
        fonts.emplace_back(fontKey, std::make_unique<TextMap>());
        texts = fonts.back().second.get();
    }
    if (auto it = texts->find(big5); it != texts->end())
        return it->second;
    if (texts->size() >= kMaxTextsPerFont)
        texts->clear();
    return texts->emplace(big5, Render(font, big5)).first->second;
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
            std::uint32_t* row = sink.RowOnSurface(y + run.dy) + x;
            std::fill(row + run.dx0, row + run.dx1 + 1, pixel);
        }
        sink.NoteWritten(text.lit.translated(x, y));
        return;
    }
    for (const TextImage::Run& run : text.runs)
        sink.Span(std::int64_t{y} + run.dy, std::int64_t{x} + run.dx0, std::int64_t{x} + run.dx1,
                  color);
}

} // namespace raster
