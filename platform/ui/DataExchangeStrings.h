// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The standard messages of the dialogs' data exchange (UTF-8), translated in the context
// "DataExchange" where they are shown.

#include <QtGlobal>

// A field that must hold a whole number does not.
inline constexpr char kParseIntMessage[] = QT_TRANSLATE_NOOP("DataExchange", "請輸入一個整數。");
// A whole number outside its range; printf arguments: the lowest and the highest value allowed.
inline constexpr char kParseIntRangeMessage[] =
    QT_TRANSLATE_NOOP("DataExchange", "請輸入一個介於 %d 和 %d 之間的整數。");
// A field that must hold a number does not.
inline constexpr char kParseRealMessage[] = QT_TRANSLATE_NOOP("DataExchange", "請輸入一個數字。");
// A number outside its range; printf arguments: the lowest and the highest value allowed.
inline constexpr char kParseRealRangeMessage[] =
    QT_TRANSLATE_NOOP("DataExchange", "請輸入一個介於 %.1f 和 %.1f 之間的數字。");
