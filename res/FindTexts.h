// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>
// Texts of finding a star or constellation by name (UTF-8).

// When nothing has the name typed; %s is the name.
constexpr const char* kFindNotFoundFormat = QT_TRANSLATE_NOOP("ViewTexts", "找不到「%s」");
