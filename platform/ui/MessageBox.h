// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Modal message boxes with the application title as caption.

#include <QString>
#include <functional>

constexpr unsigned MB_OK = 0x0;
constexpr unsigned MB_ICONEXCLAMATION = 0x30;
constexpr unsigned MB_ICONSTOP = 0x10;
constexpr unsigned MB_ICONINFORMATION = 0x40;

// Shows `text` (UTF-8) in a modal box with an OK button and, for MB_OK, the exclamation icon
// (MB_ICONINFORMATION: the information icon);
// returns IDOK when closed. The caption is the application title.
int AfxMessageBox(const QString& text, unsigned type = MB_OK);

// Replaces the box by a function (tests record the messages instead of blocking); an empty
// function restores the real box.
void SetMessageBoxHook(std::function<int(const QString& text, unsigned type)> hook);
