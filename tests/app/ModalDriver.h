// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Drives a modal dialog that a command is about to open: the test's function runs on it once it
// is up, inside its modal loop.

#include "platform/ui/Dialog.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

// Runs `inside` on the modal dialog of type D as soon as the event loop runs, counting the runs
// in `runs`. A dialog the test left open is then ended with 0, so that a failing test still ends.
template <class D> void WhenModal(std::function<void(D&)> inside, int* runs) {
    QTimer::singleShot(0, [inside, runs] {
        auto* dlg = dynamic_cast<D*>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr) << "no such dialog is open";
        ++*runs;
        inside(*dlg);
        if (dlg->isVisible())
            dlg->EndDialog(0);
    });
}

// Clicks the push button `id` of the dialog.
inline void ClickButton(CDialog& dlg, unsigned id) {
    auto* button = qobject_cast<QPushButton*>(dlg.GetDlgItem(id));
    ASSERT_NE(button, nullptr) << id;
    button->click();
}
