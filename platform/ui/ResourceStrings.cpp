// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/ResourceStrings.h"

#include <QCoreApplication>

namespace {
const StringResource* g_table = nullptr;
std::size_t g_count = 0;
} // namespace

void SetStringTable(const StringResource* table, std::size_t count) {
    g_table = table;
    g_count = count;
}

QString LoadResString(unsigned id) {
    for (std::size_t i = 0; i < g_count; ++i) {
        if (g_table[i].id == id)
            return QCoreApplication::translate("StringTable", g_table[i].text);
    }
    return QString();
}

QString ResourcePrompt(unsigned id) {
    return LoadResString(id).section(QLatin1Char('\n'), 0, 0);
}

QString ResourceTip(unsigned id) {
    return LoadResString(id).section(QLatin1Char('\n'), 1, 1);
}
