// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A combo box driven by list position: entries are appended in the order they are added, and the
// selection is a 0-based position or CB_ERR when nothing is selected.

#include "platform/ui/BoundControl.h"

#include <QString>

class QComboBox;

constexpr int CB_ERR = -1;

class CComboBox : public CBoundControl {
public:
    // Appends an entry and returns its position. The selection and the edit field's text stay as
    // they were, also when the list was empty.
    int AddString(const QString& text);
    // The selected position, or CB_ERR.
    int GetCurSel() const;
    // Selects the entry at `index` (CB_ERR clears the selection) and shows its text in the edit
    // field; returns the new selection, CB_ERR for a position outside the list.
    int SetCurSel(int index);

protected:
    bool Accepts(const QWidget* widget) const override;

private:
    QComboBox* Combo() const;
};
