// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/ComboBox.h"

#include <QComboBox>

QComboBox* CComboBox::Combo() const {
    return static_cast<QComboBox*>(GetWidget());
}

bool CComboBox::Accepts(const QWidget* widget) const {
    return qobject_cast<const QComboBox*>(widget) != nullptr;
}

int CComboBox::AddString(const QString& text) {
    QComboBox* combo = Combo();
    const int selection = combo->currentIndex();
    const QString editText = combo->currentText();
    // Qt selects the first entry added to an empty list; the list keeps its "nothing selected".
    combo->addItem(text);
    if (combo->currentIndex() != selection) {
        combo->setCurrentIndex(selection);
        if (combo->isEditable())
            combo->setEditText(editText);
    }
    return combo->count() - 1;
}

int CComboBox::GetCurSel() const {
    return Combo()->currentIndex();
}

int CComboBox::SetCurSel(int index) {
    QComboBox* combo = Combo();
    if (index < 0 || index >= combo->count()) {
        combo->setCurrentIndex(-1);
        return CB_ERR;
    }
    combo->setCurrentIndex(index);
    return index;
}
