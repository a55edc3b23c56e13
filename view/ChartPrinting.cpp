// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/ChartPrinting.h"

#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace {

std::function<bool(QPrinter*)>& PrintDialogHook() {
    static std::function<bool(QPrinter*)> hook;
    return hook;
}

std::function<void(QPrinter*, const CPrintPaint&)>& PrintPreviewHook() {
    static std::function<void(QPrinter*, const CPrintPaint&)> hook;
    return hook;
}

} // namespace

bool RunPrintDialog(QPrinter* printer, QWidget* parent) {
    if (PrintDialogHook())
        return PrintDialogHook()(printer);
    QPrintDialog dialog(printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

void RunPrintPreview(QPrinter* printer, QWidget* parent, const CPrintPaint& paint) {
    if (PrintPreviewHook()) {
        PrintPreviewHook()(printer, paint);
        return;
    }
    QPrintPreviewDialog dialog(printer, parent);
    // Large enough to read the page: most of the window it belongs to.
    if (parent)
        dialog.resize(parent->window()->size() * 0.8);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&paint](QPrinter* p) { paint(p); });
    dialog.exec();
}

void SetPrintDialogHook(std::function<bool(QPrinter*)> hook) {
    PrintDialogHook() = std::move(hook);
}

void SetPrintPreviewHook(std::function<void(QPrinter*, const CPrintPaint&)> hook) {
    PrintPreviewHook() = std::move(hook);
}
