// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the chart view reports to the window it sits in: the texts of its status panes, the caption
// and the icon. The main frame implements it; a view without a host reports nowhere.

#include "platform/core/CString.h"

class QIcon;
class QString;

class CChartHost {
public:
    virtual ~CChartHost() = default;
    // Writes text into pane of the status bar and shows it at once.
    virtual void SetStatusPane(int pane, const CString& text) = 0;
    virtual void SetCaption(const QString& caption) = 0;
    // The window's big icon.
    virtual void SetIcon(const QIcon& icon) = 0;
};
