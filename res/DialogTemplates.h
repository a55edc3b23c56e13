#pragma once
// The program's dialog layouts: the About box (IDD_ABOUTBOX), the observation report
// (IDD_REPORT), the settings (IDD_SETTINGS) and the search by name (IDD_FIND).

#include "platform/ui/DialogTemplate.h"

// Where the About box's buttons lead: the makers' web page and e-mail address.
extern const char MAKER_WEB_PAGE[];
extern const char MAKER_EMAIL[];

// The layout of dialog `id`; an id the program has no dialog for is a programming error and
// throws std::out_of_range.
const DialogTemplate& LoadDialogTemplate(unsigned id);
