#pragma once
// The About box: product name and version, the splash picture, and two buttons that open the
// makers' web page and an e-mail to them with the user's own programs. The box stays open.

#include "platform/ui/Dialog.h"

class CAboutDlg : public CDialog {
public:
    explicit CAboutDlg(QWidget* parent = nullptr);
    ~CAboutDlg() override;

protected:
    bool OnCommand(unsigned id, unsigned code) override;

    void OnWebPage();
    void OnEmail();

private:
    static const CDialogNotifyEntry<CAboutDlg> kMessageMap[2];
};

// Opens the About box modally over `parent` (null: the active window) and returns when it closes.
void ShowAboutBox(QWidget* parent);
