// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The file-name questions of the File commands, behind one replaceable function so that tests
// can answer them.

#include <QString>
#include <functional>

class QWidget;

enum class FileDialogMode { Open, Save };

// Asks the user for a file to open or a name to save under, starting from `proposal`; empty when
// the user cancels. Saving over an existing file asks for confirmation first.
QString PromptForFileName(QWidget* parent, FileDialogMode mode, const QString& caption,
                          const QString& proposal, const QString& filter);

// Replaces the dialogs by a function of the mode and the proposal; an empty function restores
// them.
void SetFileDialogHook(std::function<QString(FileDialogMode, const QString& proposal)> hook);
