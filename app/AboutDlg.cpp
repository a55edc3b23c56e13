// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AboutDlg.h"

#include "platform/ui/ResourceStrings.h"
#include "platform/ui/ShellOpen.h"
#include "res/DialogTemplates.h"
#include "res/Resource.h"
#include "res/StringTable.h"

#include <QPushButton>

const CDialogNotifyEntry<CAboutDlg> CAboutDlg::kMessageMap[2] = {
    {BN_CLICKED, IDC_WEBPAGE, &CAboutDlg::OnWebPage},
    {BN_CLICKED, IDC_EMAIL, &CAboutDlg::OnEmail},
};

CAboutDlg::CAboutDlg(QWidget* parent, const CMakerAddresses& addresses)
    : CDialog(LoadDialogTemplate(IDD_ABOUTBOX), parent), m_addresses(addresses) {}

CAboutDlg::~CAboutDlg() = default;

// The buttons' texts ("...%1") get the addresses. The web button shows the site without its
// scheme, so that it fits.
bool CAboutDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    auto* web = qobject_cast<QPushButton*>(GetDlgItem(IDC_WEBPAGE));
    const QUrl site(m_addresses.webSite);
    if (!m_addresses.webSite.isEmpty()) {
        web->setText(web->text().arg(site.toString(QUrl::RemoveScheme).mid(2)));
    } else {
        web->setText(web->text().arg(LoadResString(IDS_ABOUT_LOCAL_PAGE)));
        if (WebButtonAddress(m_addresses).isEmpty()) {
            web->setEnabled(false);
            web->setToolTip(LoadResString(IDS_ABOUT_NO_PAGE));
        }
    }
    auto* email = qobject_cast<QPushButton*>(GetDlgItem(IDC_EMAIL));
    if (!m_addresses.email.isEmpty()) {
        email->setText(email->text().arg(m_addresses.email));
    } else {
        email->setText(email->text().arg(LoadResString(IDS_ABOUT_NOT_SET)));
        email->setEnabled(false);
        email->setToolTip(LoadResString(IDS_ABOUT_NO_EMAIL));
    }
    return true;
}

bool CAboutDlg::OnCommand(unsigned id, unsigned code) {
    return DispatchDialogNotify(this, kMessageMap, id, code) || CDialog::OnCommand(id, code);
}

void CAboutDlg::OnWebPage() {
    const QUrl page = WebButtonAddress(m_addresses);
    if (!page.isEmpty())
        ShellOpen(page);
}

void CAboutDlg::OnEmail() {
    if (!m_addresses.email.isEmpty())
        ShellOpen(QUrl(QStringLiteral("mailto:") + m_addresses.email));
}

void ShowAboutBox(QWidget* parent) {
    CAboutDlg dlg(parent);
    dlg.DoModal();
}
