// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Outside text made safe to show in a message or a title: control characters written out as
// escapes instead of acting, and long texts cut to a short beginning.

#include <QByteArray>
#include <QString>

// text with every control or format character (line breaks, tabs, escape, bidirectional
// overrides) written as \n, \t, \r or \x{hex}.
QString EscapeControls(const QString& text);

// The first maxChars characters of text, escaped, followed by "…" when text was longer or when
// cut says that text is itself only the beginning of something longer.
QString ShortQuote(const QString& text, int maxChars, bool cut = false);

// A file name in the file system's bytes, decoded for display, escaped, and cut to a short
// beginning should it be far longer than a real path.
QString DisplayFileName(const QByteArray& path);
