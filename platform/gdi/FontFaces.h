// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which installed face draws the program's text, on the chart and in the dialogs. Both ask for a
// Traditional Chinese Ming face; where it is missing, another Ming face or any CJK face stands in
// so that Big5 names still render.

#include <QFont>
#include <QString>

namespace fontfaces {

// `wanted` when it is installed, otherwise the stand-in CJK face (empty when no face covers
// Traditional Chinese, leaving the choice to Qt).
QString ChooseFace(const QString& wanted);

// The font of a device context that has none selected: the CJK face at about 12 pixels.
QFont DefaultTextFont();

// Text is drawn without smoothing, like the small screen fonts the chart was made for: every
// pixel of a glyph is either left alone or set to the text colour.
void MakeCrisp(QFont& font);

} // namespace fontfaces
