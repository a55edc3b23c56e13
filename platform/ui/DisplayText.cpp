// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/DisplayText.h"

#include <QFile>

namespace {

bool NeedsEscape(char32_t c) {
    const QChar::Category category = QChar::category(c);
    return category == QChar::Other_Control || category == QChar::Other_Format ||
           category == QChar::Separator_Line || category == QChar::Separator_Paragraph;
}

} // namespace

QString EscapeControls(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const char32_t c : text.toUcs4()) {
        if (!NeedsEscape(c)) {
            out += QString::fromUcs4(&c, 1);
        } else if (c == '\n') {
            out += QStringLiteral("\\n");
        } else if (c == '\r') {
            out += QStringLiteral("\\r");
        } else if (c == '\t') {
            out += QStringLiteral("\\t");
        } else {
            out += QStringLiteral("\\x{%1}").arg(static_cast<uint>(c), 0, 16);
        }
    }
    return out;
}

QString ShortQuote(const QString& text, int maxChars, bool cut) {
    const QList<uint> chars = text.toUcs4();
    if (chars.size() <= maxChars && !cut)
        return EscapeControls(text);
    const qsizetype n = std::min<qsizetype>(chars.size(), maxChars);
    return EscapeControls(QString::fromUcs4(reinterpret_cast<const char32_t*>(chars.data()), n)) +
           QStringLiteral("…");
}

QString DisplayFileName(const QByteArray& path) {
    // Longer than any real path needs; a name of a hundred thousand bytes is only its beginning.
    constexpr int kShownChars = 300;
    return ShortQuote(QFile::decodeName(path), kShownChars);
}
