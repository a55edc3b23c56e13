// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The layout of a dialog as data: caption, size and font of the dialog and its controls in
// template order. Positions and sizes are in dialog units (a quarter of the font's average
// character width across, an eighth of its height down); CDialog turns them into pixels.

#include <string>
#include <vector>

enum class DialogControlKind {
    PushButton,
    DefPushButton, // the button that Enter presses
    Label,
    GroupBox,
    Edit,
    CheckBox,
    ComboDropDown, // an edit field with a drop-down list
    ListReport,    // a list view in report view: columns with headings
    Picture,       // shows a bitmap resource at the bitmap's own size
};

// Style flags of a control.
struct DialogStyle {
    static constexpr unsigned TabStop = 0x1; // reached with Tab; otherwise only a click focuses it
    static constexpr unsigned Group = 0x2;   // starts a group of controls; kept as laid out, Qt's
                                             // focus chain needs nothing from it
    static constexpr unsigned Border = 0x4;  // edits and lists draw a frame
    static constexpr unsigned DigitsOnly = 0x8; // edits accept only the digits 0 to 9 from the keys
    static constexpr unsigned VScroll = 0x10;   // a combo box's list scrolls when it is too long
};

struct DialogControl {
    unsigned id; // 0: a control the code never addresses
    DialogControlKind kind;
    std::string text;      // UTF-8
    int x, y, cx, cy;      // dialog units
    unsigned style;        // DialogStyle flags
    unsigned bitmapId = 0; // pictures only
};

struct DialogTemplate {
    std::string caption; // UTF-8
    int cx, cy;          // client size, dialog units
    int pointSize;
    std::string faceName;
    std::vector<DialogControl> controls; // template order, which is also the tab order
};
