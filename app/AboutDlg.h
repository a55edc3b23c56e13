#pragma once
// The About box.

class QWidget;

// Runs the About box modally over `parent`.
void ShowAboutBox(QWidget* parent);
