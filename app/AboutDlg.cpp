#include "app/AboutDlg.h"

#include "platform/ui/ShellOpen.h"
#include "res/DialogTemplates.h"
#include "res/Resource.h"

const CDialogNotifyEntry<CAboutDlg> CAboutDlg::kMessageMap[2] = {
    {BN_CLICKED, IDC_WEBPAGE, &CAboutDlg::OnWebPage},
    {BN_CLICKED, IDC_EMAIL, &CAboutDlg::OnEmail},
};

CAboutDlg::CAboutDlg(QWidget* parent) : CDialog(LoadDialogTemplate(IDD_ABOUTBOX), parent) {}

CAboutDlg::~CAboutDlg() = default;

bool CAboutDlg::OnCommand(unsigned id, unsigned code) {
    return DispatchDialogNotify(this, kMessageMap, id, code) || CDialog::OnCommand(id, code);
}

void CAboutDlg::OnWebPage() {
    ShellOpen(QUrl(QString::fromUtf8(MAKER_WEB_PAGE)));
}

void CAboutDlg::OnEmail() {
    ShellOpen(QUrl(QStringLiteral("mailto:") + QString::fromUtf8(MAKER_EMAIL)));
}

void ShowAboutBox(QWidget* parent) {
    CAboutDlg dlg(parent);
    dlg.DoModal();
}
