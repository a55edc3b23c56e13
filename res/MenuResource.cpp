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

constexpr MenuItemResource kHelpItems[] = {
    {"關於 vesk(&A)...", ID_APP_ABOUT},
};

// The trainer's commands, in a pop-up after the others.
constexpr MenuItemResource kTrainerItems[] = {
    {"記下", ID_LOG_SIGHTING},         {"評分", ID_SCORE}, {"補登紀錄", ID_LOG_EDIT}, {nullptr, 0},
    {"訓練紀錄", ID_TRAINING_HISTORY},
};

constexpr MenuItemResource kPopups[] = {
    {"檔案(&F)", 0, kFileItems, std::size(kFileItems)},
    {"查看(&V)", 0, kViewItems, std::size(kViewItems)},
    {"說明(&H)", 0, kHelpItems, std::size(kHelpItems)},
    {"訓練(&R)", 0, kTrainerItems, std::size(kTrainerItems)},
};
} // namespace

extern const MenuResource kMainFrameMenu = {IDR_MAINFRAME, kPopups, std::size(kPopups)};
