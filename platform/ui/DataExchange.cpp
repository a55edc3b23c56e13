// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/DataExchange.h"

#include "platform/core/CFormat.h"
#include "platform/ui/BoundControl.h"
#include "platform/ui/DataExchangeStrings.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/MessageBox.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QtGlobal>
#include <charconv>
#include <cmath>
#include <string>

namespace {

template <class W> W* PrepareAs(CDataExchange* pDX, unsigned id) {
    W* w = qobject_cast<W*>(pDX->PrepareCtrl(id));
    if (!w)
        qFatal("dialog control %u is not of the kind its field needs", id);
    return w;
}

// A whole number in the int range, optionally signed, and nothing else.
bool ParseInt(const QString& text, int* value) {
    const std::string s = text.trimmed().toStdString();
    const char* first = s.data();
    const char* last = s.data() + s.size();
    if (first != last && *first == '+') {
        ++first;
        if (first == last || *first < '0' || *first > '9')
            return false;
    }
    const auto [end, ec] = std::from_chars(first, last, *value);
    return ec == std::errc() && end == last;
}

// A finite number in the C locale's form (digits, a point, an exponent), and nothing else.
bool ParseReal(const QString& text, double* value) {
    const std::string s = text.trimmed().toStdString();
    const char* first = s.data();
    const char* last = s.data() + s.size();
    if (first != last && *first == '+')
        ++first;
    const auto [end, ec] = std::from_chars(first, last, *value, std::chars_format::general);
    return first != last && ec == std::errc() && end == last && std::isfinite(*value);
}

} // namespace

QWidget* CDataExchange::PrepareCtrl(unsigned id) {
    QWidget* w = m_pDlgWnd->GetDlgItem(id);
    if (!w)
        qFatal("dialog control %u does not exist", id);
    m_lastControl = w;
    return w;
}

void CDataExchange::Fail() {
    if (m_lastControl) {
        m_lastControl->setFocus(Qt::OtherFocusReason);
        if (auto* edit = qobject_cast<QLineEdit*>(m_lastControl))
            edit->selectAll();
    }
    throw CDataExchangeFailure{};
}

void DDX_Control(CDataExchange* pDX, unsigned id, CBoundControl& control) {
    if (!control.IsBound())
        control.Bind(pDX->PrepareCtrl(id), id);
}

void DDX_Text(CDataExchange* pDX, unsigned id, int& value) {
    auto* edit = PrepareAs<QLineEdit>(pDX, id);
    if (!pDX->m_bSaveAndValidate) {
        edit->setText(QString::number(value));
        return;
    }
    int read = 0;
    if (!ParseInt(edit->text(), &read)) {
        AfxMessageBox(QCoreApplication::translate("DataExchange", kParseIntMessage),
                      MB_ICONEXCLAMATION);
        pDX->Fail();
    }
    value = read;
}

void DDX_Text(CDataExchange* pDX, unsigned id, double& value, int decimals) {
    auto* edit = PrepareAs<QLineEdit>(pDX, id);
    if (!pDX->m_bSaveAndValidate) {
        edit->setText(QString::fromStdString(FormatC("%.*f", decimals, value)));
        return;
    }
    double read = 0.0;
    if (!ParseReal(edit->text(), &read)) {
        AfxMessageBox(QString::fromUtf8(kParseRealMessage), MB_ICONEXCLAMATION);
        pDX->Fail();
    }
    value = read;
}

void DDX_Check(CDataExchange* pDX, unsigned id, int& value) {
    auto* check = PrepareAs<QCheckBox>(pDX, id);
    if (pDX->m_bSaveAndValidate)
        value = check->isChecked() ? 1 : 0;
    else
        check->setChecked(value != 0);
}

void DDV_MinMaxInt(CDataExchange* pDX, int value, int minValue, int maxValue) {
    if (!pDX->m_bSaveAndValidate || (value >= minValue && value <= maxValue))
        return;
    const QByteArray format =
        QCoreApplication::translate("DataExchange", kParseIntRangeMessage).toUtf8();
    AfxMessageBox(QString::fromStdString(FormatC(format.constData(), minValue, maxValue)),
                  MB_ICONEXCLAMATION);
    pDX->Fail();
}

void DDV_MinMaxDouble(CDataExchange* pDX, double value, double minValue, double maxValue) {
    if (!pDX->m_bSaveAndValidate || (value >= minValue && value <= maxValue))
        return;
    AfxMessageBox(QString::fromStdString(FormatC(kParseRealRangeMessage, minValue, maxValue)),
                  MB_ICONEXCLAMATION);
    pDX->Fail();
}
