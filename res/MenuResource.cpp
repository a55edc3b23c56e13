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
};

constexpr MenuItemResource kViewItems[] = {
    {"工具列(&T)", ID_VIEW_TOOLBAR},
    {"狀態列(&S)", ID_VIEW_STATUS_BAR},
    {"報表", ID_REPORT},
};

constexpr MenuItemResource kTrainingItems[] = {
    {"訓練選項(&O)...", ID_TRAINING_OPTIONS},
    {"重播(&R)", ID_OBSERVE_REPLAY},
    {nullptr, 0},
    {"考試(&E)", ID_EXAM_START},
    {"開啟考題(&P)...", ID_EXAM_OPEN},
    {"匯出考題(&X)...", ID_EXAM_EXPORT},
};

constexpr MenuItemResource kHelpItems[] = {
    {"關於 vesk(&A)...", ID_APP_ABOUT},
};

constexpr MenuItemResource kPopups[] = {
    {"檔案(&F)", 0, kFileItems, std::size(kFileItems)},
    {"查看(&V)", 0, kViewItems, std::size(kViewItems)},
    {"訓練(&T)", 0, kTrainingItems, std::size(kTrainingItems)},
    {"說明(&H)", 0, kHelpItems, std::size(kHelpItems)},
};
} // namespace

extern const MenuResource kMainFrameMenu = {IDR_MAINFRAME, kPopups, std::size(kPopups)};
