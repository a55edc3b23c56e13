// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window: the chart view as its client, the toolbar, the status bar, the menu and the
// accelerators. Commands from any of them are routed to the view first, then to the document,
// then to the frame itself, then to the application.

#include "platform/ui/CmdTarget.h"
#include "view/ChartHost.h"

#include <QMainWindow>

class CIdleHook;
class CLockKeyMonitor;
class CStatusBar;
class CToolBar;
class CVeskDoc;
class CVeskView;

// What the frame is made for: its document and the command targets behind the view.
struct CCreateContext {
    CVeskDoc* m_pCurrentDoc = nullptr;
    CCmdTarget* m_documentCommands = nullptr;
    CCmdTarget* m_application = nullptr;
};

class CMainFrame : public QMainWindow, public CCmdTarget, public CChartHost {
    Q_OBJECT
public:
    // Builds the view, the toolbar, the status bar, the menu and the key bindings; -1 on failure,
    // 0 on success.
    int OnCreate(const CCreateContext& context);

    bool OnCmdMsg(unsigned id, CCmdUI* ui) override;
    // Brings every toolbar button and indicator pane up to date through the routing, as the
    // program does whenever it goes idle.
    void OnIdleUpdateCmdUI();

    // What the view reports: into the status bar, the caption and the icon of this window.
    void SetStatusPane(int pane, const CString& text) override;
    void SetCaption(const QString& caption) override;
    void SetIcon(const QIcon& icon) override;

    CVeskView* GetActiveView() const { return m_view; }
    CStatusBar* GetStatusBar() const { return m_statusBar; }
    CToolBar* GetToolBar() const { return m_toolBar; }

    void OnAppExit();
    void OnViewToolBar();
    void OnUpdateViewToolBar(CCmdUI* ui);
    void OnViewStatusBar();
    void OnUpdateViewStatusBar(CCmdUI* ui);
    void OnUpdateKeyIndicator(CCmdUI* ui);

private:
    bool CreateToolBar();
    bool CreateStatusBar();

    CStatusBar* m_statusBar = nullptr;
    CToolBar* m_toolBar = nullptr;
    CVeskView* m_view = nullptr;
    CCmdTarget* m_documentCommands = nullptr;
    CCmdTarget* m_application = nullptr;
    CLockKeyMonitor* m_lockKeys = nullptr;
    CIdleHook* m_idleHook = nullptr;
};
