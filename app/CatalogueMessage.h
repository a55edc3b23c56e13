// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The message shown when the catalogue does not load: it names the file, the record and what is
// wrong with it.

#include "sky/VeskDoc.h"

#include <QString>

QString CatalogueMessage(const CCatalogueError& error);
