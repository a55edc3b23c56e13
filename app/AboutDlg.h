// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The About box: product name and version, the splash picture, and two buttons that open the
// makers' web page and an e-mail to them with the user's own programs. The box stays open.
// Without a web address the web button opens the installed documentation page; without an
// e-mail address the e-mail button is off, and its tool tip says why.

#include "app/MakerAddresses.h"
#include "platform/ui/Dialog.h"

class CAboutDlg : public CDialog {
public:
    explicit CAboutDlg(QWidget* parent = nullptr,
                       const CMakerAddresses& addresses = BuiltInMakerAddresses());
    ~CAboutDlg() override;

protected:
    bool OnInitDialog() override;
    bool OnCommand(unsigned id, unsigned code) override;

    void OnWebPage();
    void OnEmail();

private:
    static const CDialogNotifyEntry<CAboutDlg> kMessageMap[2];

    CMakerAddresses m_addresses;
};

// Opens the About box modally over `parent` (null: the active window) and returns when it closes.
void ShowAboutBox(QWidget* parent);
