#pragma once
// The texts the view writes into status panes 1 to 3, formatted in the C locale.

#include "platform/core/CString.h"

// Pane 1: the view centre in hours and degrees. `afterPan` selects the form the pans write, with
// two spaces before the declination instead of three.
CString CenterPaneText(double centerRA, double centerDec, bool afterPan = false);
// Pane 2: the field radius in whole degrees, for a client area `height` pixels high.
CString RadiusPaneText(int height, double scale);
// Pane 3: the limiting magnitude.
CString LimitPaneText(double limitMag);
