// SPDX-License-Identifier: GPL-3.0-or-later
#include "res/MenuResource.h"

#include "res/Resource.h"

#include <QtGlobal>
#include <iterator>

namespace {
// The File menu holds only its exit item, under three separator lines.
constexpr MenuItemResource kFileItems[] = {
    {nullptr, 0},
    {nullptr, 0},
    {nullptr, 0},
    {QT_TRANSLATE_NOOP("Menu", "離開(&X)"), ID_APP_EXIT},
};

constexpr MenuItemResource kViewItems[] = {
    {QT_TRANSLATE_NOOP("Menu", "工具列(&T)"), ID_VIEW_TOOLBAR},
    {QT_TRANSLATE_NOOP("Menu", "狀態列(&S)"), ID_VIEW_STATUS_BAR},
    {QT_TRANSLATE_NOOP("Menu", "報表"), ID_REPORT},
};

constexpr MenuItemResource kTrainingItems[] = {
    {QT_TRANSLATE_NOOP("Menu", "訓練選項(&O)..."), ID_TRAINING_OPTIONS},
    {QT_TRANSLATE_NOOP("Menu", "重播(&R)"), ID_OBSERVE_REPLAY},
    {nullptr, 0},
    {QT_TRANSLATE_NOOP("Menu", "考試(&E)"), ID_EXAM_START},
    {QT_TRANSLATE_NOOP("Menu", "開啟考題(&P)..."), ID_EXAM_OPEN},
    {QT_TRANSLATE_NOOP("Menu", "匯出考題(&X)..."), ID_EXAM_EXPORT},
};

constexpr MenuItemResource kHelpItems[] = {
    {QT_TRANSLATE_NOOP("Menu", "關於 vesk(&A)..."), ID_APP_ABOUT},
};

constexpr MenuItemResource kPopups[] = {
    {QT_TRANSLATE_NOOP("Menu", "檔案(&F)"), 0, kFileItems, std::size(kFileItems)},
    {QT_TRANSLATE_NOOP("Menu", "查看(&V)"), 0, kViewItems, std::size(kViewItems)},
    {QT_TRANSLATE_NOOP("Menu", "訓練(&T)"), 0, kTrainingItems, std::size(kTrainingItems)},
    {QT_TRANSLATE_NOOP("Menu", "說明(&H)"), 0, kHelpItems, std::size(kHelpItems)},
};
} // namespace

extern const MenuResource kMainFrameMenu = {IDR_MAINFRAME, kPopups, std::size(kPopups)};
