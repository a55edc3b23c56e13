// SPDX-License-Identifier: GPL-3.0-or-later
#include "res/ToolbarResource.h"

#include "res/Resource.h"

#include <iterator>

namespace {
constexpr unsigned kSlots[] = {
    ID_OBSERVE_START,  // 1
    ID_OBSERVE_END,    // 2
    0,                 // 3
    ID_SHOW_RADIANT,   // 4
    ID_REPORT,         // 5
    0,                 // 6
    ID_SETTINGS,       // 7
    0,                 // 8
    ID_ZOOM_IN,        // 9
    ID_ZOOM_OUT,       // 10
    0,                 // 11
    ID_MOVE_UP,        // 12
    ID_MOVE_DOWN,      // 13
    ID_MOVE_RIGHT,     // 14
    ID_MOVE_LEFT,      // 15
    0,                 // 16
    ID_LIMIT_UP,       // 17
    ID_LIMIT_DOWN,     // 18
    0,                 // 19
    ID_SHOW_STARNAMES, // 20
    ID_SHOW_CONNAMES,  // 21
    ID_SHOW_CONLINES,  // 22
    0,                 // 23
    ID_APP_ABOUT,      // 24
};
} // namespace

extern const ToolBarResource kMainFrameToolBar = {IDR_MAINFRAME, 17, 17, kSlots, std::size(kSlots)};
