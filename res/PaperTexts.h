#pragma once
// Texts of the chart as printed and exported, and of the export and the report's copy (UTF-8).

// The date and time of a printed chart, in its title.
constexpr const char* kPaperDateFormat = "%Y-%m-%d %H:%M";
// Between the parts of a printed chart's title.
constexpr const char* kPaperTitleSeparator = "　　";
// Before the star classes of a printed chart's legend.
constexpr const char* kPaperLegendHeading = "星等";

// The export dialog: its caption, the name it proposes, and its choice of formats.
constexpr const char* kExportCaption = "匯出星圖";
constexpr const char* kExportProposal = "星圖.png";
constexpr const char* kExportFilter = "PNG 圖像（如螢幕所見） (*.png);;SVG 圖像（如列印） (*.svg);;"
                                      "PDF 文件（如列印） (*.pdf)";
// When the file cannot be written; %s is its name.
constexpr const char* kExportFailedFormat = "無法寫入「%s」";
