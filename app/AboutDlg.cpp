// STAND-IN for the lead: empty until the About box lands; the About box's own file replaces this
// one at the merge.
#include "app/AboutDlg.h"

void ShowAboutBox(QWidget*) {}
