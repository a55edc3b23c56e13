// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The ids of a dialog's OK and Cancel buttons, which are also what a modal dialog or a message box
// returns when closed with them.

constexpr unsigned IDOK = 1;
constexpr unsigned IDCANCEL = 2;
