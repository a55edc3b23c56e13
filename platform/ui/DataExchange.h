// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Exchange of a dialog's fields with its controls. DoDataExchange calls the DDX_ functions in
// field order; each works in the direction the exchange was started in (UpdateData). When reading
// (m_bSaveAndValidate), the first field that is not an integer or lies outside its range is
// reported with the standard message, gets the focus and stops the exchange: nothing after it is
// read, and the dialog stays open.

class CBoundControl;
class CDialog;
class QWidget;

class CDataExchange {
public:
    CDataExchange(CDialog* dialog, bool saveAndValidate)
        : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog) {}

    // The control with this id, remembered as the one a following DDV_ check reports on. A
    // missing control is a programming error and stops the program.
    QWidget* PrepareCtrl(unsigned id);
    // Gives the focus to the control prepared last (selecting an edit's text) and stops the
    // exchange. The caller has reported the problem.
    [[noreturn]] void Fail();

    const bool m_bSaveAndValidate; // true: controls to fields, validating
    CDialog* const m_pDlgWnd;

private:
    QWidget* m_lastControl = nullptr;
};

// What Fail throws; CDialog::UpdateData catches it and reports false.
struct CDataExchangeFailure {};

// Binds `control` to the dialog's control `id` (the first time only; later calls do nothing).
void DDX_Control(CDataExchange* pDX, unsigned id, CBoundControl& control);
// An int shown in an edit. Reading takes the text without surrounding blanks; it must be a whole
// number in the int range (an empty text is not).
void DDX_Text(CDataExchange* pDX, unsigned id, int& value);
// A number with a fraction, shown with up to `decimals` digits after the point. Reading takes the
// text without surrounding blanks, in the C locale (a point, never a comma); it must be a finite
// number and nothing else.
void DDX_Text(CDataExchange* pDX, unsigned id, double& value, int decimals);
// A check box's state: 1 checked, 0 clear.
void DDX_Check(CDataExchange* pDX, unsigned id, int& value);
// When reading: `value`, just read from the last exchanged control, must lie in min to max,
// both included. Writing checks nothing.
void DDV_MinMaxInt(CDataExchange* pDX, int value, int minValue, int maxValue);
// The same for a number with a fraction; the message shows the bounds with one decimal.
void DDV_MinMaxDouble(CDataExchange* pDX, double value, double minValue, double maxValue);
