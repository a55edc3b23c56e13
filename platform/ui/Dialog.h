// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A modal dialog built from a dialog template. Every control carries its numeric id; the tab
// order is the template order; OK (id 1) validates the fields and ends the dialog, Cancel (id 2),
// Escape and the close box end it without reading anything. Fields are exchanged with the
// controls in DoDataExchange (see DataExchange.h).

#include "platform/ui/DialogTemplate.h"

#include <QDialog>
#include <QImage>
#include <cstddef>
#include <functional>
#include <vector>

class CDataExchange;

// Notification codes that a control sends to its dialog together with its id.
constexpr unsigned BN_CLICKED = 0;     // a push button or check box was clicked
constexpr unsigned CBN_SELCHANGE = 1;  // the user chose an entry of a combo box's list
constexpr unsigned CBN_EDITUPDATE = 6; // the user changed the text of a combo box's edit field

// One row of a dialog's notification table: notification `code` of control `id` runs `handler`.
template <class T> struct CDialogNotifyEntry {
    unsigned code;
    unsigned id;
    void (T::*handler)();
};

// Runs the handler of the row that matches; returns whether there was one.
template <class T, std::size_t N>
bool DispatchDialogNotify(T* self, const CDialogNotifyEntry<T> (&table)[N], unsigned id,
                          unsigned code) {
    for (const CDialogNotifyEntry<T>& e : table) {
        if (e.id == id && e.code == code) {
            (self->*e.handler)();
            return true;
        }
    }
    return false;
}

class CDialog : public QDialog {
    Q_OBJECT
public:
    // Without a parent, the window that is active when DoModal runs (the main frame) owns the
    // dialog while it is open. The controls are made here, so a dialog object runs once.
    explicit CDialog(const DialogTemplate& dialogTemplate, QWidget* parent = nullptr);
    ~CDialog() override;

    // Initialises the dialog (OnInitDialog), runs it modally and returns the code it ended with:
    // IDOK, IDCANCEL, or what EndDialog was given.
    int DoModal();
    void EndDialog(int result);

    // The control with this id, or null.
    QWidget* GetDlgItem(unsigned id) const;

    // true: reads the controls into the fields, validating them; returns false at the first bad
    // field, which has been reported and holds the focus. false: writes the fields into the
    // controls.
    bool UpdateData(bool saveAndValidate = true);

    // The dialog font's base units in pixels: average character width and character height.
    QSize GetBaseUnits() const { return m_baseUnits; }
    // A rectangle in dialog units converted to pixels.
    QRect MapDialogRect(int x, int y, int cx, int cy) const;

    // Escape and the close box act as a click on Cancel.
    void reject() override;

protected:
    virtual void DoDataExchange(CDataExchange* /*pDX*/) {}
    // Writes the fields into the controls. Returning true lets the focus go to the first tab
    // stop; return false after setting the focus yourself.
    virtual bool OnInitDialog();
    // Control `id` sent notification `code`; returns whether it was handled. The base ends the
    // dialog for clicks on OK and Cancel.
    virtual bool OnCommand(unsigned id, unsigned code);
    // Validates the fields and ends the dialog with IDOK when they are all good.
    virtual void OnOK();
    virtual void OnCancel();

private:
    QWidget* CreateControl(const DialogControl& control);
    void SetFocusToFirstTabStop();

    QSize m_baseUnits;
    std::vector<QWidget*> m_tabStops; // in template order
};
