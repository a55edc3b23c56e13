// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/ChartPrinting.h"

#include <QPainter>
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

bool PrintImage(QPrinter* printer, const QImage& image) {
    QPainter painter;
    if (!painter.begin(printer))
        return false;
    if (!image.isNull()) {
        const QRect page = painter.viewport();
        QSize size = image.size();
        size.scale(page.size(), Qt::KeepAspectRatio);
        const QRect target(page.x() + (page.width() - size.width()) / 2,
                           page.y() + (page.height() - size.height()) / 2, size.width(),
                           size.height());
        painter.drawImage(target, image);
    }
    return painter.end();
}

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
