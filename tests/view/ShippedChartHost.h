// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A real chart view over the shipped catalogue, 800 x 600, in a window, shown and exposed,
// reporting to a recording stand-in for its host.

#include "RecordingHost.h"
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
        m_view->SetHost(&m_chartHost);
        m_host.show();
        for (int i = 0; i < 100 && !m_host.windowHandle()->isExposed(); ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }

    CVeskDoc m_doc;
    CRecordingHost m_chartHost;
    QWidget m_host;
    CVeskView* m_view; // owned by m_host
};
