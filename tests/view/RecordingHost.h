// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A stand-in for the chart view's window: keeps what the view reports, pane by pane.

#include "view/ChartHost.h"

#include <QIcon>
#include <QString>
#include <map>

class CRecordingHost : public CChartHost {
public:
    void SetStatusPane(int pane, const CString& text) override {
        m_panes[pane] = QString::fromStdString(text.bytes());
    }
    void SetCaption(const QString& caption) override { m_caption = caption; }
    void SetIcon(const QIcon& icon) override { m_icon = icon; }

    // What pane holds now; empty for a pane never written.
    QString GetPaneText(int pane) const {
        const auto it = m_panes.find(pane);
        return it == m_panes.end() ? QString() : it->second;
    }
    // Puts text into pane, as if the view had written it.
    void SetPaneText(int pane, const QString& text) { m_panes[pane] = text; }

    std::map<int, QString> m_panes;
    QString m_caption;
    QIcon m_icon;
};
