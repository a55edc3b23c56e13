// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Telling the user why something the program was given cannot be used: in a message box, and as
// one line on the standard error, for whoever started the program from a terminal or a script.

#include "platform/core/RegularFile.h"

#include <QString>

void ReportError(const QString& text);

// What lies in place of a file that is not a plain one, as the messages say it.
QString FileCheckText(FileCheck check);
