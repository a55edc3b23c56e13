// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The print and preview dialogs behind replaceable functions, so that tests print to a file
// without a dialog.

#include <functional>

class QPrinter;
class QWidget;

using CPrintPaint = std::function<void(QPrinter*)>;

// The print dialog for printer; true when the user chose to print.
bool RunPrintDialog(QPrinter* printer, QWidget* parent);
// The print preview dialog, drawing its pages with paint.
void RunPrintPreview(QPrinter* printer, QWidget* parent, const CPrintPaint& paint);

// Replace the dialogs; an empty function restores the real one.
void SetPrintDialogHook(std::function<bool(QPrinter*)> hook);
void SetPrintPreviewHook(std::function<void(QPrinter*, const CPrintPaint&)> hook);
