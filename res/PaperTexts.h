// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>
// Texts of the chart as printed and exported, and of the export and the report's copy (UTF-8).

// The date and time of a printed chart, in its title.
constexpr const char* kPaperDateFormat = "%Y-%m-%d %H:%M";
// Between the parts of a printed chart's title.
constexpr const char* kPaperTitleSeparator = "　　";
// Before the star classes of a printed chart's legend.
constexpr const char* kPaperLegendHeading = QT_TRANSLATE_NOOP("ViewTexts", "星等");

// The export dialog: its caption, the name it proposes, and its choice of formats.
constexpr const char* kExportCaption = QT_TRANSLATE_NOOP("ViewTexts", "匯出星圖");
constexpr const char* kExportProposal = QT_TRANSLATE_NOOP("ViewTexts", "星圖.png");
constexpr const char* kExportFilter = QT_TRANSLATE_NOOP(
    "ViewTexts",
    "PNG 圖像（如螢幕所見） (*.png);;SVG 圖像（如列印） (*.svg);;PDF 文件（如列印） (*.pdf)");
// When the file cannot be written; %s is its name.
constexpr const char* kExportFailedFormat = QT_TRANSLATE_NOOP("ViewTexts", "無法寫入「%s」");
