#include "res/MenuResource.h"

#include "res/Resource.h"

#include <iterator>

namespace {
// The File menu holds only its exit item, under three separator lines.
constexpr MenuItemResource kFileItems[] = {
    {nullptr, 0},
    {nullptr, 0},
    {nullptr, 0},
    {"離開(&X)", ID_APP_EXIT},
    // Added after the specified items: printing and export of the chart.
    {nullptr, 0},
    {"列印(&P)...\tCtrl+P", ID_FILE_PRINT},
    {"預覽列印(&V)", ID_FILE_PRINT_PREVIEW},
    {"匯出星圖(&E)...", ID_EXPORT_CHART},
};

constexpr MenuItemResource kViewItems[] = {
    {"工具列(&T)", ID_VIEW_TOOLBAR},
    {"狀態列(&S)", ID_VIEW_STATUS_BAR},
    {"報表", ID_REPORT},
    // Added after the specified items: find by name, the report copied and printed.
    {nullptr, 0},
    {"尋找(&F)...\tCtrl+F", ID_FIND_OBJECT},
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
} // namespace

extern const MenuResource kMainFrameMenu = {IDR_MAINFRAME, kPopups, std::size(kPopups)};
