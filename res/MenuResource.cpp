#include "res/MenuResource.h"

#include "res/Resource.h"

#include <iterator>

namespace {
// Items of both the menu bar and the chart's context menu.
constexpr const char* kPrintItem = "列印(&P)...\tCtrl+P";
constexpr const char* kExportItem = "匯出星圖(&E)...";
constexpr const char* kFindItem = "尋找(&F)...\tCtrl+F";

// The File menu holds only its exit item, under three separator lines.
constexpr MenuItemResource kFileItems[] = {
    {nullptr, 0},
    {nullptr, 0},
    {nullptr, 0},
    {"離開(&X)", ID_APP_EXIT},
    // Added after the specified items: printing and export of the chart.
    {nullptr, 0},
    {kPrintItem, ID_FILE_PRINT},
    {"預覽列印(&V)", ID_FILE_PRINT_PREVIEW},
    {kExportItem, ID_EXPORT_CHART},
};

constexpr MenuItemResource kViewItems[] = {
    {"工具列(&T)", ID_VIEW_TOOLBAR},
    {"狀態列(&S)", ID_VIEW_STATUS_BAR},
    {"報表", ID_REPORT},
    // Added after the specified items: find by name, the report copied and printed.
    {nullptr, 0},
    {kFindItem, ID_FIND_OBJECT},
    {nullptr, 0},
    {"複製報表(&C)", ID_REPORT_COPY},
    {"列印報表(&R)...", ID_REPORT_PRINT},
};

constexpr MenuItemResource kHelpItems[] = {
    {"關於 vesk(&A)...", ID_APP_ABOUT},
};

constexpr MenuItemResource kPopups[] = {
    {"檔案(&F)", 0, kFileItems, std::size(kFileItems)},
    {"查看(&V)", 0, kViewItems, std::size(kViewItems)},
    {"說明(&H)", 0, kHelpItems, std::size(kHelpItems)},
};
// The chart's context menu: centre on the point clicked, the zoom commands, the display
// toggles, find, print and export.
constexpr MenuItemResource kChartItems[] = {
    {"以此為中心(&C)", ID_CENTRE_HERE},
    {nullptr, 0},
    {"放大(&I)", ID_ZOOM_IN},
    {"縮小(&O)", ID_ZOOM_OUT},
    {nullptr, 0},
    {"顯示恆星名稱(&S)", ID_SHOW_STARNAMES},
    {"顯示星座名稱(&N)", ID_SHOW_CONNAMES},
    {"顯示星座連線(&L)", ID_SHOW_CONLINES},
    {"顯示輻射中心(&R)", ID_SHOW_RADIANT},
    {nullptr, 0},
    {kFindItem, ID_FIND_OBJECT},
    {kPrintItem, ID_FILE_PRINT},
    {kExportItem, ID_EXPORT_CHART},
};
} // namespace

extern const MenuResource kMainFrameMenu = {IDR_MAINFRAME, kPopups, std::size(kPopups)};

extern const MenuItemResource* const kChartContextMenu = kChartItems;
extern const std::size_t kChartContextMenuCount = std::size(kChartItems);
