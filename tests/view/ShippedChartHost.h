#pragma once
// A real chart view over the shipped catalogue, 800 x 600, in a host window with a status bar of
// id 101 below it, shown and exposed.

#include "platform/ui/ControlId.h"
#include "platform/ui/StatusBar.h"
#include "res/Resource.h"
#include "sky/VeskDoc.h"
#include "view/VeskView.h"

#include <QCoreApplication>
#include <QWidget>
#include <QWindow>

class CShippedChartHost {
public:
    CShippedChartHost() : m_doc(std::vector<std::string>{VESK_SOURCE_DIR "/data"}) {
        m_host.resize(800, 640);
        m_view = new CVeskView(&m_doc, &m_host);
        m_view->setGeometry(0, 0, 800, 600);
        m_statusBar = new CStatusBar(&m_host);
        SetDlgCtrlID(m_statusBar, IDC_STATUS_BAR);
        const unsigned panes[8] = {};
        m_statusBar->SetIndicators(panes, 8);
        m_statusBar->setGeometry(0, 600, 800, 40);
        m_host.show();
        for (int i = 0; i < 100 && !m_host.windowHandle()->isExposed(); ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }

    CVeskDoc m_doc;
    QWidget m_host;
    CVeskView* m_view;       // owned by m_host
    CStatusBar* m_statusBar; // owned by m_host
};
