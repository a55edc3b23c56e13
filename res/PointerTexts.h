// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>
// Texts of the chart under the mouse pointer: the pointer's sky position in status pane 0 and the
// tool tip of a star (UTF-8).

// Pane 0: the right ascension in hours and the declination in degrees under the pointer.
constexpr const char* kPointerPaneFormat = QT_TRANSLATE_NOOP("ViewTexts", "游標：%.3fh  %.3f°");
// A star's tool tip: its name as the report writes it, its constellation, its magnitude.
constexpr const char* kStarTipNameFormat = "%s %s";
constexpr const char* kStarTipConstellationFormat = QT_TRANSLATE_NOOP("ViewTexts", "（%s）");
constexpr const char* kStarTipMagnitudeFormat = QT_TRANSLATE_NOOP("ViewTexts", "星等 %.2f");
