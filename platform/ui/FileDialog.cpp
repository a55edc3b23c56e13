// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/FileDialog.h"

#include <QFileDialog>

namespace {
std::function<QString(FileDialogMode, const QString&)> g_hook;
}

QString PromptForFileName(QWidget* parent, FileDialogMode mode, const QString& caption,
                          const QString& proposal, const QString& filter) {
    if (g_hook)
        return g_hook(mode, proposal);
    return mode == FileDialogMode::Open
               ? QFileDialog::getOpenFileName(parent, caption, proposal, filter)
               : QFileDialog::getSaveFileName(parent, caption, proposal, filter);
}

void SetFileDialogHook(std::function<QString(FileDialogMode, const QString&)> hook) {
    g_hook = std::move(hook);
}
