// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's string table, registered once at start and looked up by id wherever a window
// needs a text: tool tips, prompts, indicator texts, messages.

#include "platform/ui/ResourceTables.h"

#include <QString>

void SetStringTable(const StringResource* table, std::size_t count);

// The whole string of `id`; empty when the table has none.
QString LoadResString(unsigned id);
// The part before the first line break (a command's status-bar prompt).
QString ResourcePrompt(unsigned id);
// The part after the first line break (a command's tool tip); empty without a line break.
QString ResourceTip(unsigned id);
