// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The shapes of the program's resource tables: strings, menus, toolbars and accelerators. The
// resource folder holds them as constant data; the window classes build their widgets from them.

#include <QKeyCombination>
#include <cstddef>

// One entry of the string table. Texts are UTF-8; a command's string is "prompt\ntip".
struct StringResource {
    unsigned id;
    const char* text;
};

// One item of a menu: a command (text and id) or a separator (null text); a pop-up of the menu
// bar has a text and its items.
struct MenuItemResource {
    const char* text;
    unsigned id;
    const MenuItemResource* items = nullptr;
    std::size_t itemCount = 0;
};

// A menu bar: its pop-ups in order.
struct MenuResource {
    unsigned id;
    const MenuItemResource* popups;
    std::size_t popupCount;
};

// A toolbar: button size and the command id of every slot in order, 0 for a separator.
struct ToolBarResource {
    unsigned id;
    int buttonWidth;
    int buttonHeight;
    const unsigned* commands;
    std::size_t count;
};

struct AcceleratorResource {
    QKeyCombination keys;
    unsigned command;
};

struct AcceleratorTableResource {
    unsigned id;
    const AcceleratorResource* entries;
    std::size_t count;
};
