// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Texts as the raster draws them, each decoded and laid out once per font. The chart draws the
// same catalogue names on every redraw, so the work of decoding, shaping and measuring a text is
// kept: the pixels it lights are found by drawing it once with Qt's text engine, and drawing it
// again writes those pixels. The program's fonts are crisp (no antialiasing): a text then lights
// the same pixels, in exactly the text colour, wherever it is drawn and whatever lies beneath.
// A text for which the engine produced partly covered pixels is drawn by the engine every time.

#include "platform/gdi/Raster.h"

#include <QFont>
#include <QRect>
#include <QString>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace raster {

struct TextImage {
    // Pixels dx0..dx1 of row dy, counted from the text's top-left corner.
    struct Run {
        int dy;
        int dx0;
        int dx1;
    };

    std::string big5; // the text as given
    QString text;     // the decoded text
    int advance = 0;  // width of the text's cell
    int height = 0;   // height of the cell (the font's line height)
    int ascent = 0;   // from the top of the cell to the baseline
    QRect ink;        // the engine's ink box, from the top-left corner
    bool exact = true;
    std::vector<Run> runs; // meaningful when exact
    QRect lit;             // the box of the runs, from the top-left corner; empty without runs
};

// The texts of one font, each laid out on first use and then found again by its bytes.
class TextTable {
public:
    explicit TextTable(const QFont& font) : m_font(font) {}

    const QFont& Font() const { return m_font; }
    // The text of big5 in this font. Valid until the next call.
    const TextImage& Text(const std::string& big5);

private:
    QFont m_font;
    std::deque<TextImage> m_texts;
    // Open addressing over a power-of-two number of slots, at most half of them used: each slot
    // holds the hash of a text and the text (kept in place by the deque), null when it is free.
    struct Slot {
        std::uint64_t hash;
        const TextImage* text;
    };
    std::vector<Slot> m_slots;
};

// The table of font, from the cache. fontKey identifies the font (see FontKey). The cache holds
// a few dozen fonts; past that it starts afresh, and a table taken earlier lives on with its
// holder.
std::shared_ptr<TextTable> TextsOf(const QFont& font, const QString& fontKey);

// A key that tells fonts apart for the cache.
QString FontKey(const QFont& font);

// Draws a text with its top-left corner at (x, y) in color; exact texts only.
void StampText(PixelSink& sink, const TextImage& text, int x, int y, COLORREF color);

} // namespace raster
