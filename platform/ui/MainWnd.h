// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application's main window, as the rest of the program finds it: the status bar among its
// descendants, and the parent of message boxes.

class QWidget;

// Null until a main window is set, and again once it is destroyed.
QWidget* AfxGetMainWnd();
void AfxSetMainWnd(QWidget* window);
