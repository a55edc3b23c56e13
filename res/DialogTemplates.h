// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's dialog layouts: the About box (IDD_ABOUTBOX), the observation report
// (IDD_REPORT), the settings (IDD_SETTINGS) and the search by name (IDD_FIND).

#include "platform/ui/DialogTemplate.h"

// The texts are UTF-8 and translated in the context "Dialog" when a dialog is built.

// The layout of dialog `id`; an id the program has no dialog for is a programming error and
// throws std::out_of_range.
const DialogTemplate& LoadDialogTemplate(unsigned id);
